#!/usr/bin/env bash
# Plays the real game in an X server of its own with real X input, and
# checks what the screen shows pixel by pixel.
#
# usage: e2e.sh SCENARIO FIVORA WM_DELETE SHOTS_DIR
#   SCENARIO   startup_close | play | grid_about | keys | solved | memcheck | display |
#              restarts | display_dies | resume | kill |
#              two_windows | signals | quit_wait
#   FIVORA     the built program (for memcheck, one built without sanitizers)
#   WM_DELETE  the helper that sends WM_DELETE_WINDOW to a window
#   SHOTS_DIR  where the screenshots and the program's output are kept
# Some scenarios need more programs, named in the environment:
#   FIVORA_SOLVE, RENDER_FINISH  fivora-solve and e2e_render_finish (solved;
#                                FIVORA_SOLVE two_windows too)
#   STORE_PROBE                  fivora-store-probe (resume, kill, two_windows, signals,
#                                quit_wait)
#   KILL_ON_WRITE                e2e_kill_on_write (kill)
#
# The cell helpers print several checks that are meant to split into words.
# shellcheck disable=SC2046
set -uo pipefail

SCENARIO=${1:?scenario}
FIVORA=${2:?program}
WM_DELETE=${3:?wm_delete helper}
SHOTS=${4:?screenshot directory}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/xsession.sh"

SCREEN_W=1280 SCREEN_H=1024
XS_SCREEN=${SCREEN_W}x${SCREEN_H}x24
MENU_BAR_MIN=10 MENU_BAR_MAX=40
VALGRIND_LOG=

# When the script dies, valgrind's report says what went wrong.
show_valgrind() {
    if [ -n "$VALGRIND_LOG" ] && [ -s "$VALGRIND_LOG" ]; then
        echo "--- valgrind's findings ($VALGRIND_LOG):"
        valgrind_findings
    fi
}
ON_DIE=show_valgrind

has_icon() { xprop -id "$WIN" _NET_WM_ICON | grep -q 'Icon (32 x 32)'; }

# A menu pops up as a second mapped window of the program.
popup_open() { [ "$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l)" -ge 2 ]; }

menu_key() {
    xdotool windowfocus --sync "$WIN" || die "cannot focus the window"
    xdotool key "$1"
    poll "$WAIT" popup_open || die "$1 did not open a menu"
    xdotool key "$2"
}

# Answers the box with a key once it is shown and has the focus; the
# screenshot shows the box for whoever looks at the run.
answer_box() {
    local caption=$1 key=$2 name=$3 box
    box=$(find_window "$caption") || die "the box \"$caption\" did not appear"
    xdotool windowfocus --sync "$box" || die "cannot focus the box \"$caption\""
    next_shot "$name"
    grab
    keep
    xdotool key "$key"
    poll "$WAIT" not_shown "$caption" || die "the box \"$caption\" stayed after $key"
}

# Asks to close as a window manager does, answers OK, expects a clean exit.
close_with_ok() {
    log "close the window, answer OK"
    "$WM_DELETE" "$WIN" || die "could not send WM_DELETE_WINDOW"
    answer_box '^Close Application$' Return quit-box
    poll "$EXIT_WAIT" stopped || die "the program still runs after the quit was confirmed"
    wait "$GAME_PID"
    local status=$?
    GAME_PID=
    # Valgrind's report says what the errors were.
    if [ -n "$VALGRIND_LOG" ] && [ "$status" -eq "$VALGRIND_ERROR" ]; then
        check "valgrind found no errors (exit status $status)" false
        return
    fi
    [ "$status" -eq 0 ] || die "the program exited with status $status"
    log "exit status 0"
}

# ---- scenarios ------------------------------------------------------------------------

scenario_startup_close() {
    start_game "$FIVORA"
    locate
    check "client x $OX is the window's x $WIN_X" [ "$OX" -eq "$WIN_X" ]
    check "menu bar height $MENU is within $MENU_BAR_MIN..$MENU_BAR_MAX" \
        test "$MENU" -ge "$MENU_BAR_MIN" -a "$MENU" -le "$MENU_BAR_MAX"
    check "client area $WIN_W x $((WIN_H - MENU)) is 639 x 344" \
        test "$WIN_W" -eq 639 -a $((WIN_H - MENU)) -eq 344
    check "window at $WIN_X,$WIN_Y is at 428,161" [ "$WIN_X,$WIN_Y" = "428,161" ]

    expect board "start board: a blue frame around silver, nothing on it" \
        19,79=blue 500,79=blue 19,280=blue 500,280=blue 250,79=blue 19,180=blue 500,180=blue 250,280=blue \
        20,80=silver 250,180=silver 499,279=silver 21,81=silver 60,120=silver 460,240=silver \
        501,281!=blue 18,78!=blue 501,180!=blue 250,281!=blue 250,78!=blue

    # The program's own icon marks the window.
    check "the window has a 32 x 32 icon (_NET_WM_ICON)" has_icon

    log "close the window, answer Cancel"
    "$WM_DELETE" "$WIN" || die "could not send WM_DELETE_WINDOW"
    answer_box '^Close Application$' Escape quit-box
    running || die "the program ended although the quit was cancelled"
    shown '^FormPento$' || die "the window went away after Cancel"
    expect after-cancel "after Cancel the board is still shown" \
        19,79=blue 500,280=blue 250,180=silver

    close_with_ok
}

scenario_play() {
    start_game "$FIVORA"
    locate

    log "take piece 6 from its button and carry it over cell (3,2)"
    press_button 6
    move_to $(cell_centre 3 2)
    # The P hangs by its anchor A: xx. over xAx.
    expect carried "piece 6 drawn at the cursor, its button up" \
        $(cells_are aqua 2,1 3,1 2,2 3,2 4,2) $(cells_empty 4,1 3,3 1,2 5,2) "$(button_up 6)"

    log "turn it with the right button"
    xdotool click 3
    # A quarter turn clockwise: .xx over .Ax over .x.
    expect turned "piece 6 turned a quarter turn clockwise" \
        $(cells_are aqua 3,1 4,1 3,2 4,2 3,3) $(cells_empty 2,1 2,2)

    log "put it down with the left button, then move on over the board"
    xdotool click 1
    move_to $(cell_centre 9 3)
    expect placed "piece 6 lies on the board, its button down" \
        $(cells_are aqua 3,1 4,1 3,2 4,2 3,3) $(cells_empty 2,1 2,2 5,2 4,3 3,0 3,4 9,3 8,2) \
        "$(button_down 6)"

    log "take piece 2 and give it back with Escape"
    press_button 2
    move_to $(cell_centre 8 2)
    expect carried-t "piece 2 drawn at the cursor, its button up" \
        $(cells_are green 7,1 8,1 9,1 8,2 8,3) "$(button_up 2)"
    xdotool key Escape
    expect escaped "Escape gave piece 2 back: no longer drawn, its button up" \
        $(cells_empty 7,1 8,1 9,1 8,2 8,3) "$(button_up 2)" \
        $(cells_are aqua 3,1 3,3) "$(button_down 6)"
    move_to $(cell_centre 7 3)
    expect escaped-moved "mouse moves no longer carry piece 2" \
        $(cells_empty 6,2 7,2 8,2 7,3 7,4) $(cells_are aqua 3,1 3,3)

    log "take piece 11 and give it back in the drop zone"
    press_button 11
    move_to $(cell_centre 10 2)
    expect carried-f "piece 11 drawn at the cursor" \
        $(cells_are lime 9,1 9,2 10,2 11,2 10,3)
    click_at 560 200
    move_to $(cell_centre 10 2)
    expect dropped "the drop zone took piece 11 back: no longer drawn, its button up" \
        $(cells_empty 9,1 9,2 10,2 11,2 10,3) 550,190!=lime 590,190!=lime "$(button_up 11)" \
        $(cells_are aqua 3,1 4,1 3,2 4,2 3,3) "$(button_down 6)"

    move_away
    close_with_ok
}

scenario_grid_about() {
    start_game "$FIVORA"
    locate
    REF_BUTTON=11

    log "put piece 0 on cell (1,1)"
    press_button 0
    click_at $(cell_centre 1 1)
    move_away
    expect placed "piece 0 on the board, its button down" \
        $(cells_are black 1,0 0,1 1,1 2,1 1,2) "$(button_down 0)"

    log "Grid > 6x10 with the keyboard (Alt+G, 6), answer OK"
    menu_key alt+g 6
    answer_box '^Configuration$' Return grid-box
    expect grid-6x10 "6x10 board: the new frame, the piece gone, its button up" \
        19,79=blue 420,79=blue 19,320=blue 420,320=blue 250,79=blue 19,200=blue 420,200=blue 250,320=blue \
        20,80=silver 419,319=silver 210,200=silver 30,310=silver \
        421,321!=blue 500,280!=blue 500,79!=blue 450,200!=silver 250,321!=blue \
        $(cells_empty 1,0 0,1 1,1 2,1 1,2) "$(button_up 0)"

    log "Help > About with the keyboard (Alt+H, A)"
    menu_key alt+h a
    local about WINDOW X Y WIDTH HEIGHT SCREEN
    about=$(find_window '^About$') || die "the About box did not appear"
    eval "$(xdotool getwindowgeometry --shell "$about")"
    log "About box at $X,$Y size ${WIDTH}x$HEIGHT"
    check "About box ${WIDTH}x$HEIGHT is 256x175" test "$WIDTH" -eq 256 -a "$HEIGHT" -eq 175
    # Centred on the screen; without a window manager Qt may leave room for a
    # title bar that it cannot measure, hence the slack.
    local dx=$((X + WIDTH / 2 - SCREEN_W / 2)) dy=$((Y + HEIGHT / 2 - SCREEN_H / 2))
    check "the About box's centre, $dx,$dy off the screen's centre, is within 60 px" \
        test $((dx * dx + dy * dy)) -le $((60 * 60))
    # The program icon at (32,32) in the box: its top-left cells.
    local main_ox=$OX main_oy=$OY
    OX=$X OY=$Y
    expect about "the About box shows the program icon" \
        36,36=blue 54,36=yellow 42,40=red 60,48=green
    OX=$main_ox OY=$main_oy

    xdotool windowfocus --sync "$about" || die "cannot focus the About box"
    xdotool key Escape
    sleep 0.5
    check "Escape leaves the About box open" shown '^About$'
    xdotool key Return
    poll "$WAIT" not_shown '^About$' || die "OK (Return) did not close the About box"
    running || die "the program ended with the About box"
    expect after-about "the game is as it was after About" \
        19,79=blue 420,320=blue 500,280!=blue 210,200=silver "$(button_up 0)"

    close_with_ok
}

scenario_keys() {
    start_game "$FIVORA"
    locate
    move_away

    log "P takes piece 6: it shows at once with its middle on the middle square (6,2)"
    xdotool key p
    expect key-taken "piece 6 in the middle" $(cells_are aqua 5,2 6,2 5,3 6,3 7,3) $(cells_empty 7,2)
    log "Left, Left, Up move it to (4,2)"
    xdotool key Left Left Up
    expect key-moved "piece 6 moved two cells left and one up" \
        $(cells_are aqua 3,1 4,1 3,2 4,2 5,2) $(cells_empty 6,3 7,3 5,3)
    log "R turns it, M flips it"
    xdotool key r
    expect key-turned "piece 6 turned a quarter turn clockwise" $(cells_are aqua 4,1 5,1 4,2 5,2 4,3) $(cells_empty 3,1 3,2)
    xdotool key m
    expect key-flipped "piece 6 flipped" $(cells_are aqua 3,1 4,1 3,2 4,2 4,3) $(cells_empty 5,1 5,2)
    log "Return puts it down"
    xdotool key Return
    expect key-placed "piece 6 on the board, its button down, nothing carried" \
        $(cells_are aqua 3,1 4,1 3,2 4,2 4,3) "$(button_down 6)"

    log "Ctrl+Z takes it back, Ctrl+Y puts it down again"
    xdotool key ctrl+z
    expect undone "piece 6 off the board, its button up" $(cells_empty 3,1 4,1 3,2 4,2 4,3) "$(button_up 6)"
    xdotool key ctrl+y
    expect redone "piece 6 on the board again, its button down" $(cells_are aqua 3,1 4,1 3,2 4,2 4,3) "$(button_down 6)"

    log "F1 opens How to play, Escape closes it"
    xdotool key F1
    local help
    help=$(find_window '^How to play$') || die "F1 did not open How to play"
    xdotool windowfocus --sync "$help" || die "cannot focus How to play"
    next_shot how-to-play
    grab
    keep
    xdotool key Escape
    poll "$WAIT" not_shown '^How to play$' || die "Escape did not close How to play"
    running || die "the program ended with the help window"
    close_with_ok
}

# finish_shows TEXT: the status bar's own section shows TEXT, lettered as
# the game's window letters it (drawn by the program that renders it).
finish_shows() {
    local template="$XS_DIR/text-$RANDOM.png"
    game_env
    "${GAME_ENV[@]}" "$RENDER_FINISH" "$1" "$template" || die "could not draw \"$1\""
    "${SHOT_PY[@]}" text "$SHOT.png" "$OX" "$OY" 0,325,639,19 "$template" >/dev/null
}

scenario_solved() {
    start_game "$FIVORA"
    locate
    move_away

    log "play a known 5x12 tiling with the keys alone"
    play_by_keys "$SOLUTION_5X12"
    expect solved-board "all twelve pieces on the board" \
        $(cells_are blue 0,0 4,0) $(cells_are skyblue 11,3 8,4) $(cells_are black 8,1 8,3) \
        $(cells_are lime 10,1 11,2)

    # The solver's own number for this tiling, from the command line.
    local answer number
    answer=$("$FIVORA_SOLVE" number 5x12 - <<<"$SOLUTION_5X12_BOARD") || die "fivora-solve could not number the tiling"
    number=$(sed -n 's/^solution \([0-9]*\) of 1010$/\1/p' <<<"$answer")
    # The game writes its numbers with thousands separated.
    [ -n "$number" ] || die "fivora-solve said \"$answer\""
    local want="Solved: solution $number of 1,010, new! 1 found"
    local end=$((SECONDS + PICTURE_WAIT)) seen=
    while :; do
        next_shot solved-text
        grab
        keep
        finish_shows "$want" && seen=1 && break
        ((SECONDS < end)) || break
        sleep 0.2
    done
    check "the status bar says \"$want\"" test -n "$seen"
    # The comparison tells texts apart: the next number is not what shows.
    check "the status bar does not say solution $((number + 1))" \
        test -z "$(finish_shows "Solved: solution $((number + 1)) of 1,010, new! 1 found" && echo yes)"
    [ -z "$seen" ] || log "the status bar says \"$want\""

    log "a piece picked up: the text goes"
    click_at $(cell_centre 0 0)
    move_to $(cell_centre 0 0)
    next_shot picked-up
    sleep 0.5
    grab
    keep
    check "the solved text is gone once a piece comes off" test -z "$(finish_shows "$want" && echo yes)"
    move_away
    close_with_ok
}

# Without a display that answers, the program says which one in one line and
# stops with status 1, before the toolkit can abort.
scenario_display() {
    # Far above the numbers the tests' own X servers take, counting from 0.
    local free=4242 out status
    while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
    for display in ":$free" ""; do
        out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$FIVORA" 2>&1 </dev/null)
        status=$?
        local want="fivora: cannot open display :$free"
        [ -n "$display" ] || want="fivora: no display to show the game on (DISPLAY is not set)"
        check "with DISPLAY='$display' the program exits with status 1 (got $status)" [ "$status" -eq 1 ]
        check "with DISPLAY='$display' it says \"$want\" (said \"$out\")" [ "$out" = "$want" ]
    done
    # Qt's own options name the display and the platform as well.
    out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY "$FIVORA" -display ":$free" 2>&1 </dev/null)
    status=$?
    check "-display :$free is reported as the display that does not answer (said \"$out\", $status)" \
        test "$status" -eq 1 -a "$out" = "fivora: cannot open display :$free"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY XDG_RUNTIME_DIR="$XS_DIR" \
        timeout 5 "$FIVORA" -platform offscreen >"$XS_DIR/offscreen.log" 2>&1 </dev/null
    status=$?
    check "-platform offscreen runs without a display until it is stopped (status $status)" test "$status" -eq 124
    log "an unreachable or unset display is reported in one line"
}

# An X server that starts afresh whenever its last client leaves (Xvfb's
# default) refuses or drops a connection that opens as it does: the game,
# killed and started again at once, must come up every time. Each look for
# its window is a connection that comes and goes, as the harness's own
# looks are, so the server resets again and again around the game's start;
# a look that held its connection (search --sync) would keep it from
# resetting at all.
RESTARTS=30
game_window_or_end() {
    stopped || xdotool search --onlyvisible --all --pid "$GAME_PID" --name '^FormPento$' >/dev/null 2>&1
}

scenario_restarts() {
    local i out why shown=0
    game_env
    for ((i = 1; i <= RESTARTS; i++)); do
        out=$XS_DIR/start-$i.log
        "${GAME_ENV[@]}" "$FIVORA" >"$out" 2>&1 </dev/null &
        GAME_PID=$!
        why=
        if ! poll "$WAIT" game_window_or_end; then
            why="its window did not show within $WAIT s"
        elif stopped; then
            why="it ended before its window showed"
        fi
        # A kill, as a crash would: the server resets once the game is gone.
        kill -KILL "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
        GAME_PID=
        ! grep -q 'could not connect' "$out" || why="${why:+$why; }Qt could not connect"
        if [ -n "$why" ]; then
            check "start $i: $why; it said: $(head -c 300 "$out")" false
        else
            shown=$((shown + 1))
        fi
    done
    log "the window showed on $shown of $RESTARTS starts"
}

# The display goes while a board's tilings are being built: Qt ends the
# game with status 1, and nothing the build uses is freed under it.
scenario_display_dies() {
    start_game "$FIVORA"
    locate
    log "Grid > 8x8, no corners, then Play > Solve: its tilings are being built"
    xdotool key alt+g n
    poll "$WAIT" shown '^Configuration$' || die "the grid question did not show"
    xdotool key Return
    poll "$WAIT" not_shown '^Configuration$' || die "the grid question did not close"
    xdotool windowfocus --sync "$WIN" || die "cannot give the window the keyboard focus"
    xdotool key alt+p s
    sleep 0.1
    log "the X server killed"
    kill -KILL "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
    poll "$EXIT_WAIT" stopped || die "the game did not end without its display"
    local status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=
    check "the game ended with status 1 (got $status)" [ "$status" -eq 1 ]
    local crash
    crash=$(grep -E 'AddressSanitizer|LeakSanitizer|runtime error|Segmentation|terminate called|Aborted|core dumped' \
        "$XS_DIR/fivora.log")
    check "nothing crashed on the way out:"$'\n'"$crash" test -z "$crash"
    log "it said: $(tr '\n' ' ' <"$XS_DIR/fivora.log" | head -c 300)"
}

scenario_memcheck() {
    check_suppressions
    # Under valgrind each step takes seconds instead of milliseconds, far more
    # on a busy machine, and the leak check adds its own time at the exit.
    WAIT=240 PICTURE_WAIT=120 EXIT_WAIT=600
    VALGRIND_LOG=$XS_DIR/valgrind.log
    LAUNCHER=(valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite
        --error-exitcode="$VALGRIND_ERROR" --track-origins=no --num-callers=40
        --child-silent-after-fork=yes --suppressions="$SUPPRESSIONS" --log-file="$VALGRIND_LOG")
    start_game "$FIVORA"
    locate
    REF_BUTTON=3

    log "take piece 6 from its button, carry it over cell (3,2)"
    press_button 6
    move_to $(cell_centre 3 2)
    expect carried "piece 6 drawn at the cursor" $(cells_are aqua 2,1 3,1 2,2 3,2 4,2)
    xdotool click 3
    expect turned "the right button turned it" $(cells_are aqua 3,1 4,1 3,2 4,2 3,3) $(cells_empty 2,1 2,2)
    xdotool click 2
    expect flipped "the middle button flipped it" $(cells_are aqua 2,1 3,1 2,2 3,2 3,3) $(cells_empty 4,1 4,2)
    xdotool click 1
    move_to $(cell_centre 8 2)
    expect placed "piece 6 put down, its button down" \
        $(cells_are aqua 2,1 3,1 2,2 3,2 3,3) $(cells_empty 8,2) "$(button_down 6)"

    log "pick piece 6 up again, give it back with Escape"
    # Far enough in time from the last press not to count as a double click.
    sleep 1
    click_at $(cell_centre 3 2)
    move_to $(cell_centre 8 2)
    expect picked-up "piece 6 off the board and at the cursor" \
        $(cells_empty 2,1 3,1 2,2 3,2 3,3) $(cells_are aqua 7,1 8,1 7,2 8,2 8,3)
    xdotool key Escape
    expect escaped "Escape gave piece 6 back, its button up" \
        $(cells_empty 7,1 8,1 7,2 8,2 8,3 2,1 3,2) "$(button_up 6)"

    log "take piece 11, turn it (it becomes the selected piece), put it down"
    press_button 11
    move_to $(cell_centre 9 2)
    xdotool click 3
    expect turned-f "piece 11 turned at the cursor" $(cells_are lime 9,1 10,1 8,2 9,2 9,3)
    xdotool click 1
    move_away
    expect placed-f "piece 11 put down, its button down" \
        $(cells_are lime 9,1 10,1 8,2 9,2 9,3) "$(button_down 11)"
    log "Manipulate > Remove with the keyboard (Alt+M, V)"
    menu_key alt+m v
    expect removed "piece 11 removed, its button up" $(cells_empty 9,1 10,1 8,2 9,2 9,3) "$(button_up 11)"

    log "put piece 0 on cell (1,1)"
    press_button 0
    click_at $(cell_centre 1 1)
    move_away
    expect placed-x "piece 0 on the board" $(cells_are black 1,0 0,1 1,1 2,1 1,2) "$(button_down 0)"

    log "Grid > 6x10 with the keyboard (Alt+G, 6), answer OK"
    menu_key alt+g 6
    answer_box '^Configuration$' Return grid-box
    expect grid-6x10 "6x10 board, piece 0 gone, its button up" \
        19,79=blue 420,320=blue 421,321!=blue 500,280!=blue $(cells_empty 1,0 0,1 1,1 2,1 1,2) "$(button_up 0)"

    log "Help > About with the keyboard (Alt+H, A), closed with OK (Return)"
    menu_key alt+h a
    answer_box '^About$' Return about

    close_with_ok
    memcheck_verdict
}

# ---- the game kept between runs ---------------------------------------------------------

PIECE_LETTERS=XITUVWPZLYNF
PIECE_COLOURS=(black blue green red purple yellow aqua fuchsia skyblue maroon teal lime)

# The number of the piece with this letter.
piece_number() {
    local before=${PIECE_LETTERS%%"$1"*}
    echo "${#before}"
}

# The tiling that the helpers below take their pieces' places from.
TILING=$SOLUTION_5X12_BOARD

# The cells "c,r ..." the piece with this letter covers in the tiling.
tiling_cells() {
    awk -v l="$1" '{ for (c = 1; c <= length($0); c++) if (substr($0, c, 1) == l) printf "%d,%d ", c - 1, NR - 1 }' \
        <<<"$TILING"
}

# The tiling with only the pieces of these letters on it, as the probe prints a board.
tiling_board() { tr -c "$1\n" '.' <<<"$TILING"; }

# tiling_shown ON OFF: checks that the pieces lettered ON lie where the
# tiling has them, and that the squares of those lettered OFF are empty.
tiling_shown() {
    local i
    for ((i = 0; i < ${#1}; i++)); do
        cells_are "${PIECE_COLOURS[$(piece_number "${1:i:1}")]}" $(tiling_cells "${1:i:1}")
    done
    for ((i = 0; i < ${#2}; i++)); do
        cells_empty $(tiling_cells "${2:i:1}")
    done
}

need_probe() {
    [ -x "${STORE_PROBE:-}" ] || die "STORE_PROBE must name fivora-store-probe (it is '${STORE_PROBE:-}')"
}
# The game saved in DATA_DIR as the probe prints it; PROBED keeps the answer.
probe() { PROBED=$("$STORE_PROBE" "$DATA_DIR" 2>&1); }
# saved_game LETTERS STEP COUNT: what the probe prints, but for its last
# line, when the current step holds the tiling's pieces of these letters.
saved_game() { printf '%s\nstep %d of %d' "$(tiling_board "$1")" "$2" "$3"; }
# probe_says TEXT: the probe prints TEXT and then that the integrity check passed.
probe_says() { probe && [ "$PROBED" = "$1"$'\n'"integrity ok" ]; }
# saved NAME TEXT: waits until the probe says TEXT; a failed check when it never does.
saved() {
    poll "$WAIT" probe_says "$2" && return 0
    check "$1 is saved; the probe said:"$'\n'"$PROBED"$'\n'"not:"$'\n'"$2" false
    return 1
}

# start_again: the game started again; where its window is not where it
# was, the client origin is looked for anew.
start_again() {
    start_game "$FIVORA"
    [ "$WIN_X,$WIN_Y" = "$LOCATED" ] && return
    locate
    LOCATED=$WIN_X,$WIN_Y
}
LOCATED=

scenario_resume() {
    need_probe
    # The saved game comes an instant after the window, later on a busy machine.
    PICTURE_WAIT=15
    DATA_DIR=$(mktemp -d "$XS_DIR/data.XXXXXX")
    # F stays in the toolbar all along.
    REF_BUTTON=11
    local words
    read -ra words <<<"$SOLUTION_5X12"
    start_again
    move_away

    log "X, I, T and U put down with the keys, U taken back with Ctrl+Z; P taken and turned"
    play_by_keys "${words[*]:0:4}"
    xdotool key ctrl+z
    expect played "X, I and T on the board, U back in the toolbar" $(tiling_shown XIT U) "$(button_up 3)"
    saved "the undone U" "$(saved_game XIT 3 5)"
    xdotool key p r
    # Taken to the middle by its anchor (6,3), turned there: .xx over .Ax over .x.
    expect carried "P carried, turned a quarter turn" $(cells_are aqua 6,2 7,2 6,3 7,3 6,4) $(cells_empty 5,3)
    close_with_ok
    check "what was saved at the quit is the board without the carried piece" probe_says "$(saved_game XIT 3 5)"

    log "started again in the same data folder"
    start_again
    expect resumed "X, I and T on the board as they were; U and the carried P in the toolbar" \
        $(tiling_shown XIT UP) "$(button_down 0)" "$(button_down 2)" "$(button_up 3)" "$(button_up 6)"
    xdotool key ctrl+z
    expect resumed-undo "Ctrl+Z takes T, the last piece put down, back" $(tiling_shown XI TU) "$(button_up 2)"
    saved "the undo after the start" "$(saved_game XI 2 5)"
    xdotool key ctrl+y ctrl+y
    expect resumed-redo "Ctrl+Y twice puts T and then the undone U down again" $(tiling_shown XITU P) "$(button_down 3)"
    saved "the redos" "$(saved_game XITU 4 5)"
    xdotool key p
    # Turned, its middle is (6,2): a P taken unturned would cover 5,3 and 7,3.
    expect kept-turn "P comes out of the toolbar turned as it was" \
        $(cells_are aqua 6,1 7,1 6,2 7,2 6,3) $(cells_empty 5,3 7,3)
    xdotool key Escape

    log "T picked up from the board with the mouse and carried at the quit"
    click_at $(cell_centre 1 2)
    move_to $(cell_centre 6 3)
    expect carried-t "T off its place and carried" $(cells_empty 0,1 2,1 1,3) $(cells_are green 5,2 6,2 7,2 6,3 6,4)
    close_with_ok
    # A piece taken from the board is given back in a step of its own.
    check "the game is saved with T given back" probe_says "$(saved_game XIU 5 6)"

    log "started again"
    start_again
    move_away
    expect resumed-t "T back in the toolbar, not on the board" $(tiling_shown XIU T) "$(button_up 2)" "$(button_down 3)"
    xdotool key ctrl+z
    expect resumed-t-undo "Ctrl+Z puts T back where it was taken from" $(tiling_shown XITU) "$(button_down 2)"
    saved "the undo of the pick-up" "$(saved_game XITU 4 6)"
    close_with_ok
}

# Killed at random moments of a scripted game, the game started again in
# the same data folder must show the board of the last step it saved, or of
# the step it was given just before the kill, and nothing else; its
# database must stay sound and its history must go on working. A kill comes
# a few milliseconds after a step's last key, or a fraction of one after the
# game starts to write a save. The steps and the delays are drawn from a
# seed, which the log shows: E2E_KILL_SEED draws them again (the same as
# long as each kill comes out the same). E2E_KILLS sets how many kills.
KILLS=${E2E_KILLS:-30}
# The tiling's pieces that lie in it unturned: a game of them is played with
# letters and arrows alone, so that a kill in the middle of a step never
# leaves a piece turned for the next try. The first step puts X down and
# none takes it away: a resumed board is never empty, and the screen shows
# when the saved game is in the window.
KILL_PIECES=XITVWPZ

# The history as a model: HIST the boards, each as the letters of its
# pieces, POS the current one.
model_state() { saved_game "${HIST[POS]}" "$POS" "${#HIST[@]}"; }
model_add() {
    HIST=("${HIST[@]:0:POS+1}" "$1")
    POS=$((POS + 1))
}
model_do() {
    case $1 in
    put:*) model_add "${HIST[POS]}${1#put:}" ;;
    take:*) model_add "${HIST[POS]//${1#take:}/}" ;;
    undo) POS=$((POS - 1)) ;;
    redo) POS=$((POS + 1)) ;;
    *) die "no step $1" ;;
    esac
}

# Sets STEP to one that changes the game, at random, and KEYS to its keys.
next_step() {
    local options=() i l on=${HIST[POS]}
    if [ -z "$on" ]; then
        options=(put:X)
    else
        for ((i = 0; i < ${#KILL_PIECES}; i++)); do
            l=${KILL_PIECES:i:1}
            if [[ $on == *$l* ]]; then
                [ "$l" = X ] || options+=("take:$l" "take:$l")
            else
                options+=("put:$l" "put:$l" "put:$l")
            fi
        done
        ((POS < 2)) || options+=(undo undo)
        ((POS + 1 == ${#HIST[@]})) || options+=(redo redo)
    fi
    STEP=${options[RANDOM % ${#options[@]}]}
    case $STEP in
    put:*)
        local word
        for word in $SOLUTION_5X12; do
            [ "${word%%:*}" != "${STEP#put:}" ] || put_keys "$word"
        done
        ;;
    take:*)
        # Its letter picks it up where it lies; Escape gives it back.
        local letter=${STEP#take:}
        KEYS=("${letter,,}" Escape)
        ;;
    undo) KEYS=(ctrl+z) ;;
    redo) KEYS=(ctrl+y) ;;
    esac
}

# The screen shows the model's current board; as long as it does not, the
# saved game may not be in the window yet, and keys would start a new one.
board_shown() {
    local off=$KILL_PIECES i
    for ((i = 0; i < ${#HIST[POS]}; i++)); do off=${off//${HIST[POS]:i:1}/}; done
    expect "$1" "$2" $(tiling_shown "${HIST[POS]}" "$off")
}

# shows_either NAME ON ON...: waits for a screenshot that shows the pieces of
# one of the letter sets where the tiling has them, and the other pieces of
# KILL_PIECES nowhere; sets SHOWN to that set and SEEN to 1, SEEN empty when
# none is ever shown.
shows_either() {
    local name=$1 set off i end=$((SECONDS + PICTURE_WAIT))
    shift
    SHOWN='' SEEN=''
    next_shot "$name"
    while :; do
        grab
        for set in "$@"; do
            off=$KILL_PIECES
            for ((i = 0; i < ${#set}; i++)); do off=${off//${set:i:1}/}; done
            if "${SHOT_PY[@]}" --scale "$SCALE" check "$SHOT.ppm" "$OX" "$OY" $(tiling_shown "$set" "$off") >/dev/null; then
                SHOWN=$set SEEN=1
                break 2
            fi
        done
        ((SECONDS < end)) || break
        sleep 0.1
    done
    keep
    [ -n "$SEEN" ]
}

scenario_kill() {
    need_probe
    [ -x "${KILL_ON_WRITE:-}" ] || die "KILL_ON_WRITE must name e2e_kill_on_write (it is '${KILL_ON_WRITE:-}')"
    local seed=${E2E_KILL_SEED:-$((SRANDOM % 1000000))}
    RANDOM=$seed
    PICTURE_WAIT=15
    log "seed $seed (E2E_KILL_SEED=$seed plays these steps and delays again)"
    DATA_DIR=$(mktemp -d "$XS_DIR/data.XXXXXX")
    HIST=("") POS=0
    local round steps i delay sender killer now before after before_hist=() before_pos=0 step_no=0 lost=0 made=0 probed_first=0
    for ((round = 1; round <= KILLS + 1; round++)); do
        if ((round == 1)); then
            start_again
            # A fresh game is saved as soon as the store is open.
            saved "the new game" "$(model_state)" || die "the store did not open"
        else
            # Either the step was saved whole before the kill, or not at all.
            # One round in four the probe reads what the kill left (and, as the
            # last to close the database, checkpoints it); otherwise the game
            # itself recovers it, and the probe reads it while the game runs.
            # The probe comes first, too, when the step before is the empty
            # board, which the window shows before it has the saved game.
            local probe_first=
            if ((RANDOM % 4 == 0)) || [ -z "${before_hist[before_pos]}" ]; then
                probe_first=1
                probed_first=$((probed_first + 1))
                SEEN=1
                if probe_says "$after"; then
                    SHOWN=${HIST[POS]}
                elif probe_says "$before"; then
                    SHOWN=${before_hist[before_pos]}
                else
                    SEEN=
                fi
                start_again
            else
                start_again
                shows_either "round-$round" "${HIST[POS]}" "${before_hist[before_pos]}"
            fi
            if [ "$SHOWN" != "${HIST[POS]}" ]; then
                HIST=("${before_hist[@]}") POS=$before_pos
            fi
            # The screen shows the board that the probe reads.
            if [ -z "$SEEN" ] || ! probe_says "$(model_state)" || { [ -n "$probe_first" ] &&
                ! board_shown "round-$round" "round $round: the screen shows the board the probe read"; }; then
                check "round $round: $HOW; the game left is the step before or the step" false
                [ -n "$SEEN" ] || [ -n "$probe_first" ] || echo "the screen ($(basename "$SHOT").png) shows neither"
                probe
                printf -- '--- the probe says:\n%s\n--- the step before:\n%s\n--- the step:\n%s\n' \
                    "$PROBED" "$before" "$after"
                die "the game left by the kill is neither"
            fi
            if [ "$POS" = "$before_pos" ]; then
                lost=$((lost + 1))
            else
                made=$((made + 1)) step_no=$((step_no + 1))
            fi
            log "round $round: $HOW; $([ "$POS" = "$before_pos" ] && echo "not saved" || echo saved)$([ -z "$probe_first" ] || echo ", read first by the probe")"
            # Back a step and forward again, both saved.
            if ((POS > 0)); then
                now=$POS
                xdotool key ctrl+z
                POS=$((now - 1))
                saved "round $round: Ctrl+Z after the start" "$(model_state)" || die "Ctrl+Z went wrong after the start"
                xdotool key ctrl+y
                POS=$now
                saved "round $round: Ctrl+Y after the start" "$(model_state)" || die "Ctrl+Y went wrong after the start"
            fi
        fi
        ((round <= KILLS)) || break
        # A few steps, each seen saved, then one more that the kill meets.
        steps=$((RANDOM % 3))
        for ((i = 0; i < steps; i++)); do
            next_step
            xdotool key --delay 10 "${KEYS[@]}"
            model_do "$STEP"
            step_no=$((step_no + 1))
            saved "round $round: step $step_no ($STEP)" "$(model_state)" || die "a step was not saved"
        done
        next_step
        ((${#KEYS[@]} == 1)) || xdotool key --delay 10 "${KEYS[@]:0:${#KEYS[@]}-1}"
        # One kill in three counts from the key, the others from the save.
        if ((RANDOM % 3 == 0)); then
            delay=$((RANDOM % 51))
            # The key goes 15 ms after the delay starts: the game is killed
            # before it has the key, while it saves the step, or after.
            xdotool sleep 0.015 key --delay 0 "${KEYS[-1]}" &
            sender=$!
            sleep "$(printf '0.%03d' "$delay")"
            kill -KILL "$GAME_PID"
            wait "$sender"
            HOW="killed at $delay ms, the key of $STEP sent at 15 ms"
        else
            # Within a save, which lasts a fraction of a millisecond: mostly
            # within 150 us of its first write into the log, at times later.
            delay=$((RANDOM % 4 ? RANDOM % 151 : RANDOM % 1501))
            "$KILL_ON_WRITE" "$GAME_PID" "$DATA_DIR/fivora.db-wal" "$delay" 2000 >"$XS_DIR/killer.out" 2>&1 &
            killer=$!
            poll "$WAIT" grep -q '^ready' "$XS_DIR/killer.out" || die "the write watcher did not start"
            xdotool key --delay 0 "${KEYS[-1]}"
            wait "$killer" || die "the write watcher failed: $(cat "$XS_DIR/killer.out")"
            HOW="$STEP given, the game $(tail -n1 "$XS_DIR/killer.out") into the log"
        fi
        wait "$GAME_PID" 2>/dev/null
        GAME_PID=
        before=$(model_state)
        before_hist=("${HIST[@]}")
        before_pos=$POS
        model_do "$STEP"
        after=$(model_state)
    done
    log "$KILLS kills: $made after the step was saved, $lost before; $probed_first times the probe read what a kill left before the game"
    close_with_ok
    check "the game closed is saved as it was" probe_says "$(model_state)"
}

# ---- the end a signal asks for ---------------------------------------------------------

now_ms() { date +%s%3N; }
not() { ! "$@"; }

# Another program that holds the database's write lock until it is killed,
# as a backup or a stuck second program would. Sets LOCKER.
hold_lock() {
    rm -f "$XS_DIR/locker.out"
    python3 -c '
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], timeout=10, isolation_level=None)
db.execute("BEGIN IMMEDIATE")
print("held", flush=True)
while True:
    time.sleep(1)
' "$DATA_DIR/fivora.db" >"$XS_DIR/locker.out" 2>&1 &
    LOCKER=$!
    poll "$WAIT" grep -q '^held' "$XS_DIR/locker.out" || die "the lock was not taken: $(cat "$XS_DIR/locker.out")"
}

# signal_end SIGNAL: sends the signal and waits for the game's end. Sets
# GONE_MS (from the signal to the window's going) and STATUS.
signal_end() {
    local start
    start=$(now_ms)
    kill "-$1" "$GAME_PID"
    poll "$EXIT_WAIT" not_shown '^FormPento$' || die "the window stayed after $1"
    GONE_MS=$(($(now_ms) - start))
    poll "$EXIT_WAIT" stopped || die "the program still runs after $1"
    wait "$GAME_PID"
    STATUS=$?
    GAME_PID=
    log "SIG$1: the window went after $GONE_MS ms, exit status $STATUS"
}

# SIGTERM, SIGINT and SIGHUP end the game without a question: a step just
# made is saved within the grace (3 s) and shown at the next start; while
# another program holds the lock, the game gives up after the grace, says in
# its log what is lost, and still exits normally.
scenario_signals() {
    need_probe
    PICTURE_WAIT=15
    DATA_DIR=$(mktemp -d "$XS_DIR/data.XXXXXX")
    # F stays in the toolbar all along.
    REF_BUTTON=11
    local words
    read -ra words <<<"$SOLUTION_5X12"
    start_again
    move_away

    log "X put down with the keys, then SIGTERM"
    play_by_keys "${words[0]}"
    expect x-placed "X on the board" $(tiling_shown X I)
    signal_end TERM
    check "exit status 0 after SIGTERM (it is $STATUS)" [ "$STATUS" -eq 0 ]
    check "the window went within the grace ($GONE_MS ms)" [ "$GONE_MS" -lt 3000 ]
    check "nothing said lost:"$'\n'"$(cat "$XS_DIR/fivora.log")" \
        not grep -q "quit without saving" "$XS_DIR/fivora.log"
    check "the step is saved" probe_says "$(saved_game X 1 2)"
    start_again
    expect x-resumed "X back on the board at the next start" $(tiling_shown X I) "$(button_down 0)"

    log "another program holds the lock; I put down, then SIGTERM"
    hold_lock
    play_by_keys "${words[1]}"
    expect i-placed "X and I on the board" $(tiling_shown XI T)
    signal_end TERM
    check "exit status 0 after SIGTERM with the lock held (it is $STATUS)" [ "$STATUS" -eq 0 ]
    check "the window stayed for the grace ($GONE_MS ms)" [ "$GONE_MS" -ge 3000 ]
    check "the log says what is lost:"$'\n'"$(cat "$XS_DIR/fivora.log")" \
        grep -qx "fivora: quit without saving the game's last moves" "$XS_DIR/fivora.log"
    kill "$LOCKER"
    wait "$LOCKER" 2>/dev/null
    start_again
    expect i-lost "X on the board, I, given up, in the toolbar" $(tiling_shown X I) "$(button_up 1)"

    log "SIGINT, then SIGHUP, with nothing waiting"
    signal_end INT
    check "exit status 0 after SIGINT (it is $STATUS)" [ "$STATUS" -eq 0 ]
    start_again
    signal_end HUP
    check "exit status 0 after SIGHUP (it is $STATUS)" [ "$STATUS" -eq 0 ]

    log "SIGTERM while the quit's question shows: nobody answers it"
    start_again
    "$WM_DELETE" "$WIN" || die "could not send WM_DELETE_WINDOW"
    find_window '^Close Application$' >/dev/null || die "the quit's question did not appear"
    signal_end TERM
    check "exit status 0 after SIGTERM during the question (it is $STATUS)" [ "$STATUS" -eq 0 ]
    check "the game is as it was" probe_says "$(saved_game X 1 2)"
}

# A box of that caption other than the window $1; sets BOX.
other_box() {
    BOX=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -vx "$1" | head -n1) && [ -n "$BOX" ]
}

# Closes the window as a window manager does and says yes to the quit; the
# save cannot be made, so the box that asks whether to wait comes next, under
# the same caption. Sets BOX.
quit_to_wait_box() {
    local quit
    "$WM_DELETE" "$WIN" || die "could not send WM_DELETE_WINDOW"
    quit=$(find_window '^Close Application$') || die "the quit's question did not appear"
    xdotool windowfocus --sync "$quit" || die "cannot focus the quit's question"
    xdotool key Return
    poll "$WAIT" other_box "$quit" '^Close Application$' || die "no box asked whether to wait for the save"
}

# The player quits while another program holds the lock: a box asks whether
# to wait; Return waits and the game plays on; asked again, the box closes by
# itself once the lock goes, and the game exits with everything saved.
scenario_quit_wait() {
    need_probe
    PICTURE_WAIT=15
    DATA_DIR=$(mktemp -d "$XS_DIR/data.XXXXXX")
    REF_BUTTON=11
    local words
    read -ra words <<<"$SOLUTION_5X12"
    start_again
    move_away
    log "another program holds the lock; X put down; the window closed, yes to the quit"
    hold_lock
    play_by_keys "${words[0]}"
    expect x-placed "X on the board" $(tiling_shown X I)
    quit_to_wait_box
    next_shot wait-box
    grab
    keep
    log "the box asks whether to wait (see $(basename "$SHOT").png); Return waits"
    xdotool windowfocus --sync "$BOX" || die "cannot focus the box"
    xdotool key Return
    poll "$WAIT" not_shown '^Close Application$' || die "the box stayed after Return"
    running || die "the game ended although the player chose to wait"
    # No window manager gives the window the keyboard back.
    xdotool windowfocus --sync "$WIN" || die "cannot focus the window"
    play_by_keys "${words[1]}"
    expect i-placed "the game plays on: X and I on the board" $(tiling_shown XI T)

    log "closed again, yes to the quit; the lock goes while the box shows"
    quit_to_wait_box
    kill "$LOCKER"
    wait "$LOCKER" 2>/dev/null
    poll "$EXIT_WAIT" stopped || die "the game still runs after the lock went"
    wait "$GAME_PID"
    local status=$?
    GAME_PID=
    check "exit status 0 (it is $status)" [ "$status" -eq 0 ]
    check "nothing said lost:"$'\n'"$(cat "$XS_DIR/fivora.log")" \
        not grep -q "quit without saving" "$XS_DIR/fivora.log"
    check "both steps are saved" probe_says "$(saved_game XI 2 3)"
}

# ---- two windows on one data folder -------------------------------------------------------

# The window of the game with this process id, once it shows.
window_of() {
    local ids end=$((SECONDS + WAIT))
    until ids=$(xdotool search --onlyvisible --all --pid "$1" --name '^FormPento$' 2>/dev/null) && [ -n "$ids" ]; do
        ((SECONDS < end)) && kill -0 "$1" 2>/dev/null || return 1
        sleep 0.2
    done
    head -n1 <<<"$ids"
}

# use_window A|B: the harness's helpers act on that game from now on, and
# it has the keyboard.
use_window() {
    if [ "$1" = A ]; then
        GAME_PID=$PID_A WIN=$WIN_A OX=$OX_A OY=$OY_A TILING=$SOLUTION_5X12_BOARD
    else
        GAME_PID=$PID_B WIN=$WIN_B OX=$OX_B OY=$OY_B TILING=$SOLUTION_3X20_BOARD
    fi
    xdotool windowfocus --sync "$WIN" || die "cannot give window $1 the keyboard focus"
}

# The game that the harness does not hold ends with the script.
stop_other() {
    local pid
    for pid in "$PID_A" "$PID_B"; do
        [ -z "$pid" ] || [ "$pid" = "$GAME_PID" ] || { kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; }
    done
}

# finds_are BOARD TEXT: the probe lists TEXT as the board's solutions in the record.
finds_are() {
    PROBED=$("$STORE_PROBE" --finds "$1" "$DATA_DIR" 2>&1) && [ "$PROBED" = "$2"$'\n'"integrity ok" ]
}

# The solver's number for a tiling given as text.
solution_number() {
    "$FIVORA_SOLVE" number "$1" - <<<"$2" | sed -n 's/^solution \([0-9]*\) of [0-9]*$/\1/p'
}

# Two games on one data folder at once, played by turns, each completing its
# own board at the same moment: both completions are in the record, and
# stay there once both windows are closed.
PID_A='' PID_B=''
scenario_two_windows() {
    need_probe
    PICTURE_WAIT=15
    ON_DIE=stop_other
    DATA_DIR=$(mktemp -d "$XS_DIR/data.XXXXXX")
    local n5 n3 i w
    n5=$(solution_number 5x12 "$SOLUTION_5X12_BOARD")
    n3=$(solution_number 3x20 "$SOLUTION_3X20_BOARD")
    if [ -z "$n5" ] || [ -z "$n3" ]; then
        die "fivora-solve could not number the tilings"
    fi

    start_game "$FIVORA"
    locate
    PID_A=$GAME_PID WIN_A=$WIN OX_A=$OX OY_A=$OY
    log "a second game on the same data folder, its window moved below the first"
    "${GAME_ENV[@]}" "$FIVORA" >"$XS_DIR/fivora-b.log" 2>&1 &
    PID_B=$!
    WIN_B=$(window_of "$PID_B") || die "the second window did not appear"
    xdotool windowmove --sync "$WIN_B" 0 560 || die "cannot move the second window"
    GAME_PID=$PID_B WIN=$WIN_B
    xdotool windowfocus --sync "$WIN" || die "cannot give the second window the keyboard focus"
    log "Grid > 3x20 in the second window (Alt+G, 3), answer OK"
    menu_key alt+g 3
    answer_box '^Configuration$' Return grid-box
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WIN_B")"
    WIN_X=$X WIN_Y=$Y
    locate
    OX_B=$OX OY_B=$OY

    log "a piece by turns in each window; the last two put down one right after the other"
    local words_a words_b
    read -ra words_a <<<"$SOLUTION_5X12"
    read -ra words_b <<<"$SOLUTION_3X20"
    for ((i = 0; i < 11; i++)); do
        use_window A
        play_by_keys "${words_a[i]}"
        use_window B
        play_by_keys "${words_b[i]}"
    done
    for w in A B; do
        use_window $w
        if [ $w = A ]; then put_keys "${words_a[11]}"; else put_keys "${words_b[11]}"; fi
        xdotool key --delay 10 "${KEYS[@]:0:${#KEYS[@]}-1}"
    done
    use_window A
    xdotool key Return
    use_window B
    xdotool key Return

    use_window A
    expect solved-a "the first window: the 5x12 tiling complete" $(tiling_shown "$PIECE_LETTERS")
    use_window B
    expect solved-b "the second window: the 3x20 tiling complete" $(tiling_shown "$PIECE_LETTERS")
    # Recorded once each board's table of tilings is built.
    poll "$WAIT" finds_are 5x12 "solution $n5" || check "5x12 solution $n5 is in the record; the probe said: $PROBED" false
    poll "$WAIT" finds_are 3x20 "solution $n3" || check "3x20 solution $n3 is in the record; the probe said: $PROBED" false
    [ "$FAILURES" -ne 0 ] || log "both finds are in the record"

    log "both windows closed"
    use_window A
    close_with_ok
    PID_A=''
    use_window B
    close_with_ok
    PID_B=''
    finds_are 5x12 "solution $n5" || check "the 5x12 find stays in the record; the probe said: $PROBED" false
    finds_are 3x20 "solution $n3" || check "the 3x20 find stays in the record; the probe said: $PROBED" false
}

# ---- memcheck ----------------------------------------------------------------------------

VALGRIND_ERROR=99    # valgrind's exit status when it found an error; the game has no such status
SUPPRESSIONS=$HERE/valgrind.supp
OUR_FRAMES='TFormPento|pento::|TDlgAbout|TToolButton|TToolBar|TClientArea|TQtCanvas|TApplication|ShowException|ShowOutOfMemory|CheckDisplay|ConnectX'

# The suppressions may only ever hide the toolkit's allocations: each entry
# has a comment, names no frame of ours, and no wildcard can stand for one of
# our frames where it matters: the first frame after the allocator (the code
# that asked for the memory) is a library's, named.
check_suppressions() {
    [ -s "$SUPPRESSIONS" ] || die "no suppression file $SUPPRESSIONS"
    local out
    out=$(awk -v ours="$OUR_FRAMES" '
        function bad(why) { printf "%s:%d: %s: %s\n", FILENAME, NR, why, $0; errors++ }
        /^[ \t]*$/ { next }
        /^#/ { comment = 1; next }
        /^\{/ { if (!comment) bad("entry without a comment"); inside = 1; line = 0; caller = 0; next }
        /^\}/ { inside = 0; comment = 0; next }
        !inside { bad("outside an entry"); next }
        { sub(/^[ \t]+/, ""); sub(/[ \t]+$/, ""); line++ }
        line <= 2 || /^match-leak-kinds:/ { next }
        /^fun:/ && ($0 ~ ours || $0 == "fun:main") { bad("names our code") }
        /^obj:/ && ($0 ~ /fivora/ || $0 !~ /\.so/) { bad("an object that is not a shared library") }
        /^(fun|obj):[*?]*$/ { bad("a frame that matches anything") }
        !caller && /^fun:(malloc|calloc|realloc|memalign|posix_memalign|aligned_alloc|_Zn[wa]m.*)$/ { next }
        !caller { caller = 1; if ($0 == "...") bad("the allocating code is a wildcard") }
        END { if (inside) bad("unterminated entry"); exit errors > 0 }
    ' "$SUPPRESSIONS") || { echo "$out"; die "the suppression file breaks its rules"; }
    log "suppression file checked: $(grep -c '^{' "$SUPPRESSIONS") entries, each commented, none names our code"
}

# The errors and leak records valgrind reported, without its banner.
valgrind_findings() {
    sed '1,/Parent PID:/d' "$VALGRIND_LOG" | grep -v '^==[0-9]*== $' | head -n 400
}

memcheck_verdict() {
    local log=$VALGRIND_LOG
    grep -q 'Memcheck, a memory error detector' "$log" || die "no valgrind report in $log"
    check "valgrind made a leak check" grep -q 'HEAP SUMMARY:' "$log"
    local errors
    errors=$(grep -E 'Invalid (read|write|free)|uninitialised|Mismatched free|overlap' "$log")
    check "no memory errors:"$'\n'"$errors" test -z "$errors"
    check "no memory definitely lost: $(grep -o 'definitely lost: .*' "$log")" \
        grep -q -e 'definitely lost: 0 bytes in 0 blocks' -e 'All heap blocks were freed' "$log"
    check "valgrind counted no errors: $(grep -o 'ERROR SUMMARY: .*' "$log")" grep -q 'ERROR SUMMARY: 0 errors' "$log"
    [ "$FAILURES" -ne 0 ] || log "valgrind: $(grep -o 'ERROR SUMMARY: .*' "$log")"
}

# ---- main -------------------------------------------------------------------------------

tools=(Xvfb xdotool import convert xprop python3)
[ "$SCENARIO" != memcheck ] || tools+=(valgrind)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done
rm -rf "$SHOTS"
# Only this scenario meets a server that resets.
[ "$SCENARIO" != restarts ] || XS_RESET=yes
if [ "$SCENARIO" = display ]; then
    XS_DIR=$SHOTS
    mkdir -p "$XS_DIR"
else
    start_x "$SHOTS"
fi
case "$SCENARIO" in
startup_close) scenario_startup_close ;;
play) scenario_play ;;
grid_about) scenario_grid_about ;;
memcheck) scenario_memcheck ;;
display) scenario_display ;;
keys) scenario_keys ;;
solved) scenario_solved ;;
restarts) scenario_restarts ;;
resume) scenario_resume ;;
kill) scenario_kill ;;
two_windows) scenario_two_windows ;;
signals) scenario_signals ;;
quit_wait) scenario_quit_wait ;;
display_dies) scenario_display_dies ;;
*) die "unknown scenario $SCENARIO" ;;
esac
finish

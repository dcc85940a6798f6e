# Sourced by the shell scripts that show the real game: a private X server,
# the game in it, where its client area and piece buttons are on the screen,
# screenshots checked pixel by pixel, and two ways to report a fault: `check`
# records it and goes on, so one run shows every fault; `die` stops.
#
# Client coordinates are the game's logical pixels; at QT_SCALE_FACTOR=SCALE
# client point (x, y) is the screen pixel (OX + SCALE x, OY + SCALE y).
#
# The callers' cell helpers print several checks that are meant to split
# into words.
# shellcheck disable=SC2046

XS_SUPPORT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SHOT_PY=(python3 "$XS_SUPPORT/shot.py")

# Settings a script may change before it starts the game.
WAIT=15           # seconds for a window to come or go
PICTURE_WAIT=5    # seconds for the screen to show what is expected
EXIT_WAIT=30      # the sanitizers' leak check makes the exit slow
XS_SCREEN=1280x1024x24
XS_RESET=no       # yes: the server starts afresh whenever its last client leaves
SCALE=1
LAUNCHER=()       # runs the program, e.g. under valgrind
DATA_DIR=         # the game's data folder; empty: a fresh one for each start
ON_DIE=           # a function that shows more when a script dies

FAILURES=0
SHOT_NO=0
XS_DIR=
XVFB_PID=
GAME_PID=

xs_cleanup() {
    if [ -n "$GAME_PID" ]; then
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    GAME_PID=
    XVFB_PID=
    return 0
}
trap xs_cleanup EXIT

log() { echo "-- [${SECONDS}s] $*"; }

# check WHAT COMMAND...: runs the command; when it fails, says so and goes on.
check() {
    local what=$1
    shift
    "$@" && return 0
    echo "FAIL: $what"
    FAILURES=$((FAILURES + 1))
    return 1
}

# A step that the rest of the script cannot do without.
die() {
    echo "FAIL: $*"
    if [ -n "$XS_DIR" ] && [ -s "$XS_DIR/fivora.log" ]; then
        echo "--- program output:"
        cat "$XS_DIR/fivora.log"
    fi
    [ -z "$ON_DIE" ] || "$ON_DIE"
    exit 1
}

# The script's verdict: exits 1 when any check failed.
finish() {
    if [ "$FAILURES" -ne 0 ]; then
        [ -z "$XS_DIR" ] || [ ! -s "$XS_DIR/fivora.log" ] || { echo "--- program output:"; cat "$XS_DIR/fivora.log"; }
        echo "$FAILURES check(s) failed; screenshots in $XS_DIR"
        exit 1
    fi
    echo "all checks passed; screenshots in $XS_DIR"
}

# poll SECONDS COMMAND...: runs COMMAND until it succeeds or time is up.
poll() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

# ---- X server and program ------------------------------------------------------

x_ready() { grep -q '^[0-9]' "$XS_DIR/display" 2>/dev/null || ! kill -0 "$XVFB_PID" 2>/dev/null; }

# start_x DIR: an Xvfb of our own; DIR keeps its log, the screenshots and the
# program's output. Exports DISPLAY.
start_x() {
    XS_DIR=$1
    mkdir -p "$XS_DIR"
    # -displayfd picks a free display number, so parallel runs never meet,
    # and is written once the server takes connections.
    rm -f "$XS_DIR/display"
    # Xvfb's default is to start afresh when its last client leaves, and a
    # connection that opens just then is dropped: a script's own short-lived
    # xdotool calls would then make the game's start a matter of luck.
    local reset=(-noreset)
    [ "$XS_RESET" != yes ] || reset=()
    Xvfb -displayfd 3 -screen 0 "$XS_SCREEN" -nolisten tcp "${reset[@]}" 3>"$XS_DIR/display" >"$XS_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if ! poll "$WAIT" x_ready || ! grep -q '^[0-9]' "$XS_DIR/display"; then
        cat "$XS_DIR/xvfb.log"
        die "the X server did not start"
    fi
    DISPLAY=":$(head -n1 "$XS_DIR/display")"
    export DISPLAY
    log "X server on $DISPLAY"
}

running() { kill -0 "$GAME_PID" 2>/dev/null; }
stopped() { ! running; }

# Prints the id of the mapped window whose name matches, once it is there.
# A search fails when a window goes away while it looks (an X error), so it
# is tried again rather than trusted once.
find_window() {
    local ids end=$((SECONDS + WAIT))
    until ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) && [ -n "$ids" ]; do
        ((SECONDS < end)) || return 1
        # No window comes from a program that has ended.
        [ -z "$GAME_PID" ] || running || return 1
        sleep 0.2
    done
    head -n1 <<<"$ids"
}

shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not_shown() { ! shown "$1"; }

# game_env: sets GAME_ENV, the command prefix that runs a program as the
# game runs, on our X server only (a prefix, not a function, so that a
# program started in the background is the process $! names). The leak
# check stays on; lsan.supp says what it skips. A session bus address where
# none answers, as on a desktop whose bus is down: unset, libdbus would fork
# to start one, and whether that works (and whether it outlives the test)
# depends on the machine.
# The game speaks English unless GAME_LANG names another locale (fr_FR.UTF-8).
game_env() {
    mkdir -p "$XS_DIR/runtime" && chmod 700 "$XS_DIR/runtime"
    [ -n "${GAME_DATA:-}" ] || GAME_DATA=$(mktemp -d "$XS_DIR/data.XXXXXX")
    GAME_ENV=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u LANGUAGE
        XDG_RUNTIME_DIR="$XS_DIR/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$XS_DIR/no-session-bus"
        FIVORA_DATA_DIR="$GAME_DATA"
        LC_ALL="${GAME_LANG:-C.UTF-8}"
        LSAN_OPTIONS="suppressions=$XS_SUPPORT/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}")
    [ "$SCALE" -eq 1 ] || GAME_ENV+=(QT_SCALE_FACTOR="$SCALE")
}

# start_game PROGRAM: runs the game on our X server at SCALE and waits for its
# window. Sets WIN, WIN_X, WIN_Y, WIN_W, WIN_H (screen pixels).
start_game() {
    # What the game keeps: DATA_DIR when a script resumes a game, else nothing.
    GAME_DATA=$DATA_DIR
    [ -n "$GAME_DATA" ] || GAME_DATA=$(mktemp -d "$XS_DIR/data.XXXXXX")
    game_env
    "${GAME_ENV[@]}" "${LAUNCHER[@]}" "$1" >"$XS_DIR/fivora.log" 2>&1 &
    GAME_PID=$!
    if ! WIN=$(find_window '^FormPento$'); then
        kill -0 "$XVFB_PID" 2>/dev/null || die "the X server ended (see $XS_DIR/xvfb.log)"
        die "the window FormPento did not appear"
    fi
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
    log "window $WIN at $WIN_X,$WIN_Y size ${WIN_W}x$WIN_H"
    # No window manager hands out the focus: take it, for the keys to come.
    xdotool windowfocus --sync "$WIN" || die "cannot give the window the keyboard focus"
}

stop_game() {
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=
}

# ---- screenshots ------------------------------------------------------------------

# Names the next screenshot, numbered in the order of the script.
next_shot() {
    SHOT_NO=$((SHOT_NO + 1))
    SHOT=$(printf '%s/%02d-%s' "$XS_DIR" "$SHOT_NO" "$1")
}

# Raw screenshots are quick to take and read; the kept copy is a PNG.
grab() { import -window root -depth 8 "$SHOT.ppm" || die "screenshot failed"; }
keep() { convert "$SHOT.ppm" "$SHOT.png" && rm -f "$SHOT.ppm"; }

# pixel IMAGE X Y: the colour at a screen pixel as RRGGBB.
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' | tr a-f A-F
}

# expect NAME WHAT CHECK...: waits until one screenshot passes all the checks,
# given in client coordinates (see shot.py); a screenshot that never does is
# a failed check. The program paints after it has taken the input, so the
# screen is polled.
expect() {
    local name=$1 what=$2 out passed='' end=$((SECONDS + PICTURE_WAIT))
    shift 2
    next_shot "$name"
    while :; do
        grab
        out=$("${SHOT_PY[@]}" --scale "$SCALE" check "$SHOT.ppm" "$OX" "$OY" "$@") && passed=1 && break
        ((SECONDS < end)) || break
        sleep 0.1
    done
    keep
    if [ -n "$passed" ]; then
        log "$what"
        return 0
    fi
    check "$what ($(basename "$SHOT").png):" false
    echo "$out"
    return 1
}

# The client origin (OX, OY) on the screen and the twelve icon anchors
# (AX[n], AY[n], client coordinates) from the first painted screen. There is
# no window manager, so the menu bar's height is the only unknown; the board
# frame's corner gives it. Sets MENU, the menu bar's height in screen pixels.
locate() {
    next_shot start
    local out='' end=$((SECONDS + PICTURE_WAIT)) n x y
    while :; do
        grab
        if out=$("${SHOT_PY[@]}" --scale "$SCALE" origin "$SHOT.ppm" "$WIN_X" "$WIN_Y"); then
            read -r OX OY <<<"$out"
            out=$("${SHOT_PY[@]}" --scale "$SCALE" icons "$SHOT.ppm" "$OX" "$OY") && break
        fi
        ((SECONDS < end)) || { keep; echo "$out"; die "no board frame or piece icons on the screen"; }
        sleep 0.1
    done
    keep
    while read -r n x y; do
        AX[n]=$x AY[n]=$y
    done <<<"$out"
    MENU=$((OY - WIN_Y))
    log "client origin $OX,$OY; twelve piece icons, 0 to 11 from left to right"
}

# ---- client geometry and input ---------------------------------------------------------

CELL=40 BOARD_X=20 BOARD_Y=80
# A point inside the fill of board cell (c, r), clear of its outline and of
# the cursor's arrow, and a point on the cell's left outline.
cell() { echo "$((BOARD_X + CELL * $1 + 10)),$((BOARD_Y + CELL * $2 + 10))"; }
edge() { echo "$((BOARD_X + CELL * $1)),$((BOARD_Y + CELL * $2 + 10))"; }
cell_centre() { echo "$((BOARD_X + CELL * $1 + CELL / 2)) $((BOARD_Y + CELL * $2 + CELL / 2))"; }

# Checks that the cells "c,r ..." are filled with a colour and outlined grey.
cells_are() {
    local colour=$1 cr c r
    shift
    for cr in "$@"; do
        IFS=, read -r c r <<<"$cr"
        echo "$(cell "$c" "$r")=$colour $(edge "$c" "$r")=gray"
    done
}
cells_empty() {
    local cr c r
    for cr in "$@"; do
        IFS=, read -r c r <<<"$cr"
        echo "$(cell "$c" "$r")=silver"
    done
}

# A pressed piece button shows a sunken frame: compare the left strip of its
# button with that of a button that stays up all along.
REF_BUTTON=0
button_strip() { echo "$((AX[$1] - 19)),0"; }
button_up() { echo "same:$(button_strip "$1"):$(button_strip "$REF_BUTTON"):4x64"; }
button_down() { echo "differ:$(button_strip "$1"):$(button_strip "$REF_BUTTON"):4x64"; }

move_to() { xdotool mousemove --sync "$((OX + SCALE * $1))" "$((OY + SCALE * $2))"; }
# Off the window, so that no button shows hovered.
move_away() {
    local w=${XS_SCREEN%%x*} h=${XS_SCREEN#*x}
    xdotool mousemove --sync $((w - 10)) $((${h%%x*} - 10))
}
click_at() { move_to "$1" "$2" && xdotool click "${3:-1}"; }
press_button() { click_at "${AX[$1]}" "${AY[$1]}"; }

# put PIECE TURNS COLUMN ROW: takes the piece from the toolbar, turns it a
# quarter turn clockwise TURNS times, puts its anchor on the board square.
put() {
    local i
    press_button "$1"
    move_to $(cell_centre "$3" "$4")
    for ((i = 0; i < $2; i++)); do
        xdotool click 3
    done
    xdotool click 1
}

# A game in progress on the 5x12 board: six pieces fill the left half and
# the cross is carried over the right half.
play_game_in_progress() {
    put 1 0 2 0
    put 2 0 1 2
    put 4 0 0 4
    put 5 1 3 2
    put 6 0 4 4
    put 9 3 5 2
    press_button 0
    move_to 300 200
    move_to 372 186
    expect game-in-progress "six pieces on the board, the cross carried" \
        $(cells_are blue 0,0 4,0) $(cells_are green 0,1 1,3) $(cells_are purple 0,2 2,4) \
        $(cells_are yellow 4,1 2,3) $(cells_are aqua 3,3 5,4) $(cells_are maroon 4,2 5,0) \
        372,186=black
}

# A known tiling of the 5x12 board, one piece a word: letter, orientation,
# anchor column and row (the same as Tiling5x12 of the C++ helpers), then
# the anchor's column and row when the piece, so turned, is pushed into the
# board's top-left corner; and the board it makes, in the letters
# fivora-solve reads.
SOLUTION_5X12="X:0:8:2:1:1 I:0:2:0:2:0 T:0:1:2:1:1 U:2:10:0:1:0 V:0:0:4:0:2 W:0:3:3:1:1 P:0:4:2:1:1 Z:0:6:2:1:1 L:6:11:4:3:1 Y:2:7:0:2:0 N:4:5:4:1:1 F:3:10:2:1:1"
SOLUTION_5X12_BOARD="IIIIIYYYYUUU
TTTPPZZYXUFU
VTWPPPZXXXFF
VTWWNNZZXFFL
VVVWWNNNLLLL"

# put_keys PLACEMENT: sets KEYS to the keys that put one piece down: its
# letter, M and R to its orientation, the arrows into the top-left corner
# (the keys keep the whole piece on the board), from there to its anchor
# cell, and last Return, the key that puts it down. The piece must be in
# orientation 0 when its letter takes it.
put_keys() {
    local letter o col row corner_col corner_row i
    IFS=: read -r letter o col row corner_col corner_row <<<"$1"
    KEYS=("${letter,,}")
    if [ "$o" -ge 4 ]; then KEYS+=(m); o=$((o - 4)); fi
    for ((i = 0; i < o; i++)); do KEYS+=(r); done
    for ((i = 0; i < 20; i++)); do KEYS+=(Left); done
    for ((i = 0; i < 8; i++)); do KEYS+=(Up); done
    for ((i = corner_col; i < col; i++)); do KEYS+=(Right); done
    for ((i = corner_row; i < row; i++)); do KEYS+=(Down); done
    KEYS+=(Return)
}

# The same for the 3x20 board (Tiling3x20 of the C++ helpers), the second
# of its two solutions as fivora-solve numbers them.
SOLUTION_3X20="X:0:2:1:1:1 I:0:5:0:2:0 T:0:12:1:1:1 U:1:0:1:0:1 V:3:19:2:2:2 W:2:10:1:1:1 P:6:4:2:1:1 Z:1:7:1:1:1 L:2:18:0:3:0 Y:6:9:2:2:1 N:2:16:2:2:1 F:4:14:1:1:1"
SOLUTION_3X20_BOARD="UUXIIIIIZWWTTTFLLLLV
UXXXPPZZZYWWTFFFNNLV
UUXPPPZYYYYWTFNNNVVV"

# play_by_keys PLACEMENTS: puts each piece down with the keys alone (see
# put_keys). Every piece starts in orientation 0.
play_by_keys() {
    local word
    for word in $1; do
        put_keys "$word"
        xdotool key --delay 10 "${KEYS[@]}"
    done
}

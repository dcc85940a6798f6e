# Sourced by the scripts that show the game: a private X server, the game's
# window, and mouse clicks in client coordinates (logical pixels, as the
# game's own code counts them, whatever QT_SCALE_FACTOR says).

# Client geometry of the window: 639 wide, 344 high under the menu bar.
CLIENT_W=639
CLIENT_H=344

XVFB_PID=
GAME_PID=

stop_all() {
    if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null; wait "$GAME_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null || true; fi
    GAME_PID=''
    XVFB_PID=''
    return 0
}
trap stop_all EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_x DIR [WxHxDEPTH]: an Xvfb of our own on a free display; exports DISPLAY.
start_x() {
    local dir=$1 screen=${2:-1280x1024x24}
    XS_DIR=$dir
    mkdir -p "$dir/runtime"
    chmod 700 "$dir/runtime"
    export XDG_RUNTIME_DIR="$dir/runtime"
    rm -f "$dir/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    XVFB_PID=$!
    local i
    for i in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || { cat "$dir/xvfb.log" >&2; fail "Xvfb did not start"; }
        sleep 0.1
    done
    [ -s "$dir/display" ] || fail "Xvfb gave no display number"
    DISPLAY=":$(head -n1 "$dir/display")"
    export DISPLAY
}

# start_game LOG SCALE COMMAND...: runs the game and waits for its window.
# Sets WIN, SCALE and MENU (the menu bar's height in logical pixels).
start_game() {
    local log=$1
    SCALE=$2
    shift 2
    QT_SCALE_FACTOR=$SCALE "$@" >"$log" 2>&1 &
    GAME_PID=$!
    WIN=$(timeout 60 xdotool search --sync --onlyvisible --name '^FormPento$' | head -n1) || true
    if [ -z "$WIN" ]; then
        cat "$log" >&2
        fail "no FormPento window within 60 s"
    fi
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$WIN" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$WIDTH" -eq $((SCALE * CLIENT_W)) ] || fail "window is $WIDTH px wide, expected $((SCALE * CLIENT_W))"
    MENU=$((HEIGHT / SCALE - CLIENT_H))
    [ $((SCALE * (MENU + CLIENT_H))) -eq "$HEIGHT" ] || fail "window height $HEIGHT is not a multiple of $SCALE"
}

stop_game() {
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=
}

# pixel IMAGE X Y: the colour at a device pixel as RRGGBB.
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' | tr a-f A-F
}

# grab OUT: the window's picture, once two grabs in a row agree.
grab() {
    local out=$1 i
    import -window "$WIN" "$out.prev.png"
    for i in $(seq 40); do
        sleep 0.25
        import -window "$WIN" "$out"
        if compare -metric AE "$out.prev.png" "$out" null: 2>/dev/null; then
            rm -f "$out.prev.png"
            return 0
        fi
        mv "$out" "$out.prev.png"
    done
    fail "the window kept changing"
}

# wait_colour X Y RRGGBB WHAT: waits until the client point shows the colour.
# The game handles events in order, so then it has handled all sent before.
wait_colour() {
    local shot="$XS_DIR/poll.png" i
    for i in $(seq 200); do
        import -window "$WIN" "$shot"
        [ "$(pixel "$shot" $((SCALE * $1)) $((SCALE * (MENU + $2))))" = "$3" ] && return 0
        sleep 0.1
    done
    fail "$4 never showed"
}

# wait_board: waits for the first paint (the board frame's top-left corner).
wait_board() { wait_colour 19 79 0000FF "the board frame"; }

# move X Y / click X Y [BUTTON]: the mouse at a client point.
move() {
    xdotool mousemove --window "$WIN" $((SCALE * $1)) $((SCALE * (MENU + $2)))
    sleep 0.1
}
click() {
    move "$1" "$2"
    xdotool click "${3:-1}"
    sleep 0.15
}

# take PIECE: a click on the piece's toolbar button.
take() { click $((24 + 41 * $1)) 23; }

# put PIECE TURNS COLUMN ROW: takes the piece from the toolbar, turns it a
# quarter turn clockwise TURNS times, puts its anchor on the board square.
put() {
    local x=$((40 + 40 * $3)) y=$((100 + 40 * $4)) i
    take "$1"
    move "$x" "$y"
    for ((i = 0; i < $2; i++)); do
        click "$x" "$y" 3
    done
    click "$x" "$y" 1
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
    take 0
    move 300 200
    move 372 186
    wait_colour 372 186 000000 "the carried cross"
}

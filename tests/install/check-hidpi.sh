#!/usr/bin/env bash
# At QT_SCALE_FACTOR=2 the game must look like the same game at scale 1 with
# every pixel doubled: the board frame at twice the coordinates, the pieces
# sharp (no colour that scale 1 does not have) and without gaps.
# Usage: check-hidpi.sh PROGRAM WORKDIR
set -uo pipefail
program=$1
work=$2
source "$(dirname "$0")/../support/xsession.sh"
rm -rf "$work"
mkdir -p "$work"

# Room for the doubled window where the game places it.
XS_SCREEN=2200x1100x24
start_x "$work"

# The board, with the placed pieces and the carried one: client 482 x 202 at (19, 79).
shoot() {
    SCALE=$1
    start_game "$program"
    locate
    check "window is $WIN_W px wide at scale $SCALE, $((SCALE * 639)) expected" [ "$WIN_W" -eq $((SCALE * 639)) ]
    play_game_in_progress
    convert "$SHOT.png" -crop "$((SCALE * 482))x$((SCALE * 202))+$((OX + SCALE * 19))+$((OY + SCALE * 79))" +repage \
        "$work/board$SCALE.png"
    MENU_AT[SCALE]=$((MENU / SCALE))
    FRAME_X[SCALE]=$((OX + SCALE * 19)) FRAME_Y[SCALE]=$((OY + SCALE * 79))
    SHOT_AT[SCALE]=$SHOT.png
    stop_game
}
declare -a MENU_AT FRAME_X FRAME_Y SHOT_AT SIZE
shoot 1
shoot 2
check "menu bar is ${MENU_AT[1]} px at scale 1 and ${MENU_AT[2]} logical px at scale 2" [ "${MENU_AT[2]}" -eq "${MENU_AT[1]}" ]

# The frame's top-left screen pixel at scale 2 is blue and two pixels wide;
# nothing blue above or left of it.
s2=${SHOT_AT[2]} x=${FRAME_X[2]} y=${FRAME_Y[2]}
check "frame at client (19, 79) doubled" [ "$(pixel "$s2" "$x" "$y")" = 0000FF ]
check "frame line is 2 screen pixels wide" [ "$(pixel "$s2" $((x + 1)) $((y + 1)))" = 0000FF ]
check "frame starts no further left" [ "$(pixel "$s2" $((x - 1)) "$y")" != 0000FF ]
check "frame starts no higher" [ "$(pixel "$s2" "$x" $((y - 1)))" != 0000FF ]

convert "$work/board1.png" -sample 200% "$work/board1x2.png"
diff=$(compare -metric AE "$work/board1x2.png" "$work/board2.png" "$work/diff.png" 2>&1)
check "the board at scale 2 equals scale 1 doubled ($diff pixels differ, see $work/diff.png)" [ "$diff" = 0 ]

# On a 1280 x 800 screen at scale 2 the window stays on the screen: as it
# starts, on the widest board (3 x 20, 917 px wide at scale 1), and when it
# opens again on that board, at the same size.
xs_cleanup
XS_SCREEN=1280x800x24
start_x "$work/small"
SCALE=2
on_screen() { [ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] && [ $((WIN_X + WIN_W)) -le 1280 ] && [ $((WIN_Y + WIN_H)) -le 800 ]; }
DATA_DIR=$(mktemp -d "$work/small/data.XXXXXX")
start_game "$program"
check "the window at $WIN_X,$WIN_Y, ${WIN_W}x$WIN_H, fits 1280x800 as it starts" on_screen
stop_game
# A new player whose preferences name the board.
DATA_DIR=$(mktemp -d "$work/small/data.XXXXXX")
printf '[General]\nboard=3x20\n' >"$DATA_DIR/fivora.ini"
for run in 1 2; do
    start_game "$program"
    check "the window at $WIN_X,$WIN_Y, ${WIN_W}x$WIN_H, fits 1280x800 on 3x20 (start $run)" on_screen
    next_shot "3x20-on-1280x800-$run"
    grab
    keep
    SIZE[run]=${WIN_W}x$WIN_H
    stop_game
done
check "opened again on 3x20, the window is ${SIZE[2]}, as before (${SIZE[1]})" [ "${SIZE[1]}" = "${SIZE[2]}" ]
finish

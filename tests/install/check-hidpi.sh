#!/usr/bin/env bash
# At QT_SCALE_FACTOR=2 the game must look like the same game at scale 1 with
# every pixel doubled: the board frame at twice the coordinates, the pieces
# sharp (no colour that scale 1 does not have) and without gaps.
# Usage: check-hidpi.sh PROGRAM WORKDIR
set -euo pipefail
program=$1
work=$2
source "$(dirname "$0")/xsession.sh"
rm -rf "$work"
mkdir -p "$work"

# Room for the doubled window where the game places it.
start_x "$work" 2200x1100x24

shoot() {
    local scale=$1
    start_game "$work/game$scale.log" "$scale" "$program"
    wait_board
    play_game_in_progress
    grab "$work/scale$scale.png"
    stop_game
    MENU_AT[scale]=$MENU
}
declare -a MENU_AT
shoot 1
shoot 2
m1=${MENU_AT[1]}
m2=${MENU_AT[2]}
[ "$m2" -eq "$m1" ] || fail "menu bar is $m1 px at scale 1 but $m2 logical px at scale 2"

# The frame's top-left pixel: client (19, 79), so device (38, 158) from the
# client origin at scale 2, and nothing blue above or left of it.
s2=$work/scale2.png
y2=$((2 * m2))
[ "$(pixel "$s2" 38 $((y2 + 158)))" = 0000FF ] || fail "no frame at device (38, 158) of the client"
[ "$(pixel "$s2" 39 $((y2 + 159)))" = 0000FF ] || fail "frame line is not 2 device px wide"
[ "$(pixel "$s2" 37 $((y2 + 158)))" != 0000FF ] || fail "frame starts left of device x 38"
[ "$(pixel "$s2" 38 $((y2 + 157)))" != 0000FF ] || fail "frame starts above device y 158"

# Board picture with the placed pieces and the carried one: 482 x 202 at (19, 79).
convert "$work/scale1.png" -crop "482x202+19+$((m1 + 79))" +repage -sample 200% "$work/board1x2.png"
convert "$s2" -crop "964x404+38+$((y2 + 158))" +repage "$work/board2.png"
# A placed piece and the carried cross are really in the picture.
[ "$(pixel "$work/board2.png" $((2 * (40 + 40 * 2 - 19))) $((2 * (100 - 79))))" = 0000FF ] \
    || fail "piece 1 is not on the board"
[ "$(pixel "$work/board2.png" $((2 * (372 - 19))) $((2 * (186 - 79))))" = 000000 ] \
    || fail "the carried cross is not drawn"
if ! diff=$(compare -metric AE "$work/board1x2.png" "$work/board2.png" "$work/diff.png" 2>&1); then
    fail "$diff pixels of the board at scale 2 differ from scale 1 doubled (see $work/diff.png)"
fi
echo "scale 2 board equals scale 1 doubled, frame at device (38, 158)"

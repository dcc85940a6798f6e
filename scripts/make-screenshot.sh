#!/usr/bin/env bash
# Takes the README's pictures from the real program: a game in progress, a
# solved board with its solution number, and the 8x8 board with its centre
# hole half filled.
# Usage: scripts/make-screenshot.sh [PROGRAM [OUT.png [SOLVED.png [HOLES.png]]]]
#   PROGRAM defaults to build/release/src/ui/fivora (scripts/run builds it),
#   OUT to docs/screenshot.png, SOLVED to docs/solved.png, HOLES to docs/board8x8.png.
# Then a hard challenge on 5x12 from its code, as docs/challenge.png, and the
# game in progress with Show letters on, as docs/letters.png.
# With the benchmarks built beside PROGRAM (scripts/bench builds them), it
# also draws the window of solutions found, 38 of them, as docs/solutions.png.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/src/ui/fivora}
out=${2:-$root/docs/screenshot.png}
solved=${3:-$root/docs/solved.png}
holes=${4:-$root/docs/board8x8.png}
challenge=$root/docs/challenge.png
[ -x "$program" ] || { echo "no program at $program: run scripts/run first" >&2; exit 1; }
source "$root/tests/support/xsession.sh"

work=$(mktemp -d)
trap 'xs_cleanup; rm -rf "$work"' EXIT

start_x "$work"
start_game "$program"
locate
play_game_in_progress
[ "$FAILURES" -eq 0 ] || die "the game in progress did not show as expected"
# The window only, metadata-free, so the same game gives the same file.
shoot() {
    mkdir -p "$(dirname "$1")"
    import -window "$WIN" "$work/window.png"
    convert "$work/window.png" -strip "$1"
    echo "wrote $1"
}
shoot "$out"

stop_game
start_game "$program"
locate
move_away
play_by_keys "$SOLUTION_5X12"
expect solved "the board is full" $(cells_are blue 0,0 4,0) $(cells_are skyblue 11,3 8,4)
[ "$FAILURES" -eq 0 ] || die "the solution did not go down"
# The status bar's section fills in once the board size's tilings are built.
sleep 1
shoot "$solved"

stop_game
start_game "$program"
locate
move_away
# Grid > 8x8, centre hole, confirmed; five pieces by hint (each hint shows
# where its piece goes, the next puts it there); the I taken and carried.
xdotool key alt+g c
sleep 1
xdotool key Return
sleep 1
# Without a window manager the closed question leaves the keyboard nowhere.
xdotool windowfocus --sync "$WIN"
# The first hint waits for the board's tilings.
for _ in $(seq 10); do xdotool key h; sleep 1; done
xdotool key i
sleep 0.5
move_to 250 340
sleep 0.2
move_to 252 338
expect holes "the corner still empty" $(cells_empty 7,7)
shoot "$holes"

stop_game
start_game "$program"
locate
move_away
xdotool key alt+p o
sleep 1
xdotool type --delay 20 "5x12-hard-83938"
xdotool key Return
sleep 1
xdotool windowfocus --sync "$WIN"
expect challenge "the challenge's locked pieces" $(cells_are maroon 8,4 11,4)
shoot "$challenge"

stop_game
start_game "$program"
locate
move_away
xdotool key alt+p l
sleep 0.5
# The game in progress; the letters cover the middles of the squares, where
# its colour check looks, so the check is left out.
put 1 0 2 0; put 2 0 1 2; put 4 0 0 4; put 5 1 3 2; put 6 0 4 4; put 9 3 5 2
press_button 0
move_to 300 200
move_to 372 186
sleep 0.5
shoot "$root/docs/letters.png"

bench=$(dirname "$program")/../../bench/fivora_bench
if [ -x "$bench" ]; then
    QT_QPA_PLATFORM=offscreen "$bench" --solutions 6x10 38 "$work/solutions.png" >/dev/null 2>&1 || die "no picture of the solutions found"
    convert "$work/solutions.png" -strip "$root/docs/solutions.png"
    echo "wrote $root/docs/solutions.png"
fi

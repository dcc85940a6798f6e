#!/usr/bin/env bash
# Takes the README's picture of a game in progress from the real program.
# Usage: tests/install/make-screenshot.sh [PROGRAM [OUT.png]]
#   PROGRAM defaults to build/release/src/ui/fivora (scripts/run builds it),
#   OUT to docs/screenshot.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=${1:-$root/build/release/src/ui/fivora}
out=${2:-$root/docs/screenshot.png}
[ -x "$program" ] || { echo "no program at $program: run scripts/run first" >&2; exit 1; }
source "$here/xsession.sh"

work=$(mktemp -d)
cleanup() { stop_all; rm -rf "$work"; }
trap cleanup EXIT

start_x "$work"
start_game "$work/game.log" 1 "$program"
wait_board
play_game_in_progress
grab "$work/shot.png"
mkdir -p "$(dirname "$out")"
# Metadata-free, so the same game gives the same file.
convert "$work/shot.png" -strip "$out"
echo "wrote $out"

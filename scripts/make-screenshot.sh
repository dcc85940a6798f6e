#!/usr/bin/env bash
# Takes the README's picture of a game in progress from the real program.
# Usage: scripts/make-screenshot.sh [PROGRAM [OUT.png]]
#   PROGRAM defaults to build/release/src/ui/fivora (scripts/run builds it),
#   OUT to docs/screenshot.png.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/src/ui/fivora}
out=${2:-$root/docs/screenshot.png}
[ -x "$program" ] || { echo "no program at $program: run scripts/run first" >&2; exit 1; }
source "$root/tests/support/xsession.sh"

work=$(mktemp -d)
trap 'xs_cleanup; rm -rf "$work"' EXIT

start_x "$work"
start_game "$program"
locate
play_game_in_progress
[ "$FAILURES" -eq 0 ] || die "the game in progress did not show as expected"
mkdir -p "$(dirname "$out")"
# The window only, metadata-free, so the same game gives the same file.
import -window "$WIN" "$work/window.png"
convert "$work/window.png" -strip "$out"
echo "wrote $out"

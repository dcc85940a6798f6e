#!/usr/bin/env bash
# Packs a built release of the game with CPack, checks the .deb's contents
# and computed dependencies, unpacks it into a temporary root and starts the
# program it holds under an Xvfb of its own.
# The sanitized test build is not packed: its dependencies would name the
# sanitizer runtimes, which no user's package has.
# Usage: check-deb.sh BUILD_DIR WORKDIR APP_ID
#   BUILD_DIR  a configured and built tree without sanitizers or tests
set -euo pipefail
build=$1
work=$2
id=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
mkdir -p "$work"

[ -x "$build/src/ui/fivora" ] || fail "no program built in $build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/fivora_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no fivora_*.deb"
deb=${debs[0]}
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
for f in \
    ./usr/bin/fivora \
    ./usr/bin/fivora-solve \
    ./usr/share/man/man1/fivora-solve.1 \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/32x32/apps/$id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    grep -q " $f\$" <<<"$contents" || fail "$f is not in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends does not name libqt6widgets6"
if grep -q 'libasan\|libubsan' <<<"$depends"; then fail "Depends names a sanitizer runtime"; fi

root=$work/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
got=$("$root/usr/bin/fivora-solve" count 3x20)
[ "$got" = "$(printf 'completions 8\ndistinct 2')" ] || fail "packaged fivora-solve count 3x20 said '$got'"
echo "the packaged fivora-solve answers: $(head -1 <<<"$got")"
start_x "$work"
start_game "$work/game.log" 1 "$root/usr/bin/fivora"
kill -0 "$GAME_PID" 2>/dev/null || fail "the packaged program exited"
echo "the packaged program shows its window"

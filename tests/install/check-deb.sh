#!/usr/bin/env bash
# Packs a built release of the game with CPack, checks the .deb's contents
# and computed dependencies, unpacks it into a temporary root and starts the
# program it holds under an Xvfb of its own.
# The sanitized test build is not packed: its dependencies would name the
# sanitizer runtimes, which no user's package has.
# Usage: check-deb.sh BUILD_DIR WORKDIR APP_ID
#   BUILD_DIR  a configured and built tree without sanitizers or tests
set -uo pipefail
build=$1
work=$2
id=$3
source "$(dirname "$0")/../support/xsession.sh"
rm -rf "$work"
mkdir -p "$work"

[ -x "$build/src/ui/fivora" ] || die "no program built in $build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null) || die "cpack failed"
debs=("$build"/fivora_*.deb)
[ -f "${debs[0]}" ] || die "cpack made no fivora_*.deb"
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
    check "$f is in the package" grep -q " $f\$" <<<"$contents"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
check "Depends names libqt6widgets6" grep -q 'libqt6widgets6' <<<"$depends"
# The store links SQLite itself: dpkg-shlibdeps finds it in the binary.
check "Depends names libsqlite3-0" grep -qE '(^|, )libsqlite3-0($|[ ,])' <<<"$depends"
check "Recommends Qt's translations" grep -q 'qt6-translations-l10n' <<<"$(dpkg-deb -f "$deb" Recommends)"
check "Depends names no sanitizer runtime" test -z "$(grep -o 'libasan[^,]*\|libubsan[^,]*' <<<"$depends")"

root=$work/root
dpkg-deb -x "$deb" "$root"
got=$("$root/usr/bin/fivora-solve" count 3x20)
check "the packaged fivora-solve counts 3x20 (said '$got')" [ "$got" = "$(printf 'completions 8\ndistinct 2')" ]
start_x "$work/x"
start_game "$root/usr/bin/fivora"
check "the packaged program shows its window and runs" running
finish

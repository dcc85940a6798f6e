#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the tree holds the
# program, launcher, icons and metadata, and runs the freedesktop validators.
# Usage: check-install.sh BUILD_DIR WORKDIR APP_ID
set -euo pipefail
build=$1
prefix=$2/prefix
id=$3
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

missing=0
for f in \
    bin/fivora \
    bin/fivora-solve \
    share/man/man1/fivora-solve.1 \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/32x32/apps/$id.png" \
    "share/icons/hicolor/64x64/apps/$id.png" \
    "share/icons/hicolor/128x128/apps/$id.png" \
    "share/icons/hicolor/256x256/apps/$id.png" \
    "share/icons/hicolor/scalable/apps/$id.svg" \
    share/doc/fivora/LICENSE; do
    if [ ! -s "$prefix/$f" ]; then
        echo "FAIL: $f is not installed" >&2
        missing=1
    fi
done
[ -x "$prefix/bin/fivora" ] || { echo "FAIL: bin/fivora is not executable" >&2; missing=1; }
[ -x "$prefix/bin/fivora-solve" ] || { echo "FAIL: bin/fivora-solve is not executable" >&2; missing=1; }
# Each PNG is as big as the folder it lies in says.
for size in 32 64 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || { echo "FAIL: ${size}x${size} icon is $got" >&2; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop"
# The launcher must name what was installed beside it, or it shows no icon
# or starts nothing.
grep -qx "Icon=$id" "$desktop" || { echo "FAIL: launcher's Icon is not $id" >&2; exit 1; }
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$prefix/bin/${exec_line%% *}" ] || { echo "FAIL: launcher runs '$exec_line', not in bin/" >&2; exit 1; }
grep -qx 'Categories=Game;LogicGame;' "$desktop" || { echo "FAIL: launcher is not in Game;LogicGame;" >&2; exit 1; }
# Menus show the launcher's words in the desktop's language.
for lang in fr de es; do
    for key in GenericName Comment; do
        grep -q "^$key\[$lang\]=." "$desktop" || { echo "FAIL: launcher has no $key[$lang]" >&2; exit 1; }
    done
    grep -q "<summary xml:lang=\"$lang\">" "$prefix/share/metainfo/$id.metainfo.xml" \
        || { echo "FAIL: metainfo has no $lang summary" >&2; exit 1; }
done

# The solver as installed answers, and its man page reads without warnings.
got=$("$prefix/bin/fivora-solve" count 3x20)
[ "$got" = "$(printf 'completions 8\ndistinct 2')" ] || { echo "FAIL: installed fivora-solve count 3x20 said '$got'" >&2; exit 1; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/fivora-solve.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "FAIL: man page warnings: $warnings" >&2; exit 1; }

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
# The tree check also finds the launcher that the metainfo names.
appstreamcli validate-tree --no-net "$prefix"
echo "install tree complete, desktop entry and metainfo valid"

#!/usr/bin/env bash
# Installs into a staging folder and checks that every file lands where the
# desktop looks for it. Usage: BUILD_DIR STAGE APP_ID
set -euo pipefail
build=$1 stage=$2 id=$3
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
status=0
for file in \
    bin/orvanel \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/16x16/apps/$id.png" \
    "share/icons/hicolor/32x32/apps/$id.png" \
    "share/icons/hicolor/scalable/apps/$id.svg"; do
    if [ ! -s "$stage/$file" ]; then
        echo "missing: $file"
        status=1
    fi
done
for size in 16 32; do
    got=$(file -b "$stage/share/icons/hicolor/${size}x${size}/apps/$id.png")
    case "$got" in
        "PNG image data, $size x $size"*) ;;
        *) echo "icon $size: $got"; status=1 ;;
    esac
done
# The lunar calendar is built in: the program loads no calendar library, and
# no GLib of its own (Qt's core may bring GLib's main loop).
# Read whole first: a tool that fails must fail the check, not find nothing.
loaded=$(ldd "$stage/bin/orvanel") || { echo "ldd cannot read the installed program"; exit 1; }
headers=$(objdump -p "$stage/bin/orvanel") || { echo "objdump cannot read the installed program"; exit 1; }
if grep -q lunar <<<"$loaded"; then
    echo "the installed program loads a lunar calendar library"
    status=1
fi
if grep NEEDED <<<"$headers" | grep -Eq 'glib|gobject|lunar'; then
    echo "the installed program links GLib or a calendar library itself"
    status=1
fi
exit $status

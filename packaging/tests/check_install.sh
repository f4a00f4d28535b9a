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
exit $status

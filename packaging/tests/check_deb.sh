#!/usr/bin/env bash
# Builds the .deb and checks its name, version, contents and the runtime
# dependencies it declares. Usage: BUILD_DIR WORKDIR VERSION
set -euo pipefail
build=$1 work=$2 version=$3
rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/orvanel_"$version"_*.deb)
. "$(dirname "$0")/../../tools/lib/fail.sh"
fail_show 'dpkg-deb -I "$deb"'
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-noto-cjk qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# The lunar calendar is a table built in; its library is for the tests only.
for unwanted in liblunar-date libglib2.0; do
    ! grep -q "$unwanted" <<<"$depends" || fail "Depends names $unwanted: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/orvanel ./usr/share/applications/org.orvanel.Orvanel.desktop \
    ./usr/share/metainfo/org.orvanel.Orvanel.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.orvanel.Orvanel.svg; do
    grep -q " $path\$" <<<"$contents" || fail "package lacks $path"
done
echo "$(basename "$deb"): Depends: $depends"

#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (qtbase alone, with only what the program and
# its tests use) from Debian's own qt6-base source, once, into a cache outside
# the tree, and prints the directory it is installed in.
#
#   setup/windows-qt.sh            build unless cached; print the Qt directory
#   setup/windows-qt.sh --where    print the directory only, build nothing
#
# The directory is named after the source's Debian version and a hash of the
# build options and the toolchain file, so a change to either builds a new Qt
# beside the old one. A build runs in a scratch directory under the cache and
# is renamed into place only once installed, so an interrupted build leaves
# nothing that looks finished; a lock keeps two runs from building at once.
# ORVANEL_QT_CACHE moves the cache (default: ~/.cache/orvanel, or under
# $XDG_CACHE_HOME).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
toolchain=$here/../win64/cmake/mingw-w64-x86_64.cmake
cache=${ORVANEL_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvanel}

# Host tools of exactly this version build the target Qt (moc, rcc, uic...).
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
case $host_version in
    6.4.2*) ;;
    *) echo "windows-qt: need Debian's qt6-base-dev-tools 6.4.2, found '${host_version:-none}'" >&2; exit 1 ;;
esac

# Shared libraries, release, with the bundled third-party code so that nothing
# else has to be found for Windows. Left out: what neither the program nor its
# tests use. No OpenGL (the widgets paint in software; without it the OpenGL
# modules are not built either), no Direct2D platform plugin (Direct2D itself
# stays: Qt's DirectWrite font engine needs it), no GIF, ICO or JPEG plugins
# (the program reads XPM and writes PNG, both built into Qt Gui), no FreeType
# (Windows draws text with its own engines; FreeType serves only the
# offscreen platform, which Windows tests do not use). Tablet events need the
# Wintab headers, which Debian's source does not ship.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_tabletevent=OFF
    -DINPUT_opengl=no
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_freetype=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
)

key=$( { echo "$host_version"; printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
prefix=$cache/qt-$host_version-x86_64-w64-mingw32-$key

if [ "${1:-}" = --where ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.orvanel-complete" ]; then
    echo "$prefix"
    exit 0
fi

# Holding the lock, any scratch directory left here is from a run that died.
rm -rf "$cache"/.build-*
scratch=$(mktemp -d "$cache/.build-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
started=$(date +%s)

# The source, through a private apt configuration whose only entries are the
# deb-src twins of the machine's own deb entries: the machine's apt set-up and
# lists stay as they are.
apt=$scratch/apt
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
: >"$apt/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >>"$apt/sources.list"
done
n=0
for sources in /etc/apt/sources.list.d/*.sources; do
    [ -f "$sources" ] || continue
    n=$((n + 1))
    sed -e 's/^Types:.*/Types: deb-src/' "$sources" >"$apt/sources.list.d/$n.sources"
done
apt_options=(
    -o "Dir::Etc::SourceList=$apt/sources.list"
    -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache"
    -o "Debug::NoLocking=true"
)
# As root, apt downloads as its own unprivileged user, which cannot write here.
[ "$(id -u)" -eq 0 ] && apt_options+=(-o "APT::Sandbox::User=root")
echo "windows-qt: fetching the qt6-base $host_version source" >&2
apt-get "${apt_options[@]}" -q update >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; exit 1; }
(cd "$scratch" && apt-get "${apt_options[@]}" -q source "qt6-base=$host_version" >>"$scratch/apt.log" 2>&1) \
    || { cat "$scratch/apt.log" >&2; exit 1; }
source_dir=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

echo "windows-qt: building Qt for Windows in $scratch (half an hour or more on two cores)" >&2
cmake -S "$source_dir" -B "$scratch/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >"$scratch/configure.log" 2>&1 || { tail -50 "$scratch/configure.log" >&2; exit 1; }
nice cmake --build "$scratch/build" >"$scratch/build.log" 2>&1 || { tail -50 "$scratch/build.log" >&2; exit 1; }
DESTDIR=$scratch/stage cmake --install "$scratch/build" >"$scratch/install.log" 2>&1 || { tail -50 "$scratch/install.log" >&2; exit 1; }
touch "$scratch/stage$prefix/.orvanel-complete"
rm -rf "$prefix"
mv "$scratch/stage$prefix" "$prefix"
echo "windows-qt: built in $(( ($(date +%s) - started) / 60 )) min, $(du -sh "$prefix" | cut -f1)" >&2
echo "$prefix"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the
# normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# a bounded libFuzzer run over the core, the web page (the core as
# WebAssembly, held against a native build, and the page in Chromium), and
# the 64-bit Windows build with its tests under Wine. The first run builds Qt
# for Windows into a cache (setup/windows-qt.sh); later runs reuse it.
#
# Everything after the install runs with only the listed packages' programs
# on the PATH (setup/listed-path.py), so a program the list does not name
# fails here as it would on a fresh machine. Tests run in parallel, one per
# core; those that share what cannot be shared hold a CTest resource lock.
set -euo pipefail
cd "$(dirname "$0")"
# [node] is installed only where no Node is (setup/node-packages.sh), but
# its programs count as listed.
sections=(program tests windows web node)
setup/ensure-packages.sh program tests windows web
setup/node-packages.sh
node=$(command -v node)
PATH=$(setup/listed-path.py "$PWD/build/listed-path" "${sections[@]}")
# A Node from elsewhere than Debian is used as it is (setup/node-packages.sh).
if [ ! -e "$PATH/node" ]; then
    ln -s "$node" "$PATH/node"
    ln -s "$(dirname "$node")/npm" "$PATH/npm"
fi
export PATH
qt_for_windows=$(setup/windows-qt.sh)
jobs=$(nproc)
for preset in fuzz asan dev web windows; do
    cmake --preset "$preset"
    setup/listed-path.py --check-cache "build/$preset/CMakeCache.txt" "$PWD" "$qt_for_windows" -- "${sections[@]}"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$jobs"
done

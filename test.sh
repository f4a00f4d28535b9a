#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the
# normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# a bounded libFuzzer run over the core, the web page (the core as
# WebAssembly, held against a native build, and the page in Chromium), and
# the 64-bit Windows build with its tests under Wine. The first run builds Qt
# for Windows into a cache (setup/windows-qt.sh); later runs reuse it.
# Tests run in parallel, one per core; those that share what cannot be
# shared hold a CTest resource lock.
set -euo pipefail
cd "$(dirname "$0")"
setup/ensure-packages.sh program tests windows web
setup/node-packages.sh
setup/windows-qt.sh >/dev/null
jobs=$(nproc)
for preset in fuzz asan dev web windows; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$jobs"
done

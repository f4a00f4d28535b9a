#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the
# normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a bounded libFuzzer run over the core.
set -euo pipefail
cd "$(dirname "$0")"
setup/ensure-packages.sh
for preset in fuzz asan dev; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

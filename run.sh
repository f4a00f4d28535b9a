#!/usr/bin/env bash
# Installs what the program needs and is missing, builds the program alone
# (no tests, so nothing the tests use is needed) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
setup/ensure-packages.sh program
cmake --preset release >/dev/null
cmake --build --preset release --target orvanel
exec build/release/orvanel "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
setup/ensure-packages.sh
cmake --preset dev
cmake --build --preset dev
exec build/dev/orvanel "$@"

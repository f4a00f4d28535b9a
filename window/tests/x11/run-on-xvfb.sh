#!/usr/bin/env bash
# Runs one test program on a private X server of its own, and stops exactly
# the server it started. For what only a real X server does, such as serving
# the clipboard to other programs.
# Usage: run-on-xvfb.sh PROGRAM [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/../../../tools/lib/xserver.sh"

trap xserver_stop EXIT
trap 'exit 143' TERM INT
# A server that does not come up fails the test; it never skips it.
xserver_start || exit 1
QT_QPA_PLATFORM=xcb "$@"

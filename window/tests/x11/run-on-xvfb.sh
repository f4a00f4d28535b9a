#!/usr/bin/env bash
# Runs one test program on a private X server of its own, and stops exactly
# the server it started. For what only a real X server does, such as serving
# the clipboard to other programs.
# Usage: run-on-xvfb.sh PROGRAM [ARGUMENT...]
set -euo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/orvanel-x11.XXXXXX")
xvfb_pid=

stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 143' TERM INT

# A server that does not come up fails the test; it never skips it.
fail() {
    echo "run-on-xvfb: $1" >&2
    cat "$runtime/xvfb.log" >&2 || true
    exit 1
}

command -v Xvfb >/dev/null || fail "Xvfb is not installed"

# Xvfb picks a display number nobody uses and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$runtime/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb stopped on start"
    sleep 0.1
done
[ -s "$runtime/display" ] || fail "Xvfb did not come up"
display=$(tr -dc 0-9 <"$runtime/display")

DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"

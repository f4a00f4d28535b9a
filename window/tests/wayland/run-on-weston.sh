#!/usr/bin/env bash
# Runs one test program as a Wayland client of a Weston of its own, and stops
# exactly the processes it started. Weston 10's headless back end offers no
# seat, and without one no window is ever activated or given the keyboard, so
# Weston runs on its X11 back end inside a private Xvfb: one seat with a
# keyboard and a pointer, as on a desktop, and still no screen.
# Usage: run-on-weston.sh PROGRAM [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/../../../tools/lib/xserver.sh"

runtime=$(mktemp -d "${TMPDIR:-/tmp}/orvanel-wayland.XXXXXX")
chmod 700 "$runtime"
weston_pid=

stop() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    xserver_stop
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 143' TERM INT

# A server that does not come up fails the test; it never skips it.
. "$(dirname "$0")/../../../tools/lib/fail.sh"
FAIL_CONTEXT=run-on-weston
for log in xvfb weston; do
    fail_show "echo '--- $log.log ---'; cat \"\$runtime/$log.log\""
done

# Waits up to ten seconds for a condition while the process it waits on runs.
wait_for() {
    local pid=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    "$@"
}

command -v weston >/dev/null || fail "weston is not installed"

xserver_start --log "$runtime/xvfb.log" || fail "Xvfb did not come up"

# Drawn by the CPU, so no GL driver is needed; no idle lock mid-run.
socket="orvanel-$$"
XDG_RUNTIME_DIR="$runtime" \
    weston --backend=x11-backend.so --use-pixman --socket="$socket" --no-config \
    --idle-time=0 --width=1280 --height=1024 --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!
wait_for "$weston_pid" test -S "$runtime/$socket" || fail "Weston did not come up"

run() {
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        "$@" 2>&1 | tee "$runtime/run.log"
    return "${PIPESTATUS[0]}"
}

status=0
run "$@" || status=$?
# Qt 6.4.2 can free a closing window's frame callback on two threads at once
# (fixed in Qt 6.4.3, not in Debian 12); a run that died in that race, caught
# by libwayland or with the frame thread mid-dispatch, runs once more.
if [ "$status" -gt 128 ] &&
    grep -qE "wl_proxy_unref: Assertion|in wl_display_dispatch_queue_pending" "$runtime/run.log"; then
    echo "run-on-weston: died in Qt 6.4.2's frame callback race; running once more" >&2
    status=0
    run "$@" || status=$?
fi
kill -0 "$weston_pid" 2>/dev/null || fail "Weston stopped during the run"
exit "$status"

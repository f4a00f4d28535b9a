# Sourced by the scripts that drive a program under tools/wine-run.sh --host:
# asks the program to close as its title bar would (WM_CLOSE, no /f) and
# fails unless it ends with status 0 within 30 s. Needs `fail` and $WINE.
close_cleanly() {
    local image=$1 pid=$2 status=0
    "$WINE" taskkill /im "$image" >/dev/null 2>&1 || fail "taskkill could not ask $image to close"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$image still runs 30 s after being asked to close"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$image ended with status $status"
    echo "$image closed with status 0"
}

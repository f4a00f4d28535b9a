#!/usr/bin/env bash
# A Windows program under Wine, for tools/wine-run.sh and the scripts that run
# inside it (--host) and use the program as a person would. Sourcing this
# also gives tools/lib/xserver.sh's functions.
#
#   wine_start PROGRAM.exe [ARGS...]
#       starts the program in the background from its own folder, as a
#       shortcut would, and sets WINE_PID to its process id
#   wine_unmanaged IMAGE
#       leaves the windows of the program IMAGE (its file name) to Wine alone,
#       with no X window manager: there is none on the private server, and
#       Wine would wait in vain for one at every window shown or hidden
#   fail MESSAGE...
#       says "FAIL: MESSAGE" on stderr, or "FAIL (FAIL_CONTEXT): MESSAGE"
#       where FAIL_CONTEXT is set; leaves a screenshot of the whole screen in
#       FAIL_SHOT where that is set, ends the program that wine_start started
#       and exits 1
#   keys KEY...
#       presses the keys, as xdotool names them, one by one as a person
#       would, and gives the program a moment to take the last

. "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

WINE_PID=''
FAIL_CONTEXT=''
FAIL_SHOT=''

wine_start() {
    (cd "$(dirname "$1")" && exec "$WINE" "$@") &
    WINE_PID=$!
}

wine_unmanaged() {
    "$WINE" reg add "HKCU\\Software\\Wine\\AppDefaults\\$1\\X11 Driver" \
        /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

fail() {
    echo "FAIL${FAIL_CONTEXT:+ ($FAIL_CONTEXT)}: $*" >&2
    [ -z "$FAIL_SHOT" ] || import -window root "$FAIL_SHOT" 2>/dev/null || true
    [ -z "$WINE_PID" ] || kill "$WINE_PID" 2>/dev/null || true
    exit 1
}

keys() {
    xdotool key --delay 60 "$@"
    sleep 0.3
}

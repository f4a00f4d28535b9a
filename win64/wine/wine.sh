#!/usr/bin/env bash
# A Windows program under Wine, for win64/wine/wine-run.sh and the scripts that run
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
#   wine_script USAGE COUNT "$@"
#       for a script that runs inside wine-run.sh --host: stops it unless it
#       runs there, and says "usage: SCRIPT USAGE" and exits 2 unless it was
#       given COUNT arguments
#   fail MESSAGE... (tools/lib/fail.sh)
#       also leaves a screenshot of the whole screen in FAIL_SHOT where that
#       is set, and ends the program that wine_start started
#   keys KEY...
#       presses the keys, as xdotool names them, one by one as a person
#       would, and gives the program a moment to take the last

. "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/xserver.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/fail.sh"

WINE_PID=''
FAIL_SHOT=''
fail_show '[ -z "$FAIL_SHOT" ] || import -window root "$FAIL_SHOT" 2>/dev/null'
fail_show '[ -z "$WINE_PID" ] || kill "$WINE_PID" 2>/dev/null'

wine_script() {
    : "${WINE:?run inside win64/wine/wine-run.sh --host}" "${DISPLAY:?}"
    local usage=$1 count=$2
    shift 2
    if [ $# -ne "$count" ]; then
        echo "usage: $0 $usage" >&2
        exit 2
    fi
}

wine_start() {
    (cd "$(dirname "$1")" && exec "$WINE" "$@") &
    WINE_PID=$!
}

wine_unmanaged() {
    "$WINE" reg add "HKCU\\Software\\Wine\\AppDefaults\\$1\\X11 Driver" \
        /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

keys() {
    xdotool key --delay 60 "$@"
    sleep 0.3
}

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
#   field_holds TEXT
#       whether the focused text field holds TEXT, as Ctrl+A and Ctrl+C copy
#       it to X's clipboard; what it holds is left in $HELD. Wine hands a
#       copy on to X a moment later: ask again with eventually
#   eventually SECONDS COMMAND...
#       runs COMMAND, a tenth of a second apart, until it succeeds; fails
#       once SECONDS have passed, or at once if the program that wine_start
#       started has ended. For what the program shows some time after the
#       keys that ask for it: a busy machine takes longer, never less

. "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/xserver.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/fail.sh"

WINE_PID=''
FAIL_SHOT=''
HELD=''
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

field_holds() {
    keys ctrl+a ctrl+c
    HELD=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$HELD" = "$1" ]
}

eventually() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ] || { [ -n "$WINE_PID" ] && ! kill -0 "$WINE_PID" 2>/dev/null; }; then
            return 1
        fi
        sleep 0.1
    done
}

#!/usr/bin/env bash
# Starts a Windows program with a window under Wine and checks it as a person
# would see it: the window comes up with the given title and client size, is
# drawn (not one blank colour), and a close request (WM_CLOSE, as from the title bar) ends the
# program with status 0. Runs inside win64/wine/wine-run.sh --host, which provides
# the X server and the Wine prefix.
#
#   wine-window.sh --title TITLE --size WxH [--screenshot FILE.png] PROGRAM.exe [ARGS...]
set -euo pipefail
. "$(dirname "$0")/wine.sh"

title='' size='' screenshot=''
while [ $# -gt 0 ]; do
    case $1 in
        --title) title=$2; shift 2 ;;
        --size) size=$2; shift 2 ;;
        --screenshot) screenshot=$2; shift 2 ;;
        *) break ;;
    esac
done
: "${WINE:?run inside win64/wine/wine-run.sh --host}" "${DISPLAY:?}"
if [ -z "$title" ] || [ -z "$size" ] || [ $# -eq 0 ]; then
    echo "usage: $0 --title TITLE --size WxH [--screenshot FILE] PROGRAM.exe [ARGS...]" >&2
    exit 2
fi
program=$1
image=$(basename "$program")

wine_start "$@"

window=$(window_wait "$title" "$WINE_PID" 60) || fail "no window titled '$title'"
echo "window '$title' is up"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "${WIDTH}x${HEIGHT}" = "$size" ] || fail "window is ${WIDTH}x${HEIGHT}, expected $size"
echo "client size ${WIDTH}x${HEIGHT}"

# Drawn: the window's pixels are no longer all one colour.
drawn=0
for _ in $(seq 100); do
    spread=$(import -window "$window" png:- 2>/dev/null | convert - -format '%[fx:standard_deviation]' info: 2>/dev/null || echo 0)
    if [ "$spread" != 0 ]; then drawn=1; break; fi
    sleep 0.1
done
[ "$drawn" -eq 1 ] || fail "the window stayed one blank colour for 10 s"
echo "window drawn"

if [ -n "$screenshot" ]; then
    # The whole screen a moment after the first frame, for people to look at.
    sleep 1
    import -window root "$screenshot"
    echo "screenshot: $screenshot"
fi

wine_close "$image" "$WINE_PID" || fail "$image did not close cleanly"

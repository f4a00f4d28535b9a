#!/usr/bin/env bash
# Private X servers and the windows on them, for the scripts that run or drive
# a program on a display of its own: Wine's runs, the X11 and Wayland tests,
# the benchmarks and, as a command, the screen-reader test.
#
# Sourced, it gives these functions; each says what went wrong on stderr and
# returns non-zero, and the caller decides what a failure means:
#
#   xserver_start [--screen WxHxD] [--log FILE] [PREFIX...]
#       starts Xvfb on a display nobody uses, through PREFIX (for example
#       `nice -n -10 taskset -c 1`) if given; exports DISPLAY and sets
#       XSERVER_PID once the server takes clients
#   xserver_stop [PID]
#       stops the server started here (or the one of PID) and waits until it
#       has gone
#   window_wait TITLE [PID] [SECONDS]
#       prints the id of the visible window titled exactly TITLE once it is
#       up; gives up after SECONDS (30), or at once if process PID has ended
#   window_wait_gone TITLE [SECONDS]
#       returns once no visible window is titled exactly TITLE (5 s at most)
#   wine_close IMAGE PID
#       asks the Windows program IMAGE (started as PID) to close as its title
#       bar would, WM_CLOSE and no force; fails unless it ends with status 0
#       within 30 s. Needs $WINE, as win64/wine/wine-run.sh --host sets it.
#
# Run as a command, for programs not written in the shell:
#
#   xserver.sh start [--screen WxHxD] [--log FILE]   prints "PID DISPLAY"
#   xserver.sh stop PID
#   xserver.sh window TITLE [PID] [SECONDS]          prints the window's id

XSERVER_PID=''
_xserver_log=''
_xserver_own_log=0

xserver_start() {
    local screen=1280x1024x24 log='' fifo number
    while [ $# -gt 0 ]; do
        case $1 in
            --screen) screen=$2; shift 2 ;;
            --log) log=$2; shift 2 ;;
            *) break ;;
        esac
    done
    if [ -z "$log" ]; then
        log=$(mktemp "${TMPDIR:-/tmp}/xserver.XXXXXX")
        _xserver_own_log=1
    fi
    _xserver_log=$log
    command -v Xvfb >/dev/null || { echo "xserver: Xvfb is not installed" >&2; return 1; }
    # Xvfb picks a display number nobody uses and writes it to descriptor 3
    # once it takes clients. -noreset: Wine's server and the benchmarks' probe
    # come and go, and the display must outlive its last client.
    fifo=$(mktemp -u "${TMPDIR:-/tmp}/xserver-display.XXXXXX")
    mkfifo "$fifo"
    "$@" Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
        3>"$fifo" </dev/null >"$log" 2>&1 &
    XSERVER_PID=$!
    number=''
    read -r -t 30 number <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$number" ]; then
        echo "xserver: Xvfb did not come up" >&2
        cat "$log" >&2
        xserver_stop
        return 1
    fi
    export DISPLAY=":$number"
}

xserver_stop() {
    local pid=${1:-$XSERVER_PID}
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    # A child of this shell is waited for; another's is watched until it goes.
    wait "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    if [ "$pid" = "$XSERVER_PID" ]; then
        XSERVER_PID=''
        [ "$_xserver_own_log" -eq 1 ] && rm -f "$_xserver_log"
    fi
    return 0
}

# The visible windows titled exactly $1. Titles are compared as text: the
# pattern xdotool takes does not match every Chinese title.
_windows_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
    done
    return 0
}

window_wait() {
    local title=$1 pid=${2:-} seconds=${3:-30} found=''
    for _ in $(seq $((seconds * 10))); do
        found=$(_windows_titled "$title" | head -n 1)
        [ -n "$found" ] && break
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before a window titled '$title' came up" >&2
            return 1
        fi
        sleep 0.1
    done
    [ -n "$found" ] || { echo "no window titled '$title' within $seconds s" >&2; return 1; }
    echo "$found"
}

window_wait_gone() {
    local title=$1 seconds=${2:-5}
    for _ in $(seq $((seconds * 10))); do
        [ -z "$(_windows_titled "$title")" ] && return 0
        sleep 0.1
    done
    echo "the window titled '$title' is still there after $seconds s" >&2
    return 1
}

wine_close() {
    local image=$1 pid=$2 status=0
    "${WINE:?run inside win64/wine/wine-run.sh --host}" taskkill /im "$image" >/dev/null 2>&1 ||
        { echo "taskkill could not ask $image to close" >&2; return 1; }
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$image still runs 30 s after being asked to close" >&2
        return 1
    fi
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "$image ended with status $status" >&2; return 1; }
    echo "$image closed with status 0"
}

# As a command: the server outlives this script, to be stopped by its id.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    command=${1:-}
    shift || true
    case $command in
        start)
            xserver_start "$@"
            echo "$XSERVER_PID $DISPLAY" ;;
        stop) xserver_stop "${1:?usage: $0 stop PID}" ;;
        window) window_wait "$@" ;;
        *)
            echo "usage: $0 start [--screen WxHxD] [--log FILE] | stop PID | window TITLE [PID] [SECONDS]" >&2
            exit 2 ;;
    esac
fi

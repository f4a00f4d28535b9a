#!/usr/bin/env bash
# Runs a Windows program under Wine, in a private Wine prefix and a private X
# server, and exits with the program's status. CMake uses it as the emulator
# for Windows builds, so the Windows tests run as ordinary CTest tests.
#
#   win64/wine/wine-run.sh --prefix DIR [--path WINDIR]... [--unmanaged] PROGRAM.exe [ARGS...]
#   win64/wine/wine-run.sh --prefix DIR [--path WINDIR]... --host COMMAND [ARGS...]
#
# --prefix   the Wine prefix, made on first use (that takes a few seconds)
# --path     a Linux folder Windows looks in for DLLs (WINEPATH), repeatable
# --unmanaged  the program's windows are Wine's alone, not handed to an X
#            window manager: with none on the private server, Wine waits in
#            vain for one at every window shown or hidden, seconds per test
#            function in a window test
# --host     run a Linux command instead, with DISPLAY, WINEPREFIX, WINEPATH
#            and WINE (the loader) set, for scripts that drive a program
#
# Runs in one prefix take turns. The X server is stopped by its process id,
# and the prefix's own Wine processes by its wineserver, whatever the outcome.
# ORVANEL_WINE_TIMEOUT (seconds, default 600) bounds the run, so that a hung
# program still gets cleaned up after.
set -euo pipefail

prefix='' paths=() host=0 unmanaged=0
while [ $# -gt 0 ]; do
    case $1 in
        --prefix) prefix=$2; shift 2 ;;
        --path) paths+=("$(cd "$2" && pwd)"); shift 2 ;;
        --unmanaged) unmanaged=1; shift ;;
        --host) host=1; shift; break ;;
        --) shift; break ;;
        *) break ;;
    esac
done
if [ -z "$prefix" ] || [ $# -eq 0 ]; then
    echo "usage: $0 --prefix DIR [--path DIR]... ([--unmanaged] PROGRAM.exe | --host COMMAND) [ARGS...]" >&2
    exit 2
fi

# Debian's 64-bit loader, called directly: the wine wrapper asks for the
# 32-bit one, which 64-bit programs do not need.
export WINE=/usr/lib/wine/wine64
export WINELOADER=$WINE
export WINESERVER=/usr/lib/wine/wineserver64
export WINEARCH=win64
mkdir -p "$prefix"
WINEPREFIX=$(cd "$prefix" && pwd)
export WINEPREFIX
# No Mono or Gecko install prompts, and no menu entries or file associations
# written to the user's desktop.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
export WINEDEBUG=${WINEDEBUG:--all}
# Qt writes its messages and Qt Test its log to the debugger unless a console
# is attached, and a program whose output goes to a pipe has none. Wine keeps
# the host's QT_ variables from Windows programs; WINEQT_X reaches them as QT_X.
export WINEQT_FORCE_STDERR_LOGGING=1
# No session bus for Wine or Qt to find.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

exec 8>"$WINEPREFIX.lock"
flock 8

. "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
work=$(mktemp -d)
cleanup() {
    "$WINESERVER" -k >/dev/null 2>&1 || true
    xserver_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

xserver_start --log "$work/xvfb.log" || exit 1

if [ ! -f "$WINEPREFIX/.orvanel-ready" ]; then
    "$WINE" wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
    # A crashing program must end its test, not wait on a dialog no one sees.
    "$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    "$WINESERVER" -w
    touch "$WINEPREFIX/.orvanel-ready"
fi
if [ ! -f "$WINEPREFIX/.orvanel-shell-font" ]; then
    # Windows in Simplified Chinese sets dialogs, and Qt's default font, in
    # SimSun through the name MS Shell Dlg. Wine has no Windows fonts and maps
    # that name to the first host face it finds, here a maths face that draws
    # no text at all: the host's Simplified Chinese face stands in.
    "$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v 'MS Shell Dlg' /t REG_SZ /d 'Noto Sans CJK SC' /f >/dev/null 2>&1
    "$WINESERVER" -w
    touch "$WINEPREFIX/.orvanel-shell-font"
fi

# Wine's drive Z: is the Linux root.
winepath=''
for path in "${paths[@]}"; do
    winepath+="${winepath:+;}Z:${path//\//\\}"
done
export WINEPATH=$winepath

if [ "$unmanaged" -eq 1 ]; then
    wine_unmanaged "$(basename "$1")"
fi

status=0
if [ "$host" -eq 1 ]; then
    timeout "${ORVANEL_WINE_TIMEOUT:-600}" "$@" || status=$?
else
    timeout "${ORVANEL_WINE_TIMEOUT:-600}" "$WINE" "$@" || status=$?
fi
[ "$status" -eq 124 ] && echo "wine-run: timed out: $*" >&2
exit "$status"

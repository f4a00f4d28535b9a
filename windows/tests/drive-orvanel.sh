#!/usr/bin/env bash
# Uses the real orvanel.exe under Wine as a person would, with keys and the
# mouse on the X server Wine draws on, and reads back what the program shows
# through the clipboard, which Wine shares with X. Runs inside
# tools/wine-run.sh --host.
#
#   drive-orvanel.sh VERSES.h SHOTS_DIR PROGRAM.exe
#
# VERSES.h is the core's table header: a copied verse must be one of its
# verses, whole. Screenshots of the window with a verse, of the warning box
# and of the birth dialog are left in SHOTS_DIR for people to look at.
set -euo pipefail
. "$(dirname "$0")/../../tools/wine-close.sh"

: "${WINE:?run inside tools/wine-run.sh --host}" "${DISPLAY:?}"
if [ $# -ne 3 ]; then
    echo "usage: $0 VERSES.h SHOTS_DIR PROGRAM.exe" >&2
    exit 2
fi
verses=$1 shots=$2 program=$3
mkdir -p "$shots"
rm -f "$shots"/*.png

(cd "$(dirname "$program")" && exec "$WINE" "$program") &
pid=$!
# Waits up to 5 s for the window titled $1 to go; fails with $2 if it stays.
wait_gone() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "$2"
}

fail() {
    echo "FAIL: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    exit 1
}

# The visible window titled exactly $1, once it is up.
window_titled() {
    local found=''
    for _ in $(seq 300); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for '$1'"
        sleep 0.1
    done
    [ -n "$found" ] || fail "no window titled '$1' within 30 s"
    echo "$found"
}

# Clicks at a point of the main window's client area.
click() {
    xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1
    sleep 0.3
}

# Keys go to the window under the pointer: there is no window manager.
keys() {
    xdotool key --delay 60 "$@"
    sleep 0.3
}

# What the focused text field holds, as Ctrl+C copies it.
copied_field() {
    keys ctrl+a ctrl+c
    xclip -o -selection clipboard 2>/dev/null || true
}

# Dark pixels in a part of the screen: text drawn there, where a placeholder
# or an empty field has none.
ink() {
    import -window root -crop "$3x$4+$1+$2" png:- 2>/dev/null |
        convert - -colorspace Gray -threshold 45% -format '%[fx:round(w*h*(1-mean))]' info:
}

expect_field() {
    local got
    got=$(copied_field)
    [ "$got" = "$2" ] || fail "$1 holds '$got', expected '$2'"
    echo "$1: $got"
}

main=$(window_titled Orvanel)
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "${WIDTH}x${HEIGHT}" = "$ORVANEL_FORM_SIZE" ] || fail "the window is ${WIDTH}x${HEIGHT}, expected $ORVANEL_FORM_SIZE"
echo "window Orvanel, client area ${WIDTH}x${HEIGHT}"
# The pointer rests on the year list's label, where a click does nothing.
xdotool mousemove "$((X + 20))" "$((Y + 24))"
sleep 1

# The year list has the focus from the start: typing goes into it.
xdotool type --delay 80 1987
sleep 0.3
expect_field "year list" 1987
# Tab to each list and pick an entry with the arrow keys.
keys Tab Down Down Down
expect_field "month list" 三月
keys Tab Down Down Down Down Down
expect_field "day list" 初五
keys Tab Down
expect_field "hour list" 子时
keys Tab Return

# The verse, selected with the mouse and copied as a person would.
sleep 0.5
xdotool mousemove "$((X + 1))" "$((Y + 62))" mousedown 1 mousemove "$((X + 300))" "$((Y + 62))" \
    mousemove "$((X + 596))" "$((Y + 62))" mouseup 1
sleep 0.3
keys ctrl+c
verse=$(xclip -o -selection clipboard 2>/dev/null || true)
[ -n "$verse" ] || fail "no verse to copy after Calculate"
grep -qF "\"$verse\"" "$verses" || fail "'$verse' is not one whole verse of the table"
echo "verse: $verse"
import -window root "$shots/verse.png"

# An empty list: the warning box, and back to the window after OK.
click 90 26
keys ctrl+a BackSpace
click 544 28
warning=$(window_titled 警告)
echo "warning box is up"
import -window root "$shots/warning.png"
eval "$(xdotool getwindowgeometry --shell --prefix BOX_ "$warning")"
xdotool mousemove "$((BOX_X + BOX_WIDTH / 2))" "$((BOX_Y + 10))"
keys Return
wait_gone 警告 "the warning box stays after Return"
echo "warning box closed"

# The birth dialog: a Gregorian date and clock time in the summer China's
# clocks ran an hour ahead; 11:30 on the clock is 10:30 standard time, 巳时
# (the list's 已时), of lunar 1988 六月初二.
xdotool mousemove "$((X + 20))" "$((Y + 24))"
keys ctrl+g
dialog=$(window_titled 按公历生日填写)
echo "birth dialog is up"
eval "$(xdotool getwindowgeometry --shell --prefix DIALOG_ "$dialog")"
xdotool mousemove "$((DIALOG_X + DIALOG_WIDTH / 2))" "$((DIALOG_Y + 2))"
sleep 0.3
keys ctrl+a
# Inside the date field, on the dialog's first row, clear of its frame.
field=("$((DIALOG_X + DIALOG_WIDTH * 18 / 100 + 3))" "$((DIALOG_Y + 15))" 200 13)
before=$(ink "${field[@]}")
xdotool type --delay 80 1988-07-15
sleep 0.5
after=$(ink "${field[@]}")
[ "$after" -gt $((before + 20)) ] || fail "the typed date is not drawn ($before dark pixels before typing, $after after)"
echo "typed date drawn ($before dark pixels before, $after after)"
keys Tab
xdotool type --delay 80 11:30
sleep 1
import -window root "$shots/dialog.png"
keys Return
wait_gone 按公历生日填写 "the dialog stays after Return"
for entry in 90:1988 216:六月 336:初二 460:已时; do
    click "${entry%%:*}" 26
    expect_field "list at x=${entry%%:*} after the dialog" "${entry#*:}"
done

close_cleanly "$(basename "$program")" "$pid"

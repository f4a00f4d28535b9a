#!/usr/bin/env bash
# Uses the real orvanel.exe under Wine as a person would, with the keyboard on
# the X server Wine draws on, and reads back what the program shows through
# the clipboard, which Wine shares with X. Runs inside win64/wine/wine-run.sh --host.
#
#   drive-orvanel.sh ANSWERS SHOTS_DIR PROGRAM.exe
#
# ANSWERS is what the core built with the program answers for the entries
# typed here (win64/tests/driven-entries.tsv, answered at build time): the
# verse shown and the warning's line must be those. Screenshots of the window
# with a verse, of the warning box and of the birth dialog are left in
# SHOTS_DIR for people to look at.
set -euo pipefail
. "$(dirname "$0")/../wine/wine.sh"

wine_script "ANSWERS SHOTS_DIR PROGRAM.exe" 3 "$@"
answers=$1 shots=$2 program=$3
image=$(basename "$program")
mkdir -p "$shots"
rm -f "$shots"/*.png

# The core's answer for year, month, day and hour as typed.
answer() {
    local key
    key=$(printf '%s\t%s\t%s\t%s\t' "$@")
    awk -v key="$key" 'index($0, key) == 1 { print substr($0, length(key) + 1); found = 1; exit }
                       END { exit !found }' "$answers" ||
        { echo "FAIL: no answer for '$*' in $answers" >&2; return 1; }
}
first_verse=$(answer 1987 三月 初五 子时)
warning=$(answer '' 三月 初五 子时)
dialog_verse=$(answer 1988 六月 初二 已时)

FAIL_SHOT=$shots/failure.png
wine_start "$program"

expect_field() {
    eventually 10 field_holds "$2" || fail "$1 holds '$HELD', expected '$2'"
    echo "$1: $HELD"
}

# Checks the four lists from the year list on, Tab by Tab, and leaves the
# focus on Calculate.
expect_lists() {
    local name
    for name in year month day hour; do
        expect_field "$name list" "$1"
        shift
        keys Tab
    done
}

# The verse as a person copies it: selected with the mouse along the line it
# takes, the window's width below the lists. The pointer then leaves the
# window again, so that no tooltip covers it. Selected and copied again
# until it is there or the time is up; what was copied is left in $HELD.
verse_is() {
    xdotool mousemove "$X" "$((Y + HEIGHT * 3 / 4))" mousedown 1 \
        mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT * 3 / 4))" \
        mousemove "$((X + WIDTH - 1))" "$((Y + HEIGHT * 3 / 4))" mouseup 1
    keys ctrl+c
    xdotool mousemove 0 0
    HELD=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$HELD" = "$1" ]
}

expect_verse() {
    eventually 10 verse_is "$1" || fail "the window shows the verse '$HELD', the core says '$1'"
    echo "verse: $HELD"
}

# Dark pixels in a part of the screen: text drawn there, where an empty field
# has none.
ink() {
    import -window root -crop "$3x$4+$1+$2" png:- 2>/dev/null |
        convert - -colorspace Gray -threshold 45% -format '%[fx:round(w*h*(1-mean))]' info:
}

main=$(window_wait Orvanel "$WINE_PID" 30) || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "${WIDTH}x${HEIGHT}" = "$ORVANEL_FORM_SIZE" ] || fail "the window is ${WIDTH}x${HEIGHT}, expected $ORVANEL_FORM_SIZE"
echo "window Orvanel, client area ${WIDTH}x${HEIGHT}"
# With no window manager, the X input focus is given to the window as one
# would; Wine passes keys on to whichever of the program's windows is active.
# The pointer stays off the program's windows.
xdotool mousemove 0 0
xdotool windowfocus --sync "$main"

# The year list has the focus from the start: typing goes into it, once Wine
# has made the window active; typed again over itself until it shows. The
# other lists are picked from with the arrow keys, Calculate pressed with
# Return.
year_typed() {
    keys ctrl+a
    xdotool type --delay 80 1987
    field_holds 1987
}
eventually 20 year_typed || fail "year list holds '$HELD', expected '1987'"
echo "year list: $HELD"
keys Tab Down Down Down
expect_field "month list" 三月
keys Tab Down Down Down Down Down
expect_field "day list" 初五
keys Tab Down
expect_field "hour list" 子时
keys Tab Return
expect_verse "$first_verse"
import -window root "$shots/verse.png"

# An empty list: the warning box with the core's line, which the box copies
# with Ctrl+C as Windows' message boxes do; Return closes it.
keys Tab
expect_field "year list" 1987
keys BackSpace Tab Tab Tab Tab Return
window_wait 警告 "$WINE_PID" 30 >/dev/null || fail "no warning box"
echo "warning box is up"
import -window root "$shots/warning.png"
keys ctrl+c
xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | grep -qxF "$warning" ||
    fail "the warning box does not say '$warning'"
echo "warning: $warning"
keys Return
window_wait_gone 警告 || fail "the warning box stays after Return"
echo "warning box closed"

# The birth dialog: a Gregorian date and clock time in the summer China's
# clocks ran an hour ahead; 11:30 on the clock is 10:30 standard time, 巳时
# (the list's 已时), of lunar 1988 六月初二. Wine's user language is the
# mainland's, so the birthplace starts there.
keys ctrl+g
dialog=$(window_wait 按公历生日填写 "$WINE_PID" 30) || fail "no birth dialog"
echo "birth dialog is up"
eval "$(xdotool getwindowgeometry --shell --prefix DIALOG_ "$dialog")"
keys ctrl+a
# Inside the date field, on the dialog's second row under the birthplace's
# list (one row of 29 pixels at 96 dpi), clear of its frame.
field=("$((DIALOG_X + DIALOG_WIDTH * 18 / 100 + 3))" "$((DIALOG_Y + 15 + 29))" 200 13)
before=$(ink "${field[@]}")
xdotool type --delay 80 1988-07-15
date_drawn() {
    after=$(ink "${field[@]}")
    [ "$after" -gt $((before + 20)) ]
}
eventually 10 date_drawn || fail "the typed date is not drawn ($before dark pixels before typing, $after after)"
echo "typed date drawn ($before dark pixels before, $after after)"
keys Tab
xdotool type --delay 80 11:30
# The picture once the dialog has the time, and so its conversion; End
# takes the check's selection off it again.
expect_field "time field" 11:30
keys End
import -window root "$shots/dialog.png"
keys Return
window_wait_gone 按公历生日填写 || fail "the dialog stays after Return"

# Back on Calculate, which had the focus before; Tab goes round to the lists.
keys Tab
expect_lists 1988 六月 初二 已时
keys Return
expect_verse "$dialog_verse"

wine_close "$image" "$WINE_PID" || fail "$image did not close cleanly"

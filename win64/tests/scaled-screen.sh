#!/usr/bin/env bash
# The real orvanel.exe and its birth dialog on a scaled screen: Windows'
# display scale set in the prefix (LogPixels), and the program used with keys
# as a person would. Checks that the window and the dialog come up at their
# logical size times the scale, that text and borders are drawn at the
# screen's full resolution rather than drawn small and stretched, that the
# verse after 计  算 lies wholly inside the window and that the rows of labels,
# lists and verse stay apart. Runs inside win64/wine/wine-run.sh --host, in a
# prefix of its own for each scale (the setting is the prefix's).
#
#   scaled-screen.sh DPI SHOTS_DIR PROGRAM.exe
#
# DPI is Windows' LogPixels: 96 is 100 %, 144 is 150 %, 192 is 200 %.
# Screenshots of the window with a verse and of the dialog are left in
# SHOTS_DIR as orvanel-DPI.png and dialog-DPI.png. Rows other than 96 compare
# the dialog with the size the 96 dpi row left there.
set -euo pipefail
. "$(dirname "$0")/../wine/wine.sh"

wine_script "DPI SHOTS_DIR PROGRAM.exe" 3 "$@"
dpi=$1 shots=$2 program=$3
mkdir -p "$shots"
rm -f "$shots/orvanel-$dpi.png" "$shots/dialog-$dpi.png" "$shots/failure-$dpi.png"

# The scale, set as Windows' display settings set it; Wine reads it as its
# server starts.
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$WINESERVER" -w

# A logical length in device pixels, rounded half up.
scaled() { echo $(( ($1 * dpi + 48) / 96 )); }

FAIL_CONTEXT="$dpi dpi" FAIL_SHOT=$shots/failure-$dpi.png
wine_start "$program"

window_titled() {
    window_wait "$1" "$WINE_PID" || fail "no window titled '$1'"
}

# Grabs the screen into $work/screen.png; regions are cut from it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grab() { import -window root "$work/screen.png"; }
# The pixels of a region WxH+X+Y of the last grab darker than the window's
# face (text, frames; by default only text's and frames' darkest), as a
# bounding box "W H X Y" within the region (0 0 -1 -1 when there are none).
ink_box() {
    convert "$work/screen.png" -crop "$1" +repage -colorspace Gray -threshold "${2:-60}%" -depth 8 pgm:- |
        python3 -c '
import sys
_, w, h, _, pixels = sys.stdin.buffer.read().split(maxsplit=4)
w, h = int(w), int(h)
dark = [(x, y) for y in range(h) for x in range(w) if pixels[y * w + x] == 0]
if not dark:
    print(0, 0, -1, -1)
else:
    xs, ys = [x for x, _ in dark], [y for _, y in dark]
    print(max(xs) - min(xs) + 1, max(ys) - min(ys) + 1, min(xs), min(ys))'
}
# How far a region is from the nearest picture of it that was drawn at the
# logical size and enlarged, in parts of the region's own spread: small for a
# stretched picture whichever way it was stretched, large where the screen's
# own pixels carry detail. The region, WxH+X+Y from the window's corner at
# WX,WY, is first fitted to whole cells of the grid a stretch from the
# window's corner would make (3 device pixels for 2 logical ones at 150 %,
# 2 for 1 at 200 %). The window's verse and the whole dialog drawn at 100 %
# and enlarged (box, bilinear, bicubic, Lanczos) measure 0 to 0.28 at 150
# and 200 %; drawn at those sizes by Qt, 0.43 and more.
detail() {
    local wx=$1 wy=$2 x=$3 y=$4 w=$5 h=$6 cell small best=9 residual spread
    cell=$((dpi / $(python3 -c "import math; print(math.gcd($dpi, 96))")))
    x=$(( (x + cell - 1) / cell * cell )) y=$(( (y + cell - 1) / cell * cell ))
    w=$(( ($5 - (x - $3)) / cell * cell )) h=$(( ($6 - (y - $4)) / cell * cell ))
    convert "$work/screen.png" -crop "${w}x$h+$((wx + x))+$((wy + y))" +repage -colorspace Gray "$work/region.png"
    small="$((w * 96 / dpi))x$((h * 96 / dpi))!"
    spread=$(convert "$work/region.png" -format '%[fx:standard_deviation]' info:)
    for down in Box Point Triangle; do
        for up in Point Triangle; do
            convert "$work/region.png" -filter "$down" -resize "$small" -filter "$up" -resize "${w}x${h}!" "$work/enlarged.png"
            residual=$(compare -metric RMSE "$work/region.png" "$work/enlarged.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
            best=$(python3 -c "print(round(min($best, $residual / $spread), 3))")
        done
    done
    echo "$best"
}
# Whether a detail measured is a picture drawn at the screen's resolution.
sharp() { python3 -c "import sys; sys.exit(0 if $1 > 0.35 else 1)"; }

main=$(window_titled Orvanel)
eval "$(xdotool getwindowgeometry --shell "$main")"
expected="$(scaled 597)x$(scaled 86)"
[ "${WIDTH}x${HEIGHT}" = "$expected" ] || fail "the window is ${WIDTH}x${HEIGHT}, expected $expected (597x86 at $dpi dpi)"
echo "window Orvanel: ${WIDTH}x${HEIGHT}, 597x86 times $dpi/96"
wx=$X wy=$Y

# A verse: the year typed into the list that has the focus, and the first
# entry of each other list picked with the keys. Keys go to the window under
# the pointer, resting on the year list's label; the year is typed again
# over itself until the list shows it, so that no key is lost before Wine
# takes them.
xdotool mousemove "$((wx + $(scaled 20)))" "$((wy + $(scaled 24)))"
year_typed() {
    keys ctrl+a
    xdotool type --delay 80 1941
    field_holds 1941
}
eventually 20 year_typed || fail "the year list holds '$HELD', expected '1941'"
keys Tab Down Tab Down Tab Down Tab Return
# The verse row, grabbed again until the verse is drawn or the time is up.
verse_drawn() {
    grab
    read -r vw vh vx vy <<<"$(ink_box "${WIDTH}x$((HEIGHT - $(scaled 53)))+$wx+$((wy + $(scaled 53)))")"
    [ "$vw" -gt "$(scaled 300)" ]
}
eventually 10 verse_drawn || fail "no verse drawn after 计  算 (ink ${vw}x$vh)"
import -window root -crop "${WIDTH}x${HEIGHT}+$wx+$wy" +repage "$shots/orvanel-$dpi.png"

# The verse row: inside the window, clear of both edges.
[ "$vx" -ge "$(scaled 4)" ] && [ $((vx + vw)) -le $((WIDTH - $(scaled 4))) ] ||
    fail "the verse touches the window's edge: ink from x=$vx to $((vx + vw)) in a window $WIDTH wide"
[ $((vy + vh)) -lt $((HEIGHT - $(scaled 53))) ] || fail "the verse is cut at the window's bottom"
echo "verse inside the window: ink x $vx..$((vx + vw)) of $WIDTH, $vh high"

# Between the row of lists and button and the verse nothing is drawn.
read -r gw _ <<<"$(ink_box "${WIDTH}x$(($(scaled 52) - $(scaled 42)))+$wx+$((wy + $(scaled 42)))")"
[ "$gw" -eq 0 ] || fail "something is drawn between the lists and the verse"
# Each label ends before its list begins.
for pair in 8:56:年份 144:192:月份 256:312:出生日 376:440:时辰; do
    IFS=: read -r from to label <<<"$pair"
    left=$(scaled "$from") right=$(scaled "$to")
    read -r lw _ lx _ <<<"$(ink_box "$((right - left))x$(($(scaled 37) - $(scaled 16)))+$((wx + left))+$((wy + $(scaled 16)))")"
    [ "$lw" -gt 0 ] || fail "label $label is not drawn"
    [ $((lx + lw)) -lt $((right - left - 1)) ] || fail "label $label runs into its list (ink to x=$((left + lx + lw)), list at $right)"
done
echo "labels end before their lists; nothing between the lists and button and the verse"

# Drawn at full resolution: the year list's frame is one device pixel, and
# the verse has detail that no stretched picture has.
row=$((wy + $(scaled 26)))
# Across the frame at the list's middle, from after its label to before its text.
read -r frame _ <<<"$(ink_box "$(( $(scaled 58) - $(scaled 53) ))x1+$((wx + $(scaled 53)))+$row" 75)"
[ "$frame" -eq 1 ] || fail "the year list's left frame is $frame device pixels wide, not 1"
if [ "$dpi" -gt 96 ]; then
    sharpness=$(detail "$wx" "$wy" "$vx" "$(($(scaled 53) + vy))" "$vw" "$vh")
    sharp "$sharpness" ||
        fail "the verse looks drawn at 96 dpi and stretched (detail $sharpness)"
    echo "full resolution: a one-pixel frame, the verse's detail $sharpness"
fi

# The birth dialog takes the size its fonts need, so its logical size is what
# the 96 dpi row measures (left in SHOTS_DIR as dialog-96.size); scaled, it
# must be that times the scale, give or take two pixels (rounding at each
# edge) and what hinting at the larger size changes in the text's width (1 %).
near() {
    local got=$1 logical=$2 want
    want=$(scaled "$logical")
    [ $(( (got - want) * (got - want) )) -le $(( (2 + want / 100) * (2 + want / 100) )) ]
}
# The dialog's geometry now, as DIALOG_WIDTH and so on.
measure_dialog() { eval "$(xdotool getwindowgeometry --shell --prefix DIALOG_ "$dialog")"; }
keys ctrl+g
dialog=$(window_titled 按公历生日填写)
measure_dialog
opened="${DIALOG_WIDTH}x${DIALOG_HEIGHT}"
xdotool mousemove "$((DIALOG_X + DIALOG_WIDTH / 2))" "$((DIALOG_Y + 2))"
# A birth in China's summer time: the dialog grows by the summer-time box
# and the clock's note. The date is typed again over itself until the field
# shows it, as the year above; the time is in its field before the dialog
# is measured, and the dialog measured again until Wine has resized it.
date_typed() {
    keys ctrl+a
    xdotool type --delay 80 1988-07-15
    field_holds 1988-07-15
}
eventually 20 date_typed || fail "the date field holds '$HELD', expected '1988-07-15'"
keys Tab
xdotool type --delay 80 11:30
eventually 10 field_holds 11:30 || fail "the time field holds '$HELD', expected '11:30'"
keys End
grown_dialog() {
    measure_dialog
    [ "$DIALOG_HEIGHT" -gt "${opened#*x}" ]
}
eventually 10 grown_dialog || fail "the dialog stayed $opened with the summer-time box and note shown"
grown="${DIALOG_WIDTH}x${DIALOG_HEIGHT}"
if [ "$dpi" -eq 96 ]; then
    echo "$opened $grown" >"$shots/dialog-96.size"
else
    [ -s "$shots/dialog-96.size" ] || fail "the 96 dpi row left no dialog size in $shots"
    read -r opened96 grown96 <"$shots/dialog-96.size"
    for pair in "$opened:$opened96" "$grown:$grown96"; do
        IFS=':x' read -r w h w96 h96 <<<"$pair"
        near "$w" "$w96" && near "$h" "$h96" ||
            fail "the dialog is ${w}x$h, expected about $(scaled "$w96")x$(scaled "$h96") ($w96x$h96 at 96 dpi)"
    done
fi
echo "birth dialog: $opened as it opens, $grown with a summer-time birth${opened96:+ ($opened96 and $grown96 at 96 dpi)}"
grab
import -window root -crop "${DIALOG_WIDTH}x${DIALOG_HEIGHT}+$DIALOG_X+$DIALOG_Y" +repage "$shots/dialog-$dpi.png"
# What the dialog shows, down to its buttons, lies inside it, clear of its edges.
read -r dw dh dx dy <<<"$(ink_box "${DIALOG_WIDTH}x${DIALOG_HEIGHT}+$DIALOG_X+$DIALOG_Y")"
[ "$dw" -gt 0 ] && [ "$dx" -ge 2 ] && [ "$dy" -ge 2 ] && [ $((dx + dw)) -le $((DIALOG_WIDTH - 2)) ] &&
    [ $((dy + dh)) -le $((DIALOG_HEIGHT - 2)) ] ||
    fail "the dialog's contents reach its edge (ink ${dw}x$dh at $dx,$dy)"
echo "dialog contents inside it"
# The date field's left frame, across its middle: the first ink after the
# gap that ends the label before it, one device pixel wide.
read -r fx frame <<<"$(convert "$work/screen.png" -crop "$((DIALOG_WIDTH / 2))x1+$DIALOG_X+$((DIALOG_Y + $(scaled 21)))" \
        +repage -colorspace Gray -threshold 75% -depth 8 gray:- |
    python3 -c '
import sys
row, gap = sys.stdin.buffer.read(), int(sys.argv[1])
clear = 0
for x, value in enumerate(row):
    if value == 0 and clear >= gap and x > clear:
        width = 1
        while x + width < len(row) and row[x + width] == 0:
            width += 1
        print(x, width)
        break
    clear = clear + 1 if value else 0
else:
    print(-1, 0)' "$(scaled 12)")"
[ "$frame" -eq 1 ] || fail "the date field's left frame is $frame device pixels wide at x=$fx, not 1"
echo "the date field's frame one device pixel wide (at x=$fx)"
if [ "$dpi" -gt 96 ]; then
    sharpness=$(detail "$DIALOG_X" "$DIALOG_Y" "$dx" "$dy" "$dw" "$dh")
    sharp "$sharpness" || fail "the dialog looks drawn at 96 dpi and stretched (detail $sharpness)"
    echo "the dialog at full resolution: detail $sharpness"
fi
keys Escape
window_wait_gone 按公历生日填写 || fail "the dialog did not close on Escape"

wine_close "$(basename "$program")" "$WINE_PID" || fail "$(basename "$program") did not close cleanly"

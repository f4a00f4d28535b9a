#!/usr/bin/env bash
# Peak resident memory in KiB of a program, from start until its window is
# mapped. Usage: peak_rss.sh PROGRAM
set -u
out=$(mktemp)
/usr/bin/time -f %M -o "$out" "$1" &
timer=$!
until pid=$(pgrep -P "$timer" -n) && xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$timer" 2>/dev/null || exit 1
done
kill "$pid"
wait "$timer" 2>/dev/null
tail -n 1 "$out"
rm -f "$out"

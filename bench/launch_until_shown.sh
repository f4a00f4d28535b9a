#!/usr/bin/env bash
# Starts a program and returns as soon as its window is mapped, then ends it.
# Usage: launch_until_shown.sh PROGRAM   (DISPLAY must name a running server)
set -u
"$1" &
pid=$!
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || exit 1
done
kill "$pid"
wait "$pid" 2>/dev/null
exit 0

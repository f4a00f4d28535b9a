#!/usr/bin/env bash
# The Windows figures: start-up to the window mapped and to its first frame,
# and peak memory, of orvanel.exe under Wine against the bare window built the
# same way, timed by the X server as bench/run.sh times the Linux program.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BENCH_DIR:-build/bench}
windows=build/windows
rounds=${ROUNDS:-41}

if [ -z "${WINE:-}" ]; then
    setup/ensure-packages.sh program windows bench
    setup/windows-qt.sh >/dev/null
    cmake --preset bench -B "$bin" >/dev/null
    cmake --build "$bin" --target map_clock >/dev/null
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target orvanel bare_window >/dev/null
    # A prefix of its own, and its private X server, from win64/wine/wine-run.sh.
    exec win64/wine/wine-run.sh --prefix "$windows/wine-bench" --host "$0" "$@"
fi

# The prefix's server and its services stay up between starts, as on a
# Windows machine: each start then costs what starting one program costs.
"$WINESERVER" -p
"$WINE" cmd /c exit >/dev/null 2>&1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# map_clock starts a program without arguments: one small script a program,
# which becomes Wine's loader (and so the Windows process) by exec.
launcher() {
    printf '#!/bin/sh\nexec "%s" "%s" 2>/dev/null\n' "$WINE" "$(realpath "$2")" >"$work/$1"
    chmod +x "$work/$1"
}
launcher orvanel "$windows/orvanel.exe"
launcher floor "$windows/win64/bare_window/bare_window.exe"

echo "== Under Wine: process start to window mapped and to its first frame, with peak"
echo "   memory at each; $rounds rounds alternating orvanel.exe and the floor, three runs"
for run in 1 2 3; do
    # Three rounds first, unmeasured, to warm the caches.
    "$bin/bench/map_clock" $((rounds + 3)) Orvanel "$work/orvanel" "Orvanel floor" "$work/floor" |
        tail -n +4 >"$bin/wine-startup-$run.txt"
done
/usr/bin/python3 bench/startup_figures.py --programs orvanel.exe "floor, same fonts" -- \
    "$bin"/wine-startup-{1,2,3}.txt

#!/usr/bin/env bash
# Builds the benchmarks and prints the figures BENCHMARKS.md explains:
# the core against its array-index floor, and start-up time and peak memory
# of orvanel against bare Qt windows with the same widgets, run by run.
set -euo pipefail
cd "$(dirname "$0")/.."
setup/ensure-packages.sh program bench
# BENCH_DIR=DIR builds elsewhere than the preset's own folder.
bin=${BENCH_DIR:-build/bench}
cmake --preset bench -B "$bin" >/dev/null
cmake --build "$bin" >/dev/null

echo "== Core: score and verse for all 259,200 combinations"
"$bin/bench/core_benchmark" --benchmark_format=json --benchmark_out="$bin/core.json" \
    --benchmark_out_format=json >/dev/null
/usr/bin/python3 - "$bin/core.json" <<'PY'
import json, sys
results = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
ours, floor = results["BM_ScoreAndVerse"], results["BM_ArrayIndexFloor"]
print(f"  reckoning       {ours['real_time']:10.3f} {ours['time_unit']}")
print(f"  array floor     {floor['real_time']:10.3f} {floor['time_unit']}")
print(f"  ratio           {ours['real_time'] / floor['real_time']:10.1f}x")
PY

# A private X server for the window figures. No session bus: without one
# named, each Qt program would try to start its own, if dbus-launch is there.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
# On a shared machine: ahead of other work where we may (root), and the X
# server on one core, the probe and the programs it starts on the other.
boost=() server_core=() probe_core=()
[ "$(id -u)" -eq 0 ] && boost=(nice -n -10)
if [ "$(nproc)" -ge 2 ]; then server_core=(taskset -c 1); probe_core=(taskset -c 0); fi
. tools/lib/xserver.sh
trap 'xserver_stop; rm -rf "${XDG_RUNTIME_DIR:-}"' EXIT
xserver_start --screen 1280x800x24 "${boost[@]}" "${server_core[@]}" || exit 1
# A session's runtime folder, so Qt does not stop to complain of its absence.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR

rounds=${ROUNDS:-41}
echo "== Start-up: process start to window mapped and to its first frame, with peak"
echo "   memory at each; $rounds rounds alternating orvanel and both floors, three runs"
for run in 1 2 3; do
    # Three rounds first, unmeasured, to warm the caches.
    "${boost[@]}" "${probe_core[@]}" "$bin/bench/map_clock" $((rounds + 3)) \
        Orvanel "$bin/orvanel" \
        "Orvanel floor" "$bin/bench/bare_window" \
        "Orvanel floor" "$bin/bench/bare_window_default_font" |
        tail -n +4 >"$bin/startup-$run.txt"
done
/usr/bin/python3 bench/startup_figures.py \
    --programs orvanel "floor, same fonts" "floor, default font" -- "$bin"/startup-{1,2,3}.txt

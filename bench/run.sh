#!/usr/bin/env bash
# Builds the benchmarks and prints the figures BENCHMARKS.md explains:
# the core against its array-index floor, and start-up time and peak memory
# of orvanel against a bare Qt window with the same widgets, side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
setup/ensure-packages.sh
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench
runs=${RUNS:-30}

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

# A private X server for the window figures.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=:$number
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "${XDG_RUNTIME_DIR:-}"' EXIT
export DISPLAY=$display
# A session's runtime folder, so Qt does not stop to complain of its absence.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.05; done

echo "== Start-up: process start to window mapped, $runs runs each"
hyperfine --style basic --warmup 3 --runs "$runs" --export-json "$bin/startup.json" \
    -n orvanel "bench/launch_until_shown.sh $bin/orvanel" \
    -n floor "bench/launch_until_shown.sh $bin/bench/bare_window" >/dev/null
/usr/bin/python3 - "$bin/startup.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
ours, floor = results["orvanel"], results["floor"]
print(f"  orvanel   median {ours['median'] * 1000:7.1f} ms   mean {ours['mean'] * 1000:7.1f} ms")
print(f"  floor     median {floor['median'] * 1000:7.1f} ms   mean {floor['mean'] * 1000:7.1f} ms")
print(f"  ratio     {ours['median'] / floor['median']:.3f}x (median)")
PY

echo "== Peak resident memory until the window is mapped, $runs runs each"
for program in "$bin/orvanel" "$bin/bench/bare_window"; do
    for _ in $(seq "$runs"); do bench/peak_rss.sh "$program"; done | sort -n |
        awk -v name="$(basename "$program")" '{v[NR]=$1} END {print name, v[int((NR+1)/2)]}'
done | /usr/bin/python3 -c '
import sys
kib = dict(line.split() for line in sys.stdin)
ours, floor = int(kib["orvanel"]), int(kib["bare_window"])
print(f"  orvanel   median {ours / 1024:7.1f} MiB")
print(f"  floor     median {floor / 1024:7.1f} MiB")
print(f"  ratio     {ours / floor:.3f}x (median)")
'

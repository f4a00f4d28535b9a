#!/usr/bin/env python3
"""Summarises map_clock's runs: each run's medians, and the first program
against each of the others as the median of the runs' median pairwise ratios,
with the lowest and highest.

    startup_figures.py --programs NAME NAME... -- RUN.txt...
"""

import argparse
import statistics

# map_clock's columns for each program: map ms, frame ms, map KiB, frame KiB.
MEASURES = ["map ms", "frame ms", "map MiB", "frame MiB"]
SCALE = [1, 1, 1 / 1024, 1 / 1024]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--programs", nargs="+", required=True)
    parser.add_argument("runs", nargs="+")
    args = parser.parse_args()
    programs = args.programs
    floors = range(1, len(programs))
    ratios = {(floor, m): [] for floor in floors for m in range(4)}
    print(f"  {'':24}" + "".join(f"{m:>11}" for m in MEASURES))
    for run, path in enumerate(args.runs, 1):
        rows = [[float(v) for v in line.split()] for line in open(path) if line.strip()]
        if any(len(row) != 4 * len(programs) for row in rows):
            raise SystemExit(f"{path}: not {len(programs)} programs a round")

        def value(row, p, m):
            return row[4 * p + m]

        print(f"  run {run}, medians of {len(rows)} rounds")
        for p, name in enumerate(programs):
            cells = [statistics.median(value(r, p, m) for r in rows) * SCALE[m] for m in range(4)]
            print(f"    {name:22}" + "".join(f"{c:11.1f}" for c in cells))
        for floor in floors:
            cells = []
            for m in range(4):
                ratio = statistics.median(value(r, 0, m) / value(r, floor, m) for r in rows)
                ratios[floor, m].append(ratio)
                cells.append(ratio)
            print(f"    {'x ' + programs[floor]:22}" + "".join(f"{c:11.3f}" for c in cells))
    print(f"  {programs[0]} against each floor: median of the runs' median pairwise ratios")
    print(f"  {'(lowest-highest)':24}" + "".join(f"{programs[f]:>24}" for f in floors))
    for m, name in enumerate(MEASURES):
        cells = [f"{statistics.median(ratios[f, m]):.3f} ({min(ratios[f, m]):.3f}-{max(ratios[f, m]):.3f})"
                 for f in floors]
        print(f"    {name:22}" + "".join(f"{c:>24}" for c in cells))


if __name__ == "__main__":
    main()

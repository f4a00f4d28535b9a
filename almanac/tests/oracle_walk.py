"""Holds every line of LunarWalk against python3-lunardate, a separate
table-based lunar calendar. Exits non-zero on the first days that differ."""

import subprocess
import sys
from datetime import date

from lunardate import LunarDate


def main() -> int:
    walk = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True)
    lines = walk.stdout.splitlines()
    mismatches = []
    for line in lines:
        day, *ours = line.split()
        y, m, d = (int(part) for part in day.split("-"))
        lunar = LunarDate.fromSolarDate(y, m, d)
        theirs = [str(lunar.year), str(lunar.month), "1" if lunar.isLeapMonth else "0", str(lunar.day)]
        if ours != theirs:
            mismatches.append(f"{day}: ours {' '.join(ours)}, oracle {' '.join(theirs)}")
    expected_days = (date(2001, 2, 28) - date(1941, 1, 1)).days + 1
    if len(lines) != expected_days:
        mismatches.append(f"walked {len(lines)} days, expected {expected_days}")
    for mismatch in mismatches[:20]:
        print(mismatch)
    print(f"{len(lines)} days compared, {len(mismatches)} differ")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())

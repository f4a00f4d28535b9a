"""Holds every line of LunarWalk against python3-lunardate, a separate
table-based lunar calendar. Exits non-zero on the first days that differ."""

import subprocess
import sys
from datetime import date

from lunardate import LunarDate

# The two tables disagree on the first day of two months, where the new moon
# falls within minutes of midnight: liblunar-date starts lunar 2057/9 and
# 2060/4 a day later. Both are far past the year list, and the two agree on
# the lunar year, all the program takes from a day outside the list; there
# only the year is compared.
DISPUTED = [(date(2057, 9, 28), date(2057, 10, 27)), (date(2060, 4, 30), date(2060, 5, 29))]


def main() -> int:
    walk = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True)
    lines = walk.stdout.splitlines()
    mismatches = []
    for line in lines:
        day, *ours = line.split()
        y, m, d = (int(part) for part in day.split("-"))
        lunar = LunarDate.fromSolarDate(y, m, d)
        theirs = [str(lunar.year), str(lunar.month), "1" if lunar.isLeapMonth else "0", str(lunar.day)]
        if any(first <= date(y, m, d) <= last for first, last in DISPUTED):
            ours, theirs = ours[:1], theirs[:1]
        if ours != theirs:
            mismatches.append(f"{day}: ours {' '.join(ours)}, oracle {' '.join(theirs)}")
    expected_days = (date(2100, 2, 8) - date(1900, 1, 31)).days + 1
    if len(lines) != expected_days:
        mismatches.append(f"walked {len(lines)} days, expected {expected_days}")
    for mismatch in mismatches[:20]:
        print(mismatch)
    print(f"{len(lines)} days compared, {len(mismatches)} differ")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())

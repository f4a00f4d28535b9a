"""Holds China's clock as the program reads it against Python's zoneinfo, a
reader of the tz database apart from the C library the generator used: every
change of offset of Asia/Shanghai from 1901 to 2100 must be one of the
table's and the other way round, and the program must read the clock minutes
around each change as the zone does (skipped, shown twice, or the standard
time meant). Exits non-zero on any difference."""

import subprocess
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

ZONE = ZoneInfo("Asia/Shanghai")
STANDARD = timedelta(hours=8)


def offset(utc):
    return utc.astimezone(ZONE).utcoffset()


def changes():
    """Every change of offset from 1901 to 2100: (UTC minute, offset after)."""
    found = []
    day = timedelta(days=1)
    at = datetime(1901, 1, 1, tzinfo=timezone.utc)
    end = datetime(2101, 1, 1, tzinfo=timezone.utc)
    while at < end:
        if offset(at + day) != offset(at):
            low, high = at, at + day
            while high - low > timedelta(minutes=1):
                middle = low + (high - low) / 2
                middle = middle.replace(second=0, microsecond=0)
                if middle <= low:
                    middle = low + timedelta(minutes=1)
                if offset(middle) == offset(low):
                    low = middle
                else:
                    high = middle
            found.append((high, offset(high)))
        at += day
    return found


def expected(clock):
    """The zone's reading of a clock time, in clock_probe's words."""
    meanings = set()
    for fold in (0, 1):
        utc = clock.replace(tzinfo=ZONE, fold=fold).astimezone(timezone.utc)
        if utc.astimezone(ZONE).replace(tzinfo=None) == clock:
            meanings.add(utc)
    if not meanings:
        return "skipped"
    if len(meanings) > 1:
        return "twice"
    utc = meanings.pop()
    kind = "standard" if offset(utc) == STANDARD else "summer"
    return f"{kind} {(utc + STANDARD).replace(tzinfo=None):%Y-%m-%d %H:%M}"


def main() -> int:
    probe = sys.argv[1]
    problems = []
    ours = subprocess.run([probe, "summers"], check=True, capture_output=True, text=True).stdout.splitlines()
    theirs = [f"{utc:%Y-%m-%d %H:%M} +{int(after.total_seconds()) // 3600}" for utc, after in changes()]
    if ours != theirs:
        problems.append(f"changes differ:\n  table   {ours}\n  zoneinfo {theirs}")

    clocks = []
    for utc, _ in changes():
        for side in (offset(utc - timedelta(minutes=1)), offset(utc)):
            local = (utc + side).replace(tzinfo=None)
            clocks += [local + timedelta(minutes=m) for m in (-121, -61, -60, -59, -1, 0, 1, 59, 60, 61, 121)]
    clocks += [datetime(1901, 1, 1, 0, 0), datetime(2100, 12, 31, 23, 59)]
    readings = "".join(f"{c:%Y-%m-%d %H:%M}\n" for c in clocks)
    answers = subprocess.run([probe], input=readings, check=True, capture_output=True, text=True).stdout.splitlines()
    if len(answers) != len(clocks):
        problems.append(f"{len(answers)} answers to {len(clocks)} clock readings")
    for clock, answer in zip(clocks, answers):
        if answer != expected(clock):
            problems.append(f"{clock:%Y-%m-%d %H:%M}: ours {answer}, zoneinfo {expected(clock)}")
    for problem in problems[:20]:
        print(problem)
    print(f"{len(theirs)} changes of offset, {len(clocks)} clock readings compared, {len(problems)} differ")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

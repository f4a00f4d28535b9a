"""Holds the clocks of the mainland, Hong Kong, Macau and Taiwan as the
program reads them against Python's zoneinfo, a reader of the tz database
apart from the C library the generator used: every change of offset of each
place's zone from its first year to 2100 must be one of the table's and the
other way round (a place's own mean time's end aside, which the clock
readings check), and the program must read the clock minutes around each
change as the zone does (skipped, shown twice, its own mean time, or the
standard time meant and why the clocks ran ahead). Exits non-zero on any
difference."""

import subprocess
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

STANDARD = timedelta(hours=8)
# The mainland is read from 1901: Asia/Shanghai's mean time before it is
# Shanghai's own.
PLACES = {
    "Mainland": ("Asia/Shanghai", 1901),
    "HongKong": ("Asia/Hong_Kong", 1900),
    "Macau": ("Asia/Macau", 1900),
    "Taiwan": ("Asia/Taipei", 1900),
}


def changes(zone, first_year):
    """Every change of offset from the zone's first year to 2100: (UTC minute,
    offset after, whether the offset before was mean time)."""
    def at(utc):
        return utc.astimezone(zone)

    found = []
    day = timedelta(days=1)
    moment = datetime(first_year, 1, 1, tzinfo=timezone.utc) - STANDARD
    end = datetime(2101, 1, 1, tzinfo=timezone.utc)
    while moment < end:
        if at(moment + day).utcoffset() != at(moment).utcoffset():
            low, high = moment, moment + day
            while high - low > timedelta(seconds=1):
                middle = (low + (high - low) / 2).replace(microsecond=0)
                if middle <= low:
                    middle = low + timedelta(seconds=1)
                if at(middle).utcoffset() == at(low).utcoffset():
                    low = middle
                else:
                    high = middle
            found.append((high, at(high).utcoffset(), at(low).tzname() == "LMT"))
        moment += day
    return found


def offset_text(offset):
    minutes = int(offset.total_seconds()) // 60
    return f"+{minutes // 60}:{minutes % 60:02d}"


def expected(zone, clock):
    """The zone's reading of a clock time, in clock_probe's words."""
    meanings = []
    for fold in (0, 1):
        utc = clock.replace(tzinfo=zone, fold=fold).astimezone(timezone.utc)
        if utc.astimezone(zone).replace(tzinfo=None) == clock and utc not in meanings:
            meanings.append(utc)
    if not meanings:
        return "skipped"
    if len(meanings) > 1:
        return "twice"
    local = meanings[0].astimezone(zone)
    if local.tzname() == "LMT":
        return f"mean {clock:%Y-%m-%d %H:%M}"
    standard = f"{(meanings[0] + STANDARD).replace(tzinfo=None):%Y-%m-%d %H:%M}"
    ahead = int((local.utcoffset() - STANDARD).total_seconds()) // 60
    if ahead == 0:
        return f"standard {standard}"
    # Summer time as the tz database counts it; Hong Kong's half hour of
    # winter time in 1941 counts as summer time there too.
    shift = "war" if not local.dst() else "winter" if ahead == 30 else "summer"
    return f"ahead {ahead} {shift} {standard}"


def main() -> int:
    probe = sys.argv[1]
    problems = []
    ours = subprocess.run([probe, "changes"], check=True, capture_output=True, text=True).stdout.splitlines()
    theirs = []
    clocks = []
    for place, (name, first_year) in PLACES.items():
        zone = ZoneInfo(name)
        found = changes(zone, first_year)
        theirs += [f"{place} {utc:%Y-%m-%d %H:%M} {offset_text(after)}" for utc, after, mean in found if not mean]
        for utc, _, _ in found:
            for side in (utc - timedelta(minutes=1), utc):
                local = (utc + side.astimezone(zone).utcoffset()).replace(tzinfo=None, second=0)
                clocks += [(place, zone, local + timedelta(minutes=m))
                           for m in (-121, -61, -60, -59, -31, -30, -29, -1, 0, 1, 29, 30, 31, 59, 60, 61, 121)]
        clocks += [(place, zone, datetime(first_year, 1, 1, 0, 0)), (place, zone, datetime(2100, 12, 31, 23, 59))]
    if ours != theirs:
        missing = [line for line in theirs if line not in ours]
        extra = [line for line in ours if line not in theirs]
        problems.append(f"changes differ: zoneinfo's not in the table {missing[:5]}, the table's not in zoneinfo's {extra[:5]}")

    readings = "".join(f"{place} {clock:%Y-%m-%d %H:%M}\n" for place, _, clock in clocks)
    answers = subprocess.run([probe], input=readings, check=True, capture_output=True, text=True).stdout.splitlines()
    if len(answers) != len(clocks):
        problems.append(f"{len(answers)} answers to {len(clocks)} clock readings")
    kinds = set()
    for (place, zone, clock), answer in zip(clocks, answers):
        want = expected(zone, clock)
        kinds.add(want.split()[0] if not want.startswith("ahead") else " ".join(want.split()[:3]))
        if answer != want:
            problems.append(f"{place} {clock:%Y-%m-%d %H:%M}: ours {answer}, zoneinfo {want}")
    for problem in problems[:20]:
        print(problem)
    print(f"{len(theirs)} changes of offset, {len(clocks)} clock readings compared ({', '.join(sorted(kinds))}), "
          f"{len(problems)} differ")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

"""Writes almanac/SpringBegins.h: the moment of 立春, the beginning of spring,
in Beijing time (UTC+8) for each year from 1900 to 2100, when the Sun's
apparent geocentric ecliptic longitude reaches 315 degrees.

The Sun comes from Debian's python3-ephem (libastro: VSOP87 for the Earth,
with aberration and nutation for the apparent place, and its own Delta T for
the Earth's turning): a second reckoning apart from the calendar library the
lunar table is written from and from lunar-javascript, which the tests hold
this table against. Ecliptic longitude is taken from the apparent right
ascension and declination referred to the equinox of date; the moment is
found to well under a second by halving the interval and rounded to it.

usage: make-spring.py > almanac/SpringBegins.h
"""

import math

import ephem

LONGITUDE = math.radians(315)
BEIJING = 8 * ephem.hour


def apparent_longitude(date):
    sun = ephem.Sun()
    sun.compute(date, epoch=date)
    equatorial = ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=date)
    return float(ephem.Ecliptic(equatorial, epoch=date).lon)


def spring_begins(year):
    """The instant, as an ephem date in UTC, in the first days of February."""
    def past(date):
        return (apparent_longitude(date) - LONGITUDE + math.pi) % (2 * math.pi) - math.pi >= 0

    low, high = ephem.Date((year, 1, 29)), ephem.Date((year, 2, 9))
    if past(low) or not past(high):
        raise SystemExit(f"立春 of {year} is not between January 29 and February 9")
    while high - low > 1e-7:  # days: about 9 ms
        middle = ephem.Date((low + high) / 2)
        if past(middle):
            high = middle
        else:
            low = middle
    return ephem.Date(high)


def main():
    rows = []
    for year in range(1900, 2101):
        beijing = ephem.Date(spring_begins(year) + BEIJING)
        # Rounded to the second as a whole date, so that 59.6 s carries over.
        y, mo, d, h, mi, s = ephem.Date(round(beijing * 86400) / 86400).tuple()
        s = round(s)
        if s == 60:
            raise SystemExit(f"立春 of {year} rounds to second 60")
        rows.append((y, mo, d, h, mi, s))
    print("#pragma once\n")
    print("// Written by almanac/generator/make-spring.py from python3-ephem's Sun; do")
    print("// not edit. The tests write it again and fail on any difference, and hold")
    print("// it against lunar-javascript's solar terms.")
    print("// A row: the moment of 立春 (the Sun's apparent longitude 315 degrees) in")
    print("// Beijing time, UTC+8, to the second, for each year in order.\n")
    print('#include "TableRows.h"\n')
    print("#include <array>\n")
    print("namespace orvanel {\n")
    print(f"inline constexpr std::array<TSpringMoment, {len(rows)}> kSpringBegins{{{{")
    for row in rows:
        print("    {%d, %d, %d, %d, %d, %d}," % row)
    print("}};\n")
    print("}  // namespace orvanel")


if __name__ == "__main__":
    main()

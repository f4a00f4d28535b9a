#pragma once

// Gregorian birth date and clock time to the Chinese lunar calendar: lunar
// year, month, leap flag, day, and the two-hour period of the day. Plain C++
// in front of a table-based calendar library, which no caller sees.

#include <optional>

namespace orvanel {

struct TGregorianDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31

    friend bool operator==(const TGregorianDate&, const TGregorianDate&) = default;
};

struct TLunarDate {
    int year = 0;     // the Gregorian year in which the lunar year begins
    int month = 0;    // 1..12
    bool leap = false;  // a leap month, repeating `month`
    int day = 0;      // 1..30

    friend bool operator==(const TLunarDate&, const TLunarDate&) = default;
};

// The lunar date of a Gregorian calendar date, or nothing for a date that does
// not exist, that the calendar tables do not cover (outside 1901..2100), or
// when the calendar library cannot be loaded.
[[nodiscard]] std::optional<TLunarDate> ToLunar(const TGregorianDate& date);

// Whether the calendar library could be loaded; the first call loads it.
[[nodiscard]] bool CalendarLibraryLoaded();

// The Debian package that ships the calendar library, for telling a person
// what to install when it is missing.
inline constexpr const char* kCalendarPackage = "liblunar-date-3.0-1";

// Tests only: the file name the calendar library is opened by, set before the
// first conversion, so that a test can see the program without it.
void UseCalendarLibraryFile(const char* fileName);

// The two-hour period of a clock time: 0 for 子时 (23:00 to 00:59) up to 11
// for 亥时 (21:00 to 22:59). 23:00 to 23:59 belongs to 子时 of the same date.
[[nodiscard]] constexpr int PeriodOfClock(int hour) noexcept {
    return ((hour + 1) / 2) % 12;
}

}  // namespace orvanel

#pragma once

// Gregorian birth date and clock time to the Chinese lunar calendar: lunar
// year, month, leap flag, day, and the two-hour period of the day, from a
// table of lunar years built into the program (LunarYears.h).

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

// The lunar date of a Gregorian date, or nothing for a day that the table
// does not cover or that does not exist.
[[nodiscard]] std::optional<TLunarDate> ToLunar(const TGregorianDate& date) noexcept;

// The Gregorian years the table covers from January 1 to December 31; it
// also covers some days either side.
struct TCalendarYears {
    int first = 0;
    int last = 0;
};
[[nodiscard]] TCalendarYears CalendarYears() noexcept;

// The first and the last Gregorian day the table covers, the first day of its
// first lunar year and the last of its last: ToLunar gives a date for these
// and every day between, and for no other.
struct TCalendarDays {
    TGregorianDate first;
    TGregorianDate last;
};
[[nodiscard]] TCalendarDays CalendarDays() noexcept;

// The day after `date`, a real date.
[[nodiscard]] TGregorianDate NextDay(const TGregorianDate& date) noexcept;

// The two-hour period of a clock time: 0 for 子时 (23:00 to 00:59) up to 11
// for 亥时 (21:00 to 22:59). 23:00 to 23:59 belongs to 子时 of the same date.
[[nodiscard]] constexpr int PeriodOfClock(int hour) noexcept {
    return ((hour + 1) / 2) % 12;
}

}  // namespace orvanel

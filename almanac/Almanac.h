#pragma once

// Gregorian birth date and clock time to the Chinese lunar calendar: lunar
// year, month, leap flag, day, and the two-hour period of the day, from a
// table of lunar years built into the program (LunarYears.h).

#include <chrono>
#include <optional>

namespace orvanel {

struct TGregorianDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31

    friend bool operator==(const TGregorianDate&, const TGregorianDate&) = default;
};

// A time of day on the clock.
struct TClockTime {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59

    friend bool operator==(const TClockTime&, const TClockTime&) = default;
};

// The date as the standard library counts days, for the arithmetic; a date
// that does not exist gives one that is not ok().
[[nodiscard]] constexpr std::chrono::year_month_day ChronoDate(const TGregorianDate& date) noexcept {
    using namespace std::chrono;
    const bool countable = date.year >= static_cast<int>(year::min()) && date.year <= static_cast<int>(year::max()) &&
                           date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
    if (!countable) {
        return year_month_day{year{0}, month{0}, day{0}};
    }
    return year{date.year} / month{static_cast<unsigned>(date.month)} / day{static_cast<unsigned>(date.day)};
}

// Precondition: `date.ok()`.
[[nodiscard]] constexpr TGregorianDate GregorianDate(const std::chrono::year_month_day& date) noexcept {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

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

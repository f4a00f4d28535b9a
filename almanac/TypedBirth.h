#pragma once

// Reads a Gregorian birth date and a clock time as people type them, in the
// forms Chinese users write (1987-07-26, 1987年7月26日, 10点30分, 0930, ...),
// including what a Chinese input method gives in full-width mode. A text is
// either exactly the date or time typed or refused with a reason: nothing is
// ever rolled over, guessed or cut to make it fit.
//
// Choices the tests hold:
// - "Unfinished" means some continuation of the text is accepted, so a dialog
//   can wait instead of complaining while the person is still typing; every
//   other refusal means nothing typed after it can be accepted.
// - A text that is complete and also the start of another, like "1987-7-2" or
//   "103", reads as what it says now (July 2; 1:03).
// - Colon minutes take exactly two digits ("9:5" is Unfinished, "9:7" is
//   Malformed); after 点 or 时, minutes take two digits or end with 分
//   ("10点5分" is 10:05, "10点3" is Unfinished, never 10:03 or 10:30).
// - Six digits read as the start of YYYYMMDD when they can ("198707" is
//   Unfinished); otherwise, when they read as YYMMDD, as a two-digit year
//   ("870726" is TwoDigitYear).
// - Full-width and ASCII forms of one separator count as one kind.

#include "Almanac.h"  // TGregorianDate

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

struct TClockTime {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59

    friend bool operator==(const TClockTime&, const TClockTime&) = default;
};

enum class TTypedRefusal {
    None,          // accepted
    Empty,         // nothing but spaces
    Unfinished,    // more typing can still make it a date or time ("1987-07", "10:3")
    TwoDigitYear,  // a year of two digits, which we never expand ("87-7-26", "870726")
    NoSuchMonth,   // month 0 or above 12
    NoSuchDay,     // day 0 or past the end of that month in that year
    NoSuchHour,    // hour above 23
    NoSuchMinute,  // minute above 59
    Malformed,     // any other text: letters, day-first orders, mixed separators, seconds, signs
};

struct TDateReading {
    std::optional<TGregorianDate> date;  // set exactly when refusal is None
    TTypedRefusal refusal = TTypedRefusal::None;
    // The numbers as typed, so that a refusal line can name them ("1987 年 2
    // 月没有 30 日"); a field not typed in full stays 0.
    TGregorianDate typed;
};

struct TTimeReading {
    std::optional<TClockTime> time;  // set exactly when refusal is None
    TTypedRefusal refusal = TTypedRefusal::None;
    TClockTime typed;  // the hour and minute as typed, for NoSuchHour and NoSuchMinute
};

[[nodiscard]] TDateReading ReadTypedDate(std::string_view utf8) noexcept;
[[nodiscard]] TTimeReading ReadTypedTime(std::string_view utf8) noexcept;

// The forms the reader gives back and reads again: "1987-07-26" and "09:05".
[[nodiscard]] std::string DateText(const TGregorianDate& date);
[[nodiscard]] std::string TimeText(TClockTime time);

}  // namespace orvanel

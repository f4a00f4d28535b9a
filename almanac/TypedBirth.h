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
// - White space around a date or time is what the lists take around an
//   entry (TrimWhiteSpace): a no-break space as much as an ideographic one.
// - Chinese numerals read as people write them: a year digit by digit
//   (一九八七, 〇 and 零 for 0), a month, day, hour or minute counted with 十
//   (七, 十二, 二十六, 二十三) or digit by digit (零五). A numeral touching a
//   digit ("1十") is refused: it would say two numbers at once.
// - A time may begin with 凌晨, 上午, 中午, 下午 or 晚上 on the 12-hour clock,
//   read only where the hour can mean one time of day: 下午3点 is 15:00,
//   中午1点 13:00, 晚上11点半 23:30. 上午, 晚上 and 凌晨 12点 are refused
//   (noon or midnight, which day), and so is an hour the word cannot have
//   (上午15点, 晚上3点).

#include "Almanac.h"  // TGregorianDate, TClockTime

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

enum class TTypedRefusal {
    None,          // accepted
    Empty,         // nothing but spaces
    Unfinished,    // more typing can still make it a date or time ("1987-07", "10:3")
    TwoDigitYear,  // a year of two digits, which we never expand ("87-7-26", "870726")
    NoSuchMonth,   // month 0 or above 12
    NoSuchDay,     // day 0 or past the end of that month in that year
    NoSuchHour,    // hour above 23
    NoSuchMinute,  // minute above 59
    YearLast,      // a whole date with the year last ("26/7/1987", "7/26/1987")
    // A date whose year no lunar table reaches: a leading zero or five digits
    // and more ("0001-01-01", "19877-7-26"), as a date picker gives them.
    BeyondCalendar,
    NotInDayPart,  // an hour the word for the time of day cannot have ("上午15点", "晚上3点")
    UnclearTwelve, // 12 o'clock after 上午, 晚上 or 凌晨: noon or midnight, and which day
    Malformed,     // any other text: letters, mixed separators, seconds, signs
};

// The word for the time of day a time began with, if any.
enum class TDayPart { None, Dawn /* 凌晨 */, Morning /* 上午 */, Noon /* 中午 */, Afternoon /* 下午 */, Evening /* 晚上 */ };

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
    // The hour and minute as typed (3 in 下午3点), for NoSuchHour, NoSuchMinute,
    // NotInDayPart and UnclearTwelve.
    TClockTime typed;
    TDayPart part = TDayPart::None;
};

[[nodiscard]] TDateReading ReadTypedDate(std::string_view utf8) noexcept;
[[nodiscard]] TTimeReading ReadTypedTime(std::string_view utf8) noexcept;

// The forms the reader gives back and reads again: "1987-07-26" and "09:05";
// a line that names a clock time in a sentence writes the hour as people do,
// with one digit where one is enough ("9:05", hourDigits 1).
[[nodiscard]] std::string DateText(const TGregorianDate& date);
[[nodiscard]] std::string TimeText(TClockTime time, std::size_t hourDigits = 2);

}  // namespace orvanel

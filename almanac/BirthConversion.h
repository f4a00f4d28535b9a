#pragma once

// The whole road from a typed birth date and clock time to the four list
// entries: read the texts, turn the birthplace's clock time into standard
// time, convert to the lunar date and find the rows, by the school chosen
// for leap months and for the year's start. One answer: the entries with
// what a person should be told about them, or exactly one reason why there
// are none.

#include "Almanac.h"
#include "BirthClock.h"
#include "BirthEntries.h"
#include "TypedBirth.h"

#include <optional>
#include <string_view>

namespace orvanel {

// Where the birth was. The first four keep standard time UTC+8, with the
// changes of their clocks in the program's table; elsewhere the local date
// and clock time are taken as the place kept them.
enum class TBirthPlace { Mainland, HongKong, Macau, Taiwan, Elsewhere };
inline constexpr int kBirthPlaces = static_cast<int>(TBirthPlace::Elsewhere) + 1;
// Summer time elsewhere, which the person says was kept: the clock an hour ahead.
inline constexpr int kLocalSummerMinutes = 60;

// The birthplace a reader of a language most likely means: Taiwan, Hong Kong
// or Macau for Chinese of those places (zh-TW, zh_Hans_HK), the mainland for
// every other (Reader.h reads the tag).
[[nodiscard]] TBirthPlace PlaceOfLanguage(std::string_view tag);

// How a leap month counts: wholly as the month it repeats, or its first
// fifteen days so and from the sixteenth as the month after (闰四月十六 as
// 五月十六).
enum class TLeapRule { AsRepeated, SplitAtFifteenth };

// Where the year begins: at the lunar new year, or at the moment of 立春 in
// Beijing time.
enum class TYearRule { LunarNewYear, SpringBegins };

struct TBirthChoices {
    bool nextDay = false;       // 23:00 to 23:59 is 子时 of the next day (子初换日)
    bool standardTime = false;  // the time typed is already standard time (the four places)
    TBirthPlace place = TBirthPlace::Mainland;
    bool localSummer = false;   // elsewhere: the clock ran an hour ahead for summer time
    TLeapRule leap = TLeapRule::AsRepeated;
    TYearRule year = TYearRule::LunarNewYear;
};

enum class TBirthRefusal {
    None,             // accepted
    Date,             // the date text: `date.refusal` says why
    Time,             // the time text: `time.refusal` says why
    SkippedClock,     // the clocks jumped over that time (`clock->shift` says why)
    DoubledClock,     // the clocks showed that time twice
    OutsideCalendar,  // a day the lunar table does not cover (see CalendarDays)
    SpringBeforeCalendar,  // by 立春 a year before the calendar's first (1899)
};

// What a person is told besides the entries.
enum class TLateNight {
    No,       // before 23:00
    SameDay,  // 23:00 to 23:59, 子时 of the same date
    NextDay,  // 23:00 to 23:59, 子时 of the next day
};

// Where the year by 立春 differs from the lunar year.
enum class TSpringMove {
    No,
    YearBefore,  // before 立春, after the lunar new year
    YearAfter,   // after 立春, before the lunar new year
};

struct TBirthConversion {
    std::optional<TBirthRows> rows;  // set exactly when refusal is None
    TBirthRefusal refusal = TBirthRefusal::None;
    TBirthChoices choices;  // as given
    TDateReading date;  // the two texts as read
    TTimeReading time;
    // Once both texts are read, at the four places: the clock against
    // standard time (StandardTimeMatters).
    std::optional<TClockReading> clock;
    // With rows: the lunar date of the birth, its leap month as it is.
    TLunarDate lunar;
    // With rows: whether the clock was turned back to standard time (summer
    // time, or another time the clocks ran ahead, or summer time elsewhere),
    // whether it was read as the place's own mean time, and the 子时 rule used.
    bool summerTime = false;
    bool meanTime = false;
    TLateNight lateNight = TLateNight::No;
    // With rows: whether a leap month's day counted as the month after, and
    // how the year by 立春 differs, and whether the birth came within two
    // minutes of 立春 (with that rule only).
    bool leapToNext = false;
    TSpringMove springMove = TSpringMove::No;
    bool nearSpring = false;
    // For SpringBeforeCalendar: the year the birth belongs to by 立春.
    int springYear = 0;
};

// Whether the choice of standard time changed the reading: the clock was
// read against the place's table and stood anywhere but on standard time or
// the place's own mean time.
[[nodiscard]] inline bool StandardTimeMatters(const TBirthConversion& answer) noexcept {
    return answer.clock && answer.clock->kind != TClockKind::Standard && answer.clock->kind != TClockKind::MeanTime;
}

[[nodiscard]] TBirthConversion ConvertBirth(std::string_view dateText, std::string_view timeText,
                                            TBirthChoices choices) noexcept;

}  // namespace orvanel

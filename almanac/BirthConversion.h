#pragma once

// The whole road from a typed birth date and clock time to the four list
// entries: read the texts, turn clock time into standard time, convert to the
// lunar date and find the rows. One answer: the entries with what a person
// should be told about them, or exactly one reason why there are none.

#include "Almanac.h"
#include "BirthEntries.h"
#include "ChinaClock.h"
#include "TypedBirth.h"

#include <optional>
#include <string_view>

namespace orvanel {

struct TBirthChoices {
    bool nextDay = false;       // 23:00 to 23:59 is 子时 of the next day (子初换日)
    bool standardTime = false;  // the time typed is already standard time
};

enum class TBirthRefusal {
    None,             // accepted
    Date,             // the date text: `date.refusal` says why
    Time,             // the time text: `time.refusal` says why
    SkippedClock,     // summer time began and the clocks jumped over that time
    DoubledClock,     // summer time ended and the clocks showed that time twice
    OutsideCalendar,  // a day the lunar table does not cover (see CalendarYears)
};

// What a person is told besides the entries.
enum class TLateNight {
    No,       // before 23:00
    SameDay,  // 23:00 to 23:59, 子时 of the same date
    NextDay,  // 23:00 to 23:59, 子时 of the next day
};

struct TBirthConversion {
    std::optional<TBirthRows> rows;  // set exactly when refusal is None
    TBirthRefusal refusal = TBirthRefusal::None;
    TDateReading date;  // the two texts as read
    TTimeReading time;
    // Once both texts are read: the clock against standard time. Anything but
    // Standard means the choice of standard time mattered.
    std::optional<TClockReading> clock;
    // With rows: the lunar date of the birth; a leap month counts as the
    // month it repeats.
    TLunarDate lunar;
    // With rows: whether summer time moved the clock, and the 子时 rule used.
    bool summerTime = false;
    TLateNight lateNight = TLateNight::No;
};

[[nodiscard]] TBirthConversion ConvertBirth(std::string_view dateText, std::string_view timeText,
                                            TBirthChoices choices) noexcept;

}  // namespace orvanel

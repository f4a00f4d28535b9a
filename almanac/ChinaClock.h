#pragma once

// A birth time as the clock on the wall read it, against China's standard
// time: in the summers when the clocks ran an hour ahead, the two-hour period
// belongs to standard time, not to the clock. The summers come from a table
// built into the program (ChinaSummerTimes.h).

#include "Almanac.h"

namespace orvanel {

enum class TClockKind {
    Standard,  // the clock showed standard time
    Summer,    // the clock ran an hour ahead of standard time
    Skipped,   // the clocks jumped over this time that day
    Twice,     // the clocks showed this time twice that day
};

struct TClockReading {
    TClockKind kind = TClockKind::Standard;
    // Standard time, for Standard and Summer; summer time may move it to the
    // day before.
    TGregorianDate date;
    TClockTime time;

    friend bool operator==(const TClockReading&, const TClockReading&) = default;
};

// Where the clock reading `time` on `date`, a real date, stands against
// standard time.
[[nodiscard]] TClockReading ReadChinaClock(const TGregorianDate& date, TClockTime time) noexcept;

}  // namespace orvanel

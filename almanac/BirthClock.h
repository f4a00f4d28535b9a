#pragma once

// A birth time as the clock on the wall read it, against standard time
// (UTC+8), in the mainland, Hong Kong, Macau or Taiwan: in the times when a
// place's clocks ran ahead, for summer time or in the war, the two-hour
// period belongs to standard time, not to the clock. Every change of the
// four places' clocks comes from a table built into the program
// (PlaceClocks.h).

#include "Almanac.h"
#include "TableRows.h"

namespace orvanel {

enum class TClockKind {
    Standard,  // the clock showed standard time
    Ahead,     // the clock ran ahead of standard time (`ahead` minutes, for `shift`)
    MeanTime,  // the place kept its own mean time, not yet a standard: read as it is
    Skipped,   // the clocks jumped over this time that day
    Twice,     // the clocks showed this time twice that day
};

struct TClockReading {
    TClockKind kind = TClockKind::Standard;
    // Standard time, for Standard and Ahead (which may move it to the day
    // before); the clock as it is, for MeanTime.
    TGregorianDate date;
    TClockTime time;
    int ahead = 0;  // minutes, for Ahead
    // For Ahead, why the clocks ran ahead; for Skipped and Twice, whether the
    // change was summer time's beginning or end (Summer) or another (War).
    TClockShift shift = TClockShift::Summer;

    friend bool operator==(const TClockReading&, const TClockReading&) = default;
};

// Where the clock reading `time` on `date`, a real date, at `zone` stands
// against standard time.
[[nodiscard]] TClockReading ReadClock(TClockZone zone, const TGregorianDate& date, TClockTime time) noexcept;

// Standard time under a clock run `ahead` minutes ahead for `shift`: the
// reading turned back, on the day before where that crosses midnight.
[[nodiscard]] TClockReading TurnedBack(const TGregorianDate& date, TClockTime time, int ahead,
                                       TClockShift shift) noexcept;

}  // namespace orvanel

#pragma once

// A birth time as the clock on the wall read it, against China's standard
// time: in the summers when the clocks ran an hour ahead, the two-hour period
// belongs to standard time, not to the clock. The periods come from the
// system's time-zone database, zone Asia/Shanghai.

#include <QDate>
#include <QTime>

struct TBirthClock {
    enum class TKind {
        Standard,  // the clock showed standard time
        Summer,    // the clock ran ahead of standard time
        Skipped,   // the clocks jumped over this time that day
        Twice,     // the clocks showed this time twice that day
        NoZone,    // the time-zone database is missing
    };
    TKind kind = TKind::NoZone;
    // Standard time, for Standard and Summer.
    QDate date;
    QTime time;
};

// Where the clock reading `date` `time` stands against standard time.
[[nodiscard]] TBirthClock ReadBirthClock(QDate date, QTime time);

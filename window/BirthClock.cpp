#include "BirthClock.h"

#include <QDateTime>
#include <QTimeZone>

#include <set>

TBirthClock ReadBirthClock(QDate date, QTime time) {
    static const QTimeZone zone("Asia/Shanghai");
    if (!zone.isValid()) {
        return {};
    }
    // The clock reading as if it were UTC; each offset the zone used around
    // that day gives one instant the clock might have meant, and the instant
    // counts only where the zone really used that offset.
    const QDateTime reading(date, time, Qt::UTC);
    std::set<int> offsets;
    for (const qint64 shift : {-86400, 0, 86400}) {
        offsets.insert(zone.offsetFromUtc(reading.addSecs(shift)));
    }
    std::vector<QDateTime> instants;
    for (const int offset : offsets) {
        const QDateTime instant = reading.addSecs(-offset);
        if (zone.offsetFromUtc(instant) == offset) {
            instants.push_back(instant);
        }
    }
    if (instants.empty()) {
        return {TBirthClock::TKind::Skipped, {}, {}};
    }
    if (instants.size() > 1) {
        return {TBirthClock::TKind::Twice, {}, {}};
    }
    const QDateTime& instant = instants.front();
    const QDateTime standard = instant.addSecs(zone.standardTimeOffset(instant));
    const bool summer = zone.offsetFromUtc(instant) != zone.standardTimeOffset(instant);
    return {summer ? TBirthClock::TKind::Summer : TBirthClock::TKind::Standard, standard.date(),
            standard.time()};
}

#include "ChinaClock.h"

#include "ChinaSummerTimes.h"

#include <algorithm>
#include <chrono>

namespace orvanel {
namespace {

using namespace std::chrono;

using TMinute = sys_time<minutes>;

constexpr TMinute MinuteOf(const TGregorianDate& date, int hour, int minute) {
    return sys_days{ChronoDate(date)} + hours{hour} + minutes{minute};
}

constexpr TMinute MinuteOf(const TStandardMinute& m) {
    return MinuteOf({m.year, m.month, m.day}, m.hour, m.minute);
}

constexpr bool IsMinute(const TStandardMinute& m) {
    return ChronoDate({m.year, m.month, m.day}).ok() &&
           m.hour >= 0 && m.hour <= 23 && m.minute >= 0 && m.minute <= 59;
}

// Each summer is a real span, and after the one before it with standard time
// between, so that a clock reading has at most two meanings.
constexpr bool SummersInOrder() {
    TMinute previousEnd = TMinute::min();
    for (const TSummerTime& summer : kChinaSummerTimes) {
        if (!IsMinute(summer.begins) || !IsMinute(summer.ends) || MinuteOf(summer.begins) <= previousEnd ||
            MinuteOf(summer.ends) <= MinuteOf(summer.begins) + hours{1}) {
            return false;
        }
        previousEnd = MinuteOf(summer.ends) + hours{1};
    }
    return true;
}
static_assert(SummersInOrder());

bool InSummer(TMinute standard) {
    return std::any_of(kChinaSummerTimes.begin(), kChinaSummerTimes.end(), [&](const TSummerTime& summer) {
        return standard >= MinuteOf(summer.begins) && standard < MinuteOf(summer.ends);
    });
}

TClockReading StandardReading(TClockKind kind, TMinute standard) {
    const sys_days day = floor<days>(standard);
    const hh_mm_ss clock{standard - day};
    return {kind, GregorianDate(year_month_day{day}),
            {static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count())}};
}

}  // namespace

TClockReading ReadChinaClock(const TGregorianDate& date, TClockTime time) noexcept {
    // The clock meant standard time outside summer time, or an hour earlier
    // in it; a reading that fits neither was skipped, one that fits both
    // shown twice.
    const TMinute reading = MinuteOf(date, time.hour, time.minute);
    const bool asStandard = !InSummer(reading);
    const bool asSummer = InSummer(reading - hours{1});
    if (asStandard == asSummer) {
        return {asStandard ? TClockKind::Twice : TClockKind::Skipped, {}, {}};
    }
    return asStandard ? StandardReading(TClockKind::Standard, reading)
                      : StandardReading(TClockKind::Summer, reading - hours{1});
}

}  // namespace orvanel

#include "BirthClock.h"

#include "PlaceClocks.h"

#include <algorithm>
#include <chrono>
#include <span>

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
           m.hour <= 23 && m.minute <= 59;
}

constexpr std::size_t ZoneIndex(TClockZone zone) {
    return static_cast<std::size_t>(zone);
}

// Each place's spans are real, at least three hours long and in order, and
// do not overlap, so that a clock reading has at most two meanings; one
// place's rows follow another's in the order of the places. Each place has
// its one row of mean time, in order, its mean time ending before its
// standard time begins, more than a day before its first span.
constexpr bool SpansInOrder() {
    for (std::size_t i = 0; i < kClockSpans.size(); ++i) {
        const TClockSpan& span = kClockSpans[i];
        if (!IsMinute(span.begins) || !IsMinute(span.ends) || MinuteOf(span.ends) < MinuteOf(span.begins) + hours{3} ||
            (span.ahead != 30 && span.ahead != 60 && span.ahead != 120)) {
            return false;
        }
        if (i > 0) {
            const TClockSpan& before = kClockSpans[i - 1];
            if (before.zone > span.zone ||
                (before.zone == span.zone && MinuteOf(span.begins) < MinuteOf(before.ends))) {
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < kMeanTimeEnds.size(); ++i) {
        const TMeanTimeEnd& end = kMeanTimeEnds[i];
        if (ZoneIndex(end.zone) != i || !IsMinute(end.clockUntil) || !IsMinute(end.standardFrom) ||
            MinuteOf(end.standardFrom) < MinuteOf(end.clockUntil) - hours{1}) {
            return false;
        }
        for (const TClockSpan& span : kClockSpans) {
            if (span.zone == end.zone && MinuteOf(span.begins) < MinuteOf(end.standardFrom) + days{1}) {
                return false;
            }
        }
    }
    return kMeanTimeEnds.size() == ZoneIndex(TClockZone::Taiwan) + 1;
}
static_assert(SpansInOrder());

std::span<const TClockSpan> SpansOf(TClockZone zone) {
    const auto first = std::find_if(kClockSpans.begin(), kClockSpans.end(),
                                    [&](const TClockSpan& span) { return span.zone == zone; });
    const auto last = std::find_if(first, kClockSpans.end(), [&](const TClockSpan& span) { return span.zone != zone; });
    return {first, last};
}

}  // namespace

TClockReading TurnedBack(const TGregorianDate& date, TClockTime time, int ahead, TClockShift shift) noexcept {
    const TMinute standard = MinuteOf(date, time.hour, time.minute) - minutes{ahead};
    const sys_days day = floor<days>(standard);
    const hh_mm_ss clock{standard - day};
    return {TClockKind::Ahead, GregorianDate(year_month_day{day}),
            {static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count())}, ahead, shift};
}

TClockReading ReadClock(TClockZone zone, const TGregorianDate& date, TClockTime time) noexcept {
    // The clock meant its own mean time before the place kept a standard;
    // standard time where no span runs; or standard time earlier by a span's
    // minutes inside it. A reading that fits none was skipped, one that fits
    // two shown twice.
    const TMinute reading = MinuteOf(date, time.hour, time.minute);
    const TMeanTimeEnd& mean = kMeanTimeEnds[ZoneIndex(zone)];
    const std::span<const TClockSpan> spans = SpansOf(zone);
    const auto within = [](const TClockSpan& span, TMinute standard) {
        return standard >= MinuteOf(span.begins) && standard < MinuteOf(span.ends);
    };
    // A row whose two minutes are one is a place on standard time from the
    // first minute the program reads.
    const bool keptMeanTime = MinuteOf(mean.clockUntil) != MinuteOf(mean.standardFrom);
    int meanings = 0;
    TClockReading found;
    if (keptMeanTime && reading < MinuteOf(mean.clockUntil)) {
        ++meanings;
        found = {TClockKind::MeanTime, date, time};
    }
    const TMinute standardFrom = keptMeanTime ? MinuteOf(mean.standardFrom) : TMinute::min();
    if (reading >= standardFrom &&
        std::none_of(spans.begin(), spans.end(), [&](const TClockSpan& span) { return within(span, reading); })) {
        ++meanings;
        found = {TClockKind::Standard, date, time};
    }
    const TClockSpan* furthest = nullptr;
    for (const TClockSpan& span : spans) {
        const TMinute standard = reading - minutes{span.ahead};
        if (within(span, standard) && standard >= standardFrom) {
            ++meanings;
            found = TurnedBack(date, time, span.ahead, span.shift);
            if (furthest == nullptr || span.ahead > furthest->ahead) {
                furthest = &span;
            }
        }
    }
    if (meanings == 1) {
        return found;
    }
    if (meanings > 1) {
        // The clocks went back at the end of the span that ran furthest ahead.
        const bool summerEnds = furthest != nullptr && furthest->shift == TClockShift::Summer;
        return {TClockKind::Twice, {}, {}, 0, summerEnds ? TClockShift::Summer : TClockShift::War};
    }
    // Skipped: the clocks jumped over it as a span began.
    const bool summerBegins = std::any_of(spans.begin(), spans.end(), [&](const TClockSpan& span) {
        return span.shift == TClockShift::Summer && MinuteOf(span.begins) <= reading &&
               MinuteOf(span.begins) > reading - minutes{span.ahead};
    });
    return {TClockKind::Skipped, {}, {}, 0, summerBegins ? TClockShift::Summer : TClockShift::War};
}

}  // namespace orvanel

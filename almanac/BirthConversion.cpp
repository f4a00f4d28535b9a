#include "BirthConversion.h"

#include "Reader.h"
#include "SpringYear.h"
#include "Words.h"
#include "YearCycle.h"

#include <iterator>

namespace orvanel {

// The four places with a clock table are the clock zones, in their order,
// and each place has its name.
static_assert(static_cast<int>(TClockZone::Mainland) == static_cast<int>(TBirthPlace::Mainland) &&
              static_cast<int>(TClockZone::HongKong) == static_cast<int>(TBirthPlace::HongKong) &&
              static_cast<int>(TClockZone::Macau) == static_cast<int>(TBirthPlace::Macau) &&
              static_cast<int>(TClockZone::Taiwan) == static_cast<int>(TBirthPlace::Taiwan));
static_assert(std::size(words::kPlaceNames) == kBirthPlaces);

TBirthConversion ConvertBirth(std::string_view dateText, std::string_view timeText,
                              TBirthChoices choices) noexcept {
    TBirthConversion answer;
    answer.choices = choices;
    answer.date = ReadTypedDate(dateText);
    answer.time = ReadTypedTime(timeText);
    const auto refuse = [&](TBirthRefusal refusal) {
        answer.refusal = refusal;
        return answer;
    };
    if (!answer.date.date) {
        return refuse(TBirthRefusal::Date);
    }
    if (!answer.time.time) {
        return refuse(TBirthRefusal::Time);
    }

    TGregorianDate date = *answer.date.date;
    TClockTime time = *answer.time.time;
    if (choices.place == TBirthPlace::Elsewhere) {
        // No table knows every place's clocks: its summer time is the box's.
        if (choices.localSummer) {
            const TClockReading earlier = TurnedBack(date, time, kLocalSummerMinutes, TClockShift::Summer);
            date = earlier.date;
            time = earlier.time;
            answer.summerTime = true;
        }
    } else {
        const TClockReading clock = ReadClock(static_cast<TClockZone>(choices.place), date, time);
        answer.clock = clock;
        if (!choices.standardTime) {
            switch (clock.kind) {
                case TClockKind::Skipped:
                    return refuse(TBirthRefusal::SkippedClock);
                case TClockKind::Twice:
                    return refuse(TBirthRefusal::DoubledClock);
                case TClockKind::Ahead:
                    date = clock.date;
                    time = clock.time;
                    answer.summerTime = true;
                    break;
                case TClockKind::MeanTime:
                    answer.meanTime = true;
                    break;
                case TClockKind::Standard:
                    break;
            }
        }
    }

    if (time.hour == 23) {
        answer.lateNight = choices.nextDay ? TLateNight::NextDay : TLateNight::SameDay;
    }
    const std::optional<TLunarDate> lunar =
        ToLunar(answer.lateNight == TLateNight::NextDay ? NextDay(date) : date);
    if (!lunar) {
        return refuse(TBirthRefusal::OutsideCalendar);
    }
    // The date the lists count: the lunar one, but for the two schools.
    TLunarDate counted = *lunar;
    counted.leap = false;
    if (lunar->leap && choices.leap == TLeapRule::SplitAtFifteenth && lunar->day > 15) {
        // No leap month of the calendar repeats the twelfth (Almanac.cpp), so
        // the month after is in the same year.
        counted.month += 1;
        answer.leapToNext = true;
    }
    if (choices.year == TYearRule::SpringBegins) {
        // The moment of birth, not the day 子初换日 may move it to.
        const std::optional<TSpringYear> spring = YearBySpring(date, time);
        if (!spring) {
            return refuse(TBirthRefusal::OutsideCalendar);
        }
        answer.nearSpring = spring->near;
        if (spring->year != lunar->year) {
            answer.springMove = spring->year < lunar->year ? TSpringMove::YearBefore : TSpringMove::YearAfter;
            counted.year = spring->year;
        }
        if (spring->year < kTypedYears.first) {
            answer.springYear = spring->year;
            return refuse(TBirthRefusal::SpringBeforeCalendar);
        }
    }
    // Every lunar year of the calendar has its row (Almanac.cpp).
    answer.rows = BirthRows(counted, PeriodOfClock(time.hour));
    if (!answer.rows) {
        return refuse(TBirthRefusal::OutsideCalendar);
    }
    answer.lunar = *lunar;
    return answer;
}

TBirthPlace PlaceOfLanguage(std::string_view tag) {
    const TLanguageTag read = ReadLanguageTag(tag);
    if (!read.chinese) {
        return TBirthPlace::Mainland;
    }
    if (read.region == "TW") {
        return TBirthPlace::Taiwan;
    }
    if (read.region == "HK") {
        return TBirthPlace::HongKong;
    }
    return read.region == "MO" ? TBirthPlace::Macau : TBirthPlace::Mainland;
}

}  // namespace orvanel

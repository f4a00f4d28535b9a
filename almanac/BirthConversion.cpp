/*
 * Runs the steps of a birth's conversion in a fixed order and stops at the first that fails. Both
 * texts are read before either is judged, so a refused answer still carries both readings.
 */
#include "BirthConversion.h"

namespace orvanel {

TBirthConversion ConvertBirth(std::string_view dateText, std::string_view timeText,
                              TBirthChoices choices) noexcept {
    TBirthConversion answer;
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

    const TClockReading clock = ReadChinaClock(*answer.date.date, *answer.time.time);
    answer.clock = clock;
    TGregorianDate date = clock.date;
    TClockTime time = clock.time;
    // Typed standard time is taken as it stands, even where the clock reading was skipped or shown
    // twice. Otherwise only Summer gets past these branches, keeping the shifted date and time.
    if (choices.standardTime || clock.kind == TClockKind::Standard) {
        date = *answer.date.date;
        time = *answer.time.time;
    } else if (clock.kind == TClockKind::Skipped) {
        return refuse(TBirthRefusal::SkippedClock);
    } else if (clock.kind == TClockKind::Twice) {
        return refuse(TBirthRefusal::DoubledClock);
    }
    answer.summerTime = !choices.standardTime && clock.kind == TClockKind::Summer;

    // The hour is tested after the shift: 00:30 on 1987-07-26 is 23:30 on the 25th, and NextDay
    // brings the lunar date back to the 26th.
    if (time.hour == 23) {
        answer.lateNight = choices.nextDay ? TLateNight::NextDay : TLateNight::SameDay;
    }
    const std::optional<TLunarDate> lunar =
        ToLunar(answer.lateNight == TLateNight::NextDay ? NextDay(date) : date);
    if (!lunar) {
        return refuse(TBirthRefusal::OutsideCalendar);
    }
    // Every lunar year of the calendar has its row (Almanac.cpp).
    answer.rows = BirthRows(*lunar, PeriodOfClock(time.hour));
    if (!answer.rows) {
        return refuse(TBirthRefusal::OutsideCalendar);
    }
    answer.lunar = *lunar;
    return answer;
}

}  // namespace orvanel

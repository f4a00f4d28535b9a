#include "BirthWording.h"

#include "ConstUnits.h"
#include "Reading.h"
#include "Reckoning.h"
#include "Words.h"
#include "WrittenText.h"

#include <string>

namespace orvanel {
namespace {

// Without printf: the web build's module then needs no system calls at all.
std::string Clock(TClockTime time) {
    return DecimalText(time.hour) + (time.minute < 10 ? ":0" : ":") + DecimalText(time.minute);
}

// The table's own first and last day, odd as they look: the lunar years it
// holds begin and end there.
std::string OutsideCalendarLine() {
    const TCalendarDays calendar = CalendarDays();
    return Say(words::kOutsideCalendar, {DateText(calendar.first), DateText(calendar.last),
                                         DecimalText(ToLunar(calendar.first)->year),
                                         DecimalText(ToLunar(calendar.last)->year)});
}

// The lines are short: a person reads them while typing.
std::string DateRefusal(const TDateReading& reading) {
    const TGregorianDate& typed = reading.typed;
    switch (reading.refusal) {
        case TTypedRefusal::Empty:
            return std::string(words::kDateEmpty);
        case TTypedRefusal::Unfinished:
            return std::string(words::kDateUnfinished);
        case TTypedRefusal::TwoDigitYear:
            return std::string(words::kDateTwoDigitYear);
        case TTypedRefusal::NoSuchMonth:
            return Say(words::kNoSuchMonth, {DecimalText(typed.month)});
        case TTypedRefusal::NoSuchDay:
            return Say(words::kNoSuchDay, {DecimalText(typed.year), DecimalText(typed.month), DecimalText(typed.day)});
        case TTypedRefusal::YearLast:
            return std::string(words::kYearLast);
        case TTypedRefusal::BeyondCalendar:
            return OutsideCalendarLine();
        case TTypedRefusal::None:
        case TTypedRefusal::NoSuchHour:
        case TTypedRefusal::NoSuchMinute:
        case TTypedRefusal::NotInDayPart:
        case TTypedRefusal::UnclearTwelve:
        case TTypedRefusal::Malformed:
            break;
    }
    return std::string(words::kDateUnreadable);
}

std::string_view DayPartWord(TDayPart part) {
    switch (part) {
        case TDayPart::Dawn:
            return words::kDawn;
        case TDayPart::Morning:
            return words::kMorning;
        case TDayPart::Noon:
            return words::kNoon;
        case TDayPart::Afternoon:
            return words::kAfternoon;
        case TDayPart::Evening:
            return words::kEvening;
        case TDayPart::None:
            break;
    }
    return {};
}

std::string TimeRefusal(const TTimeReading& reading) {
    const std::string word(DayPartWord(reading.part));
    const std::string hour = DecimalText(reading.typed.hour);
    switch (reading.refusal) {
        case TTypedRefusal::Empty:
            return std::string(words::kTimeEmpty);
        case TTypedRefusal::Unfinished:
            return std::string(words::kTimeUnfinished);
        case TTypedRefusal::NoSuchHour:
            return Say(words::kNoSuchHour, {hour});
        case TTypedRefusal::NoSuchMinute:
            return Say(words::kNoSuchMinute, {DecimalText(reading.typed.minute)});
        case TTypedRefusal::NotInDayPart:
            return reading.part == TDayPart::Evening && reading.typed.hour < 6
                       ? Say(words::kEveningSmallHour, {hour, hour})
                       : Say(words::kNotInDayPart, {word, hour});
        case TTypedRefusal::UnclearTwelve:
            return reading.part == TDayPart::Morning
                       ? std::string(words::kMorningTwelve)
                       : Say(words::kNightTwelve, {word});
        case TTypedRefusal::None:
        case TTypedRefusal::TwoDigitYear:
        case TTypedRefusal::NoSuchMonth:
        case TTypedRefusal::NoSuchDay:
        case TTypedRefusal::YearLast:
        case TTypedRefusal::BeyondCalendar:
        case TTypedRefusal::Malformed:
            break;
    }
    return std::string(words::kTimeUnreadable);
}

// Unfinished and empty entries are still being typed; the rest is an answer.
bool Settled(const TBirthConversion& answer) {
    const auto typing = [](TTypedRefusal refusal) {
        return refusal == TTypedRefusal::Empty || refusal == TTypedRefusal::Unfinished;
    };
    switch (answer.refusal) {
        case TBirthRefusal::Date:
            return !typing(answer.date.refusal);
        case TBirthRefusal::Time:
            return !typing(answer.time.refusal);
        default:
            return true;
    }
}

// Why there are no entries; nothing for an answer that has them.
std::string RefusalLine(const TBirthConversion& answer) {
    const TClockTime typedTime = answer.time.time.value_or(TClockTime{});
    switch (answer.refusal) {
        case TBirthRefusal::Date:
            return DateRefusal(answer.date);
        case TBirthRefusal::Time:
            return TimeRefusal(answer.time);
        case TBirthRefusal::SkippedClock:
            return Say(words::kSkippedClock, {Clock(typedTime)});
        case TBirthRefusal::DoubledClock:
            return Say(words::kDoubledClock, {Clock(typedTime)});
        case TBirthRefusal::OutsideCalendar:
            return OutsideCalendarLine();
        case TBirthRefusal::None:
            break;
    }
    return {};
}

}  // namespace

TBirthWording WordBirth(const TBirthConversion& answer, std::string_view timeText) {
    TBirthWording wording;
    wording.settled = Settled(answer);
    if (answer.refusal != TBirthRefusal::None || !answer.rows) {
        wording.line = RefusalLine(answer);
        return wording;
    }
    const TClockTime typedTime = answer.time.time.value_or(TClockTime{});
    const TBirthRows& rows = *answer.rows;
    const std::string month(RowName(wkMonth, rows.month));
    wording.entries = {DecimalText(rows.lunarYear), month, std::string(RowName(wkDay, rows.day)),
                       std::string(RowName(wkHour, rows.hour))};
    wording.gregorian = DateText(*answer.date.date) + ' ' + TimeText(*answer.time.time);
    wording.filled = Say(words::kFilled, {(*wording.entries)[0], (*wording.entries)[1], (*wording.entries)[2],
                                          (*wording.entries)[3], HourHint(rows.hour)});
    wording.line = Say(words::kLunarLine, {DecimalText(rows.lunarYear), answer.lunar.leap ? words::kLeap : "", month,
                                           RowName(wkDay, rows.day), RowName(wkHour, rows.hour)});
    if (answer.lunar.leap) {
        wording.notes.push_back(Say(words::kLeapNote, {month, month}));
    }
    if (answer.time.part != TDayPart::None) {
        wording.notes.push_back(Say(words::kTwelveHourNote, {TrimWhiteSpace(timeText), Clock(typedTime)}));
    }
    if (answer.summerTime) {
        const bool dayBefore = answer.clock->date != *answer.date.date;
        wording.notes.push_back(Say(words::kSummerNote, {Clock(typedTime), dayBefore ? words::kDayBefore : "",
                                                         Clock(answer.clock->time)}));
    }
    if (answer.lateNight != TLateNight::No) {
        wording.notes.push_back(
            std::string(answer.lateNight == TLateNight::NextDay ? words::kLateNextDay : words::kLateSameDay));
    }
    return wording;
}

std::string DialogText(const TBirthWording& wording) {
    std::string text = wording.line;
    for (std::size_t i = 0; i < wording.notes.size(); ++i) {
        text += i == 0 ? words::kNotesStart : words::kNotesBetween;
        text += wording.notes[i];
    }
    return text;
}

}  // namespace orvanel

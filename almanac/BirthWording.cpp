/*
 * Turns the outcome of a birth conversion into the sentences a person reads. WordBirth takes a
 * TBirthConversion and either words the one refusal and stops, or builds the four list entries, a
 * line with the lunar date, and the notes that apply; DialogText then joins line and notes into
 * one text. The remaining public functions word the rules in force and the hints for the lists,
 * and need no conversion. Patterns come from the words namespace and are filled by Say. The code
 * relies on the promises of ConvertBirth: a refusal or flag tells which optional fields are set,
 * and they are dereferenced on that ground.
 */
#include "BirthWording.h"

#include "ConstUnits.h"
#include "Reading.h"
#include "Reckoning.h"
#include "Words.h"
#include "WrittenText.h"
#include "YearCycle.h"

#include <string>

namespace orvanel {
namespace {

// A clock time in a sentence: "9:05".
std::string Clock(TClockTime time) {
    return TimeText(time, 1);
}

// The table's own first and last day, odd as they look: the lunar years it
// holds begin and end there.
std::string OutsideCalendarLine() {
    const TCalendarDays calendar = CalendarDays();
    // Both calls of ToLunar give a date: the first day is the table's own start and the last is
    // one day before its exclusive end, so neither needs a check.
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
        // These reasons have no line of their own for a date and share the general one below. They
        // are listed rather than left to a default, so that a compiler can warn when a new reason
        // is added and not handled.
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

// Gives an empty view when no part of the day was typed, so TimeRefusal can ask for the word
// before it knows whether the refusal needs one.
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
        // An evening hour below 6 has its own pattern, which takes the hour twice and no day-part
        // word: evening with 3 passes "3" and "3". Other mismatches, such as evening with 7 if
        // refused, pass the word and the hour.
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
    // ConvertBirth refuses the date before it looks at the time's refusal, so a malformed date is
    // settled even while the time is still empty. A good date with an unfinished time is not. The
    // clock and calendar refusals, and success, reach the default, as both texts have been read by
    // then.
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
    // A refused date or time may leave no time to read. The fallback of 0:00 only keeps this line
    // valid: the two clock refusals alone use the value, and they come after both texts were read.
    const TClockTime typedTime = answer.time.time.value_or(TClockTime{});
    switch (answer.refusal) {
        case TBirthRefusal::Date:
            return DateRefusal(answer.date);
        case TBirthRefusal::Time:
            return TimeRefusal(answer.time);
        case TBirthRefusal::SkippedClock:
            // ConvertBirth stores the clock reading before it refuses for a skipped or doubled
            // time, so `clock` is set in both cases.
            return Say(answer.clock->shift == TClockShift::Summer ? words::kSkippedClock : words::kSkippedShift,
                       {Clock(typedTime)});
        case TBirthRefusal::DoubledClock:
            return Say(answer.clock->shift == TClockShift::Summer ? words::kDoubledClock : words::kDoubledShift,
                       {Clock(typedTime)});
        case TBirthRefusal::SpringBeforeCalendar:
            return Say(words::kSpringBeforeCalendar, {DecimalText(answer.springYear), DecimalText(kTypedYears.first),
                                                      DecimalText(kTypedYears.last)});
        case TBirthRefusal::OutsideCalendar:
            return OutsideCalendarLine();
        case TBirthRefusal::None:
            break;
    }
    return {};
}

// The place as the notes name it: the mainland's notes name none, as they
// always have.
std::string_view PlaceName(TBirthPlace place) {
    // The enumerator is the index, so the names must stand in the order of TBirthPlace.
    // BirthConversion.cpp asserts that there are as many names as places.
    return place == TBirthPlace::Mainland ? std::string_view{} : words::kPlaceNames[static_cast<int>(place)];
}

// How the clock time became standard time: by the place's table, or
// elsewhere by the box for its summer time.
std::string ClockNote(const TBirthConversion& answer) {
    // Call this only when `summerTime` is set: both texts were then read, and at the four places
    // `clock` holds an Ahead reading.
    const TClockTime typedTime = *answer.time.time;
    const TGregorianDate& typedDate = *answer.date.date;
    const TBirthPlace place = answer.choices.place;
    const bool elsewhere = place == TBirthPlace::Elsewhere;
    // ConvertBirth leaves `clock` empty for a birth elsewhere, so the turning back is done again
    // here with the same arguments. If the two calls came to differ, the note would contradict the
    // entries.
    const TClockReading clock =
        elsewhere ? TurnedBack(typedDate, typedTime, kLocalSummerMinutes, TClockShift::Summer) : *answer.clock;
    const std::string_view pattern = clock.shift == TClockShift::Summer   ? words::kSummerNote
                                     : clock.shift == TClockShift::Winter ? words::kWinterNote
                                                                          : words::kWarClockNote;
    // Turning back only subtracts minutes, so a different date can only be the day before: 0:30 on
    // 1 July with the clock 60 minutes ahead becomes 23:30 on 30 June.
    const bool dayBefore = clock.date != typedDate;
    return Say(pattern, {elsewhere ? words::kLocalSummerPlace : PlaceName(place), Clock(typedTime),
                         dayBefore ? words::kDayBefore : "", Clock(clock.time)});
}

}  // namespace

// The mainland and elsewhere have date wording of their own; the other three places share one
// pattern filled with their name. With `typed` false the range of the year list is left out.
std::string BirthRules(const TBirthChoices& choices, bool typed) {
    const TBirthPlace place = choices.place;
    const std::string date = place == TBirthPlace::Mainland    ? std::string(words::kBeijingDate)
                             : place == TBirthPlace::Elsewhere ? std::string(words::kElsewhereDate)
                                                               : Say(words::kPlaceDate, {PlaceName(place)});
    const std::string_view leap =
        choices.leap == TLeapRule::SplitAtFifteenth ? words::kLeapSplit : words::kLeapRepeated;
    const std::string_view year = choices.year == TYearRule::SpringBegins ? words::kSpringYearRule : "";
    if (!typed) {
        return Say(words::kPickedRules, {date, leap, year});
    }
    return Say(words::kTypedRules, {date, leap, year, kFirstListYear, kLastListYear});
}

// The range named here is the lunar table's own, since Almanac.cpp asserts that kTypedYears
// matches its first and last year.
std::string YearListHint() {
    return Say(words::kYearListHint,
               {DecimalText(kTypedYears.first), DecimalText(kTypedYears.last), words::kGregorianWay});
}

std::string DayListHint() {
    return Say(words::kDayListHint, {words::kGregorianWay});
}

// The hint follows the leap rule because under the split rule days 16 and later of a leap month
// belong to the next month's entry.
std::string MonthListHint(TLeapRule rule) {
    return Say(rule == TLeapRule::SplitAtFifteenth ? words::kMonthListHintSplit : words::kMonthListHint,
               {words::kGregorianWay});
}

// `timeText` must be the text the answer was converted from, as a note quotes it beside the time
// it was read as.
TBirthWording WordBirth(const TBirthConversion& answer, std::string_view timeText) {
    TBirthWording wording;
    wording.settled = Settled(answer);
    // An answer that is neither refused nor filled, such as a default-made one, also ends here,
    // with an empty line.
    if (answer.refusal != TBirthRefusal::None || !answer.rows) {
        wording.line = RefusalLine(answer);
        return wording;
    }
    const TClockTime typedTime = answer.time.time.value_or(TClockTime{});
    const TBirthRows& rows = *answer.rows;
    const std::string month(RowName(wkMonth, rows.month));
    wording.entries = {DecimalText(rows.lunarYear), month, std::string(RowName(wkDay, rows.day)),
                       std::string(RowName(wkHour, rows.hour))};
    // The date and time as typed, not turned back to standard time or moved to the next day. Rows
    // exist only after both texts were read, so both values are set.
    wording.gregorian = DateText(*answer.date.date) + ' ' + TimeText(*answer.time.time);
    wording.filled = Say(words::kFilled, {(*wording.entries)[0], (*wording.entries)[1], (*wording.entries)[2],
                                          (*wording.entries)[3], HourHint(rows.hour)});
    const TLunarDate& lunar = answer.lunar;
    // The line names the lunar date itself, while the entries name the month it counts as. Day 16
    // of a leap fourth month under the split rule reads as the leap fourth month here and as the
    // fifth in the entries. Months and days count from 1 and rows from 0, hence the subtraction.
    const std::string lunarMonth(RowName(wkMonth, static_cast<std::size_t>(lunar.month - 1)));
    const std::string_view lunarDay = RowName(wkDay, static_cast<std::size_t>(lunar.day - 1));
    const TBirthPlace place = answer.choices.place;
    wording.place = std::string(PlaceName(place));
    const std::string lunarYear = DecimalText(lunar.year);
    const std::string_view leap = lunar.leap ? words::kLeap : "";
    const std::string_view hour = RowName(wkHour, rows.hour);
    wording.line = wording.place.empty()
                       ? Say(words::kLunarLine, {lunarYear, leap, lunarMonth, lunarDay, hour})
                       : Say(words::kPlacedLunarLine, {wording.place, lunarYear, leap, lunarMonth, lunarDay, hour});
    if (place == TBirthPlace::Elsewhere) {
        wording.notes.push_back(std::string(words::kElsewhereNote));
    }
    if (lunar.leap) {
        // Under the split rule the note also names the day, since the day decides: day 15 still
        // counts as the repeated month, day 16 as the one after.
        wording.notes.push_back(answer.choices.leap == TLeapRule::SplitAtFifteenth
                                    ? Say(words::kLeapDayNote, {lunarMonth, lunarDay, month})
                                    : Say(words::kLeapNote, {lunarMonth, month}));
    }
    if (answer.time.part != TDayPart::None) {
        wording.notes.push_back(Say(words::kTwelveHourNote, {TrimWhiteSpace(timeText), Clock(typedTime)}));
    }
    if (answer.meanTime) {
        wording.notes.push_back(Say(words::kMeanTimeNote, {wording.place}));
    }
    if (answer.summerTime) {
        wording.notes.push_back(ClockNote(answer));
    }
    // The late hour is judged after the clock was turned back. With a clock 60 minutes ahead, a
    // typed 0:30 becomes 23:30 and gets this note, while a typed 23:30 becomes 22:30 and gets
    // none.
    if (answer.lateNight != TLateNight::No) {
        wording.notes.push_back(
            std::string(answer.lateNight == TLateNight::NextDay ? words::kLateNextDay : words::kLateSameDay));
    }
    if (answer.springMove != TSpringMove::No) {
        wording.notes.push_back(Say(answer.springMove == TSpringMove::YearBefore ? words::kSpringBeforeNote
                                                                                 : words::kSpringAfterNote,
                                    {StemBranchOf(rows.lunarYear)}));
    }
    // Independent of the note before it: a birth close to the moment can keep its lunar year and
    // still be told how near it was.
    if (answer.nearSpring) {
        wording.notes.push_back(std::string(words::kNearSpringNote));
    }
    return wording;
}

// A wording without notes, as each refusal is, gives its line alone; otherwise one separator opens
// the notes and another stands between them.
std::string DialogText(const TBirthWording& wording) {
    std::string text = wording.line;
    for (std::size_t i = 0; i < wording.notes.size(); ++i) {
        text += i == 0 ? words::kNotesStart : words::kNotesBetween;
        text += wording.notes[i];
    }
    return text;
}

}  // namespace orvanel

/*
 * Runs a typed date, a typed time and a set of choices through ConvertBirth, and checks either the
 * entries it gives or the one reason it refuses. The expected values follow a birth from its text
 * to standard time by the birthplace's clock, then to a lunar date, and last to row numbers in the
 * lists. The leap-month and year rules change the rows but leave the lunar date as it is. Two
 * plain tests look at the partial results an answer keeps, and a last table maps language tags to
 * birthplaces.
 */
#include "BirthConversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace orvanel {
namespace {

constexpr auto kNone = TTypedRefusal::None;

// A row is either accepted, with refusal None and rows filled in, or refused, with rows empty and
// the remaining fields left at neutral values that the test does not compare.
struct TBirthCase {
    const char* label;
    const char* date;
    const char* time;
    // Choices are part of the case because the same text can have several answers: 1988-04-17 at
    // 2:30 is refused as a clock time but accepted as standard time.
    TBirthChoices choices;
    TBirthRefusal refusal;
    TTypedRefusal typedRefusal;  // the reader's reason, for Date and Time
    // Rows count from zero. The year row is the lunar year less 1941, modulo 60: 1987 gives 46,
    // 2001 gives 0, and 1900 gives -41 + 60 = 19. Month and day are one less than their lunar
    // numbers. The period is (hour + 1) / 2, modulo 12, by standard time: 10:30 gives 5, 11:30
    // gives 6 and 23:30 gives 0.
    std::optional<TBirthRows> rows;
    // Keeps the leap flag that the rows cannot carry: the first day of the leap sixth month of
    // 1987 is {1987, 6, true, 1} here, while its month row is 5, the same as for the ordinary
    // sixth month.
    TLunarDate lunar;  // with rows
    // True when the typed time was moved back for summer time, not merely when summer time was in
    // force: a July 1988 birth typed as standard time expects false.
    bool summerTime;
    // Judged on standard time, after the clock is corrected. 1988-07-01 at 0:30 becomes 23:30 the
    // evening before, so it counts as late at night although the typed hour does not look it.
    TLateNight lateNight;
};

void PrintTo(const TBirthCase& c, std::ostream* out) { *out << c.label; }

class ConvertBirthTest : public testing::TestWithParam<TBirthCase> {};

TEST_P(ConvertBirthTest, GivesTheEntriesOrOneReason) {
    const TBirthCase& c = GetParam();
    const TBirthConversion answer = ConvertBirth(c.date, c.time, c.choices);
    EXPECT_EQ(answer.refusal, c.refusal);
    // Only the reader named by the refusal is asked for its reason. For an accepted birth or a
    // refusal of another kind the row must say None, whatever the two readers hold.
    const TTypedRefusal typed = c.refusal == TBirthRefusal::Date   ? answer.date.refusal
                                : c.refusal == TBirthRefusal::Time ? answer.time.refusal
                                                                   : kNone;
    EXPECT_EQ(typed, c.typedRefusal);
    // ASSERT ends the test here on a mismatch; the checks below dereference both optionals, which
    // is undefined when one of them is empty.
    ASSERT_EQ(answer.rows.has_value(), c.rows.has_value());
    if (c.rows) {
        EXPECT_EQ(answer.rows->year, c.rows->year);
        EXPECT_EQ(answer.rows->month, c.rows->month);
        EXPECT_EQ(answer.rows->day, c.rows->day);
        EXPECT_EQ(answer.rows->hour, c.rows->hour);
        // The rows in this table list four values and leave the lunar year out, so it is checked
        // against the lunar date instead. That works because these cases keep the default year
        // rule, under which the two years agree.
        EXPECT_EQ(answer.rows->lunarYear, c.lunar.year);
        EXPECT_EQ(answer.lunar, c.lunar);
        EXPECT_EQ(answer.summerTime, c.summerTime);
        EXPECT_EQ(answer.lateNight, c.lateNight);
    }
}

using R = TBirthRefusal;
using T = TTypedRefusal;
using L = TLateNight;
// The defaults: the mainland's clock, a birth after 23:00 kept on its own day, a leap month
// counted as the month it repeats, and the year changing at lunar new year.
constexpr TBirthChoices kPlain{};
// The first flag counts a birth from 23:00 on as the next day. For 1954-02-02 at 23:30 that moves
// the answer over new year, from the 29th of the twelfth month of 1953 to the first day of 1954.
constexpr TBirthChoices kNextDay{true, false};
// The second flag says the typed time is standard time already, so no minutes are taken off: 11:30
// on 1988-07-15 stays in period 6, where the clock reading would give 10:30 and period 5.
constexpr TBirthChoices kStandardTime{false, true};

// When several things are wrong, the date's reason comes before the time's: with nothing typed at
// all, the answer is refused for the date. The calendar's edge rows matter for the next-day choice
// too, since 2100-12-31 at 23:30 is counted as a day in 2101 and must still convert.
INSTANTIATE_TEST_SUITE_P(
    Births, ConvertBirthTest,
    testing::Values(
        // Accepted: rows of year, month, day and period; the lunar date; notes.
        TBirthCase{"leap_sixth_1987_in_summer", "1987-07-26", "10:30", kPlain, R::None, kNone,
                   TBirthRows{46, 5, 0, 5}, {1987, 6, true, 1}, true, L::No},
        TBirthCase{"summer_1988_11_30_is_si", "1988-07-15", "11:30", kPlain, R::None, kNone,
                   TBirthRows{47, 5, 1, 5}, {1988, 6, false, 2}, true, L::No},
        TBirthCase{"typed_as_standard_11_30_is_wu", "1988年7月15日", "11点30分", kStandardTime, R::None, kNone,
                   TBirthRows{47, 5, 1, 6}, {1988, 6, false, 2}, false, L::No},
        TBirthCase{"winter_needs_no_summer_note", "1988-01-10", "11:30", kPlain, R::None, kNone,
                   TBirthRows{46, 10, 20, 6}, {1987, 11, false, 21}, false, L::No},
        // Months the calendar library dated a day away from the calendar as published.
        TBirthCase{"published_1933_leap_fifth_has_thirty_days", "1933-07-22", "12:00", kPlain, R::None, kNone,
                   TBirthRows{52, 4, 29, 6}, {1933, 5, true, 30}, false, L::No},
        TBirthCase{"published_1978_seventh_has_thirty_days", "1978-09-02", "12:00", kPlain, R::None, kNone,
                   TBirthRows{37, 6, 29, 6}, {1978, 7, false, 30}, false, L::No},
        TBirthCase{"published_1954_eleventh_begins_11_25", "1954-11-25", "12:00", kPlain, R::None, kNone,
                   TBirthRows{13, 10, 0, 6}, {1954, 11, false, 1}, false, L::No},
        TBirthCase{"eve_of_1954_late_same_date", "1954-02-02", "23:30", kPlain, R::None, kNone,
                   TBirthRows{12, 11, 28, 0}, {1953, 12, false, 29}, false, L::SameDay},
        TBirthCase{"eve_of_1954_late_next_day", "1954-02-02", "23:30", kNextDay, R::None, kNone,
                   TBirthRows{13, 0, 0, 0}, {1954, 1, false, 1}, false, L::NextDay},
        TBirthCase{"summer_moves_0_30_to_the_evening_before", "1988-07-01", "0:30", kPlain, R::None, kNone,
                   TBirthRows{47, 4, 16, 0}, {1988, 5, false, 17}, true, L::SameDay},
        TBirthCase{"evening_before_with_next_day_is_the_date_typed", "1988-07-01", "0:30", kNextDay, R::None,
                   kNone, TBirthRows{47, 4, 17, 0}, {1988, 5, false, 18}, true, L::NextDay},
        TBirthCase{"skipped_hour_typed_as_standard", "1988-04-17", "2:30", kStandardTime, R::None, kNone,
                   TBirthRows{47, 2, 1, 1}, {1988, 3, false, 2}, false, L::No},
        TBirthCase{"leap_eighth_1995_counts_as_the_eighth", "1995-09-25", "12:00", kPlain, R::None, kNone,
                   TBirthRows{54, 7, 0, 6}, {1995, 8, true, 1}, false, L::No},
        // Refused, each for its one reason.
        TBirthCase{"nothing_typed", "", "", kPlain, R::Date, T::Empty, std::nullopt, {}, false, L::No},
        TBirthCase{"no_february_30", "1987-02-30", "10:30", kPlain, R::Date, T::NoSuchDay, std::nullopt, {},
                   false, L::No},
        TBirthCase{"date_unfinished", "1987-07", "10:30", kPlain, R::Date, T::Unfinished, std::nullopt, {}, false,
                   L::No},
        TBirthCase{"time_unfinished", "1987-07-26", "10:3", kPlain, R::Time, T::Unfinished, std::nullopt, {},
                   false, L::No},
        TBirthCase{"hour_24", "1987-07-26", "24:10", kPlain, R::Time, T::NoSuchHour, std::nullopt, {}, false,
                   L::No},
        TBirthCase{"skipped_clock_time", "1988-04-17", "2:30", kPlain, R::SkippedClock, kNone, std::nullopt, {},
                   false, L::No},
        TBirthCase{"doubled_clock_time", "1988-09-11", "1:00", kNextDay, R::DoubledClock, kNone, std::nullopt, {},
                   false, L::No},
        TBirthCase{"before_the_calendar", "1850-05-05", "12:00", kPlain, R::OutsideCalendar, kNone, std::nullopt,
                   {}, false, L::No},
        TBirthCase{"after_the_calendar", "2101-06-01", "12:00", kStandardTime, R::OutsideCalendar, kNone,
                   std::nullopt, {}, false, L::No},
        // Beyond the list's years: the list's year at the same place in the cycle.
        TBirthCase{"eve_of_lunar_1941_as_2000", "1941-01-26", "12:00", kPlain, R::None, kNone,
                   TBirthRows{59, 11, 28, 6}, {1940, 12, false, 29}, false, L::No},
        TBirthCase{"new_year_2001_as_1941", "2001-01-24", "12:00", kPlain, R::None, kNone, TBirthRows{0, 0, 0, 6},
                   {2001, 1, false, 1}, false, L::No},
        TBirthCase{"january_2005_still_lunar_2004_as_1944", "2005-01-15", "09:00", kPlain, R::None, kNone,
                   TBirthRows{3, 11, 5, 5}, {2004, 12, false, 6}, false, L::No},
        TBirthCase{"first_lunar_year_of_the_calendar", "1900-05-05", "12:00", kPlain, R::None, kNone,
                   TBirthRows{19, 3, 6, 6}, {1900, 4, false, 7}, false, L::No},
        TBirthCase{"last_evening_of_the_calendar_next_day", "2100-12-31", "23:30", kNextDay, R::None, kNone,
                   TBirthRows{39, 11, 1, 0}, {2100, 12, false, 2}, false, L::NextDay}),
    [](const auto& info) { return std::string(info.param.label); });

// The birthplace's clocks and the two schools. The lunar dates are
// lunar-javascript's, the clocks Python's zoneinfo's, the years by 立春 the
// reference's too (getYearInGanZhiByLiChun).
struct TSchoolCase {
    const char* label;
    const char* date;
    const char* time;
    TBirthChoices choices;
    TBirthRefusal refusal;
    std::optional<TBirthRows> rows;  // with lunarYear, the year counted
    // The same under each rule: 1974-06-10 is day 20 of the leap fourth month whether its month
    // row is 3 or 4.
    TLunarDate lunar;                // with rows
    bool summerTime;
    // Set when the birthplace had not yet taken up standard time; the clock's own hour then
    // decides the period, so 12:00 in Hong Kong in 1903 gives period 6.
    bool meanTime;
    // Set when the split rule moved a leap-month birth on to the following month, so it stays
    // false for days 1 to 15 even with that rule chosen.
    bool leapToNext;
    // Says how the counted year differs from the lunar one. On 2023-01-25 the lunar year 2023 has
    // begun but spring has not, so 2022 is counted; on 2021-02-05 spring has begun but the lunar
    // year is still 2020, so 2021 is counted.
    TSpringMove springMove;
    // Independent of the move: 2023-02-04 at 10:41 expects both YearBefore and this flag, while
    // 15:00 on the same day expects neither.
    bool nearSpring;
};

void PrintTo(const TSchoolCase& c, std::ostream* out) { *out << c.label; }

class PlacesAndSchoolsTest : public testing::TestWithParam<TSchoolCase> {};

TEST_P(PlacesAndSchoolsTest, CountsTheBirthByThePlaceAndTheSchool) {
    const TSchoolCase& c = GetParam();
    const TBirthConversion answer = ConvertBirth(c.date, c.time, c.choices);
    EXPECT_EQ(answer.refusal, c.refusal);
    ASSERT_EQ(answer.rows.has_value(), c.rows.has_value());
    if (c.rows) {
        // Compares the whole struct, including the fifth value, the year counted. By the spring
        // rule it may differ from the year of the lunar date, so it cannot be taken from there as
        // in the test above.
        EXPECT_EQ(*answer.rows, *c.rows);
        EXPECT_EQ(answer.lunar, c.lunar);
        EXPECT_EQ(answer.summerTime, c.summerTime);
        EXPECT_EQ(answer.meanTime, c.meanTime);
        EXPECT_EQ(answer.leapToNext, c.leapToNext);
        EXPECT_EQ(answer.springMove, c.springMove);
        EXPECT_EQ(answer.nearSpring, c.nearSpring);
    }
}

using P = TBirthPlace;
using S = TSpringMove;
// Writes out all six choices in their order of declaration: next day, typed as standard, place,
// summer box, leap rule, year rule. A choice added in the middle would shift the values here and
// in the helpers below.
constexpr TBirthChoices In(P place) {
    return {false, false, place, false, TLeapRule::AsRepeated, TYearRule::LunarNewYear};
}
// Differs from In by the leap rule alone, so a changed answer for the same birth comes from that
// rule.
constexpr TBirthChoices Split(P place) {
    return {false, false, place, false, TLeapRule::SplitAtFifteenth, TYearRule::LunarNewYear};
}
// Differs from In by the year rule alone. Month and day rows still come from the lunar date; just
// the year row and the counted year can move.
constexpr TBirthChoices Spring(P place) {
    return {false, false, place, false, TLeapRule::AsRepeated, TYearRule::SpringBegins};
}
// Elsewhere has no clock table, so the fourth choice alone brings in summer time: 1988-07-15 at
// 11:30 is period 6 without it and period 5 with it, an hour being taken off.
constexpr TBirthChoices kElsewhereSummer{false, false, P::Elsewhere, true, TLeapRule::AsRepeated,
                                         TYearRule::LunarNewYear};

// The same typed birth is set against different clocks. 1970-07-15 at 11:30 is period 5 in Hong
// Kong, which had summer time, and period 6 on the mainland, which had none; in July 1988 it is
// the other way round. Macau's two hours turn 12:00 into 10:00, period 5.
INSTANTIATE_TEST_SUITE_P(
    Places, PlacesAndSchoolsTest,
    testing::Values(
        TSchoolCase{"hong_kong_summer_1970_is_si", "1970-07-15", "11:30", In(P::HongKong), R::None,
                    TBirthRows{29, 5, 12, 5, 1970}, {1970, 6, false, 13}, true, false, false, S::No, false},
        TSchoolCase{"mainland_1970_kept_no_summer_time", "1970-07-15", "11:30", In(P::Mainland), R::None,
                    TBirthRows{29, 5, 12, 6, 1970}, {1970, 6, false, 13}, false, false, false, S::No, false},
        TSchoolCase{"hong_kong_1988_kept_no_summer_time", "1988-07-15", "11:30", In(P::HongKong), R::None,
                    TBirthRows{47, 5, 1, 6, 1988}, {1988, 6, false, 2}, false, false, false, S::No, false},
        TSchoolCase{"taiwan_summer_1974_leap_fourth", "1974-06-10", "13:30", In(P::Taiwan), R::None,
                    TBirthRows{33, 3, 19, 6, 1974}, {1974, 4, true, 20}, true, false, false, S::No, false},
        TSchoolCase{"macau_1942_two_hours_ahead", "1942-07-01", "12:00", In(P::Macau), R::None,
                    TBirthRows{1, 4, 17, 5, 1942}, {1942, 5, false, 18}, true, false, false, S::No, false},
        TSchoolCase{"hong_kong_mean_time_read_as_it_is", "1903-05-05", "12:00", In(P::HongKong), R::None,
                    TBirthRows{22, 3, 8, 6, 1903}, {1903, 4, false, 9}, false, true, false, S::No, false},
        TSchoolCase{"hong_kong_winter_into_war_clock_skipped", "1941-12-25", "0:15", In(P::HongKong),
                    R::SkippedClock, std::nullopt, {}, false, false, false, S::No, false},
        TSchoolCase{"elsewhere_no_table", "1988-07-15", "11:30", In(P::Elsewhere), R::None,
                    TBirthRows{47, 5, 1, 6, 1988}, {1988, 6, false, 2}, false, false, false, S::No, false},
        TSchoolCase{"elsewhere_summer_box", "1988-07-15", "11:30", kElsewhereSummer, R::None,
                    TBirthRows{47, 5, 1, 5, 1988}, {1988, 6, false, 2}, true, false, false, S::No, false},
        TSchoolCase{"elsewhere_summer_box_to_the_day_before", "1988-07-16", "0:30", kElsewhereSummer, R::None,
                    TBirthRows{47, 5, 1, 0, 1988}, {1988, 6, false, 2}, true, false, false, S::No, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Days 15 and 16 of the leap fourth month of 1974 fix the split: month row 3 for the first, 4 for
// the second, with day rows 14 and 15 untouched. For the spring rule, 2022 gives year row 81 - 60
// = 21. The birth on 1900-02-01 lies inside the calendar, but by spring it belongs to 1899, so it
// has a refusal of its own.
INSTANTIATE_TEST_SUITE_P(
    Schools, PlacesAndSchoolsTest,
    testing::Values(
        TSchoolCase{"leap_day_20_split_counts_as_the_fifth", "1974-06-10", "13:30", Split(P::Taiwan), R::None,
                    TBirthRows{33, 4, 19, 6, 1974}, {1974, 4, true, 20}, true, false, true, S::No, false},
        TSchoolCase{"leap_day_15_split_stays_the_fourth", "1974-06-05", "12:00", Split(P::Mainland), R::None,
                    TBirthRows{33, 3, 14, 6, 1974}, {1974, 4, true, 15}, false, false, false, S::No, false},
        TSchoolCase{"leap_day_16_split_counts_as_the_fifth", "1974-06-06", "12:00", Split(P::Mainland), R::None,
                    TBirthRows{33, 4, 15, 6, 1974}, {1974, 4, true, 16}, false, false, true, S::No, false},
        TSchoolCase{"leap_2020_day_17_split", "2020-06-08", "12:00", Split(P::Mainland), R::None,
                    TBirthRows{19, 4, 16, 6, 2020}, {2020, 4, true, 17}, false, false, true, S::No, false},
        TSchoolCase{"before_spring_2023_is_renyin", "2023-01-25", "12:00", Spring(P::Mainland), R::None,
                    TBirthRows{21, 0, 3, 6, 2022}, {2023, 1, false, 4}, false, false, false, S::YearBefore, false},
        TSchoolCase{"new_year_2023_by_the_lunar_year", "2023-01-25", "12:00", In(P::Mainland), R::None,
                    TBirthRows{22, 0, 3, 6, 2023}, {2023, 1, false, 4}, false, false, false, S::No, false},
        TSchoolCase{"after_spring_2021_is_xinchou", "2021-02-05", "12:00", Spring(P::Mainland), R::None,
                    TBirthRows{20, 11, 23, 6, 2021}, {2020, 12, false, 24}, false, false, false, S::YearAfter, false},
        TSchoolCase{"a_minute_before_spring_2023_is_near", "2023-02-04", "10:41", Spring(P::Mainland), R::None,
                    TBirthRows{21, 0, 13, 5, 2022}, {2023, 1, false, 14}, false, false, false, S::YearBefore, true},
        TSchoolCase{"spring_2023_hours_after", "2023-02-04", "15:00", Spring(P::Mainland), R::None,
                    TBirthRows{22, 0, 13, 8, 2023}, {2023, 1, false, 14}, false, false, false, S::No, false},
        TSchoolCase{"spring_rule_before_the_calendar", "1900-02-01", "12:00", Spring(P::Mainland),
                    R::SpringBeforeCalendar, std::nullopt, {}, false, false, false, S::No, false}),
    [](const auto& info) { return std::string(info.param.label); });

// A refused date does not stop the time from being read, and what was read stays in the answer for
// the wording to quote.
TEST(ConvertBirthTest, KeepsTheReadingsForTheRefusalLine) {
    const TBirthConversion answer = ConvertBirth("1987-02-30", "", {});
    // The numbers are kept although there is no such day, because the refusal line names the month
    // and the day that do not fit together.
    EXPECT_EQ(answer.date.typed, (TGregorianDate{1987, 2, 30}));
    EXPECT_EQ(answer.time.refusal, TTypedRefusal::Empty);
    // The clock needs a valid date and a valid time, so it stays empty here.
    EXPECT_FALSE(answer.clock);
}

TEST(ConvertBirthTest, NamesTheClockOnceBothAreRead) {
    // A skipped or doubled time is refused, yet its clock reading is still there to tell the
    // wording which change caused it.
    EXPECT_EQ(ConvertBirth("1988-04-17", "2:30", {}).clock->kind, TClockKind::Skipped);
    // The clock is looked up even when the time was typed as standard; that choice affects what is
    // done with the reading, not whether there is one.
    EXPECT_EQ(ConvertBirth("1988-07-15", "11:30", kStandardTime).clock->kind, TClockKind::Ahead);
    // With no clock table for the place there is nothing to read, so the optional is empty even
    // though the birth itself converts.
    EXPECT_FALSE(ConvertBirth("1988-07-15", "11:30", {false, false, TBirthPlace::Elsewhere}).clock);
    EXPECT_EQ(ConvertBirth("1995-07-15", "11:30", {}).clock->kind, TClockKind::Standard);
}

struct TPlaceCase {
    const char* label;
    // An underscore-separated language tag. Its characters are all allowed in test names, so the
    // label can be the tag itself.
    const char* tag;
    TBirthPlace place;
};

void PrintTo(const TPlaceCase& c, std::ostream* out) { *out << c.label; }

class PlaceOfLanguageTest : public testing::TestWithParam<TPlaceCase> {};

// The region decides and the script does not: zh_Hans_HK and zh_Hant_HK both give Hong Kong.
TEST_P(PlaceOfLanguageTest, ReadsTheRegion) {
    EXPECT_EQ(PlaceOfLanguage(GetParam().tag), GetParam().place);
}

// The last three rows cover the fallback: Singapore and the United States have no place of their
// own here and get the mainland, the same as zh_CN.
INSTANTIATE_TEST_SUITE_P(
    Tags, PlaceOfLanguageTest,
    testing::Values(TPlaceCase{"zh_TW", "zh_TW", TBirthPlace::Taiwan},
                    TPlaceCase{"zh_HK", "zh_HK", TBirthPlace::HongKong},
                    TPlaceCase{"zh_MO", "zh_MO", TBirthPlace::Macau},
                    TPlaceCase{"zh_Hant_HK", "zh_Hant_HK", TBirthPlace::HongKong},
                    TPlaceCase{"zh_Hans_HK", "zh_Hans_HK", TBirthPlace::HongKong},
                    TPlaceCase{"zh_CN", "zh_CN", TBirthPlace::Mainland},
                    TPlaceCase{"zh_SG", "zh_SG", TBirthPlace::Mainland},
                    TPlaceCase{"en_US", "en_US", TBirthPlace::Mainland}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

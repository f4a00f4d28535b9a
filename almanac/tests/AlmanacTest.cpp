/*
 * Checks four calculations against fixed answers: a Gregorian date to its lunar date, a date to
 * the next one, a clock hour to its period, and a lunar date with a period to rows of the birth
 * list. Each has a table of labelled cases feeding one parameterized test, so covering a new case
 * means adding a line to a table. The limits of the calendar have a plain test, because there one
 * call's result is passed to the next. The tests share no state and can run in any order. The
 * printers stand in the namespaces of their types, where GoogleTest finds them by
 * argument-dependent lookup.
 */
#include "Almanac.h"
#include "BirthEntries.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvanel {

// Readable failures.
void PrintTo(const TLunarDate& date, std::ostream* out) {
    *out << date.year << (date.leap ? " leap " : " ") << date.month << '/' << date.day;
}

void PrintTo(const TGregorianDate& date, std::ostream* out) {
    *out << date.year << '-' << date.month << '-' << date.day;
}

void PrintTo(const TBirthRows& rows, std::ostream* out) {
    *out << "rows " << rows.year << ' ' << rows.month << ' ' << rows.day << ' ' << rows.hour;
}

namespace {

struct TConversionCase {
    const char* label;
    TGregorianDate gregorian;
    // std::nullopt is an expected answer too: the date must be refused, not rolled over to a
    // neighbour.
    std::optional<TLunarDate> lunar;
};

// Each case names itself, in the test's name and where a failure prints it.
void PrintTo(const TConversionCase& c, std::ostream* out) { *out << c.label; }

class ToLunarTest : public testing::TestWithParam<TConversionCase> {};

// Compares the whole optional, so a wrong date, a missing one and one given where none should be
// all fail here.
TEST_P(ToLunarTest, ConvertsTheDate) {
    EXPECT_EQ(ToLunar(GetParam().gregorian), GetParam().lunar);
}

// The cases sit in pairs on both sides of a boundary. A lunar year runs past the Gregorian New
// Year, so 1941-01-26 is still in 1940. The leap sixth month of 1987 runs from 07-26 to 08-23, 6 +
// 23 = 29 days, and 08-24 must then be month 7, not 8.
INSTANTIATE_TEST_SUITE_P(
    KnownDates, ToLunarTest,
    testing::Values(
        TConversionCase{"eve_of_1941", {1941, 1, 26}, TLunarDate{1940, 12, false, 29}},
        TConversionCase{"new_year_1941", {1941, 1, 27}, TLunarDate{1941, 1, false, 1}},
        TConversionCase{"thirtieth_day", {1941, 2, 25}, TLunarDate{1941, 1, false, 30}},
        TConversionCase{"eve_of_1954", {1954, 2, 2}, TLunarDate{1953, 12, false, 29}},
        TConversionCase{"new_year_1954", {1954, 2, 3}, TLunarDate{1954, 1, false, 1}},
        TConversionCase{"leap_sixth_1987_begins", {1987, 7, 26}, TLunarDate{1987, 6, true, 1}},
        TConversionCase{"leap_sixth_1987_ends", {1987, 8, 23}, TLunarDate{1987, 6, true, 29}},
        TConversionCase{"seventh_1987_after_leap", {1987, 8, 24}, TLunarDate{1987, 7, false, 1}},
        TConversionCase{"leap_eighth_1995_begins", {1995, 9, 25}, TLunarDate{1995, 8, true, 1}},
        TConversionCase{"ninth_1995_after_leap", {1995, 10, 24}, TLunarDate{1995, 9, false, 1}},
        TConversionCase{"last_day_of_2000", {2001, 1, 23}, TLunarDate{2000, 12, false, 29}},
        TConversionCase{"new_year_2001", {2001, 1, 24}, TLunarDate{2001, 1, false, 1}},
        TConversionCase{"february_29_of_a_leap_year", {2000, 2, 29}, TLunarDate{2000, 1, false, 25}},
        TConversionCase{"no_february_29", {1999, 2, 29}, std::nullopt},
        TConversionCase{"no_february_30", {2000, 2, 30}, std::nullopt},
        TConversionCase{"no_month_13", {1980, 13, 1}, std::nullopt},
        TConversionCase{"no_day_0", {1980, 1, 0}, std::nullopt},
        TConversionCase{"first_day_of_the_table", {1900, 1, 31}, TLunarDate{1900, 1, false, 1}},
        TConversionCase{"leap_eighth_1900", {1900, 9, 24}, TLunarDate{1900, 8, true, 1}},
        TConversionCase{"last_day_of_the_table", {2101, 1, 28}, TLunarDate{2100, 12, false, 29}},
        TConversionCase{"leap_second_2099", {2099, 3, 22}, TLunarDate{2099, 2, true, 1}},
        TConversionCase{"day_before_the_table", {1900, 1, 30}, std::nullopt},
        TConversionCase{"day_after_the_table", {2101, 1, 29}, std::nullopt},
        TConversionCase{"before_the_tables", {1899, 12, 31}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// The days the refusal line names: the table converts them and every day
// between, and neither the day before nor the day after.
TEST(CalendarDaysTest, AreTheFirstAndLastDayThatConvert) {
    const TCalendarDays calendar = CalendarDays();
    EXPECT_EQ(calendar.first, (TGregorianDate{1900, 1, 31}));
    EXPECT_EQ(calendar.last, (TGregorianDate{2101, 1, 28}));
    EXPECT_EQ(ToLunar(calendar.first), (TLunarDate{1900, 1, false, 1}));
    EXPECT_EQ(ToLunar(calendar.last), (TLunarDate{2100, 12, false, 29}));
    EXPECT_EQ(ToLunar({1900, 1, 30}), std::nullopt);
    // Pins the day after the last as a real date first, so that the refusal on the next line comes
    // from the calendar's end and not from a date that does not exist.
    EXPECT_EQ(NextDay(calendar.last), (TGregorianDate{2101, 1, 29}));
    EXPECT_EQ(ToLunar(NextDay(calendar.last)), std::nullopt);
}

struct TNextDayCase {
    const char* label;
    TGregorianDate date;
    TGregorianDate next;
};

void PrintTo(const TNextDayCase& c, std::ostream* out) { *out << c.label; }

class NextDayTest : public testing::TestWithParam<TNextDayCase> {};

TEST_P(NextDayTest, GivesTheDayAfter) {
    EXPECT_EQ(NextDay(GetParam().date), GetParam().next);
}

// Covers each carry: none, into the month, and into the year. 1900 divides by 100 but not by 400,
// so its February ends on the 28th, while 2000 keeps a 29th.
INSTANTIATE_TEST_SUITE_P(
    Days, NextDayTest,
    testing::Values(TNextDayCase{"inside_a_month", {1987, 7, 26}, {1987, 7, 27}},
                    TNextDayCase{"end_of_february_in_a_leap_year", {2000, 2, 28}, {2000, 2, 29}},
                    TNextDayCase{"leap_day", {2000, 2, 29}, {2000, 3, 1}},
                    TNextDayCase{"end_of_february_1900", {1900, 2, 28}, {1900, 3, 1}},
                    TNextDayCase{"new_year's_eve", {1999, 12, 31}, {2000, 1, 1}}),
    [](const auto& info) {
        std::string name = info.param.label;
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so the
        // apostrophe of "new_year's_eve" has to go; the names must still differ afterwards.
        std::erase(name, '\'');
        return name;
    });

struct TClockCase {
    const char* label;
    int hour;
    int period;
};

void PrintTo(const TClockCase& c, std::ostream* out) { *out << c.label; }

class PeriodOfClockTest : public testing::TestWithParam<TClockCase> {};

TEST_P(PeriodOfClockTest, NamesThePeriod) {
    EXPECT_EQ(PeriodOfClock(GetParam().hour), GetParam().period);
}

// Periods last two hours and begin on odd hours, so the answers follow (hour + 1) / 2 modulo 12: 2
// gives 1, 21 gives 11, and 23 gives 12, which wraps to 0 and shares its period with midnight.
INSTANTIATE_TEST_SUITE_P(
    Hours, PeriodOfClockTest,
    testing::Values(TClockCase{"midnight_in_zi", 0, 0}, TClockCase{"one_begins_chou", 1, 1},
                    TClockCase{"two_still_chou", 2, 1}, TClockCase{"three_begins_yin", 3, 2},
                    TClockCase{"ten_in_si", 10, 5}, TClockCase{"fourteen_in_wei", 14, 7},
                    TClockCase{"twenty_one_begins_hai", 21, 11}, TClockCase{"twenty_two_still_hai", 22, 11},
                    TClockCase{"twenty_three_begins_zi", 23, 0}),
    [](const auto& info) { return std::string(info.param.label); });

struct TRowsCase {
    const char* label;
    TLunarDate lunar;
    int period;
    std::optional<TBirthRows> rows;
};

void PrintTo(const TRowsCase& c, std::ostream* out) { *out << c.label; }

class BirthRowsTest : public testing::TestWithParam<TRowsCase> {};

TEST_P(BirthRowsTest, FindsTheListRows) {
    EXPECT_EQ(BirthRows(GetParam().lunar, GetParam().period), GetParam().rows);
}

// Rows count from 0, and the year row is (year - 1941) modulo 60, kept non-negative: 2003 gives
// 62, so 2; 1900 gives -41, so 19. The last value stays the year asked for. Day 30 of month 12 of
// 2000 still gets row 29, though that month ends on the 29th in the conversion cases: the rows
// follow the numbers given, not the month's length.
INSTANTIATE_TEST_SUITE_P(
    Cases, BirthRowsTest,
    testing::Values(
        TRowsCase{"first_day_listed", {1941, 1, false, 1}, 0, TBirthRows{0, 0, 0, 0, 1941}},
        TRowsCase{"last_year_listed", {2000, 12, false, 30}, 11, TBirthRows{59, 11, 29, 11, 2000}},
        TRowsCase{"leap_month_counts_as_the_month", {1987, 6, true, 5}, 6, TBirthRows{46, 5, 4, 6, 1987}},
        // Beyond the list, a year counts as the list's year at its place in the cycle.
        TRowsCase{"year_before_the_list_as_2000", {1940, 12, false, 29}, 0, TBirthRows{59, 11, 28, 0, 1940}},
        TRowsCase{"year_after_the_list_as_1941", {2001, 1, false, 1}, 0, TBirthRows{0, 0, 0, 0, 2001}},
        TRowsCase{"2003_as_1943", {2003, 3, false, 15}, 5, TBirthRows{2, 2, 14, 5, 2003}},
        TRowsCase{"first_year_of_the_calendar_as_1960", {1900, 1, false, 1}, 0, TBirthRows{19, 0, 0, 0, 1900}},
        TRowsCase{"last_year_of_the_calendar_as_1980", {2100, 12, false, 30}, 11,
                  TBirthRows{39, 11, 29, 11, 2100}},
        TRowsCase{"before_the_calendar", {1899, 12, false, 29}, 0, std::nullopt},
        TRowsCase{"after_the_calendar", {2101, 1, false, 1}, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

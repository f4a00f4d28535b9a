/*
 * Gives ReadClock a place, a date and a clock time, and compares the reading it returns with a
 * table row: what kind of moment it is, the same moment in standard time, how many minutes the
 * clock ran ahead, and which shift caused it. One test body serves two tables, the mainland's
 * first and then the other places'. Many rows sit just before or just after a clock change, so a
 * boundary that moves by a minute fails under a label that says which one. Readings that have no
 * single standard time are shared constants, reused by several rows.
 */
#include "BirthClock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvanel {
namespace {

// The label becomes part of the test's name as well as its printed form, so within one table it
// must be unique and hold letters, digits and underscores alone.
struct TClockReadingCase {
    const char* label;
    TClockZone zone;
    // The day the clock's own calendar showed, which can differ from the day in the reading:
    // 1988-07-01 at 0:30 in summer time is 1988-06-30 at 23:30 in standard time.
    TGregorianDate date;
    TClockTime clock;
    // Rows in standard time stop after the time, so their minutes ahead and shift are compared
    // with the defaults of TClockReading.
    TClockReading reading;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type; without it a failure would print the raw bytes of the struct.
void PrintTo(const TClockReadingCase& c, std::ostream* out) { *out << c.label; }

// Both tables instantiate this one fixture and are told apart by their prefixes, which must stay
// different.
class ReadClockTest : public testing::TestWithParam<TClockReadingCase> {};

// Each field has its own EXPECT, so one run shows all the fields that differ. Skipped and doubled
// readings go through the same checks, which holds their date and time to the empty values.
TEST_P(ReadClockTest, ReadsTheClockAgainstStandardTime) {
    const TClockReading read = ReadClock(GetParam().zone, GetParam().date, GetParam().clock);
    const TClockReading& expected = GetParam().reading;
    EXPECT_EQ(read.kind, expected.kind);
    EXPECT_EQ(read.date, expected.date);
    EXPECT_EQ(read.time, expected.time);
    // Minutes to take from the clock to reach standard time: 60 turns 11:30 into 10:30, Macau's
    // 120 in 1942 turns 12:00 into 10:00, and Hong Kong's 30 in late 1941 turns 12:00 into 11:30.
    EXPECT_EQ(read.ahead, expected.ahead);
    // The minutes alone do not tell the cause: Hong Kong in July 1970 and Taiwan in January 1940
    // are both 60 ahead, one for summer time and the other for the war clock.
    EXPECT_EQ(read.shift, expected.shift);
}

constexpr auto kStandard = TClockKind::Standard;
// The reading's date goes back along with its time when the subtraction passes midnight:
// 1943-01-01 at 0:15 less 60 minutes is 1942-12-31 at 23:15, across a month and a year.
constexpr auto kAhead = TClockKind::Ahead;
constexpr auto kMain = TClockZone::Mainland;
// A time the clock jumped over. On 1986-05-04 the minute after 1:59 was 3:00, so 2:00 and 2:59
// both give this reading, with no date or time to fall back on.
constexpr TClockReading kSkipped{TClockKind::Skipped, {}, {}, 0, TClockShift::Summer};
// A time the clock showed twice, so no single standard time can be given. On 1986-09-14 the clock
// went from 2:00 back to 1:00: 0:59 came once, in summer time, 1:00 and 1:30 came twice, and 2:00
// came once, in standard time.
constexpr TClockReading kTwice{TClockKind::Twice, {}, {}, 0, TClockShift::Summer};

// Summer time began at 2:00 and ended at 2:00 summer time, 1986 to 1991; in
// the 1940s the changes came at midnight, and it ran all year 1942 to 1945.
INSTANTIATE_TEST_SUITE_P(
    Mainland, ReadClockTest,
    testing::Values(
        TClockReadingCase{"last_minute_before_summer_1986", kMain, {1986, 5, 4}, {1, 59}, {kStandard, {1986, 5, 4}, {1, 59}}},
        TClockReadingCase{"skipped_hour_1986", kMain, {1986, 5, 4}, {2, 0}, kSkipped},
        TClockReadingCase{"last_skipped_minute_1986", kMain, {1986, 5, 4}, {2, 59}, kSkipped},
        TClockReadingCase{"first_summer_hour_1986", kMain, {1986, 5, 4}, {3, 0}, {kAhead, {1986, 5, 4}, {2, 0}, 60, TClockShift::Summer}},
        TClockReadingCase{"last_summer_hour_read_once_1986", kMain, {1986, 9, 14}, {0, 59}, {kAhead, {1986, 9, 13}, {23, 59}, 60, TClockShift::Summer}},
        TClockReadingCase{"first_doubled_minute_1986", kMain, {1986, 9, 14}, {1, 0}, kTwice},
        TClockReadingCase{"doubled_hour_1986", kMain, {1986, 9, 14}, {1, 30}, kTwice},
        TClockReadingCase{"first_hour_after_summer_1986", kMain, {1986, 9, 14}, {2, 0}, {kStandard, {1986, 9, 14}, {2, 0}}},
        TClockReadingCase{"before_the_change_1988", kMain, {1988, 4, 17}, {1, 30}, {kStandard, {1988, 4, 17}, {1, 30}}},
        TClockReadingCase{"skipped_hour_1988", kMain, {1988, 4, 17}, {2, 30}, kSkipped},
        TClockReadingCase{"after_the_change_1988", kMain, {1988, 4, 17}, {3, 30}, {kAhead, {1988, 4, 17}, {2, 30}, 60, TClockShift::Summer}},
        TClockReadingCase{"after_midnight_in_summer_is_the_day_before", kMain, {1988, 7, 1}, {0, 30}, {kAhead, {1988, 6, 30}, {23, 30}, 60, TClockShift::Summer}},
        TClockReadingCase{"summer_across_a_month_and_year_end", kMain, {1943, 1, 1}, {0, 15}, {kAhead, {1942, 12, 31}, {23, 15}, 60, TClockShift::Summer}},
        TClockReadingCase{"clock_11_30_was_10_30_in_1988", kMain, {1988, 7, 15}, {11, 30}, {kAhead, {1988, 7, 15}, {10, 30}, 60, TClockShift::Summer}},
        TClockReadingCase{"twice_at_the_end_1988", kMain, {1988, 9, 11}, {1, 0}, kTwice},
        TClockReadingCase{"after_the_end_1988", kMain, {1988, 9, 11}, {2, 0}, {kStandard, {1988, 9, 11}, {2, 0}}},
        TClockReadingCase{"first_summer_hour_1991", kMain, {1991, 4, 14}, {3, 0}, {kAhead, {1991, 4, 14}, {2, 0}, 60, TClockShift::Summer}},
        TClockReadingCase{"last_summer_minute_1991", kMain, {1991, 9, 15}, {0, 59}, {kAhead, {1991, 9, 14}, {23, 59}, 60, TClockShift::Summer}},
        TClockReadingCase{"first_hour_after_the_last_summer", kMain, {1991, 9, 15}, {2, 0}, {kStandard, {1991, 9, 15}, {2, 0}}},
        TClockReadingCase{"no_summer_time_1992", kMain, {1992, 7, 1}, {11, 30}, {kStandard, {1992, 7, 1}, {11, 30}}},
        TClockReadingCase{"winter_1987_left_alone", kMain, {1987, 1, 1}, {0, 30}, {kStandard, {1987, 1, 1}, {0, 30}}},
        TClockReadingCase{"skipped_midnight_hour_1940", kMain, {1940, 6, 1}, {0, 30}, kSkipped},
        TClockReadingCase{"twice_at_23_30_1940", kMain, {1940, 10, 12}, {23, 30}, kTwice},
        TClockReadingCase{"winter_in_the_war_years", kMain, {1943, 1, 10}, {8, 0}, {kAhead, {1943, 1, 10}, {7, 0}, 60, TClockShift::Summer}},
        TClockReadingCase{"no_summer_time_1950", kMain, {1950, 7, 1}, {12, 0}, {kStandard, {1950, 7, 1}, {12, 0}}},
        TClockReadingCase{"far_future", kMain, {2100, 7, 1}, {12, 0}, {kStandard, {2100, 7, 1}, {12, 0}}}),
    [](const auto& info) { return std::string(info.param.label); });

constexpr auto kHongKong = TClockZone::HongKong;
constexpr auto kMacau = TClockZone::Macau;
// Taiwan's rows expect standard time from the first minute of 1900, so unlike Hong Kong and Macau
// it has none for mean time.
constexpr auto kTaiwan = TClockZone::Taiwan;
// The clock's date and time come back unchanged, with no correction to standard time. Hong Kong
// reads this way up to 1904-10-30 at 0:36; 0:37 is skipped, and 1:00 is already standard.
constexpr auto kMean = TClockKind::MeanTime;
// War here marks a gap that summer time did not make. It serves the starts of the war clocks and
// also the ends of mean time in 1904, as at 0:10 on 1904-10-30 in Macau.
constexpr TClockReading kSkippedOther{TClockKind::Skipped, {}, {}, 0, TClockShift::War};
// The same distinction for doubled times: the war clock's end in 1945 gives this, while Hong
// Kong's change from summer time to winter time in 1941, from 60 minutes ahead to 30, still counts
// as kTwice.
constexpr TClockReading kTwiceOther{TClockKind::Twice, {}, {}, 0, TClockShift::War};

// The other three places, as Python's zoneinfo reads Asia/Hong_Kong,
// Asia/Macau and Asia/Taipei; the mainland's clock of 1900 is read as
// standard time, as Asia/Shanghai's mean time is Shanghai's own.
INSTANTIATE_TEST_SUITE_P(
    Places, ReadClockTest,
    testing::Values(
        TClockReadingCase{"hong_kong_summer_1970", kHongKong, {1970, 7, 15}, {11, 30},
                          {kAhead, {1970, 7, 15}, {10, 30}, 60, TClockShift::Summer}},
        TClockReadingCase{"hong_kong_no_summer_1988", kHongKong, {1988, 7, 15}, {11, 30},
                          {kStandard, {1988, 7, 15}, {11, 30}}},
        TClockReadingCase{"hong_kong_skipped_hour_1979", kHongKong, {1979, 5, 13}, {3, 30}, kSkipped},
        TClockReadingCase{"hong_kong_winter_time_1941", kHongKong, {1941, 10, 15}, {12, 0},
                          {kAhead, {1941, 10, 15}, {11, 30}, 30, TClockShift::Winter}},
        TClockReadingCase{"hong_kong_summer_into_winter_time_twice", kHongKong, {1941, 10, 1}, {3, 45}, kTwice},
        TClockReadingCase{"hong_kong_winter_into_war_clock_skipped", kHongKong, {1941, 12, 25}, {0, 15}, kSkippedOther},
        TClockReadingCase{"hong_kong_war_clock_ends_twice", kHongKong, {1945, 11, 18}, {1, 30}, kTwiceOther},
        TClockReadingCase{"hong_kong_mean_time_1903", kHongKong, {1903, 5, 5}, {12, 0}, {kMean, {1903, 5, 5}, {12, 0}}},
        TClockReadingCase{"hong_kong_last_mean_time_minute", kHongKong, {1904, 10, 30}, {0, 36},
                          {kMean, {1904, 10, 30}, {0, 36}}},
        TClockReadingCase{"hong_kong_mean_time_ends_skipped", kHongKong, {1904, 10, 30}, {0, 37}, kSkippedOther},
        TClockReadingCase{"hong_kong_first_standard_minute", kHongKong, {1904, 10, 30}, {1, 0},
                          {kStandard, {1904, 10, 30}, {1, 0}}},
        TClockReadingCase{"macau_two_hours_ahead_1942", kMacau, {1942, 7, 1}, {12, 0},
                          {kAhead, {1942, 7, 1}, {10, 0}, 120, TClockShift::Summer}},
        TClockReadingCase{"macau_two_hours_ahead_to_the_day_before", kMacau, {1942, 5, 1}, {0, 30},
                          {kAhead, {1942, 4, 30}, {22, 30}, 120, TClockShift::Summer}},
        TClockReadingCase{"macau_last_mean_time_minute", kMacau, {1904, 10, 29}, {23, 59},
                          {kMean, {1904, 10, 29}, {23, 59}}},
        TClockReadingCase{"macau_mean_time_ends_skipped", kMacau, {1904, 10, 30}, {0, 10}, kSkippedOther},
        TClockReadingCase{"macau_first_standard_minute", kMacau, {1904, 10, 30}, {0, 26},
                          {kStandard, {1904, 10, 30}, {0, 26}}},
        TClockReadingCase{"taiwan_summer_1974", kTaiwan, {1974, 6, 10}, {13, 30},
                          {kAhead, {1974, 6, 10}, {12, 30}, 60, TClockShift::Summer}},
        TClockReadingCase{"taiwan_war_clock_1940", kTaiwan, {1940, 1, 1}, {12, 0},
                          {kAhead, {1940, 1, 1}, {11, 0}, 60, TClockShift::War}},
        TClockReadingCase{"taiwan_war_clock_begins_skipped", kTaiwan, {1937, 10, 1}, {0, 30}, kSkippedOther},
        TClockReadingCase{"taiwan_standard_from_1900", kTaiwan, {1900, 1, 1}, {0, 0}, {kStandard, {1900, 1, 1}, {0, 0}}},
        TClockReadingCase{"mainland_1900_read_as_standard", kMain, {1900, 6, 1}, {12, 0},
                          {kStandard, {1900, 6, 1}, {12, 0}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

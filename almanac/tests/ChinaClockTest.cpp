/*
 * Checks how a reading of China's clock is turned into standard time across the changes to and
 * from summer time. ReadChinaClock gives a kind with a date and time: unchanged for standard time,
 * one hour earlier for summer time, and none for a reading that was skipped or came twice. The
 * cases stand at the minutes around each change, where an error of one minute or one hour would
 * show.
 */
#include "ChinaClock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvanel {
namespace {

struct TClockReadingCase {
    const char* label;
    TGregorianDate date;
    TClockTime clock;
    // For summer time this holds the standard time, so its date may be the day before the one
    // read.
    TClockReading reading;
};

void PrintTo(const TClockReadingCase& c, std::ostream* out) { *out << c.label; }

class ReadChinaClockTest : public testing::TestWithParam<TClockReadingCase> {};

// At the start in 1986 the clock went from 2:00 straight to 3:00, so 2:00 to 2:59 are skipped and
// 3:00 is 2:00 standard. At the end it went from 2:00 back to 1:00, so 1:00 to 1:59 come twice,
// while 0:59 came once and is 23:59 of the day before.
TEST_P(ReadChinaClockTest, ReadsTheClockAgainstStandardTime) {
    const TClockReading read = ReadChinaClock(GetParam().date, GetParam().clock);
    const TClockReading& expected = GetParam().reading;
    EXPECT_EQ(read.kind, expected.kind);
    // Compared for skipped and doubled readings too, so these must leave date and time at their
    // defaults.
    EXPECT_EQ(read.date, expected.date);
    EXPECT_EQ(read.time, expected.time);
}

constexpr auto kStandard = TClockKind::Standard;
constexpr auto kSummer = TClockKind::Summer;
// A skipped reading was never on the clock, so there is no standard time to give.
constexpr TClockReading kSkipped{TClockKind::Skipped, {}, {}};
// A doubled reading fits two standard times an hour apart; neither is chosen, and date and time
// stay at their defaults.
constexpr TClockReading kTwice{TClockKind::Twice, {}, {}};

// Summer time began at 2:00 and ended at 2:00 summer time, 1986 to 1991; in
// the 1940s the changes came at midnight, and it ran all year 1942 to 1945.
INSTANTIATE_TEST_SUITE_P(
    China, ReadChinaClockTest,
    testing::Values(
        TClockReadingCase{"last_minute_before_summer_1986", {1986, 5, 4}, {1, 59}, {kStandard, {1986, 5, 4}, {1, 59}}},
        TClockReadingCase{"skipped_hour_1986", {1986, 5, 4}, {2, 0}, kSkipped},
        TClockReadingCase{"last_skipped_minute_1986", {1986, 5, 4}, {2, 59}, kSkipped},
        TClockReadingCase{"first_summer_hour_1986", {1986, 5, 4}, {3, 0}, {kSummer, {1986, 5, 4}, {2, 0}}},
        TClockReadingCase{"last_summer_hour_read_once_1986", {1986, 9, 14}, {0, 59}, {kSummer, {1986, 9, 13}, {23, 59}}},
        TClockReadingCase{"first_doubled_minute_1986", {1986, 9, 14}, {1, 0}, kTwice},
        TClockReadingCase{"doubled_hour_1986", {1986, 9, 14}, {1, 30}, kTwice},
        TClockReadingCase{"first_hour_after_summer_1986", {1986, 9, 14}, {2, 0}, {kStandard, {1986, 9, 14}, {2, 0}}},
        TClockReadingCase{"before_the_change_1988", {1988, 4, 17}, {1, 30}, {kStandard, {1988, 4, 17}, {1, 30}}},
        TClockReadingCase{"skipped_hour_1988", {1988, 4, 17}, {2, 30}, kSkipped},
        TClockReadingCase{"after_the_change_1988", {1988, 4, 17}, {3, 30}, {kSummer, {1988, 4, 17}, {2, 30}}},
        TClockReadingCase{"after_midnight_in_summer_is_the_day_before", {1988, 7, 1}, {0, 30}, {kSummer, {1988, 6, 30}, {23, 30}}},
        TClockReadingCase{"summer_across_a_month_and_year_end", {1943, 1, 1}, {0, 15}, {kSummer, {1942, 12, 31}, {23, 15}}},
        TClockReadingCase{"clock_11_30_was_10_30_in_1988", {1988, 7, 15}, {11, 30}, {kSummer, {1988, 7, 15}, {10, 30}}},
        TClockReadingCase{"twice_at_the_end_1988", {1988, 9, 11}, {1, 0}, kTwice},
        TClockReadingCase{"after_the_end_1988", {1988, 9, 11}, {2, 0}, {kStandard, {1988, 9, 11}, {2, 0}}},
        TClockReadingCase{"first_summer_hour_1991", {1991, 4, 14}, {3, 0}, {kSummer, {1991, 4, 14}, {2, 0}}},
        TClockReadingCase{"last_summer_minute_1991", {1991, 9, 15}, {0, 59}, {kSummer, {1991, 9, 14}, {23, 59}}},
        TClockReadingCase{"first_hour_after_the_last_summer", {1991, 9, 15}, {2, 0}, {kStandard, {1991, 9, 15}, {2, 0}}},
        TClockReadingCase{"no_summer_time_1992", {1992, 7, 1}, {11, 30}, {kStandard, {1992, 7, 1}, {11, 30}}},
        TClockReadingCase{"winter_1987_left_alone", {1987, 1, 1}, {0, 30}, {kStandard, {1987, 1, 1}, {0, 30}}},
        TClockReadingCase{"skipped_midnight_hour_1940", {1940, 6, 1}, {0, 30}, kSkipped},
        TClockReadingCase{"twice_at_23_30_1940", {1940, 10, 12}, {23, 30}, kTwice},
        TClockReadingCase{"winter_in_the_war_years", {1943, 1, 10}, {8, 0}, {kSummer, {1943, 1, 10}, {7, 0}}},
        TClockReadingCase{"no_summer_time_1950", {1950, 7, 1}, {12, 0}, {kStandard, {1950, 7, 1}, {12, 0}}},
        TClockReadingCase{"far_future", {2100, 7, 1}, {12, 0}, {kStandard, {2100, 7, 1}, {12, 0}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

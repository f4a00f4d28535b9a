/*
 * Holds the constant tables to their written text and checks the number readers against an
 * independent parse. The parameterised rows compare single cells, the conversion test walks whole
 * columns, and the score test adds up each combination of the four weight columns. FromChars
 * supplies the numbers wherever NumberValue itself is under test or must not influence the result.
 * No test changes shared state, so they can run in any order.
 */
#include "ConstUnits.h"
#include "Reckoning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <charconv>
#include <ostream>
#include <string>

namespace orvanel {
namespace {

// An independent reading of a stored number, to hold NumberValue against.
int FromChars(std::string_view text) {
    // std::from_chars leaves the value alone when it finds no number, so such text gives -1 rather
    // than a believable 0.
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc{}) << text;
    // Parsing stops quietly at the first character that is not a digit: "12x" would give 12 with
    // no error. Only the end pointer shows that the whole cell was read.
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

struct TRowCase {
    const char* label;
    std::string_view actual;
    std::string_view expected;
};

// Each case names itself, in the test's name and where a failure prints it.
void PrintTo(const TRowCase& c, std::ostream* out) { *out << c.label; }

class TableRowTest : public testing::TestWithParam<TRowCase> {};

TEST_P(TableRowTest, HoldsTheTextAsWritten) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TableRowTest,
    testing::Values(
        TRowCase{"first_year", YearTable[0][column::Name], "1941"},
        TRowCase{"first_year_weight", YearTable[0][column::Weight], "6"},
        TRowCase{"last_year", YearTable[59][column::Name], "2000"},
        TRowCase{"last_year_weight", YearTable[59][column::Weight], "12"},
        TRowCase{"first_month", MonthTable[0][column::Name], "正月"},
        TRowCase{"last_month", MonthTable[11][column::Name], "十二月"},
        TRowCase{"day_20_as_written", DayTable[19][column::Name], "廿十"},
        TRowCase{"last_day", DayTable[29][column::Name], "三十"},
        TRowCase{"period_6_as_written", HourTable[5][column::Name], "已时"},
        TRowCase{"midnight_span", HourTable[0][column::Span], "23：00--1：00"},
        TRowCase{"last_span", HourTable[11][column::Span], "21：00--23：00"},
        TRowCase{"last_period", HourTable[11][column::Name], "亥时"},
        TRowCase{"verse_21", VerseTable[0][column::Verse],
                 "短命非业谓大凶，平生灾难事重重，凶祸频临限逆境，终世困苦事不成."},
        TRowCase{"verse_72", VerseTable[51][column::Verse],
                 "此格世界罕有生，十代积善产此人，天上紫微来照命，统治万民乐太平"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TablesTest, EveryStoredNumberConvertsToItsDecimalValue) {
    // The table is a generic parameter because the tables differ in type and size, and the column
    // is passed separately because the hour's weight and the verse's score have columns of their
    // own.
    const auto check = [](const auto& table, std::size_t col) {
        for (const auto& row : table) {
            EXPECT_EQ(NumberValue(row[col]), FromChars(row[col])) << row[col];
        }
    };
    check(YearTable, column::Name);
    check(YearTable, column::Weight);
    check(MonthTable, column::Weight);
    check(DayTable, column::Weight);
    check(HourTable, column::HourWeight);
    check(VerseTable, column::Score);
}

// Every score from 21 to 71 comes from some four entries, 72 from none; the
// sums are taken over the tables themselves.
TEST(TablesTest, ReachableScoresAre21To71) {
    // With 128 places, sums above 71 still have a bit to land in and then fail the comparison
    // below; set() throws for 128 or more.
    std::bitset<128> reachable;
    for (const auto& year : YearTable) {
        for (const auto& month : MonthTable) {
            for (const auto& day : DayTable) {
                for (const auto& hour : HourTable) {
                    reachable.set(static_cast<std::size_t>(
                        FromChars(year[column::Weight]) + FromChars(month[column::Weight]) +
                        FromChars(day[column::Weight]) + FromChars(hour[column::HourWeight])));
                }
            }
        }
    }
    // Both directions count: a gap between 21 and 71 fails just as a stray sum outside that range
    // does.
    for (std::size_t score = 0; score < reachable.size(); ++score) {
        EXPECT_EQ(reachable.test(score), score >= 21 && score <= 71) << "score " << score;
    }
    EXPECT_TRUE(FindVerse(72).has_value());
}

TEST(NumberTextTest, AcceptsOnlyPlainDecimals) {
    for (const std::string_view good : {"0", "7", "19", "1941", "123456789"}) {
        EXPECT_TRUE(IsNumberText(good)) << good;
    }
    // Ten digits are refused although nine pass, and any nine-digit number fits a 32-bit int. The
    // full-width digits are refused because they are not ASCII.
    for (const std::string_view bad : {"", "07", "+7", "-7", " 7", "7 ", "1e3", "１９", "1234567890"}) {
        EXPECT_FALSE(IsNumberText(bad)) << bad;
    }
}

}  // namespace
}  // namespace orvanel

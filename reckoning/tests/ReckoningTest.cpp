/*
 * Checks the lookups that work directly on the tables: a name gives a row or a weight, a row gives
 * its name or clock span, and four weights give a score and then a verse. These lookups match
 * names exactly, without trimming or respelling, unlike ReadEntries. A miss is no error: the
 * weight is 0, the row or verse is an empty optional, and the name or span is an empty string.
 * Some tests walk whole tables, and the parameterized ones pin the edges and near misses.
 */
#include "ConstUnits.h"
#include "Reckoning.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace orvanel {
namespace {

// Each case names itself, in the test's name and where a failure prints it.
struct TWeightCase {
    const char* label;
    std::string_view text;
    // An int and not a TWeightKind, so that a case can hold numbers outside the four kinds, such
    // as 4, -1 or INT_MAX. The test casts it at the call.
    int kind;
    // Zero stands for no match.
    int expected;
};

void PrintTo(const TWeightCase& c, std::ostream* out) { *out << c.label; }

// The plain test further down shares this suite name without a clash, because instantiated tests
// run under the prefixed name Cases/GetWeightTest.
class GetWeightTest : public testing::TestWithParam<TWeightCase> {};

TEST_P(GetWeightTest, FindsTheExactName) {
    EXPECT_EQ(GetWeight(GetParam().text, static_cast<TWeightKind>(GetParam().kind)),
              GetParam().expected);
}

// Near misses must weigh 0: a prefix such as 194, full-width digits, spaces around or inside, and
// a name looked up in another list's table. Day 20 and hour 6 are found only in the table's
// spelling, 廿十 with 15 and 已时 with 16, and not as 二十 or 巳时. A kind outside the four, up to both
// ends of int, also gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetWeightTest,
    testing::Values(
        TWeightCase{"first_year", "1941", wkYear, 6},
        TWeightCase{"highest_year", "1978", wkYear, 19},
        TWeightCase{"last_year", "2000", wkYear, 12},
        TWeightCase{"year_before_range", "1940", wkYear, 0},
        TWeightCase{"year_after_range", "2001", wkYear, 0},
        TWeightCase{"year_prefix", "194", wkYear, 0},
        TWeightCase{"full_width_digits", "１９４１", wkYear, 0},
        TWeightCase{"year_with_spaces", " 1941 ", wkYear, 0},
        TWeightCase{"year_with_ideographic_space", "1941\u3000", wkYear, 0},
        TWeightCase{"month", "三月", wkMonth, 18},
        TWeightCase{"last_month", "十二月", wkMonth, 5},
        TWeightCase{"month_without_yue", "三", wkMonth, 0},
        TWeightCase{"day", "十八", wkDay, 18},
        TWeightCase{"day_20_as_written", "廿十", wkDay, 15},
        TWeightCase{"day_20_usual_spelling", "二十", wkDay, 0},
        TWeightCase{"hour_across_midnight", "子时", wkHour, 16},
        TWeightCase{"hour_6_as_written", "已时", wkHour, 16},
        TWeightCase{"hour_6_usual_spelling", "巳时", wkHour, 0},
        TWeightCase{"hour_with_inner_ideographic_space", "子\u3000时", wkHour, 0},
        TWeightCase{"empty_text", "", wkYear, 0},
        TWeightCase{"name_of_another_table", "正月", wkYear, 0},
        TWeightCase{"year_as_hour", "1941", wkHour, 0},
        TWeightCase{"kind_4", "1941", 4, 0},
        TWeightCase{"kind_minus_1", "1941", -1, 0},
        TWeightCase{"kind_max", "子时", INT_MAX, 0},
        TWeightCase{"kind_min", "子时", INT_MIN, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// Each name of each weight table gives its own weight, in its own table only.
TEST(GetWeightTest, EveryRowGivesItsWeight) {
    // The weight column is passed in because the hour table has a column constant of its own,
    // HourWeight, where the other three use Weight.
    const auto check = [](const auto& table, std::size_t weightColumn, TWeightKind kind) {
        for (const auto& row : table) {
            EXPECT_EQ(GetWeight(row[column::Name], kind), NumberValue(row[weightColumn]))
                << row[column::Name];
            // The next kind, wrapping from hour back to year. An entry added to one table under a
            // name that the next table also holds would fail here.
            EXPECT_EQ(GetWeight(row[column::Name], static_cast<TWeightKind>((kind + 1) % 4)), 0)
                << row[column::Name];
        }
    };
    check(YearTable, column::Weight, wkYear);
    check(MonthTable, column::Weight, wkMonth);
    check(DayTable, column::Weight, wkDay);
    check(HourTable, column::HourWeight, wkHour);
}

// Every row is found by its own name, at its own place, and names itself.
TEST(FindRowTest, EveryRowIsFoundWhereItStands) {
    const auto check = [](const auto& table, TWeightKind kind) {
        for (std::size_t row = 0; row < table.size(); ++row) {
            // Also proves the names unique within a table: of two rows with the same name, FindRow
            // could return only one, and the other would fail.
            EXPECT_EQ(FindRow(kind, table[row][column::Name]), row) << table[row][column::Name];
            EXPECT_EQ(RowName(kind, row), table[row][column::Name]);
        }
        // One past the last row gives an empty name and no read beyond the table.
        EXPECT_EQ(RowName(kind, table.size()), "");
    };
    check(YearTable, wkYear);
    check(MonthTable, wkMonth);
    check(DayTable, wkDay);
    check(HourTable, wkHour);
}

struct TRowCase {
    const char* label;
    std::string_view name;
    int kind;
    // Counted from zero, so 2000 stands in row 2000 - 1941 = 59. Row 0 is a real row, which is why
    // a miss has to be an empty optional and not 0.
    std::optional<std::size_t> row;
};

void PrintTo(const TRowCase& c, std::ostream* out) { *out << c.label; }

class FindRowTest : public testing::TestWithParam<TRowCase> {};

TEST_P(FindRowTest, FindsExactlyTheNamedRow) {
    EXPECT_EQ(FindRow(static_cast<TWeightKind>(GetParam().kind), GetParam().name), GetParam().row);
}

// 十一月 and 十一 differ only by the last character, and each must be found in its own table alone,
// both in row 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindRowTest,
    testing::Values(
        TRowCase{"first_year", "1941", wkYear, 0},
        TRowCase{"last_year", "2000", wkYear, 59},
        TRowCase{"day_20_as_written", "廿十", wkDay, 19},
        TRowCase{"hour_6_as_written", "已时", wkHour, 5},
        TRowCase{"month_in_its_table", "十一月", wkMonth, 10},
        TRowCase{"month_in_day_table", "十一月", wkDay, std::nullopt},
        TRowCase{"day_in_its_table", "十一", wkDay, 10},
        TRowCase{"year_before_list", "1940", wkYear, std::nullopt},
        TRowCase{"untrimmed", " 1941", wkYear, std::nullopt},
        TRowCase{"usual_spelling_not_the_table_s", "巳时", wkHour, std::nullopt},
        TRowCase{"empty", "", wkMonth, std::nullopt},
        TRowCase{"kind_4", "1941", 4, std::nullopt},
        TRowCase{"kind_minus_1", "1941", -1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// The year range as a line names it, written out here once more.
TEST(ListYearsTest, AreTheListsFirstAndLast) {
    EXPECT_EQ(kFirstListYear, "1941");
    EXPECT_EQ(kLastListYear, "2000");
}

TEST(PeriodSpanTest, IsTheSpanOfTheRowAndNothingPastTheTable) {
    EXPECT_EQ(PeriodSpan(0), "23：00--1：00");
    EXPECT_EQ(PeriodSpan(5), "9：00--11：00");
    EXPECT_EQ(PeriodSpan(11), "21：00--23：00");
    // The rows run from 0 to 11, so 12 is the first one past the table and gives an empty span.
    EXPECT_EQ(PeriodSpan(12), "");
}

struct TScoreCase {
    const char* label;
    int score;
};

void PrintTo(const TScoreCase& c, std::ostream* out) { *out << c.label; }

class FindVerseTest : public testing::TestWithParam<TScoreCase> {};

TEST_P(FindVerseTest, OutsideTheTableThereIsNoVerse) {
    EXPECT_EQ(FindVerse(GetParam().score), std::nullopt);
}

// The table covers scores 21 to 72, so 20 and 73 are the nearest misses. The ends of int would
// expose a lookup that subtracts the first score before it checks the range, since that overflows
// for INT_MIN.
INSTANTIATE_TEST_SUITE_P(Scores, FindVerseTest,
                         testing::Values(TScoreCase{"lowest_int", INT_MIN}, TScoreCase{"minus_one", -1},
                                         TScoreCase{"zero", 0}, TScoreCase{"just_below_the_table", 20},
                                         TScoreCase{"just_above_the_table", 73},
                                         TScoreCase{"highest_int", INT_MAX}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FindVerseTest, EveryScoreOfTheTableFindsItsRow) {
    for (const auto& row : VerseTable) {
        EXPECT_EQ(FindVerse(NumberValue(row[column::Score])), row[column::Verse]);
    }
}

struct TReckonCase {
    const char* label;
    std::array<std::string_view, 4> texts;
    TWeights weights;
    // The whole verse, or empty where the score has none.
    std::optional<std::string_view> verse;
};

void PrintTo(const TReckonCase& c, std::ostream* out) { *out << c.label; }

class ReckonTest : public testing::TestWithParam<TReckonCase> {};

// Runs the chain by hand, GetWeight for each text, then Score, then FindVerse, with the weights
// compared first so that a failure shows which step went wrong.
TEST_P(ReckonTest, WeighsScoresAndFindsTheVerse) {
    const auto& texts = GetParam().texts;
    const TWeights weights{GetWeight(texts[wkYear], wkYear), GetWeight(texts[wkMonth], wkMonth),
                           GetWeight(texts[wkDay], wkDay), GetWeight(texts[wkHour], wkHour)};
    EXPECT_EQ(weights, GetParam().weights);
    EXPECT_EQ(FindVerse(Score(weights)), GetParam().verse);
}

// The smallest sum is 5 + 5 + 5 + 6 = 21, and the largest shown is 19 + 18 + 18 + 16 = 71. An
// unknown text only adds 0, so 2001 still reaches 6 + 5 + 16 = 27 and finds a verse. A verse is
// therefore no proof that all four texts were found; callers have to check that separately.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReckonTest,
    testing::Values(
        TReckonCase{"first_entries_33",
                    {"1941", "正月", "初一", "子时"},
                    {6, 6, 5, 16},
                    "早年做事事难成，百计徒劳枉费心，半世自如流水去，后来运到始得金"},
        TReckonCase{"smallest_21",
                    {"1944", "五月", "初一", "丑时"},
                    {5, 5, 5, 6},
                    "短命非业谓大凶，平生灾难事重重，凶祸频临限逆境，终世困苦事不成."},
        TReckonCase{"largest_71",
                    {"1978", "三月", "十八", "子时"},
                    {19, 18, 18, 16},
                    "此名生来大不同，公侯卿相在其中，一生自有逍遥福，富贵荣华极品隆"},
        TReckonCase{"unknown_year_still_finds_27",
                    {"2001", "正月", "初一", "子时"},
                    {0, 6, 5, 16},
                    "一生做事少商量，难靠祖宗作主张，独马单枪空作去，早年晚岁总无长"},
        TReckonCase{"nothing_matches", {"x", "y", "", " "}, {0, 0, 0, 0}, std::nullopt},
        TReckonCase{"untrimmed_texts_match_nothing",
                    {" 1941", "正月 ", "\t初一", "子时\n"},
                    {0, 0, 0, 0},
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

struct TSpanCase {
    const char* label;
    std::string_view period;
    std::optional<std::string_view> span;
};

void PrintTo(const TSpanCase& c, std::ostream* out) { *out << c.label; }

class PeriodSpanTest : public testing::TestWithParam<TSpanCase> {};

// The span of the period named exactly so, as the hour hint finds it.
TEST_P(PeriodSpanTest, NamesTheClockSpan) {
    // PeriodSpan takes a row and not a name, so the name goes through FindRow first and has to
    // match exactly.
    const std::optional<std::size_t> row = FindRow(wkHour, GetParam().period);
    // The row is used only when there is one, as dereferencing an empty optional is undefined.
    // Wrapping the span in an optional gives both branches a common type.
    EXPECT_EQ(row ? std::optional(PeriodSpan(*row)) : std::nullopt, GetParam().span);
}

// Only the listed spelling 已时 has a span here; 巳时 and a leading space find none, though HourHintOf
// accepts both kinds of variation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodSpanTest,
    testing::Values(TSpanCase{"across_midnight", "子时", "23：00--1：00"},
                    TSpanCase{"period_6_as_written", "已时", "9：00--11：00"},
                    TSpanCase{"last_period", "亥时", "21：00--23：00"},
                    TSpanCase{"period_6_usual_spelling", "巳时", std::nullopt},
                    TSpanCase{"leading_space", " 子时", std::nullopt},
                    TSpanCase{"empty_text", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

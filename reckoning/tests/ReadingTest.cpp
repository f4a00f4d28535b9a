/*
 * Runs ReadEntries and the wording functions around it on sets of four texts, given in the order
 * year, month, day, hour. An answer holds either a reading or a refusal, so the tests that call
 * ReadEntries first assert which one came back and only then take it out. Two of the parameterized
 * suites, for refusals and for their wording, are instantiated a second time with cases about
 * years outside the list. The case tables spell out the expected names and weights, while one
 * exhaustive test compares readings with the separate lookups. The last tests cover the plain
 * explanation and the hour hint.
 */
#include "ConstUnits.h"
#include "Reading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvanel {
namespace {

using TTexts = std::array<std::string_view, 4>;

// Weights and verses written out from the design's tables, not read from them.
struct TReadCase {
    // Becomes part of the test's name through the lambda at the end of the instantiation, so it
    // must be unique there and hold only ASCII letters, digits and underscores.
    const char* label;
    TTexts texts;
    // The entries in the tables' own spelling, which can differ from the text typed: 巳时 comes back
    // as 已时.
    std::array<std::string_view, 4> names;
    // One weight for each list, in the order of the texts. Ten units make one 两, so a sum of 49 is
    // worded 四两九钱.
    TWeights weights;
    std::string_view verseStart;  // its first phrase
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failure would print the bytes of the struct instead of the label.
void PrintTo(const TReadCase& c, std::ostream* out) { *out << c.label; }

class ReadEntriesTest : public testing::TestWithParam<TReadCase> {};

TEST_P(ReadEntriesTest, GivesTheReading) {
    const TReadCase& c = GetParam();
    const TReadingAnswer answer = ReadEntries(c.texts);
    // A failed ASSERT leaves the test body, so the std::get after it cannot throw. The streamed
    // refusal is evaluated only on failure, which is when the answer really holds one.
    ASSERT_TRUE(std::holds_alternative<TEntryReading>(answer))
        << RefusalText(std::get<TEntryRefusal>(answer));
    const auto& reading = std::get<TEntryReading>(answer);
    for (std::size_t i = 0; i < c.names.size(); ++i) {
        EXPECT_EQ(reading.names[i], c.names[i]) << "list " << i;
    }
    EXPECT_EQ(reading.weights, c.weights);
    // Summed from the case's weights and not from the reading's own, so a wrong weight cannot hide
    // a wrong score. For first_entries this is 6 + 6 + 5 + 16 = 33.
    EXPECT_EQ(reading.score, c.weights[0] + c.weights[1] + c.weights[2] + c.weights[3]);
    EXPECT_TRUE(reading.verse.starts_with(c.verseStart)) << reading.verse;
    // Each row number indexes the table of its own list. The row's name equals the shown name here
    // because these years all stand in the list; for other years the two differ, as ReadYearTest
    // checks.
    EXPECT_EQ(YearTable[reading.rows[wkYear]][column::Name], c.names[wkYear]);
    EXPECT_EQ(MonthTable[reading.rows[wkMonth]][column::Name], c.names[wkMonth]);
    EXPECT_EQ(DayTable[reading.rows[wkDay]][column::Name], c.names[wkDay]);
    EXPECT_EQ(HourTable[reading.rows[wkHour]][column::Name], c.names[wkHour]);
}

// Besides plain entries, these fix what is accepted and normalized. In other_spellings, full-width
// digits become 1987, 腊月 becomes 十二月, 二十 becomes 廿十 and 巳时 becomes 已时, weighing 7 + 5 + 15 + 16 =
// 43. An hour may lack its 时 and a year may be in numerals with 年. Spaces around a text are
// dropped, including tabs and the ideographic, no-break and em spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadEntriesTest,
    testing::Values(
        TReadCase{"first_entries", {"1941", "正月", "初一", "子时"}, {"1941", "正月", "初一", "子时"},
                  {6, 6, 5, 16}, "早年做事事难成，"},
        TReadCase{"lightest", {"1944", "五月", "初一", "丑时"}, {"1944", "五月", "初一", "丑时"},
                  {5, 5, 5, 6}, "短命非业谓大凶，"},
        TReadCase{"heaviest", {"1978", "九月", "廿六", "子时"}, {"1978", "九月", "廿六", "子时"},
                  {19, 18, 18, 16}, "此名生来大不同，"},
        TReadCase{"other_spellings", {"１９８７", "腊月", "二十", "巳时"},
                  {"1987", "十二月", "廿十", "已时"}, {7, 5, 15, 16}, "为人心性最聪明，"},
        TReadCase{"year_in_numerals", {"一九八七年", "六月", "初一", "子"},
                  {"1987", "六月", "初一", "子时"}, {7, 16, 5, 16}, "来事由天莫苦求，"},
        TReadCase{"white_space_around", {" 2000\t", "\u3000三月", "三十\u00a0", "\u2003亥时 "},
                  {"2000", "三月", "三十", "亥时"}, {12, 18, 6, 6}, "得宽怀处且宽怀，"}),
    [](const auto& info) { return std::string(info.param.label); });

struct TRefuseCase {
    const char* label;
    TTexts texts;
    // The one list the refusal blames, even when several of the texts are wrong.
    TWeightKind list;
    TRefusalReason reason;
    // The text as the refusal quotes it: trimmed at both ends but otherwise as typed, and empty
    // for the reasons Empty and OnlySpaces.
    std::string_view held;
};

void PrintTo(const TRefuseCase& c, std::ostream* out) { *out << c.label; }

// Instantiated twice, under the prefixes Cases and Years. A further instantiation needs a prefix
// of its own, since the prefix is part of the test names.
class RefuseEntriesTest : public testing::TestWithParam<TRefuseCase> {};

// Only one refusal comes back for four texts, so these cases also pin which fault wins when there
// are several.
TEST_P(RefuseEntriesTest, NamesTheFirstListRefused) {
    const TRefuseCase& c = GetParam();
    const TReadingAnswer answer = ReadEntries(c.texts);
    ASSERT_TRUE(std::holds_alternative<TEntryRefusal>(answer));
    const auto& refusal = std::get<TEntryRefusal>(answer);
    EXPECT_EQ(refusal.list, c.list);
    EXPECT_EQ(refusal.reason, c.reason);
    EXPECT_EQ(refusal.held, c.held);
}

// An empty list is reported before a wrong entry, even one earlier in the order: with "abc" as
// year and an empty day, the day is blamed. Among wrong entries the first in list order wins, so
// "x" as month comes before "y" as hour. Spaces inside a text are kept and make it no entry. The
// broken_utf8 case holds two bytes of a three-byte character, and they must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefuseEntriesTest,
    testing::Values(
        TRefuseCase{"all_empty", {"", "", "", ""}, wkYear, TRefusalReason::Empty, ""},
        TRefuseCase{"hour_empty", {"1987", "六月", "初一", ""}, wkHour, TRefusalReason::Empty, ""},
        TRefuseCase{"an_empty_list_before_a_wrong_entry", {"abc", "六月", "", "子时"}, wkDay,
                    TRefusalReason::Empty, ""},
        TRefuseCase{"day_of_spaces", {"1987", "六月", "   ", "子时"}, wkDay, TRefusalReason::OnlySpaces, ""},
        TRefuseCase{"day_of_an_ideographic_space", {"1987", "六月", "\u3000", "子时"}, wkDay,
                    TRefusalReason::OnlySpaces, ""},
        TRefuseCase{"pinyin_month", {"1987", "liuyue", "初一", "子时"}, wkMonth,
                    TRefusalReason::NoSuchEntry, "liuyue"},
        TRefuseCase{"wrong_candidate_trimmed", {"1987", "六月", "初一", " 姿势\u3000"}, wkHour,
                    TRefusalReason::NoSuchEntry, "姿势"},
        TRefuseCase{"first_in_list_order", {"1987", "x", "初一", "y"}, wkMonth,
                    TRefusalReason::NoSuchEntry, "x"},
        TRefuseCase{"spaces_inside_kept", {"1987", "六月", "初 一", "子时"}, wkDay,
                    TRefusalReason::NoSuchEntry, "初 一"},
        TRefuseCase{"month_as_year", {"正月", "正月", "初一", "子时"}, wkYear,
                    TRefusalReason::NoSuchEntry, "正月"},
        TRefuseCase{"broken_utf8", {"1987", "六月", "初一", "\xe5\xad"}, wkHour,
                    TRefusalReason::NoSuchEntry, "\xe5\xad"}),
    [](const auto& info) { return std::string(info.param.label); });

struct TTextCase {
    const char* label;
    // Built by hand, so the wording is tested apart from the rules by which ReadEntries refuses.
    TEntryRefusal refusal;
    std::string_view text;
};

void PrintTo(const TTextCase& c, std::ostream* out) { *out << c.label; }

class RefusalTextTest : public testing::TestWithParam<TTextCase> {};

TEST_P(RefusalTextTest, SaysItAsTheWindowAlwaysHas) {
    EXPECT_EQ(RefusalText(GetParam().refusal), GetParam().text);
}

// An empty list gives one general line that names no list; the other reasons name theirs, and a
// wrong year adds the range of the list. Quoted text is cut after sixteen places, with an
// ellipsis, and the emoji takes two places. Seventeen letters therefore lose one, fourteen letters
// and the emoji fill exactly sixteen and stay whole, while fifteen letters and the emoji would
// need seventeen, so the emoji is dropped whole rather than split.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTextTest,
    testing::Values(
        TTextCase{"empty_year", {wkYear, TRefusalReason::Empty, ""}, "请选择所有的条件！"},
        TTextCase{"empty_hour", {wkHour, TRefusalReason::Empty, ""}, "请选择所有的条件！"},
        TTextCase{"day_of_spaces", {wkDay, TRefusalReason::OnlySpaces, ""},
                  "出生日只有空格，请从列表中选择出生日。"},
        TTextCase{"hour_of_spaces", {wkHour, TRefusalReason::OnlySpaces, ""},
                  "时辰只有空格，请从列表中选择时辰。"},
        TTextCase{"pinyin_month", {wkMonth, TRefusalReason::NoSuchEntry, "liuyue"},
                  "月份“liuyue”不在列表中，请从列表中选择月份。"},
        TTextCase{"wrong_hour", {wkHour, TRefusalReason::NoSuchEntry, "姿势"},
                  "时辰“姿势”不在列表中，请从列表中选择时辰。"},
        TTextCase{"year_names_the_range", {wkYear, TRefusalReason::NoSuchEntry, "abc"},
                  "年份“abc”不在列表中（1941—2000），请从列表中选择年份。"},
        TTextCase{"sixteen_letters_whole", {wkDay, TRefusalReason::NoSuchEntry, "abcdefghijklmnop"},
                  "出生日“abcdefghijklmnop”不在列表中，请从列表中选择出生日。"},
        TTextCase{"seventeen_letters_cut", {wkDay, TRefusalReason::NoSuchEntry, "abcdefghijklmnopq"},
                  "出生日“abcdefghijklmnop…”不在列表中，请从列表中选择出生日。"},
        TTextCase{"twenty_characters_cut",
                  {wkMonth, TRefusalReason::NoSuchEntry, "一二三四五六七八九十一二三四五六七八九十"},
                  "月份“一二三四五六七八九十一二三四五六…”不在列表中，请从列表中选择月份。"},
        TTextCase{"emoji_that_would_be_split_goes_whole",
                  {wkDay, TRefusalReason::NoSuchEntry, "abcdefghijklmno\U0001F600"},
                  "出生日“abcdefghijklmno…”不在列表中，请从列表中选择出生日。"},
        TTextCase{"emoji_filling_the_sixteenth_place",
                  {wkDay, TRefusalReason::NoSuchEntry, "abcdefghijklmn\U0001F600"},
                  "出生日“abcdefghijklmn\U0001F600”不在列表中，请从列表中选择出生日。"}),
    [](const auto& info) { return std::string(info.param.label); });

// Any year of the calendar counts as the list's year at the same place in the
// cycle of sixty; names and weights written out, not computed.
struct TYearCase {
    const char* label;
    std::string_view text;
    std::string_view shown;       // what the year list shows afterwards
    std::string_view countsAs;    // the list's year whose weight it takes
    // The weight of the year in countsAs, since a year outside the list has none of its own.
    int weight;
    std::string_view stemBranch;
    // The line from YearWords. The part naming the other year, as in 按 1943 年计, appears only where
    // the year is counted as another.
    std::string_view words;
};

void PrintTo(const TYearCase& c, std::ostream* out) { *out << c.label; }

class ReadYearTest : public testing::TestWithParam<TYearCase> {};

TEST_P(ReadYearTest, CountsByThePlaceInTheCycle) {
    const TYearCase& c = GetParam();
    // The other three entries stay fixed and weigh 6 + 5 + 16 = 27, so the year alone moves the
    // score: 2003 counts as 1943, weighs 7 and gives 34.
    const TReadingAnswer answer = ReadEntries({c.text, "正月", "初一", "子时"});
    ASSERT_TRUE(std::holds_alternative<TEntryReading>(answer))
        << RefusalText(std::get<TEntryRefusal>(answer));
    const auto& reading = std::get<TEntryReading>(answer);
    EXPECT_EQ(reading.names[wkYear], c.shown);
    // The row belongs to the year counted by, while the name above stays the year typed. Code that
    // reads the year back from its row would show 1943 for 2003.
    EXPECT_EQ(YearTable[reading.rows[wkYear]][column::Name], c.countsAs);
    EXPECT_EQ(reading.weights[wkYear], c.weight);
    EXPECT_EQ(reading.score, c.weight + 6 + 5 + 16);
    // Taken from shown and not from the typed text, because std::stoi cannot read full-width
    // digits or numerals.
    EXPECT_EQ(reading.year, std::stoi(std::string(c.shown)));
    EXPECT_EQ(reading.stemBranch, c.stemBranch);
    EXPECT_EQ(YearWords(reading), c.words);
    // The reading carries a year to count as only when it differs from the year shown: 2003 has
    // one, 1987 has none.
    EXPECT_EQ(reading.countsAs.has_value(), c.shown != c.countsAs);
}

// The equivalent year lies a multiple of sixty away, in either direction: 2003 - 60 = 1943, 1940 +
// 60 = 2000, and 2100 needs two cycles, 2100 - 120 = 1980. 1900 and 2100 are the outermost years
// accepted. Numerals may write zero as 〇 or 零, and both give the same reading.
INSTANTIATE_TEST_SUITE_P(
    Years, ReadYearTest,
    testing::Values(
        TYearCase{"listed_1987", "1987", "1987", "1987", 7, "丁卯", "1987 丁卯年"},
        TYearCase{"listed_1984_first_of_the_cycle", "一九八四年", "1984", "1984", 12, "甲子", "1984 甲子年"},
        TYearCase{"2003_as_1943", "2003", "2003", "1943", 7, "癸未", "2003 癸未年，按 1943 年计"},
        TYearCase{"full_width_2003", "２００３", "2003", "1943", 7, "癸未", "2003 癸未年，按 1943 年计"},
        TYearCase{"numerals_2003", "二〇〇三", "2003", "1943", 7, "癸未", "2003 癸未年，按 1943 年计"},
        TYearCase{"numerals_with_zero_2003", "二零零三年", "2003", "1943", 7, "癸未",
                  "2003 癸未年，按 1943 年计"},
        TYearCase{"2003_with_nian", "2003年", "2003", "1943", 7, "癸未", "2003 癸未年，按 1943 年计"},
        TYearCase{"2003_with_spaces", "　２００３年 ", "2003", "1943", 7, "癸未", "2003 癸未年，按 1943 年计"},
        TYearCase{"2024_as_1964", "2024", "2024", "1964", 8, "甲辰", "2024 甲辰年，按 1964 年计"},
        TYearCase{"2001_as_1941", "2001", "2001", "1941", 6, "辛巳", "2001 辛巳年，按 1941 年计"},
        TYearCase{"1940_as_2000", "1940", "1940", "2000", 12, "庚辰", "1940 庚辰年，按 2000 年计"},
        TYearCase{"1930_as_1990", "1930", "1930", "1990", 9, "庚午", "1930 庚午年，按 1990 年计"},
        TYearCase{"first_year_of_the_calendar", "1900", "1900", "1960", 7, "庚子", "1900 庚子年，按 1960 年计"},
        TYearCase{"last_year_of_the_calendar", "2100", "2100", "1980", 8, "庚申", "2100 庚申年，按 1980 年计"}),
    [](const auto& info) { return std::string(info.param.label); });

// The number of digits picks the reason: two give TwoDigitYear, five give YearTooLong, and three,
// or four outside 1900 to 2100, give YearOutsideCalendar. A leading zero counts as a digit, so
// 02003 has five. A sign, an inner space or a stem and branch makes the text no year at all, hence
// NoSuchEntry. The text held stays as written, so ２１０１年 is not turned into 2101. The last case
// shows that a good year beyond the list still leaves the month to be checked.
INSTANTIATE_TEST_SUITE_P(
    Years, RefuseEntriesTest,
    testing::Values(
        TRefuseCase{"before_the_calendar", {"1800", "正月", "初一", "子时"}, wkYear,
                    TRefusalReason::YearOutsideCalendar, "1800"},
        TRefuseCase{"the_year_before_the_calendar", {"1899", "正月", "初一", "子时"}, wkYear,
                    TRefusalReason::YearOutsideCalendar, "1899"},
        TRefuseCase{"after_the_calendar", {"２１０１年", "正月", "初一", "子时"}, wkYear,
                    TRefusalReason::YearOutsideCalendar, "２１０１年"},
        TRefuseCase{"three_digits", {"987", "正月", "初一", "子时"}, wkYear,
                    TRefusalReason::YearOutsideCalendar, "987"},
        TRefuseCase{"five_digits", {"19870", "正月", "初一", "子时"}, wkYear, TRefusalReason::YearTooLong,
                    "19870"},
        TRefuseCase{"leading_zero_makes_five", {" 02003 ", "正月", "初一", "子时"}, wkYear,
                    TRefusalReason::YearTooLong, "02003"},
        TRefuseCase{"two_digits", {"87", "正月", "初一", "子时"}, wkYear, TRefusalReason::TwoDigitYear, "87"},
        TRefuseCase{"two_numerals", {"八七年", "正月", "初一", "子时"}, wkYear, TRefusalReason::TwoDigitYear,
                    "八七年"},
        TRefuseCase{"space_inside", {"20 03", "正月", "初一", "子时"}, wkYear, TRefusalReason::NoSuchEntry,
                    "20 03"},
        TRefuseCase{"signed", {"-2003", "正月", "初一", "子时"}, wkYear, TRefusalReason::NoSuchEntry, "-2003"},
        TRefuseCase{"stem_and_branch_alone", {"癸未", "正月", "初一", "子时"}, wkYear,
                    TRefusalReason::NoSuchEntry, "癸未"},
        TRefuseCase{"a_year_beyond_the_list_does_not_pass_a_wrong_month", {"2003", "x", "初一", "子时"}, wkMonth,
                    TRefusalReason::NoSuchEntry, "x"}),
    [](const auto& info) { return std::string(info.param.label); });

// These three reasons state both ranges, the list's 1941 to 2000 and the calendar's 1900 to 2100.
// The cut at sixteen places applies here too: of twenty digits the first sixteen are quoted.
INSTANTIATE_TEST_SUITE_P(
    Years, RefusalTextTest,
    testing::Values(
        TTextCase{"outside_the_calendar", {wkYear, TRefusalReason::YearOutsideCalendar, "1800"},
                  "年份“1800”不在历法所及的年份内。列表为 1941—2000 年，另可填写农历 1900 至 2100 年。"},
        TTextCase{"five_digits", {wkYear, TRefusalReason::YearTooLong, "19870"},
                  "年份“19870”超过四位数。列表为 1941—2000 年，另可填写农历 1900 至 2100 年。"},
        TTextCase{"long_digits_cut", {wkYear, TRefusalReason::YearTooLong, "12345678901234567890"},
                  "年份“1234567890123456…”超过四位数。列表为 1941—2000 年，另可填写农历 1900 至 2100 年。"},
        TTextCase{"two_digits", {wkYear, TRefusalReason::TwoDigitYear, "87"},
                  "年份“87”只有两位数，不猜是哪个世纪，请写四位数。列表为 1941—2000 年，另可填写农历 "
                  "1900 至 2100 年。"}),
    [](const auto& info) { return std::string(info.param.label); });

// Every four list entries read as the lookups weigh them, verse and all.
TEST(ReadEntriesAgrees, WithGetWeightAndFindVerseForEveryEntry) {
    for (const auto& year : YearTable) {
        for (const auto& month : MonthTable) {
            for (const auto& day : DayTable) {
                for (const auto& hour : HourTable) {
                    const TTexts texts{year[column::Name], month[column::Name], day[column::Name],
                                       hour[column::Name]};
                    const TReadingAnswer answer = ReadEntries(texts);
                    // The assertions in these loops are ASSERT and not EXPECT, so the first
                    // mismatch ends the test instead of being repeated for combination after
                    // combination.
                    ASSERT_TRUE(std::holds_alternative<TEntryReading>(answer));
                    const auto& reading = std::get<TEntryReading>(answer);
                    // Weighed again through GetWeight, a second way to the same numbers that does
                    // not pass through ReadEntries.
                    const TWeights weights{GetWeight(texts[0], wkYear), GetWeight(texts[1], wkMonth),
                                           GetWeight(texts[2], wkDay), GetWeight(texts[3], wkHour)};
                    ASSERT_EQ(reading.weights, weights);
                    // FindVerse returns an optional, and an empty one never equals a verse, so
                    // this also proves that every combination's score has a verse.
                    ASSERT_EQ(reading.verse, FindVerse(Score(weights)));
                    for (std::size_t i = 0; i < texts.size(); ++i) {
                        ASSERT_EQ(reading.names[i], texts[i]);
                    }
                }
            }
        }
    }
}

// The verse comes with its plain explanation, in the tooltip under the
// score line and spoken after the verse.
TEST(ReadEntries, CarriesTheVerseInPlainWords) {
    const TReadingAnswer answer = ReadEntries({"1987", "六月", "初二", "已时"});
    ASSERT_TRUE(std::holds_alternative<TEntryReading>(answer));
    const auto& reading = std::get<TEntryReading>(answer);
    // 1987 gives 7, 六月 gives 16 and 已时 gives 16, which leaves 10 for 初二.
    EXPECT_EQ(reading.score, 49);
    // The table's first row is for score 21, so a score's row is the score less 21: 49 stands in
    // row 28.
    EXPECT_EQ(reading.explanation, ExplanationTable[49 - 21][column::Explanation]);
    EXPECT_EQ(VerseTooltip(reading), ScoreLine(reading) + "\n" + std::string(reading.explanation));
    EXPECT_EQ(SpokenReading(reading),
              std::string(reading.verse) + "。骨重 四两九钱。白话：" + std::string(reading.explanation));
    // 20 and 73 lie just outside the table at either end, and 72 is its last row. A score outside
    // gives an empty optional.
    EXPECT_FALSE(FindExplanation(20));
    EXPECT_FALSE(FindExplanation(73));
    EXPECT_EQ(FindExplanation(72), ExplanationTable.back()[column::Explanation]);
}

struct THourHintCase {
    const char* label;
    std::string_view typed;
    // Empty where the text names no period, which is not the same as a hint with empty text.
    std::optional<std::string> hint;
};

void PrintTo(const THourHintCase& c, std::ostream* out) { *out << c.label; }

class HourHintOfTest : public testing::TestWithParam<THourHintCase> {};

// The spans as the design's hour table gives them.
TEST_P(HourHintOfTest, NamesTheSpanOfThePeriodTyped) {
    EXPECT_EQ(HourHintOf(GetParam().typed), GetParam().hint);
}

// The hint is as lenient as the reading: 巳 alone, in the usual spelling, finds the period listed
// as 已时, and spaces around the text do not matter. Text that names no period, or no text yet,
// gives no hint and no refusal.
INSTANTIATE_TEST_SUITE_P(
    Typed, HourHintOfTest,
    testing::Values(THourHintCase{"as_listed", "子时", "时间为23：00--1：00"},
                    THourHintCase{"usual_spelling_without_its_hour", "巳", "时间为9：00--11：00"},
                    THourHintCase{"with_spaces_about_it", "\u3000亥时 ", "时间为21：00--23：00"},
                    THourHintCase{"no_period", "午后", std::nullopt},
                    THourHintCase{"nothing_yet", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

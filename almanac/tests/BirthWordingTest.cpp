#include "BirthWording.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orvanel {
namespace {

struct TWordingCase {
    const char* label;
    std::string_view date;
    std::string_view time;
    TBirthChoices choices;
    std::string_view line;
    std::vector<std::string> notes;
    bool settled;
};

void PrintTo(const TWordingCase& c, std::ostream* out) { *out << c.label; }

class WordBirthTest : public testing::TestWithParam<TWordingCase> {};

TEST_P(WordBirthTest, SaysWhatTheDialogShows) {
    const TWordingCase& c = GetParam();
    const TBirthWording wording = WordBirth(ConvertBirth(c.date, c.time, c.choices), c.time);
    EXPECT_EQ(wording.line, c.line);
    EXPECT_EQ(wording.notes, c.notes);
    EXPECT_EQ(wording.settled, c.settled);
}

// What the lists get and the card tells: the entries as the lists spell
// them, and the date and time as read, whatever way they were typed.
TEST(WordBirth, GivesTheEntriesAndTheDateAndTimeRead) {
    const TBirthWording typed = WordBirth(ConvertBirth("一九八七年七月二十六日", "十点半", {}), "十点半");
    ASSERT_TRUE(typed.entries);
    EXPECT_EQ(*typed.entries, (std::array<std::string, 4>{"1987", "六月", "初一", "已时"}));
    EXPECT_EQ(typed.gregorian, "1987-07-26 10:30");
    EXPECT_EQ(typed.filled, "已填入四项：1987年 六月 初一 已时，时间为9：00--11：00");

    const TBirthWording beyond = WordBirth(ConvertBirth("2003-07-01", "9:05", {}), "9:05");
    ASSERT_TRUE(beyond.entries);
    EXPECT_EQ(*beyond.entries, (std::array<std::string, 4>{"2003", "六月", "初二", "已时"}));
    EXPECT_EQ(beyond.gregorian, "2003-07-01 09:05");
    EXPECT_EQ(beyond.filled, "已填入四项：2003年 六月 初二 已时，时间为9：00--11：00");

    const TBirthWording refused = WordBirth(ConvertBirth("1987-02-29", "10:30", {}), "10:30");
    EXPECT_FALSE(refused.entries);
    EXPECT_EQ(refused.gregorian, "");
    EXPECT_EQ(refused.filled, "");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WordBirthTest,
    testing::Values(
        TWordingCase{"plain", "1941-01-27", "00:30", {}, "农历：1941年 正月 初一 子时", {}, true},
        TWordingCase{"leap_month_and_summer_time", "1987-07-26", "10:30", {},
                     "农历：1987年 闰六月 初一 已时",
                     {"闰六月，按六月计", "夏令时：钟表 10:30 即标准时间 9:30"}, true},
        TWordingCase{"every_note_in_order", "1987-07-26", " 下午3点\u3000", {},
                     "农历：1987年 闰六月 初一 未时",
                     {"闰六月，按六月计", "下午3点即 15:00", "夏令时：钟表 15:00 即标准时间 14:00"}, true},
        TWordingCase{"evening_same_date", "1954-02-02", "晚上11点半", {},
                     "农历：1953年 十二月 廿九 子时",
                     {"晚上11点半即 23:30", "23 点后出生，按当日子时计"}, true},
        TWordingCase{"late_night_next_day", "1954-02-02", "23:30", {true, false},
                     "农历：1954年 正月 初一 子时", {"23 点后出生，按次日子时计"}, true},
        TWordingCase{"summer_clock_on_the_day_before", "1988-07-01", "0:30", {},
                     "农历：1988年 五月 十七 子时",
                     {"夏令时：钟表 0:30 即标准时间前一天 23:30", "23 点后出生，按当日子时计"}, true},
        TWordingCase{"year_after_the_list", "2001-01-24", "12:00", {}, "农历：2001年 正月 初一 午时", {}, true},
        TWordingCase{"year_before_the_list", "1941-01-26", "12:00", {}, "农历：1940年 十二月 廿九 午时", {},
                     true},
        TWordingCase{"standard_time_chosen", "1987-07-26", "10:30", {false, true},
                     "农历：1987年 闰六月 初一 已时", {"闰六月，按六月计"}, true}),
    [](const auto& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(
    Refusals, WordBirthTest,
    testing::Values(
        TWordingCase{"no_date_yet", "", "10:30", {}, "请填写公历出生日期，如 1987-07-26。", {}, false},
        TWordingCase{"date_unfinished", "1987-07", "10:30", {}, "日期还没写完，如 1987-07-26。", {}, false},
        TWordingCase{"two_digit_year", "87-7-26", "10:30", {},
                     "年份请写四位数，如 1987；两位数的年份不作猜测。", {}, true},
        TWordingCase{"no_such_month", "1987-13-01", "10:30", {}, "没有 13 月：月份为 1 至 12。", {}, true},
        TWordingCase{"no_such_day", "1987-02-29", "10:30", {}, "1987 年 2 月没有 29 日。", {}, true},
        TWordingCase{"year_last", "26/7/1987", "10:30", {}, "请按年、月、日的次序写，如 1987-07-26。", {},
                     true},
        TWordingCase{"date_malformed", "July 26", "10:30", {},
                     "看不懂这个日期，请照 1987-07-26 或 1987年7月26日 的样子写。", {}, true},
        TWordingCase{"no_time_yet", "1987-07-26", "", {}, "请填写出生时间，如 10:30。", {}, false},
        TWordingCase{"time_unfinished", "1987-07-26", "10:3", {}, "时间还没写完，如 10:30。", {}, false},
        TWordingCase{"no_such_hour", "1987-07-26", "24:10", {}, "没有 24 点：小时为 0 至 23。", {}, true},
        TWordingCase{"no_such_minute", "1987-07-26", "10:60", {}, "没有 60 分：分钟为 0 至 59。", {}, true},
        TWordingCase{"after_midnight_in_the_evening", "1987-07-26", "晚上3点", {},
                     "晚上没有 3 点；半夜以后请写凌晨 3 点，日期写次日。", {}, true},
        TWordingCase{"hour_the_morning_cannot_have", "1987-07-26", "上午15点", {},
                     "上午没有 15 点，请用 24 小时制写，如 15:00。", {}, true},
        TWordingCase{"twelve_in_the_morning", "1987-07-26", "上午12点", {},
                     "上午 12 点说不准是中午还是半夜，请写 12:00 或 0:00。", {}, true},
        TWordingCase{"twelve_in_the_evening", "1987-07-26", "晚上12点", {},
                     "晚上 12 点是半夜 0 点，不知算哪天：请写 0:00，日期写次日。", {}, true},
        TWordingCase{"time_malformed", "1987-07-26", "3pm", {},
                     "看不懂这个时间，请照 10:30、10点30分 或 下午3点 的样子写。", {}, true},
        TWordingCase{"skipped_clock", "1988-04-17", "2:30", {},
                     "这天夏令时开始，钟表上没有 2:30 这一刻；如所填已是标准时间，请勾选上面一项。", {}, true},
        TWordingCase{"doubled_clock", "1988-09-11", "1:30", {},
                     "这天夏令时结束，钟表上 1:30 出现两次；请改填标准时间并勾选上面一项。", {}, true},
        TWordingCase{"outside_the_calendar", "1850-05-05", "12:00", {},
                     "只能换算公历 1900-01-31 至 2101-01-28（农历 1900 至 2100 年）的日期。", {}, true},
        TWordingCase{"day_before_the_calendar", "1900-01-30", "12:00", {},
                     "只能换算公历 1900-01-31 至 2101-01-28（农历 1900 至 2100 年）的日期。", {}, true},
        TWordingCase{"day_after_the_calendar", "2101-01-29", "0:10", {},
                     "只能换算公历 1900-01-31 至 2101-01-28（农历 1900 至 2100 年）的日期。", {}, true},
        // A date picker's first day, before any time is given: the date's
        // reason comes first.
        TWordingCase{"year_with_a_leading_zero", "0001-01-01", "", {},
                     "只能换算公历 1900-01-31 至 2101-01-28（农历 1900 至 2100 年）的日期。", {}, true},
        TWordingCase{"five_digit_year", "20000-01-01", "12:00", {},
                     "只能换算公历 1900-01-31 至 2101-01-28（农历 1900 至 2100 年）的日期。", {}, true}),
    [](const auto& info) { return std::string(info.param.label); });

struct TDialogTextCase {
    const char* label;
    TBirthWording wording;
    std::string_view text;
};

void PrintTo(const TDialogTextCase& c, std::ostream* out) { *out << c.label; }

class DialogTextTest : public testing::TestWithParam<TDialogTextCase> {};

TEST_P(DialogTextTest, PutsTheNotesOnALineOfTheirOwn) {
    EXPECT_EQ(DialogText(GetParam().wording), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogTextTest,
    testing::Values(
        TDialogTextCase{"no_notes", {"农历：1941年 正月 初一 子时", {}, true, {}, {}, {}, {}}, "农历：1941年 正月 初一 子时"},
        TDialogTextCase{"one_note", {"农历：1995年 闰八月 初一 丑时", {"闰八月，按八月计"}, true, {}, {}, {}, {}},
                        "农历：1995年 闰八月 初一 丑时\n闰八月，按八月计"},
        TDialogTextCase{"three_notes", {"农历：x", {"a", "b", "c"}, true, {}, {}, {}, {}}, "农历：x\na；b；c"},
        TDialogTextCase{"a_refusal", {"日期还没写完，如 1987-07-26。", {}, false, {}, {}, {}, {}},
                        "日期还没写完，如 1987-07-26。"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

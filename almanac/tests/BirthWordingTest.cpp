/*
 * Checks the Chinese text made from a conversion, comparing whole strings. Most cases go through
 * ConvertBirth and then WordBirth, so a mistake in the conversion shows up here as well as in its
 * own tests. The wording holds a main line, notes and a flag for whether the answer is settled,
 * and for an accepted birth also the four entries, the date and time read, and a sentence on what
 * was filled in. Other tests cover the stated rules and hints, and DialogText, which joins a
 * wording made by hand.
 */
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
    // The exact text typed, spaces included, because a note may quote it back.
    std::string_view time;
    TBirthChoices choices;
    // Holds either the lunar date or the reason for refusing; refused rows have no notes beside
    // it.
    std::string_view line;
    // Compared as a vector, so order and count matter as well as the words. The leap month comes
    // first, then how the typed hour was read, then the clock's correction, then the late-night
    // rule.
    std::vector<std::string> notes;
    // False while a field is empty or unfinished, when more typing may still complete it. True for
    // an answer and also for a definite refusal, such as month 13.
    bool settled;
};

void PrintTo(const TWordingCase& c, std::ostream* out) { *out << c.label; }

class WordBirthTest : public testing::TestWithParam<TWordingCase> {};

TEST_P(WordBirthTest, SaysWhatTheDialogShows) {
    const TWordingCase& c = GetParam();
    // The time goes in a second time because the conversion's numbers do not show how it was
    // written. The note quotes it without the surrounding spaces: 下午3点 typed between blanks gives
    // 下午3点即 15:00.
    const TBirthWording wording = WordBirth(ConvertBirth(c.date, c.time, c.choices), c.time);
    EXPECT_EQ(wording.line, c.line);
    EXPECT_EQ(wording.notes, c.notes);
    EXPECT_EQ(wording.settled, c.settled);
}

// What the lists get and the card tells: the entries as the lists spell
// them, and the date and time as read, whatever way they were typed.
TEST(WordBirth, GivesTheEntriesAndTheDateAndTimeRead) {
    const TBirthWording typed = WordBirth(ConvertBirth("一九八七年七月二十六日", "十点半", {}), "十点半");
    // ASSERT, since the next line dereferences the optional entries.
    ASSERT_TRUE(typed.entries);
    // The entries have no mark for a leap month: the birth falls in 闰六月, but the list entry is
    // plain 六月.
    EXPECT_EQ(*typed.entries, (std::array<std::string, 4>{"1987", "六月", "初一", "已时"}));
    // The clock time as read, not the standard time: summer time makes this 9:30, which decides
    // the period but is not shown here.
    EXPECT_EQ(typed.gregorian, "1987-07-26 10:30");
    EXPECT_EQ(typed.filled, "已填入四项：1987年 六月 初一 已时，时间为9：00--11：00");

    // 2003 lies past the list's years of 1941 to 2000. The entry still gives the lunar year
    // itself, not the listed year that shares its place in the cycle.
    const TBirthWording beyond = WordBirth(ConvertBirth("2003-07-01", "9:05", {}), "9:05");
    ASSERT_TRUE(beyond.entries);
    EXPECT_EQ(*beyond.entries, (std::array<std::string, 4>{"2003", "六月", "初二", "已时"}));
    // The hour is padded to two digits here, 9:05 becoming 09:05, while the notes write hours
    // without a leading zero.
    EXPECT_EQ(beyond.gregorian, "2003-07-01 09:05");
    EXPECT_EQ(beyond.filled, "已填入四项：2003年 六月 初二 已时，时间为9：00--11：00");

    const TBirthWording refused = WordBirth(ConvertBirth("1987-02-29", "10:30", {}), "10:30");
    // A refusal leaves the entries unset and both strings empty, so a caller has to test for
    // entries before using them.
    EXPECT_FALSE(refused.entries);
    EXPECT_EQ(refused.gregorian, "");
    EXPECT_EQ(refused.filled, "");
}

// A plain 24-hour time gets no note about how it was read, and 0:30 gets no late-night note unless
// the clock's correction takes it back past midnight. 1988-07-01 at 0:30 less an hour is 23:30 the
// day before, so it gets both the clock note and the late-night one.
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

// Sets the place and leaves the later choices at their defaults. A place other than the mainland
// is named at the start of the line and again in the clock note, as in 香港夏令时.
constexpr TBirthChoices In(TBirthPlace place) {
    return {false, false, place};
}
// Set beside the same birth with default rules: day 20 of the leap fourth month of 1974 is noted
// as 按五月计 here and as 按四月计 there, while the line above the note is the same.
constexpr TBirthChoices kTaiwanSplit{false, false, TBirthPlace::Taiwan, false, TLeapRule::SplitAtFifteenth};
// The line keeps the lunar year and a note names the counted one, but only when the two differ.
// 2023-02-04 at 10:43 is just past the start of spring, so the years agree and the one note is the
// warning that sources may disagree about the moment.
constexpr TBirthChoices kSpring{false, false, TBirthPlace::Mainland, false, TLeapRule::AsRepeated,
                                TYearRule::SpringBegins};
// Besides the clock note, births elsewhere get a note that the date and time are taken by local
// reckoning, and it comes first.
constexpr TBirthChoices kElsewhereSummer{false, false, TBirthPlace::Elsewhere, true};

// The birthplace named, and each choice that changed the answer.
INSTANTIATE_TEST_SUITE_P(
    PlacesAndSchools, WordBirthTest,
    testing::Values(
        TWordingCase{"hong_kong_summer_time", "1970-07-15", "11:30", In(TBirthPlace::HongKong),
                     "香港出生，农历：1970年 六月 十三 已时", {"香港夏令时：钟表 11:30 即标准时间 10:30"}, true},
        TWordingCase{"hong_kong_no_summer_time_1988", "1988-07-15", "11:30", In(TBirthPlace::HongKong),
                     "香港出生，农历：1988年 六月 初二 午时", {}, true},
        TWordingCase{"taiwan_leap_month_as_repeated", "1974-06-10", "13:30", In(TBirthPlace::Taiwan),
                     "台湾出生，农历：1974年 闰四月 廿十 午时",
                     {"闰四月，按四月计", "台湾夏令时：钟表 13:30 即标准时间 12:30"}, true},
        TWordingCase{"taiwan_leap_month_split", "1974-06-10", "13:30", kTaiwanSplit,
                     "台湾出生，农历：1974年 闰四月 廿十 午时",
                     {"闰四月廿十，按五月计", "台湾夏令时：钟表 13:30 即标准时间 12:30"}, true},
        TWordingCase{"taiwan_war_clock", "1940-01-01", "12:00", In(TBirthPlace::Taiwan),
                     "台湾出生，农历：1939年 十一月 廿二 午时", {"台湾战时钟表拨快：钟表 12:00 即标准时间 11:00"}, true},
        TWordingCase{"hong_kong_winter_time", "1941-10-15", "12:00", In(TBirthPlace::HongKong),
                     "香港出生，农历：1941年 八月 廿五 午时", {"香港冬令时：钟表 12:00 即标准时间 11:30"}, true},
        TWordingCase{"macau_mean_time", "1903-05-05", "12:00", In(TBirthPlace::Macau),
                     "澳门出生，农历：1903年 四月 初九 午时", {"澳门当时未用标准时间，按钟表时间计"}, true},
        TWordingCase{"macau_mean_time_ends_skipped", "1904-10-30", "0:10", In(TBirthPlace::Macau),
                     "这天钟表拨快，钟表上没有 0:10 这一刻；如所填已是标准时间，请勾选上面一项。", {}, true},
        TWordingCase{"hong_kong_war_clock_ends_twice", "1945-11-18", "1:30", In(TBirthPlace::HongKong),
                     "这天钟表拨慢，钟表上 1:30 出现两次；请改填标准时间并勾选上面一项。", {}, true},
        TWordingCase{"elsewhere_summer_box", "1988-07-16", "0:30", kElsewhereSummer,
                     "其他地方出生，农历：1988年 六月 初二 子时",
                     {"按出生地当地的日期和钟表时间计", "当地夏令时：钟表 0:30 即标准时间前一天 23:30",
                      "23 点后出生，按当日子时计"},
                     true},
        TWordingCase{"before_spring", "2023-01-25", "12:00", kSpring, "农历：2023年 正月 初四 午时",
                     {"立春前出生，按壬寅年计"}, true},
        TWordingCase{"after_spring", "2021-02-05", "12:00", kSpring, "农历：2020年 十二月 廿四 午时",
                     {"立春后出生，按辛丑年计"}, true},
        TWordingCase{"near_spring", "2023-02-04", "10:43", kSpring, "农历：2023年 正月 十四 已时",
                     {"出生离立春不到两分钟，各家推算的立春时刻或有出入"}, true},
        TWordingCase{"spring_before_the_calendar", "1900-02-01", "12:00", kSpring,
                     "按立春计，这天属 1899 年，不在历法所及的 1900 至 2100 年内。", {}, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The rules as the dialog and the page state them: the mainland's defaults
// as they always were.
TEST(BirthRules, SayTheRulesInForce) {
    // With false the rules come as one line for a tight space; with true they are spread over
    // lines that add the accepted ways of typing and the range of the year list.
    EXPECT_EQ(BirthRules({}, false), "日期按北京时间（东八区）计。闰月按所闰之月计。");
    EXPECT_EQ(BirthRules({}, true),
              "日期按北京时间（东八区）计，年份写四位，如 1987-07-26、1987年7月26日。\n"
              "时间用 24 小时制，如 10:30、10点30分；或写明上下午，如 下午3点。\n"
              "闰月按所闰之月计。\n"
              "年份列表为农历 1941 至 2000 年，其他年份按干支计为列表中同干支的一年。");
    // The split is stated with both sides, up to day 15 and from day 16, to match the way the
    // conversion counts.
    EXPECT_EQ(BirthRules(kTaiwanSplit, false), "日期按台湾的钟表（东八区）计。闰月十五日前按所闰之月计，十六日起按下一个月计。");
    // The year rule adds a sentence only when it is the spring one; the default year rule goes
    // unmentioned in the short form above.
    EXPECT_EQ(BirthRules({false, false, TBirthPlace::Elsewhere, false, TLeapRule::AsRepeated, TYearRule::SpringBegins},
                         false),
              "日期按出生地当地的日期和钟表计。闰月按所闰之月计。年份从立春算起。");
    // The month list is picked by hand, so its hint depends on the leap rule alone and tells the
    // user which month to choose.
    EXPECT_EQ(MonthListHint(TLeapRule::AsRepeated),
              "农历出生月，闰月按所闰之月选。只知道公历生日？按 Ctrl+G 或在窗口空白处点右键，按公历填写。");
    EXPECT_EQ(MonthListHint(TLeapRule::SplitAtFifteenth),
              "农历出生月，闰月十五日前按所闰之月选，十六日起按下一个月选。只知道公历生日？按 Ctrl+G 或在窗口空白处点右键，按公历填写。");
}

TEST(WordBirth, NamesThePlaceForTheCard) {
    EXPECT_EQ(WordBirth(ConvertBirth("1970-07-15", "11:30", In(TBirthPlace::HongKong)), "11:30").place, "香港");
    // The mainland is the default and gives an empty name, just as its lines have no birthplace in
    // front.
    EXPECT_EQ(WordBirth(ConvertBirth("1970-07-15", "11:30", {}), "11:30").place, "");
}

// The date's reason wins over the time's, so 0001-01-01 with no time yet is already a settled
// refusal. The calendar's limits are tried one day outside each end, 1900-01-30 and 2101-01-29.
// Skipped and doubled times name summer time when that caused the change; for the other shifts, in
// the table above, the line says just that the clock was moved forward or back.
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
    // Filled by position: line, notes, settled, then four members left empty, since the joined
    // text depends on the first two alone. A member added to TBirthWording ahead of these would
    // shift the values.
    TBirthWording wording;
    std::string_view text;
};

void PrintTo(const TDialogTextCase& c, std::ostream* out) { *out << c.label; }

class DialogTextTest : public testing::TestWithParam<TDialogTextCase> {};

// The wording is made by hand and skips the conversion, so a failure here points to the joining
// itself.
TEST_P(DialogTextTest, PutsTheNotesOnALineOfTheirOwn) {
    EXPECT_EQ(DialogText(GetParam().wording), GetParam().text);
}

// Notes share one line under the main one, parted by a full-width semicolon: a, b and c become
// a；b；c after a single line break. With no notes there is no trailing break, and a refusal comes
// out as its bare line, settled or not.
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

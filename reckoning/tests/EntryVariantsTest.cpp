/*
 * Checks that RecogniseEntry maps the spellings a person may type onto one row of a weight table
 * and gives no row for near misses. One parameterised test serves two suites: a case with an entry
 * expects the row whose RowName is that entry, and a case with an empty entry expects nothing. The
 * accepted spellings go beyond the exact names that the tables hold, with white space around the
 * text, full-width digits, Chinese numerals, a closing 年 and other names for months, days and
 * hours.
 */
#include "ConstUnits.h"
#include "EntryVariants.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvanel {
namespace {

using namespace std::string_view_literals;

// Each case names itself, in the test's name and where a failure prints it.
struct TEntryCase {
    // Becomes part of the test's name, so within a suite it must be unique and made of letters,
    // digits and underscores, as GoogleTest requires of parameter names.
    const char* label;
    std::string_view text;
    TWeightKind kind;
    std::string_view entry;  // the list's own spelling; empty where refused
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the case type; without it a failure would print the case as raw bytes.
void PrintTo(const TEntryCase& c, std::ostream* out) { *out << c.label; }

class RecogniseEntryTest : public testing::TestWithParam<TEntryCase> {};

TEST_P(RecogniseEntryTest, NamesExactlyTheEntryOrNone) {
    const TEntryCase& c = GetParam();
    const auto row = RecogniseEntry(c.text, c.kind);
    if (c.entry.empty()) {
        // The message is evaluated when the expectation fails, which is when row holds a value to
        // dereference.
        EXPECT_FALSE(row.has_value()) << "read as " << RowName(c.kind, *row);
    } else {
        // ASSERT ends the test on an empty result, before the next check dereferences it.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(RowName(c.kind, *row), c.entry);
    }
}

// The list writes day 20 as 廿十 and the sixth hour as 已时, so the everyday 二十 and 巳时 count as
// variants and come back in the list's spelling. White space goes from both ends, the no-break, em
// and ideographic spaces included. 〇, ○ and 零 are all read as the digit 0, so 一九五零年 gives 1950.
INSTANTIATE_TEST_SUITE_P(
    Variants, RecogniseEntryTest,
    testing::Values(
        TEntryCase{"own_year", "1987", wkYear, "1987"},
        TEntryCase{"own_day_20", "廿十", wkDay, "廿十"},
        TEntryCase{"own_hour_6", "已时", wkHour, "已时"},
        TEntryCase{"full_width_year", "１９８７", wkYear, "1987"},
        TEntryCase{"year_with_nian", "1987年", wkYear, "1987"},
        TEntryCase{"full_width_year_with_nian", "１９８７年", wkYear, "1987"},
        TEntryCase{"chinese_numeral_year", "一九八七", wkYear, "1987"},
        TEntryCase{"chinese_numeral_year_ling", "一九五零年", wkYear, "1950"},
        TEntryCase{"chinese_numeral_year_circle_zero", "二〇〇〇", wkYear, "2000"},
        TEntryCase{"chinese_numeral_year_white_circle", "一九八○", wkYear, "1980"},
        TEntryCase{"ascii_spaces", "  1987 ", wkYear, "1987"},
        TEntryCase{"ideographic_space_before", "\u30001987", wkYear, "1987"},
        TEntryCase{"no_break_space_before", "\u00a01987", wkYear, "1987"},
        TEntryCase{"narrow_no_break_space_after", "1987\u202f", wkYear, "1987"},
        TEntryCase{"em_space_and_tab", "\u2003\t六月\u3000", wkMonth, "六月"},
        TEntryCase{"next_line_and_line_separator", "\u0085初一\u2028", wkDay, "初一"},
        TEntryCase{"month_yiyue", "一月", wkMonth, "正月"},
        TEntryCase{"month_yuanyue", "元月", wkMonth, "正月"},
        TEntryCase{"month_dongyue", "冬月", wkMonth, "十一月"},
        TEntryCase{"month_layue", "腊月", wkMonth, "十二月"},
        TEntryCase{"month_layue_traditional", "臘月", wkMonth, "十二月"},
        TEntryCase{"day_ershi", "二十", wkDay, "廿十"},
        TEntryCase{"day_ershiyi", "二十一", wkDay, "廿一"},
        TEntryCase{"day_ershiwu", "二十五", wkDay, "廿五"},
        TEntryCase{"day_ershijiu", "二十九", wkDay, "廿九"},
        TEntryCase{"day_ershi_with_space", "\u3000二十 ", wkDay, "廿十"},
        TEntryCase{"hour_si_proper", "巳时", wkHour, "已时"},
        TEntryCase{"hour_si_alone", "巳", wkHour, "已时"},
        TEntryCase{"hour_yi_alone", "已", wkHour, "已时"},
        TEntryCase{"hour_zi_alone", "子", wkHour, "子时"},
        TEntryCase{"hour_chou_alone", "丑", wkHour, "丑时"},
        TEntryCase{"hour_yin_alone", "寅", wkHour, "寅时"},
        TEntryCase{"hour_mao_alone", "卯", wkHour, "卯时"},
        TEntryCase{"hour_chen_alone", "辰", wkHour, "辰时"},
        TEntryCase{"hour_wu_alone", "午", wkHour, "午时"},
        TEntryCase{"hour_wei_alone", "未", wkHour, "未时"},
        TEntryCase{"hour_shen_alone", "申", wkHour, "申时"},
        TEntryCase{"hour_you_alone", "酉", wkHour, "酉时"},
        TEntryCase{"hour_xu_alone", "戌", wkHour, "戌时"},
        TEntryCase{"hour_hai_alone", "亥", wkHour, "亥时"},
        TEntryCase{"hour_traditional_shi", "子時", wkHour, "子时"},
        TEntryCase{"hour_si_traditional_shi", "巳時", wkHour, "已时"}),
    [](const auto& info) { return std::string(info.param.label); });

// White space inside a text is kept, so 19 87 fails, and 年 is accepted once and at the end. 己 and
// 戍 resemble 已 and 戌 but are other characters. A zero-width space does not count as white space,
// and malformed UTF-8 must give no row even with 1987 after it. The literals with hex escapes are
// split in two because an escape takes in every hex digit that follows: \x80 joined to 1987 would
// be one oversized escape.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RecogniseEntryTest,
    testing::Values(
        TEntryCase{"empty", "", wkYear, ""},
        TEntryCase{"only_spaces", " \u3000\u00a0 ", wkMonth, ""},
        TEntryCase{"pinyin", "liuyue", wkMonth, ""},
        TEntryCase{"wrong_candidate", "姿势", wkHour, ""},
        TEntryCase{"year_before_list", "1940", wkYear, ""},
        TEntryCase{"year_after_list", "２００１", wkYear, ""},
        TEntryCase{"two_digit_year", "87", wkYear, ""},
        TEntryCase{"chinese_year_before_list", "一九四〇", wkYear, ""},
        TEntryCase{"chinese_year_as_number", "一千九百八十七", wkYear, ""},
        TEntryCase{"year_inner_space", "19 87", wkYear, ""},
        TEntryCase{"year_inner_ideographic_space", "19\u300087", wkYear, ""},
        TEntryCase{"nian_alone", "年", wkYear, ""},
        TEntryCase{"nian_twice", "1987年年", wkYear, ""},
        TEntryCase{"nian_before", "年1987", wkYear, ""},
        TEntryCase{"month_number", "6", wkMonth, ""},
        TEntryCase{"month_without_yue", "六", wkMonth, ""},
        TEntryCase{"leap_month", "闰六月", wkMonth, ""},
        TEntryCase{"month_in_day_list", "一月", wkDay, ""},
        TEntryCase{"day_ten_alone", "十", wkDay, ""},
        TEntryCase{"day_number", "20", wkDay, ""},
        TEntryCase{"day_ershi_in_month_list", "二十", wkMonth, ""},
        TEntryCase{"day_sanshiyi", "三十一", wkDay, ""},
        TEntryCase{"hour_ji_not_si", "己时", wkHour, ""},
        TEntryCase{"hour_shu_not_xu", "戍时", wkHour, ""},
        TEntryCase{"hour_inner_space", "子 时", wkHour, ""},
        TEntryCase{"hour_stem_in_day_list", "子", wkDay, ""},
        TEntryCase{"zero_width_space", "\u200b1987", wkYear, ""},
        TEntryCase{"control_inside", "19\x01" "87", wkYear, ""},
        TEntryCase{"broken_utf8", "\xe5\xad", wkHour, ""},
        TEntryCase{"lone_continuation_byte", "\x80" "1987", wkYear, ""},
        TEntryCase{"overlong_space", "\xc0\xa0" "1987", wkYear, ""},
        TEntryCase{"kind_outside_tables", "1987", static_cast<TWeightKind>(4), ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

/*
 * Checks InScript, which turns the program's simplified Chinese into traditional and leaves text
 * asked for in simplified as it is. Single phrases pin the characters whose form depends on their
 * neighbours, and a sweep over the tables checks that conversion is stable and keeps the number of
 * characters.
 */
#include "ConstUnits.h"
#include "Script.h"
#include "Words.h"
#include "YearCycle.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {
namespace {

struct TScriptCase {
    const char* label;
    std::string_view simplified;
    std::string_view traditional;
};

void PrintTo(const TScriptCase& c, std::ostream* out) { *out << c.label; }

class TraditionalTest : public testing::TestWithParam<TScriptCase> {};

TEST_P(TraditionalTest, Converts) {
    EXPECT_EQ(InScript(GetParam().simplified, TScript::Traditional), GetParam().traditional);
    // Asking for simplified returns the text unchanged; it does not convert traditional text back.
    EXPECT_EQ(InScript(GetParam().simplified, TScript::Simplified), GetParam().simplified);
}

// Context decides some characters: 已时 becomes 巳時 while 已 elsewhere stays, and 干 stays in 干支 but
// becomes 幹 in 能干. Bytes that are not valid UTF-8 pass through, and conversion goes on after them,
// so 钱 behind a stray byte still becomes 錢.
INSTANTIATE_TEST_SUITE_P(
    Texts, TraditionalTest,
    testing::Values(
        TScriptCase{"verse_of_49", "此命推来福不轻，自立自成显门庭，从来富贵人亲近，使婢差奴过一生",
                    "此命推來福不輕，自立自成顯門庭，從來富貴人親近，使婢差奴過一生"},
        // The period's own name; 已 elsewhere stays 已.
        TScriptCase{"sixth_period", "已时", "巳時"},
        TScriptCase{"already_stays", "所填已是标准时间", "所填已是標準時間"},
        TScriptCase{"stems_and_branches_keep_gan", "按干支计", "按干支計"},
        TScriptCase{"able_is_gan_of_work", "为人能干", "為人能幹"},
        TScriptCase{"the_calendar", "农历：1988年 六月 初二 已时", "農曆：1988年 六月 初二 巳時"},
        TScriptCase{"after", "23 点后出生，按次日子时计", "23 點後出生，按次日子時計"},
        TScriptCase{"the_branch_alone_is_not_ugly", "丑", "丑"},
        TScriptCase{"the_clock_one_way", "钟表 11:30", "鐘錶 11:30"},
        TScriptCase{"a_filled_pattern", "已填入四项：2003年 六月 初二 已时，时间为9：00--11：00",
                    "已填入四項：2003年 六月 初二 巳時，時間為9：00--11：00"},
        TScriptCase{"digits_latin_and_marks_as_they_are", "1987-07-26 10:30 Orvanel (*.png)",
                    "1987-07-26 10:30 Orvanel (*.png)"},
        TScriptCase{"traditional_typed_in_as_it_is", "巳時 臘月 閏四月", "巳時 臘月 閏四月"},
        TScriptCase{"a_cut_character_goes_through", "骨\xe9\x87", "骨\xe9\x87"},
        TScriptCase{"a_stray_byte_goes_through", "\xff钱", "\xff錢"}),
    [](const auto& info) { return std::string(info.param.label); });

// Every text of the tables, once converted, is traditional through and
// through: converting it again changes nothing, and no character is lost.
TEST(Traditional, EveryTableTextConvertsOnceAndWhole) {
    std::vector<std::string_view> texts;
    for (const auto& row : VerseTable) {
        texts.push_back(row[column::Verse]);
    }
    for (const auto& row : ExplanationTable) {
        texts.push_back(row[column::Explanation]);
    }
    for (const auto& row : HourTable) {
        texts.push_back(row[column::Name]);
    }
    for (const auto& row : MonthTable) {
        texts.push_back(row[column::Name]);
    }
    for (const auto& row : DayTable) {
        texts.push_back(row[column::Name]);
    }
    texts.insert(texts.end(), StemBranchTable.begin(), StemBranchTable.end());
    // Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. 骨 has
    // three bytes and counts once. Byte lengths would not do, as a replacement may be encoded in a
    // different number of bytes.
    const auto characters = [](std::string_view text) {
        std::size_t count = 0;
        for (const char c : text) {
            count += (static_cast<unsigned char>(c) & 0xc0U) != 0x80U;
        }
        return count;
    };
    for (const std::string_view text : texts) {
        const std::string once = InScript(text, TScript::Traditional);
        // Fails if a converted form is itself a key for another replacement, which would make a
        // second pass alter the text.
        EXPECT_EQ(InScript(once, TScript::Traditional), once) << text;
        EXPECT_EQ(characters(once), characters(text)) << text;
    }
    EXPECT_EQ(InScript(HourTable[5][column::Name], TScript::Traditional), "巳時");
    EXPECT_EQ(InScript(words::kEmptyList, TScript::Traditional), "請選擇所有的條件！");
}

}  // namespace
}  // namespace orvanel

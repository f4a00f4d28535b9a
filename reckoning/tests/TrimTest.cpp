/*
 * Checks that Trim strips bytes of value 32 or less from both ends of a text and leaves the rest
 * as it was. One table of cases feeds two properties: the exact result, and that a second Trim
 * changes nothing. A new case is therefore held to both.
 */
#include "Reckoning.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvanel {
namespace {

using namespace std::string_view_literals;

struct TTrimCase {
    const char* label;
    std::string_view text;
    std::string_view expected;
};

// Each case names itself, in the test's name and where a failure prints it.
void PrintTo(const TTrimCase& c, std::ostream* out) { *out << c.label; }

class TrimTest : public testing::TestWithParam<TTrimCase> {};

TEST_P(TrimTest, RemovesOnlyBytesUpTo32AtTheEnds) {
    EXPECT_EQ(Trim(GetParam().text), GetParam().expected);
}

TEST_P(TrimTest, IsIdempotent) {
    EXPECT_EQ(Trim(Trim(GetParam().text)), Trim(GetParam().text));
}

// The cases with "sv" hold NUL bytes; built from a plain literal, the view would end at the first
// NUL and the case would test less than it shows. Trim goes by bytes, so U+3000, stored as E3 80
// 80, stays, while an ordinary space outside it goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTest,
    testing::Values(
        TTrimCase{"empty", "", ""},
        TTrimCase{"nothing_to_trim", "1941", "1941"},
        TTrimCase{"ascii_spaces_both_ends", "  1941   ", "1941"},
        TTrimCase{"tab_cr_lf", "\t\r\n子时\r\n\t", "子时"},
        TTrimCase{"nul_and_controls", "\0\x01\x1f正月\x7f\0"sv, "正月\x7f"},
        TTrimCase{"only_low_bytes", " \t\x01\0 "sv, ""},
        TTrimCase{"inner_space_kept", " 19 41 ", "19 41"},
        TTrimCase{"inner_control_kept", "初\x01一", "初\x01一"},
        TTrimCase{"ideographic_space_kept", "\u3000子时\u3000", "\u3000子时\u3000"},
        TTrimCase{"ideographic_space_inside_spaces", " \u3000子时\u3000 ", "\u3000子时\u3000"},
        TTrimCase{"no_break_space_kept", "\u00a01941\u00a0", "\u00a01941\u00a0"},
        TTrimCase{"next_line_kept", "\u00851941\u0085", "\u00851941\u0085"},
        TTrimCase{"delete_kept", "\x7f" "1941", "\x7f" "1941"},
        TTrimCase{"lone_high_bytes_kept", "\xff 1941 \x80", "\xff 1941 \x80"},
        TTrimCase{"space_33_kept", "!1941!", "!1941!"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

/*
 * Checks the reading of typed text at the level of whole UTF-8 characters: decoding at either end,
 * encoding, trimming Unicode spaces, narrowing full-width forms and valuing Chinese numerals. The
 * table-driven suites give each case a label that becomes part of the test's name. The encoder is
 * tested through the decoder, so a failure there can come from either side.
 */
#include "WrittenText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using namespace std::string_view_literals;

// The length decides whether a read succeeded, not the value: a NUL character has value 0 and
// length 1, a refusal has length 0.
struct TCharacterCase {
    const char* label;
    std::string_view text;
    char32_t front;  // 0 with length 0: refused
    std::size_t frontLength;
    char32_t back;
    std::size_t backLength;
};

// Each case names itself, in the test's name and where a failure prints it.
void PrintTo(const TCharacterCase& c, std::ostream* out) { *out << c.label; }

class CharacterTest : public testing::TestWithParam<TCharacterCase> {};

// Both ends are read from the same text, so a case can show one end refused while the other still
// reads.
TEST_P(CharacterTest, ReadsOneWholeCharacterAtEachEnd) {
    const TCharacterCase& c = GetParam();
    const TCharacter front = FrontCharacter(c.text);
    const TCharacter back = BackCharacter(c.text);
    EXPECT_EQ(front.length, c.frontLength);
    EXPECT_EQ(back.length, c.backLength);
    // A refused read is judged by its length alone, so the value that comes with it is left open.
    if (c.frontLength != 0) {
        EXPECT_EQ(front.value, c.front);
    }
    if (c.backLength != 0) {
        EXPECT_EQ(back.value, c.back);
    }
}

// The malformed cases each break a different rule of UTF-8. C0 AF spells the slash, 0x2F, in two
// bytes where one is enough; ED A0 80 would be the surrogate U+D800; F4 90 80 80 would be
// U+110000, one past the last code point. In "cut_at_the_end" the final character lacks its third
// byte, so only the front reads.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterTest,
    testing::Values(
        TCharacterCase{"empty", "", 0, 0, 0, 0},
        TCharacterCase{"ascii", "1a", U'1', 1, U'a', 1},
        TCharacterCase{"two_bytes", "\u00a0x\u00e9", U'\u00a0', 2, U'\u00e9', 2},
        TCharacterCase{"three_bytes", "子时", U'子', 3, U'时', 3},
        TCharacterCase{"four_bytes", "\U0001F600\U00020000", U'\U0001F600', 4, U'\U00020000', 4},
        TCharacterCase{"nul", "\0"sv, 0, 1, 0, 1},
        TCharacterCase{"cut_at_the_end", "子\xe6\x97", U'子', 3, 0, 0},
        TCharacterCase{"lone_continuation_first", "\x80子", 0, 0, U'子', 3},
        TCharacterCase{"overlong_slash", "\xc0\xaf", 0, 0, 0, 0},
        TCharacterCase{"surrogate", "\xed\xa0\x80", 0, 0, 0, 0},
        TCharacterCase{"past_u10ffff", "\xf4\x90\x80\x80", 0, 0, 0, 0},
        TCharacterCase{"byte_ff", "\xff", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// Characters of every length, written and read back: all of the one- and
// two-byte ones, every length's first and last, and a stride through the rest.
TEST(AppendUtf8Test, ReadsBackCharactersOfEveryLength) {
    // These are the edges the loops below may step over: the neighbours of the surrogate range,
    // the last three-byte character, and the first and last four-byte ones.
    std::vector<char32_t> characters{0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF};
    for (char32_t c = 0; c <= 0x800; ++c) {
        characters.push_back(c);
    }
    // The stride keeps the run short. Surrogates are left out because UTF-8 has no valid form for
    // them and the reader refuses them.
    for (char32_t c = 0x801; c <= 0x10FFFF; c += 97) {
        if (c < 0xD800 || c > 0xDFFF) {
            characters.push_back(c);
        }
    }
    // The text holds just one character, so the length read back must equal the whole text's size.
    // ASSERT stops at the first mismatch instead of reporting thousands.
    for (const char32_t c : characters) {
        std::string text;
        AppendUtf8(text, c);
        const TCharacter read = FrontCharacter(text);
        ASSERT_EQ(read.length, text.size()) << static_cast<unsigned long>(c);
        ASSERT_EQ(read.value, c);
    }
}

// TrimTest.cpp has a struct of the same name; the unnamed namespaces keep the two apart if both
// are linked into one program.
struct TTrimCase {
    const char* label;
    std::string_view text;
    std::string_view expected;
};

void PrintTo(const TTrimCase& c, std::ostream* out) { *out << c.label; }

class TrimWhiteSpaceTest : public testing::TestWithParam<TTrimCase> {};

TEST_P(TrimWhiteSpaceTest, StripsSpacesAtTheEndsOnly) {
    EXPECT_EQ(TrimWhiteSpace(GetParam().text), GetParam().expected);
}

// Trimming must go by whole characters. U+4E20 is stored as E4 B8 A0, and its last byte must not
// be taken for part of the no-break space C2 A0. The broken tail E3 80 is the start of an
// ideographic space without its last byte, so it stays. U+200B stays too, since it does not count
// as a space here.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimWhiteSpaceTest,
    testing::Values(
        TTrimCase{"empty", "", ""},
        TTrimCase{"what_trim_strips", "\0\t 子时\r\n"sv, "子时"},
        TTrimCase{"unicode_spaces", "\u3000\u00a0\u2009子时\u205f\u1680", "子时"},
        TTrimCase{"inner_spaces_kept", "\u3000子\u3000时\u3000", "子\u3000时"},
        TTrimCase{"only_spaces", "\u3000 \u00a0", ""},
        TTrimCase{"zero_width_space_kept", "\u200b子时", "\u200b子时"},
        TTrimCase{"broken_tail_kept", "子时\xe3\x80", "子时\xe3\x80"},
        TTrimCase{"ideograph_whose_last_byte_is_a0_kept", "\u4e20", "\u4e20"}),
    [](const auto& info) { return std::string(info.param.label); });

struct TNarrowCase {
    const char* label;
    char32_t wide;
    char32_t narrow;
};

void PrintTo(const TNarrowCase& c, std::ostream* out) { *out << c.label; }

class NarrowedTest : public testing::TestWithParam<TNarrowCase> {};

TEST_P(NarrowedTest, GivesTheAsciiTwinOfAFullWidthForm) {
    EXPECT_EQ(Narrowed(GetParam().wide), GetParam().narrow);
}

// The full-width forms U+FF01 to U+FF5E lie 0xFEE0 above their ASCII twins: U+FF19 less 0xFEE0 is
// 0x39, the digit 9. The cases take both ends of that range and the first character past it;
// whatever lies outside comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, NarrowedTest,
    testing::Values(
        TNarrowCase{"first_form", U'！', U'!'},
        TNarrowCase{"digit_zero", U'０', U'0'},
        TNarrowCase{"digit_nine", U'９', U'9'},
        TNarrowCase{"colon", U'：', U':'},
        TNarrowCase{"hyphen_minus", U'－', U'-'},
        TNarrowCase{"letter", U'Ｙ', U'Y'},
        TNarrowCase{"last_form", U'～', U'~'},
        TNarrowCase{"ascii_stays", U'7', U'7'},
        TNarrowCase{"ideographic_space_stays", U'\u3000', U'\u3000'},
        TNarrowCase{"ideographic_stop_stays", U'。', U'。'},
        TNarrowCase{"past_the_forms_stays", U'\uFF5F', U'\uFF5F'},
        TNarrowCase{"han_stays", U'年', U'年'}),
    [](const auto& info) { return std::string(info.param.label); });

// An empty value means the character is no numeral, which must stay distinct from the 0 that three
// of the cases expect.
struct TNumeralCase {
    const char* label;
    char32_t numeral;
    std::optional<int> value;
};

void PrintTo(const TNumeralCase& c, std::ostream* out) { *out << c.label; }

class NumeralValueTest : public testing::TestWithParam<TNumeralCase> {};

TEST_P(NumeralValueTest, CountsWhatTheNumeralSays) {
    EXPECT_EQ(NumeralValue(GetParam().numeral), GetParam().value);
}

// Digits are refused in both widths, so a caller that accepts them has to handle them apart from
// this function.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumeralValueTest,
    testing::Values(
        TNumeralCase{"ling_circle", U'〇', 0},
        TNumeralCase{"ling", U'零', 0},
        TNumeralCase{"white_circle", U'○', 0},
        TNumeralCase{"yi", U'一', 1},
        TNumeralCase{"er", U'二', 2},
        TNumeralCase{"san", U'三', 3},
        TNumeralCase{"si", U'四', 4},
        TNumeralCase{"wu", U'五', 5},
        TNumeralCase{"liu", U'六', 6},
        TNumeralCase{"qi", U'七', 7},
        TNumeralCase{"ba", U'八', 8},
        TNumeralCase{"jiu", U'九', 9},
        TNumeralCase{"shi", U'十', 10},
        TNumeralCase{"liang_only_where_its_reader_says", U'两', std::nullopt},
        TNumeralCase{"nian_is_no_numeral", U'廿', std::nullopt},
        TNumeralCase{"ascii_digit_is_no_numeral", U'1', std::nullopt},
        TNumeralCase{"full_width_digit_is_no_numeral", U'１', std::nullopt},
        TNumeralCase{"financial_yi_not_read", U'壹', std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel

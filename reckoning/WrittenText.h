#pragma once

// How every reader in the program takes a typed text apart, the lists' and
// the birth dialog's alike: UTF-8 one character at a time, the white space
// that may stand around what was typed, the full-width forms an input method
// types, and the Chinese numerals. One rule each, so that a text reads the
// same wherever it is typed.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The character at one end of a text and how many bytes it takes there.
// Length 0 where the text is empty or its bytes there are not well-formed
// UTF-8 (cut, overlong, a surrogate, past U+10FFFF).
struct TCharacter {
    char32_t value = 0;
    std::size_t length = 0;
};

[[nodiscard]] TCharacter FrontCharacter(std::string_view text) noexcept;
[[nodiscard]] TCharacter BackCharacter(std::string_view text) noexcept;

// Precondition: `c` is a code point, not a surrogate.
void AppendUtf8(std::string& out, char32_t c);

// Unicode's White_Space, and the control characters Trim strips.
[[nodiscard]] bool IsWhiteSpace(char32_t c) noexcept;

// Strips, at both ends, what Trim strips and every Unicode white space
// (U+3000, U+00A0, U+2000..U+200A, ...). Inner text is left as it is; bytes
// that are not well-formed UTF-8 stop the trimming where they stand.
[[nodiscard]] std::string_view TrimWhiteSpace(std::string_view text) noexcept;

// The ASCII twin of a full-width form (U+FF01..U+FF5E: "１" is '1', "：" is
// ':'); any other character as it is.
[[nodiscard]] constexpr char32_t Narrowed(char32_t c) noexcept {
    return c >= U'\uFF01' && c <= U'\uFF5E' ? c - (U'\uFF01' - U'!') : c;
}

// What a Chinese numeral counts: 0 to 9 for 〇, 零, ○ and 一 to 九, 10 for
// 十; nothing for any other character. 两 says 2 only in some places, which
// its reader knows.
[[nodiscard]] std::optional<int> NumeralValue(char32_t c) noexcept;

// A number as the program writes every number it shows: ASCII digits, a
// minus sign before a negative one, and a number of fewer than `digits`
// digits led by zeros (a date's 07, a clock's 09:05). Without printf or
// streams, which would bring system calls into the web module.
[[nodiscard]] std::string DecimalText(int value, std::size_t digits = 1);

}  // namespace orvanel

/*
 * Reads UTF-8 one character at a time from either end of a view, and adds helpers for white space,
 * numerals and padded numbers. FrontCharacter does the validating; BackCharacter looks for a lead
 * byte and hands the tail to it, so both ends accept the same sequences. Length 0 means nothing
 * could be read, and TrimWhiteSpace stops on it.
 */
#include "WrittenText.h"

// Only the parts of utfcpp that never throw: the readers are noexcept, and a
// build without exceptions takes them as they are.
#include <utf8/unchecked.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace orvanel {

TCharacter FrontCharacter(std::string_view text) noexcept {
    // A character takes at most four bytes: valid there, it is whole there.
    const std::string_view head = text.substr(0, 4);
    // Only a fault at the very start refuses. The four bytes may cut the next character: for "一二"
    // they hold 一 and one byte of 二, so the fault lies at offset 3 and 一 is still read. This check
    // must come first, as the unchecked reader does not validate.
    if (head.empty() || utf8::find_invalid(head.begin(), head.end()) == head.begin()) {
        return {};
    }
    auto next = head.begin();
    const char32_t value = utf8::unchecked::next(next);
    return {value, static_cast<std::size_t>(next - head.begin())};
}

TCharacter BackCharacter(std::string_view text) noexcept {
    // The last byte that does not continue a sequence leads the last character.
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) != 0x80) {
            const TCharacter last = FrontCharacter(text.substr(text.size() - back));
            // The lengths differ when stray bytes follow a whole character: "a" and a lone 0x80
            // give back 2 but length 1, so no character ends the text.
            return last.length == back ? last : TCharacter{};
        }
    }
    return {};
}

void AppendUtf8(std::string& out, char32_t c) {
    utf8::unchecked::append(static_cast<std::uint32_t>(c), std::back_inserter(out));
}

bool IsWhiteSpace(char32_t c) noexcept {
    return c <= 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view TrimWhiteSpace(std::string_view text) noexcept {
    // Reads the front again after each cut; a text of white space alone ends empty, where length 0
    // stops both loops.
    for (TCharacter c = FrontCharacter(text); c.length != 0 && IsWhiteSpace(c.value); c = FrontCharacter(text)) {
        text.remove_prefix(c.length);
    }
    for (TCharacter c = BackCharacter(text); c.length != 0 && IsWhiteSpace(c.value); c = BackCharacter(text)) {
        text.remove_suffix(c.length);
    }
    return text;
}

std::optional<int> NumeralValue(char32_t c) noexcept {
    static constexpr std::array<std::pair<char32_t, int>, 13> kNumerals{{
        {U'〇', 0}, {U'零', 0}, {U'○', 0}, {U'一', 1}, {U'二', 2}, {U'三', 3}, {U'四', 4},
        {U'五', 5}, {U'六', 6}, {U'七', 7}, {U'八', 8}, {U'九', 9}, {U'十', 10},
    }};
    const auto* numeral =
        std::find_if(kNumerals.begin(), kNumerals.end(), [c](const auto& n) { return n.first == c; });
    if (numeral == kNumerals.end()) {
        return std::nullopt;
    }
    return numeral->second;
}

std::string DecimalText(int value, std::size_t digits) {
    std::string text = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    // The sign is not a digit: -7 with two digits has one, so one zero goes in at index 1, giving
    // "-07". The test also keeps the unsigned difference from wrapping when the number is already
    // long enough.
    if (text.size() - sign < digits) {
        text.insert(sign, digits - (text.size() - sign), '0');
    }
    return text;
}

}  // namespace orvanel

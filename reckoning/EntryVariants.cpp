#include "EntryVariants.h"

#include "ConstUnits.h"

#include <algorithm>
#include <array>
#include <string>

namespace orvanel {
namespace {

// Written after the folding below (full-width to ASCII, 時 to 时, 臘 to 腊),
// so each names its traditional and full-width forms too. Only spellings that
// cannot mean another entry: 十 alone, a bare month number or 闰 are left out.
inline constexpr std::array kVariants{
    TEntryVariant{wkMonth, "一月", "正月"},     TEntryVariant{wkMonth, "元月", "正月"},
    TEntryVariant{wkMonth, "冬月", "十一月"},   TEntryVariant{wkMonth, "腊月", "十二月"},
    TEntryVariant{wkDay, "二十", "廿十"},       TEntryVariant{wkDay, "二十一", "廿一"},
    TEntryVariant{wkDay, "二十二", "廿二"},     TEntryVariant{wkDay, "二十三", "廿三"},
    TEntryVariant{wkDay, "二十四", "廿四"},     TEntryVariant{wkDay, "二十五", "廿五"},
    TEntryVariant{wkDay, "二十六", "廿六"},     TEntryVariant{wkDay, "二十七", "廿七"},
    TEntryVariant{wkDay, "二十八", "廿八"},     TEntryVariant{wkDay, "二十九", "廿九"},
    TEntryVariant{wkHour, "巳时", "已时"},      TEntryVariant{wkHour, "巳", "已时"},
    TEntryVariant{wkHour, "子", "子时"},        TEntryVariant{wkHour, "丑", "丑时"},
    TEntryVariant{wkHour, "寅", "寅时"},        TEntryVariant{wkHour, "卯", "卯时"},
    TEntryVariant{wkHour, "辰", "辰时"},        TEntryVariant{wkHour, "已", "已时"},
    TEntryVariant{wkHour, "午", "午时"},        TEntryVariant{wkHour, "未", "未时"},
    TEntryVariant{wkHour, "申", "申时"},        TEntryVariant{wkHour, "酉", "酉时"},
    TEntryVariant{wkHour, "戌", "戌时"},        TEntryVariant{wkHour, "亥", "亥时"},
};

template <std::size_t Rows, std::size_t Columns>
constexpr std::optional<std::size_t> RowOf(const TTextTable<Rows, Columns>& table,
                                           std::string_view name) noexcept {
    for (std::size_t row = 0; row < Rows; ++row) {
        if (table[row][column::Name] == name) {
            return row;
        }
    }
    return std::nullopt;
}

constexpr std::optional<std::size_t> RowIn(TWeightKind kind, std::string_view name) noexcept {
    switch (kind) {
        case wkYear:
            return RowOf(YearTable, name);
        case wkMonth:
            return RowOf(MonthTable, name);
        case wkDay:
            return RowOf(DayTable, name);
        case wkHour:
            return RowOf(HourTable, name);
    }
    return std::nullopt;
}

// A variant that were an entry itself, or named nothing, or were listed twice
// would make a reading depend on the table's order.
constexpr bool VariantsSound() {
    for (std::size_t i = 0; i < kVariants.size(); ++i) {
        const TEntryVariant& v = kVariants[i];
        if (RowIn(v.kind, v.written) || !RowIn(v.kind, v.entry)) {
            return false;
        }
        for (std::size_t j = i + 1; j < kVariants.size(); ++j) {
            if (kVariants[j].kind == v.kind && kVariants[j].written == v.written) {
                return false;
            }
        }
    }
    return true;
}
static_assert(VariantsSound());

// One code point of well-formed UTF-8 at the front of `text`: its value and
// length, or length 0 where the bytes are not well formed.
struct TCodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};

TCodePoint FrontCodePoint(std::string_view text) noexcept {
    if (text.empty()) {
        return {};
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {};
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {};
    }
    return {value, length};
}

// The code point ending `text`, read back from its last lead byte.
TCodePoint BackCodePoint(std::string_view text) noexcept {
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) != 0x80) {
            const TCodePoint cp = FrontCodePoint(text.substr(text.size() - back));
            return cp.length == back ? cp : TCodePoint{};
        }
    }
    return {};
}

// Unicode's White_Space, and the control characters Trim strips.
bool IsSpace(char32_t c) noexcept {
    return c <= 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One spelling for characters that are the same to a reader: the full-width
// forms an input method types, and the traditional 時 and 臘. Nothing when
// the text is not well-formed UTF-8.
std::optional<std::string> Folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        TCodePoint cp = FrontCodePoint(text);
        if (cp.length == 0) {
            return std::nullopt;
        }
        text.remove_prefix(cp.length);
        if (cp.value >= 0xFF01 && cp.value <= 0xFF5E) {
            cp.value -= 0xFF01 - 0x21;
        } else if (cp.value == U'時') {
            cp.value = U'时';
        } else if (cp.value == U'臘') {
            cp.value = U'腊';
        }
        AppendUtf8(out, cp.value);
    }
    return out;
}

// A year in Chinese numerals, one to a digit as years are read aloud
// (一九八七, 二〇〇〇), as the four digits; anything else unchanged.
std::string YearDigits(std::string_view text) {
    static constexpr std::array<std::pair<char32_t, char>, 12> kNumerals{{
        {U'〇', '0'}, {U'零', '0'}, {U'一', '1'}, {U'二', '2'}, {U'三', '3'}, {U'四', '4'},
        {U'五', '5'}, {U'六', '6'}, {U'七', '7'}, {U'八', '8'}, {U'九', '9'}, {U'○', '0'},
    }};
    std::string digits;
    for (std::string_view rest = text; !rest.empty();) {
        const TCodePoint cp = FrontCodePoint(rest);
        const auto numeral = std::find_if(kNumerals.begin(), kNumerals.end(),
                                          [&](const auto& n) { return n.first == cp.value; });
        if (cp.length == 0 || numeral == kNumerals.end()) {
            return std::string(text);
        }
        digits += numeral->second;
        rest.remove_prefix(cp.length);
    }
    return digits;
}

// "1987年" and "一九八七年" name the year as plainly as "1987".
std::string YearWritten(std::string_view folded) {
    if (folded.ends_with("年")) {
        folded.remove_suffix(std::string_view("年").size());
    }
    return YearDigits(folded);
}

}  // namespace

std::span<const TEntryVariant> EntryVariants() noexcept {
    return kVariants;
}

std::string_view TrimWhiteSpace(std::string_view text) noexcept {
    for (TCodePoint cp = FrontCodePoint(text); cp.length != 0 && IsSpace(cp.value);
         cp = FrontCodePoint(text)) {
        text.remove_prefix(cp.length);
    }
    for (TCodePoint cp = BackCodePoint(text); cp.length != 0 && IsSpace(cp.value);
         cp = BackCodePoint(text)) {
        text.remove_suffix(cp.length);
    }
    return text;
}

std::optional<std::string> TypedYearDigits(std::string_view text) {
    const std::optional<std::string> folded = Folded(TrimWhiteSpace(text));
    if (!folded) {
        return std::nullopt;
    }
    std::string digits = YearWritten(*folded);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return std::nullopt;
    }
    return digits;
}

std::optional<std::size_t> RecogniseEntry(std::string_view text, TWeightKind kind) {
    const std::optional<std::string> folded = Folded(TrimWhiteSpace(text));
    if (!folded || folded->empty()) {
        return std::nullopt;
    }
    std::string_view written = *folded;
    std::string year;
    if (kind == wkYear) {
        year = YearWritten(written);
        written = year;
    }
    if (const auto row = RowIn(kind, written)) {
        return row;
    }
    const auto variant = std::find_if(kVariants.begin(), kVariants.end(), [&](const TEntryVariant& v) {
        return v.kind == kind && v.written == written;
    });
    return variant == kVariants.end() ? std::nullopt : RowIn(kind, variant->entry);
}

}  // namespace orvanel

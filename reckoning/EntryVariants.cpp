#include "EntryVariants.h"

#include "ConstUnits.h"
#include "WrittenText.h"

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

// A variant that were an entry itself, or named nothing, or were listed twice
// would make a reading depend on the table's order.
constexpr bool VariantsSound() {
    for (std::size_t i = 0; i < kVariants.size(); ++i) {
        const TEntryVariant& v = kVariants[i];
        if (FindRow(v.kind, v.written) || !FindRow(v.kind, v.entry)) {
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

// One spelling for characters that are the same to a reader: the full-width
// forms an input method types, and the traditional 時 and 臘. Nothing when
// the text is not well-formed UTF-8.
std::optional<std::string> InOneSpelling(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const TCharacter c = FrontCharacter(text);
        if (c.length == 0) {
            return std::nullopt;
        }
        text.remove_prefix(c.length);
        char32_t value = Narrowed(c.value);
        if (value == U'時') {
            value = U'时';
        } else if (value == U'臘') {
            value = U'腊';
        }
        AppendUtf8(out, value);
    }
    return out;
}

// A year in Chinese numerals, one to a digit as years are read aloud
// (一九八七, 二〇〇〇), as the four digits; anything else unchanged.
std::string YearDigits(std::string_view text) {
    std::string digits;
    for (std::string_view rest = text; !rest.empty();) {
        const TCharacter c = FrontCharacter(rest);
        const std::optional<int> numeral = NumeralValue(c.value);
        if (c.length == 0 || !numeral || *numeral > 9) {
            return std::string(text);
        }
        digits += static_cast<char>('0' + *numeral);
        rest.remove_prefix(c.length);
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

std::optional<std::string> TypedYearDigits(std::string_view text) {
    const std::optional<std::string> folded = InOneSpelling(TrimWhiteSpace(text));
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
    const std::optional<std::string> folded = InOneSpelling(TrimWhiteSpace(text));
    if (!folded || folded->empty()) {
        return std::nullopt;
    }
    std::string_view written = *folded;
    std::string year;
    if (kind == wkYear) {
        year = YearWritten(written);
        written = year;
    }
    if (const auto row = FindRow(kind, written)) {
        return row;
    }
    const auto variant = std::find_if(kVariants.begin(), kVariants.end(), [&](const TEntryVariant& v) {
        return v.kind == kind && v.written == written;
    });
    return variant == kVariants.end() ? std::nullopt : FindRow(kind, variant->entry);
}

}  // namespace orvanel

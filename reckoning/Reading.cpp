#include "Reading.h"

#include "ConstUnits.h"
#include "EntryVariants.h"
#include "WrittenText.h"

#include <algorithm>

namespace orvanel {
namespace {

// Cut where a UTF-16 editor would cut at 16 code units (as the window always
// did), never inside a character: one beyond the basic plane takes two.
std::string Shortened(std::string_view text) {
    constexpr std::size_t kShown = 16;
    std::size_t units = 0;
    std::size_t cut = text.size();
    for (std::size_t at = 0; at < text.size();) {
        const TCharacter c = FrontCharacter(text.substr(at));
        const std::size_t width = c.value > 0xFFFF ? 2 : 1;
        if (cut == text.size() && units + width > kShown) {
            cut = at;
        }
        units += width;
        at += std::max<std::size_t>(c.length, 1);
    }
    if (units <= kShown) {
        return std::string(text);
    }
    return std::string(text.substr(0, cut)) + "…";
}

}  // namespace

TReadingAnswer ReadEntries(const std::array<std::string_view, 4>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) {
            return TEntryRefusal{static_cast<TWeightKind>(i), TRefusalReason::Empty, {}};
        }
    }
    // An entry written another way (１９８７, 巳时, 二十) counts as the entry
    // it names; anything that names none is refused, so no text is ever
    // weighed as 0 into another person's verse.
    TEntryReading reading{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto kind = static_cast<TWeightKind>(i);
        const auto row = RecogniseEntry(texts[i], kind);
        if (!row) {
            const std::string_view held = TrimWhiteSpace(texts[i]);
            return TEntryRefusal{kind,
                                 held.empty() ? TRefusalReason::OnlySpaces : TRefusalReason::NoSuchEntry,
                                 std::string(held)};
        }
        reading.rows[i] = *row;
        reading.names[i] = RowName(kind, *row);
        reading.weights[i] = RowWeight(kind, *row);
    }
    reading.score = Score(reading.weights);
    // The verse table covers every score four entries can give (ConstUnits.cpp).
    reading.verse = *FindVerse(reading.score);
    return reading;
}

std::string_view ListName(TWeightKind list) noexcept {
    switch (list) {
        case wkYear:
            return "年份";
        case wkMonth:
            return "月份";
        case wkDay:
            return "出生日";
        case wkHour:
            return "时辰";
    }
    return {};
}

std::string RefusalText(const TEntryRefusal& refusal) {
    const std::string name(ListName(refusal.list));
    switch (refusal.reason) {
        case TRefusalReason::Empty:
            return "请选择所有的条件！";
        case TRefusalReason::OnlySpaces:
            return name + "只有空格，请从列表中选择" + name + "。";
        case TRefusalReason::NoSuchEntry:
            break;
    }
    std::string range;
    if (refusal.list == wkYear) {
        range.append("（").append(kFirstListYear).append("—").append(kLastListYear).append("）");
    }
    return name + "“" + Shortened(refusal.held) + "”不在列表中" + range + "，请从列表中选择" + name + "。";
}

}  // namespace orvanel

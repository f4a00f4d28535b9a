#include "Reading.h"

#include "ConstUnits.h"
#include "EntryVariants.h"

namespace orvanel {
namespace {

struct TRowFacts {
    std::string_view name;
    int weight;
};

TRowFacts FactsOf(TWeightKind kind, std::size_t row) {
    switch (kind) {
        case wkYear:
            return {YearTable[row][column::Name], NumberValue(YearTable[row][column::Weight])};
        case wkMonth:
            return {MonthTable[row][column::Name], NumberValue(MonthTable[row][column::Weight])};
        case wkDay:
            return {DayTable[row][column::Name], NumberValue(DayTable[row][column::Weight])};
        case wkHour:
            return {HourTable[row][column::Name], NumberValue(HourTable[row][column::HourWeight])};
    }
    return {};
}

// Cut where a UTF-16 editor would cut at 16 code units (as the window always
// did), never inside a character: one beyond the basic plane takes two.
std::string Shortened(std::string_view text) {
    constexpr std::size_t kShown = 16;
    std::size_t units = 0;
    std::size_t cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const std::size_t width = byte >= 0xF0 ? 2 : 1;
        if (cut == text.size() && units + width > kShown) {
            cut = i;
        }
        units += width;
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
        const TRowFacts facts = FactsOf(kind, *row);
        reading.rows[i] = *row;
        reading.names[i] = facts.name;
        reading.weights[i] = facts.weight;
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
        range.append("（")
            .append(YearTable.front()[column::Name])
            .append("—")
            .append(YearTable.back()[column::Name])
            .append("）");
    }
    return name + "“" + Shortened(refusal.held) + "”不在列表中" + range + "，请从列表中选择" + name + "。";
}

}  // namespace orvanel

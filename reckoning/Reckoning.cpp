#include "Reckoning.h"

#include "ConstUnits.h"

#include <algorithm>

namespace orvanel {
namespace {

template <std::size_t Rows, std::size_t Columns>
const std::array<std::string_view, Columns>* RowNamed(const TTextTable<Rows, Columns>& table,
                                                      std::string_view name) noexcept {
    const auto row = std::find_if(table.begin(), table.end(),
                                  [name](const auto& r) { return r[column::Name] == name; });
    return row == table.end() ? nullptr : &*row;
}

template <std::size_t Rows, std::size_t Columns>
int WeightIn(const TTextTable<Rows, Columns>& table, std::size_t weightColumn,
             std::string_view name) noexcept {
    const auto* row = RowNamed(table, name);
    return row == nullptr ? 0 : NumberValue((*row)[weightColumn]);
}

}  // namespace

int GetWeight(std::string_view text, TWeightKind kind) noexcept {
    switch (kind) {
        case wkYear:
            return WeightIn(YearTable, column::Weight, text);
        case wkMonth:
            return WeightIn(MonthTable, column::Weight, text);
        case wkDay:
            return WeightIn(DayTable, column::Weight, text);
        case wkHour:
            return WeightIn(HourTable, column::HourWeight, text);
    }
    return 0;
}

TWeights WeighEntries(const std::array<std::string_view, 4>& texts) noexcept {
    return {GetWeight(texts[wkYear], wkYear), GetWeight(texts[wkMonth], wkMonth),
            GetWeight(texts[wkDay], wkDay), GetWeight(texts[wkHour], wkHour)};
}

std::optional<std::string_view> FindVerse(int score) noexcept {
    // Scores rise by one from 21 (checked with the table), so the row is S - 21.
    const long long row = static_cast<long long>(score) - NumberValue(VerseTable.front()[column::Score]);
    if (row < 0 || row >= static_cast<long long>(VerseTable.size())) {
        return std::nullopt;
    }
    return VerseTable[static_cast<std::size_t>(row)][column::Verse];
}

std::string WeightWords(int qian) {
    static constexpr std::array<std::string_view, 10> kDigits{"零", "一", "二", "三", "四",
                                                              "五", "六", "七", "八", "九"};
    if (qian < 0 || qian > 99) {
        return std::to_string(qian) + "钱";
    }
    if (qian == 0) {
        return std::string(kDigits[0]);
    }
    std::string words;
    if (qian >= 10) {
        words.append(kDigits[static_cast<std::size_t>(qian / 10)]).append("两");
    }
    if (qian % 10 != 0) {
        words.append(kDigits[static_cast<std::size_t>(qian % 10)]).append("钱");
    }
    return words;
}

std::optional<std::string_view> FindSpan(std::string_view name) noexcept {
    const auto* row = RowNamed(HourTable, name);
    if (row == nullptr) {
        return std::nullopt;
    }
    return (*row)[column::Span];
}

}  // namespace orvanel

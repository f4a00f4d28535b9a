/*
 * Reads weights, verses and explanations out of constant tables, and spells a weight in words. A
 * weight takes two steps, name to row and row to number, so GetWeight ends in RowWeight; both
 * texts for a score go through ScoreRow. Nothing is kept between calls, and a miss comes back as 0
 * or an empty optional.
 */
#include "Reckoning.h"

#include "ConstUnits.h"

namespace orvanel {
int RowWeight(TWeightKind kind, std::size_t row) noexcept {
    // The hour table keeps its weight after the span.
    const auto weightIn = [row](const auto& table) {
        // The number of columns tells the table apart, so one generic lambda serves all four
        // kinds.
        const std::size_t weight = table.front().size() == 3 ? column::HourWeight : column::Weight;
        return row < table.size() ? NumberValue(table[row][weight]) : 0;
    };
    return WithTable(kind, weightIn, 0);
}

int GetWeight(std::string_view text, TWeightKind kind) noexcept {
    const std::optional<std::size_t> row = FindRow(kind, text);
    return row ? RowWeight(kind, *row) : 0;
}

namespace {

// Scores rise by one from 21 in both tables (checked with them), so the row
// is S - 21.
std::optional<std::size_t> ScoreRow(int score) noexcept {
    // Widened before subtracting, so a score near the lowest int cannot overflow. 33 gives row 12;
    // 20 gives -1, refused before the cast to an unsigned index.
    const long long row = static_cast<long long>(score) - NumberValue(VerseTable.front()[column::Score]);
    if (row < 0 || row >= static_cast<long long>(VerseTable.size())) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(row);
}

}  // namespace

std::optional<std::string_view> FindVerse(int score) noexcept {
    const auto row = ScoreRow(score);
    return row ? std::optional(VerseTable[*row][column::Verse]) : std::nullopt;
}

std::optional<std::string_view> FindExplanation(int score) noexcept {
    const auto row = ScoreRow(score);
    return row ? std::optional(ExplanationTable[*row][column::Explanation]) : std::nullopt;
}

std::string WeightWords(int qian) {
    static constexpr std::array<std::string_view, 10> kDigits{"零", "一", "二", "三", "四",
                                                              "五", "六", "七", "八", "九"};
    // Returns before kDigits is indexed, which has room for one digit only.
    if (qian < 0 || qian > 99) {
        return std::to_string(qian) + "钱";
    }
    if (qian == 0) {
        return std::string(kDigits[0]);
    }
    std::string words;
    // A half whose digit is 0 is left out: 20 stops after 二两, 6 starts at 六钱. Zero would lose
    // both, hence its own return above.
    if (qian >= 10) {
        words.append(kDigits[static_cast<std::size_t>(qian / 10)]).append("两");
    }
    if (qian % 10 != 0) {
        words.append(kDigits[static_cast<std::size_t>(qian % 10)]).append("钱");
    }
    return words;
}

}  // namespace orvanel

#pragma once

// The reckoning: four entries to four weights, their sum to a score, the score
// to a verse. All texts are UTF-8 and compared byte for byte.

#include "ConstUnits.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// Which table GetWeight searches. Any other value names no table.
enum TWeightKind : int { wkYear = 0, wkMonth = 1, wkDay = 2, wkHour = 3 };

// What `use` makes of the table of `kind`, or `none` when `kind` names no table.
template <typename TUse, typename TResult>
[[nodiscard]] constexpr TResult WithTable(TWeightKind kind, TUse use, TResult none) {
    switch (kind) {
        case wkYear:
            return use(YearTable);
        case wkMonth:
            return use(MonthTable);
        case wkDay:
            return use(DayTable);
        case wkHour:
            return use(HourTable);
    }
    return none;
}

// The row of the table of `kind` named exactly `name`: the one search of a
// table by name, for the lookups, the lists' recognition and the almanac.
// Nothing when no row is so named or `kind` names no table.
[[nodiscard]] constexpr std::optional<std::size_t> FindRow(TWeightKind kind, std::string_view name) noexcept {
    const auto rowIn = [name](const auto& table) -> std::optional<std::size_t> {
        for (std::size_t row = 0; row < table.size(); ++row) {
            if (table[row][column::Name] == name) {
                return row;
            }
        }
        return std::nullopt;
    };
    return WithTable(kind, rowIn, std::optional<std::size_t>());
}

// The name of `row` in the table of `kind`, as its list spells it; empty for
// a row or a kind outside the tables.
[[nodiscard]] constexpr std::string_view RowName(TWeightKind kind, std::size_t row) noexcept {
    const auto nameIn = [row](const auto& table) {
        return row < table.size() ? table[row][column::Name] : std::string_view();
    };
    return WithTable(kind, nameIn, std::string_view());
}

// The weight of `row` in the table of `kind`; 0 for a row or a kind outside
// the tables.
[[nodiscard]] int RowWeight(TWeightKind kind, std::size_t row) noexcept;

// The clock span of the period in row `row` of HourTable ("23：00--1：00");
// empty for a row outside it.
[[nodiscard]] constexpr std::string_view PeriodSpan(std::size_t row) noexcept {
    return row < HourTable.size() ? HourTable[row][column::Span] : std::string_view();
}

// Strips the bytes 0 to 32 (control characters and the ASCII space) from both
// ends and nothing else: the ideographic space, the no-break space and every
// other byte of 128 or above stay, so does anything inside the text.
// The result views into `text`.
[[nodiscard]] constexpr std::string_view Trim(std::string_view text) noexcept {
    const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The weight of the row named exactly `text` in the table of `kind`, or 0 when
// no row is so named or `kind` names no table.
[[nodiscard]] int GetWeight(std::string_view text, TWeightKind kind) noexcept;

// Year, month, day and hour weights, in that order.
using TWeights = std::array<int, 4>;

[[nodiscard]] constexpr int Score(const TWeights& weights) noexcept {
    return weights[wkYear] + weights[wkMonth] + weights[wkDay] + weights[wkHour];
}

// The verse for `score`, or nothing for a score outside 21..72.
[[nodiscard]] std::optional<std::string_view> FindVerse(int score) noexcept;

// The verse for `score` in plain modern Chinese, or nothing for a score
// outside 21..72.
[[nodiscard]] std::optional<std::string_view> FindExplanation(int score) noexcept;

// The verse's four phrases, each with the comma or stop after it: every
// verse of the table is four phrases of seven characters (ConstUnits.cpp).
[[nodiscard]] constexpr std::array<std::string_view, 4> VersePhrases(std::string_view verse) noexcept {
    constexpr std::string_view comma = "，";
    std::array<std::string_view, 4> phrases{};
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        const std::size_t end = i + 1 < phrases.size() ? verse.find(comma) : std::string_view::npos;
        const std::size_t cut = end == std::string_view::npos ? verse.size() : end + comma.size();
        phrases[i] = verse.substr(0, cut);
        verse.remove_prefix(cut);
    }
    return phrases;
}

// A weight as those who know the reckoning say it, in liang and qian of bone
// (ten qian to the liang): 33 is "三两三钱", 16 "一两六钱", 6 "六钱", 20 "二两",
// 0 "零". Weights and scores lie in 0..72; outside 0..99 the digits are given.
[[nodiscard]] std::string WeightWords(int qian);

}  // namespace orvanel

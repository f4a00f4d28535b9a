#pragma once

// The whole reading of the four lists: what was typed into them to either the
// reading (rows, the names the lists then show, weights, score and verse) or
// the first list that names no entry, and the line that says so. Every front
// end asks this, so a text counts the same everywhere.

#include "Reckoning.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace orvanel {

enum class TRefusalReason {
    Empty,        // a list holds nothing at all
    OnlySpaces,   // nothing but white space
    NoSuchEntry,  // a text that names none of the list's entries
};

// The first list refused, in list order; an empty list comes before any
// other refusal, as the window has always asked for all four first.
struct TEntryRefusal {
    TWeightKind list;
    TRefusalReason reason;
    std::string held;  // what it held, white space trimmed, not cut
};

struct TEntryReading {
    std::array<std::size_t, 4> rows;   // of YearTable, MonthTable, DayTable, HourTable
    std::array<std::string, 4> names;  // what the lists show afterwards, in their own spelling
    TWeights weights;                  // year, month, day, hour
    int score;
    std::string_view verse;
};

using TReadingAnswer = std::variant<TEntryReading, TEntryRefusal>;

// The texts of the year, month, day and hour lists, UTF-8, as typed.
[[nodiscard]] TReadingAnswer ReadEntries(const std::array<std::string_view, 4>& texts);

// The name a list is known by, spoken and in the warnings: 年份, 月份, 出生日, 时辰.
[[nodiscard]] std::string_view ListName(TWeightKind list) noexcept;

// The warning for a refusal: "请选择所有的条件！" while a list is empty,
// else a line naming the list and what it held.
[[nodiscard]] std::string RefusalText(const TEntryRefusal& refusal);

}  // namespace orvanel

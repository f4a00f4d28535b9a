#pragma once

// The whole reading of the four lists: what was typed into them to either the
// reading (rows, the names the lists then show, weights, score and verse) or
// the first list that names no entry, and the line that says so. Every front
// end asks this, so a text counts the same everywhere.

#include "Reckoning.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvanel {

enum class TRefusalReason {
    Empty,                // a list holds nothing at all
    OnlySpaces,           // nothing but white space
    NoSuchEntry,          // a text that names none of the list's entries
    // Digits in the year list that name no year it takes:
    YearOutsideCalendar,  // a year the calendar does not cover (1800, 2101)
    YearTooLong,          // five digits or more
    TwoDigitYear,         // which century is not guessed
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
    std::array<std::string_view, 4> phrases;  // the verse's, each with the comma after it
    std::string_view explanation;             // the verse in plain modern Chinese
    // The lunar year counted, as typed: outside the list's years it counts
    // as the list's year at the same place in the cycle (YearCycle.h).
    int year;
    std::optional<int> countsAs;  // that list's year, for a year beyond the list's
    std::string_view stemBranch;  // its name in the cycle: 癸未 for 2003
};

using TReadingAnswer = std::variant<TEntryReading, TEntryRefusal>;

// The texts of the year, month, day and hour lists, UTF-8, as typed.
[[nodiscard]] TReadingAnswer ReadEntries(const std::array<std::string_view, 4>& texts);

// The year with its name in the cycle, and for a year beyond the list's the
// list's year it counts as: "1987 丁卯年", "2003 癸未年，按 1943 年计".
[[nodiscard]] std::string YearWords(const TEntryReading& reading);

// How the score was made: "骨重 三两三钱 = 年 六钱 + 月 …", and on a line of
// its own the year's words where it counts as another year.
[[nodiscard]] std::string ScoreLine(const TEntryReading& reading);

// What the verse's tooltip says: the score line, then the explanation.
[[nodiscard]] std::string VerseTooltip(const TEntryReading& reading);

// What a screen reader is told of a reading: the verse, the bone weight, then
// the explanation.
[[nodiscard]] std::string SpokenReading(const TEntryReading& reading);

// "骨重 三两三钱".
[[nodiscard]] std::string BoneWeightLine(int score);

// The clock span of the period in row `row` of HourTable, as the hour list's
// hint says it: "时间为23：00--1：00".
[[nodiscard]] std::string HourHint(std::size_t row);

// The hint for what the hour list holds, written any way the list reads it
// (巳, 巳时, with spaces about it); nothing while it names no period.
[[nodiscard]] std::optional<std::string> HourHintOf(std::string_view typed);


// The name a list is known by, spoken and in the warnings: 年份, 月份, 出生日, 时辰.
[[nodiscard]] std::string_view ListName(TWeightKind list) noexcept;

// The warning for a refusal: "请选择所有的条件！" while a list is empty,
// else a line naming the list and what it held.
[[nodiscard]] std::string RefusalText(const TEntryRefusal& refusal);

}  // namespace orvanel

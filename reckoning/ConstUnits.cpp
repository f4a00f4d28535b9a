#include "ConstUnits.h"

#include <algorithm>

// The rules the tables obey, proved by the compiler so that no run can meet a
// table that breaks them.
namespace orvanel {
namespace {

template <std::size_t Rows, std::size_t Columns>
constexpr bool NamesAreUnique(const TTextTable<Rows, Columns>& table) {
    for (std::size_t i = 0; i < Rows; ++i) {
        for (std::size_t j = i + 1; j < Rows; ++j) {
            // Starting j at i + 1 compares each pair of rows once and never a row with itself.
            if (table[i][column::Name] == table[j][column::Name]) {
                return false;
            }
        }
    }
    return true;
}

template <std::size_t Rows, std::size_t Columns>
constexpr bool NumbersWithin(const TTextTable<Rows, Columns>& table, std::size_t col, int low,
                             int high) {
    return std::all_of(table.begin(), table.end(), [=](const auto& row) {
        // IsNumberText comes first because NumberValue requires it; && stops before converting a
        // cell that is not a number.
        return IsNumberText(row[col]) && NumberValue(row[col]) >= low &&
               NumberValue(row[col]) <= high;
    });
}

template <std::size_t Rows, std::size_t Columns>
constexpr int Extreme(const TTextTable<Rows, Columns>& table, std::size_t col, bool largest) {
    // Starting from row 0 rather than from 0 keeps the minimum right, since no weight is as low as
    // 0. The table needs at least one row.
    int result = NumberValue(table[0][col]);
    for (const auto& row : table) {
        const int value = NumberValue(row[col]);
        result = largest ? std::max(result, value) : std::min(result, value);
    }
    return result;
}

// Row r of the column holds first + r: numbers that rise by one, no gap.
template <std::size_t Rows, std::size_t Columns>
constexpr bool RisesByOneFrom(const TTextTable<Rows, Columns>& table, std::size_t col, int first) {
    for (std::size_t row = 0; row < Rows; ++row) {
        const std::string_view number = table[row][col];
        if (!IsNumberText(number) || NumberValue(number) != first + static_cast<int>(row)) {
            return false;
        }
    }
    return true;
}

// Counts code points: every byte that does not continue a UTF-8 sequence.
// The compiler runs it on the tables, and utfcpp's readers are not constexpr;
// the tables are the program's own and well-formed, so counting is enough.
constexpr std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// Four phrases of seven characters joined by full-width commas; only the
// verse for 21 ends in a full stop.
constexpr bool VerseIsWellFormed(std::size_t row) {
    constexpr std::string_view comma = "，";
    std::string_view rest = VerseTable[row][column::Verse];
    const bool endsWithStop = !rest.empty() && rest.back() == '.';
    // Fails both ways: a first verse without the ASCII stop, or any later verse with one.
    if (endsWithStop != (row == 0)) {
        return false;
    }
    if (endsWithStop) {
        rest.remove_suffix(1);
    }
    for (int phrase = 0; phrase < 4; ++phrase) {
        // The first three phrases end at the next comma and the fourth takes whatever is left, so
        // a fifth phrase would make that one longer than seven characters and fail.
        const std::size_t end = phrase < 3 ? rest.find(comma) : rest.size();
        if (end == std::string_view::npos || CharacterCount(rest.substr(0, end)) != 7) {
            return false;
        }
        rest.remove_prefix(phrase < 3 ? end + comma.size() : end);
    }
    return rest.empty();
}

constexpr bool VersesAreWellFormed() {
    for (std::size_t row = 0; row < VerseTable.size(); ++row) {
        if (!VerseIsWellFormed(row)) {
            return false;
        }
    }
    return true;
}

// "H：MM--H：MM" with a full-width colon and two ASCII hyphens.
constexpr bool SpansAreWellFormed() {
    return std::all_of(HourTable.begin(), HourTable.end(), [](const auto& row) {
        constexpr std::string_view colon = "：";
        const std::string_view span = row[column::Span];
        const std::size_t dash = span.find("--");
        if (dash == std::string_view::npos) {
            return false;
        }
        // In "23：00--1：00" the hyphens start at byte 7, because the colon takes three bytes, so
        // the clocks are "23：00" and "1：00". A second "--" would stay in the latter and fail the
        // "00" test.
        for (const std::string_view clock : {span.substr(0, dash), span.substr(dash + 2)}) {
            const std::size_t at = clock.find(colon);
            // IsNumberText also refuses an hour with a leading zero, such as "01".
            if (at == std::string_view::npos || !IsNumberText(clock.substr(0, at)) ||
                clock.substr(at + colon.size()) != "00") {
                return false;
            }
        }
        return true;
    });
}

static_assert(YearTable.size() == 60 && MonthTable.size() == 12 && DayTable.size() == 30 &&
              HourTable.size() == 12 && VerseTable.size() == 52);

static_assert(NamesAreUnique(YearTable) && NamesAreUnique(MonthTable) &&
              NamesAreUnique(DayTable) && NamesAreUnique(HourTable));

static_assert(NumbersWithin(YearTable, column::Weight, 5, 19));
static_assert(NumbersWithin(MonthTable, column::Weight, 5, 18));
static_assert(NumbersWithin(DayTable, column::Weight, 5, 18));
static_assert(NumbersWithin(HourTable, column::HourWeight, 6, 16));
static_assert(RisesByOneFrom(YearTable, column::Name, 1941));

// Row r holds score 21 + r, so the 52 rows run to 72 without gaps or duplicates.
static_assert(RisesByOneFrom(VerseTable, column::Score, 21));

// The verse table covers every score four entries can give.
static_assert(Extreme(YearTable, column::Weight, false) +
                  Extreme(MonthTable, column::Weight, false) +
                  Extreme(DayTable, column::Weight, false) +
                  Extreme(HourTable, column::HourWeight, false) ==
              21);
// 19 + 18 + 18 + 16 = 71, within the verse table's last score of 72. ReadEntries dereferences its
// verse lookup on the strength of this, so a changed weight must keep both sums true.
static_assert(Extreme(YearTable, column::Weight, true) + Extreme(MonthTable, column::Weight, true) +
                  Extreme(DayTable, column::Weight, true) +
                  Extreme(HourTable, column::HourWeight, true) ==
              71);

// One explanation for every verse: plain prose of 36 to 84 characters,
// ending in a full stop, never the verse itself.
constexpr bool ExplanationsAreWellFormed() {
    for (std::size_t row = 0; row < ExplanationTable.size(); ++row) {
        const std::string_view text = ExplanationTable[row][column::Explanation];
        const std::size_t characters = CharacterCount(text);
        // Matching scores row by row keeps each explanation beside its own verse. The length
        // counts characters, not bytes, and includes the closing stop, here the full-width one.
        if (ExplanationTable[row][column::Score] != VerseTable[row][column::Score] ||
            text == VerseTable[row][column::Verse] || characters < 36 || characters > 84 ||
            !text.ends_with("。") || text.find_first_of("\t\n") != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

static_assert(VersesAreWellFormed());
// Equal sizes leave no verse unexplained, and keep the row index shared by both tables in range.
static_assert(ExplanationTable.size() == VerseTable.size());
static_assert(ExplanationsAreWellFormed());
static_assert(SpansAreWellFormed());

}  // namespace
}  // namespace orvanel

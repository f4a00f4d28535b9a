// Feeds arbitrary bytes through the core's text path, as the window does with
// whatever a person types or pastes, and checks what must always hold.

#include "ConstUnits.h"
#include "Reckoning.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace orvanel;

namespace {

// Aborts, which libFuzzer reports as a crash; unlike assert, it still checks when NDEBUG is
// defined.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Without the cast, bytes of 128 and above would be negative where char is signed, and so count as
// low.
bool IsLow(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::size_t HighBytes(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; }));
}

void CheckTrim(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    Require(Trim(trimmed) == trimmed);
    // A view into the text, with only low bytes cut from either end.
    Require(trimmed.empty() || (trimmed.data() >= text.data() &&
                                trimmed.data() + trimmed.size() <= text.data() + text.size()));
    // When nothing is left, the whole text counts as the front, so all of it must be low and the
    // empty view's pointer is not used. For " a " the front is 1 and the tail starts at 2.
    const std::size_t front = trimmed.empty() ? text.size() : static_cast<std::size_t>(trimmed.data() - text.data());
    Require(std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(front), IsLow));
    Require(std::all_of(text.begin() + static_cast<std::ptrdiff_t>(front + trimmed.size()), text.end(), IsLow));
    Require(trimmed.empty() || (!IsLow(trimmed.front()) && !IsLow(trimmed.back())));
    // Catches a cut into a multi-byte character such as the ideographic space, whose bytes are all
    // 128 or above.
    Require(HighBytes(trimmed) == HighBytes(text));
}

// Checks GetWeight against a plain scan of the table. A weight of 0 is taken to mean that no row
// has the name, so a row weighing 0 would fail here. `table` and `weightColumn` must be the ones
// belonging to `kind`.
template <std::size_t Rows, std::size_t Columns>
void CheckWeight(std::string_view text, TWeightKind kind, const TTextTable<Rows, Columns>& table,
                 std::size_t weightColumn) {
    const int weight = GetWeight(text, kind);
    if (weight == 0) {
        Require(std::none_of(table.begin(), table.end(),
                             [&](const auto& row) { return row[column::Name] == text; }));
        return;
    }
    Require(std::any_of(table.begin(), table.end(), [&](const auto& row) {
        return row[column::Name] == text && NumberValue(row[weightColumn]) == weight;
    }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int strayKind = input.ConsumeIntegral<int>();
    std::array<std::string, 4> texts;
    for (std::string& text : texts) {
        text = input.ConsumeRandomLengthString(size);
    }
    // Whatever input is left goes to the hour text, so the end of a long input is still used.
    texts[3] += input.ConsumeRemainingBytesAsString();

    std::array<std::string_view, 4> trimmed;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        CheckTrim(texts[i]);
        trimmed[i] = Trim(texts[i]);
    }
    CheckWeight(trimmed[wkYear], wkYear, YearTable, column::Weight);
    CheckWeight(trimmed[wkMonth], wkMonth, MonthTable, column::Weight);
    CheckWeight(trimmed[wkDay], wkDay, DayTable, column::Weight);
    CheckWeight(trimmed[wkHour], wkHour, HourTable, column::HourWeight);
    // The enum's underlying type is fixed as int, so casting any int to it is well defined; such a
    // kind falls through WithTable's switch to 0.
    if (strayKind < wkYear || strayKind > wkHour) {
        Require(GetWeight(trimmed[0], static_cast<TWeightKind>(strayKind)) == 0);
    }

    const int score = Score(WeighEntries(trimmed));
    // Four unmatched texts give 0. The upper bound is one below the last verse's score of 72.
    Require(score >= 0 && score <= 71);
    const auto verse = FindVerse(score);
    // Since the score is at most 71 here, the lower bound alone decides: 20 must find nothing, 21
    // the first verse.
    Require(verse.has_value() == (score >= 21));
    if (verse) {
        Require(std::any_of(VerseTable.begin(), VerseTable.end(),
                            [&](const auto& row) { return row[column::Verse] == *verse; }));
    }
    return 0;
}

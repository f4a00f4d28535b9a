// The reckoning's text path over every combination of list entries, beside a
// floor that adds four weights read by array index.

#include "ConstUnits.h"
#include "Reckoning.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

using namespace orvanel;

namespace {

// Turns one column of a text table into integers, in row order, so the floor's timed loops touch
// no text.
template <std::size_t Rows, std::size_t Columns>
std::array<int, Rows> WeightsOf(const TTextTable<Rows, Columns>& table, std::size_t col) {
    std::array<int, Rows> weights{};
    for (std::size_t i = 0; i < Rows; ++i) {
        weights[i] = NumberValue(table[i][col]);
    }
    return weights;
}

// One pass of either benchmark's four nested loops visits this many combinations, so their items
// per second compare directly.
constexpr std::size_t kCombinations =
    YearTable.size() * MonthTable.size() * DayTable.size() * HourTable.size();

// Names to weights to score to verse, as the window asks for them.
void BM_ScoreAndVerse(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& year : YearTable) {
            for (const auto& month : MonthTable) {
                for (const auto& day : DayTable) {
                    for (const auto& hour : HourTable) {
                        // All four weights are looked up again for every combination, even while
                        // the year, month and day stand still, so each item costs the whole path.
                        const auto verse = FindVerse(Score(
                            {GetWeight(year[column::Name], wkYear), GetWeight(month[column::Name], wkMonth),
                             GetWeight(day[column::Name], wkDay), GetWeight(hour[column::Name], wkHour)}));
                        // Nothing else reads the verse; without this the compiler could drop the
                        // work that leads to it.
                        benchmark::DoNotOptimize(verse);
                    }
                }
            }
        }
    }
    // The product is unsigned because kCombinations is a size_t, hence the cast to the signed
    // count the library takes.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCombinations));
}
BENCHMARK(BM_ScoreAndVerse)->Unit(benchmark::kMillisecond);

// The floor: weights already integers, picked by index, summed.
void BM_ArrayIndexFloor(benchmark::State& state) {
    // Converted before the loop over state, where timing starts, so parsing stays out of the
    // measurement.
    const auto years = WeightsOf(YearTable, column::Weight);
    const auto months = WeightsOf(MonthTable, column::Weight);
    const auto days = WeightsOf(DayTable, column::Weight);
    // The hours' weights are read from a column constant of their own.
    const auto hours = WeightsOf(HourTable, column::HourWeight);
    for (auto _ : state) {
        for (const int year : years) {
            for (const int month : months) {
                for (const int day : days) {
                    for (const int hour : hours) {
                        int score = year + month + day + hour;
                        // Keeps each sum alive; otherwise the loops could be optimised away.
                        benchmark::DoNotOptimize(score);
                    }
                }
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCombinations));
}
BENCHMARK(BM_ArrayIndexFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

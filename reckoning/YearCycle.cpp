#include "YearCycle.h"

namespace orvanel {
namespace {

// Each name is the stem and the branch the cycle reaches together: stems
// repeat every ten years, branches every twelve.
constexpr bool NamesFollowTheCycle() {
    for (std::size_t i = 0; i < StemBranchTable.size(); ++i) {
        const std::string_view name = StemBranchTable[i];
        const std::string_view stem = kStems[i % kStems.size()];
        const std::string_view branch = kBranches[i % kBranches.size()];
        if (name.size() != stem.size() + branch.size() || !name.starts_with(stem) || !name.ends_with(branch)) {
            return false;
        }
    }
    return true;
}

constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i < StemBranchTable.size(); ++i) {
        for (std::size_t j = i + 1; j < StemBranchTable.size(); ++j) {
            if (StemBranchTable[i] == StemBranchTable[j]) {
                return false;
            }
        }
    }
    return true;
}

// Every year of the list counts as itself, and every year typed as a year
// of the list with its own name.
constexpr bool YearsCountByTheirPlace() {
    for (std::size_t row = 0; row < YearTable.size(); ++row) {
        if (CycleRow(NumberValue(YearTable[row][column::Name])) != row) {
            return false;
        }
    }
    for (int year = kTypedYears.first; year <= kTypedYears.last; ++year) {
        const int listed = NumberValue(YearTable[CycleRow(year)][column::Name]);
        if (StemBranchOf(listed) != StemBranchOf(year) || (listed - year) % 60 != 0) {
            return false;
        }
    }
    return true;
}

static_assert(StemBranchTable.size() == 60 && 60 % kStems.size() == 0 && 60 % kBranches.size() == 0);
static_assert(NamesFollowTheCycle());
static_assert(NamesAreUnique());
static_assert(YearTable.size() == StemBranchTable.size());
static_assert(YearsCountByTheirPlace());
static_assert(kTypedYears.first <= NumberValue(YearTable.front()[column::Name]) &&
              kTypedYears.last >= NumberValue(YearTable.back()[column::Name]));

}  // namespace
}  // namespace orvanel

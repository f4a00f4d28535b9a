#pragma once

// The cycle of sixty years, each named by a heavenly stem and an earthly
// branch (甲子, 乙丑, ... 癸亥). A year's weight follows its place in the
// cycle, so any year counts as the year list's year at the same place:
// 2003 (癸未) as 1943.

#include "ConstUnits.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvanel {

inline constexpr std::array<std::string_view, 10> kStems{"甲", "乙", "丙", "丁", "戊",
                                                         "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> kBranches{"子", "丑", "寅", "卯", "辰", "巳",
                                                            "午", "未", "申", "酉", "戌", "亥"};

// The sixty names in cycle order; the rules they follow are proved in YearCycle.cpp.
inline constexpr std::array<std::string_view, 60> StemBranchTable{
    "甲子", "乙丑", "丙寅", "丁卯", "戊辰", "己巳", "庚午", "辛未", "壬申", "癸酉",
    "甲戌", "乙亥", "丙子", "丁丑", "戊寅", "己卯", "庚辰", "辛巳", "壬午", "癸未",
    "甲申", "乙酉", "丙戌", "丁亥", "戊子", "己丑", "庚寅", "辛卯", "壬辰", "癸巳",
    "甲午", "乙未", "丙申", "丁酉", "戊戌", "己亥", "庚子", "辛丑", "壬寅", "癸卯",
    "甲辰", "乙巳", "丙午", "丁未", "戊申", "己酉", "庚戌", "辛亥", "壬子", "癸丑",
    "甲寅", "乙卯", "丙辰", "丁巳", "戊午", "己未", "庚申", "辛酉", "壬戌", "癸亥",
};

// A year of the Common Era whose lunar year is 甲子, the cycle's first.
inline constexpr int kCycleFirstYear = 1984;

// The lunar years the program's calendar covers, all of which the year list
// takes (the almanac proves its table covers exactly these).
struct TYearRange {
    int first;
    int last;
};
inline constexpr TYearRange kTypedYears{1900, 2100};

[[nodiscard]] constexpr std::size_t CyclePlace(int year) noexcept {
    return static_cast<std::size_t>(((year - kCycleFirstYear) % 60 + 60) % 60);
}

// The stem-and-branch name of a lunar year: 癸未 for 2003.
[[nodiscard]] constexpr std::string_view StemBranchOf(int year) noexcept {
    return StemBranchTable[CyclePlace(year)];
}

// The row of YearTable at the same place in the cycle as `year`.
[[nodiscard]] constexpr std::size_t CycleRow(int year) noexcept {
    const int firstListed = NumberValue(YearTable.front()[column::Name]);
    return (CyclePlace(year) + 60 - CyclePlace(firstListed)) % 60;
}

}  // namespace orvanel

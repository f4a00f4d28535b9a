#pragma once

// Written by almanac/generator/MakeTables.cpp from the tz database's zone
// Asia/Shanghai; do not edit. The tests write it again and fail on any
// difference, and hold it against a second reader of the tz database.
// A row: the first and the first no longer summer minute, in China's
// standard time (UTC+8), of a time when the clocks ran an hour ahead.

#include "TableRows.h"

#include <array>

namespace orvanel {

inline constexpr std::array<TSummerTime, 14> kChinaSummerTimes{{
    {{1919, 4, 13, 0, 0}, {1919, 9, 30, 23, 0}},
    {{1940, 6, 1, 0, 0}, {1940, 10, 12, 23, 0}},
    {{1941, 3, 15, 0, 0}, {1941, 11, 1, 23, 0}},
    {{1942, 1, 31, 0, 0}, {1945, 9, 1, 23, 0}},
    {{1946, 5, 15, 0, 0}, {1946, 9, 30, 23, 0}},
    {{1947, 4, 15, 0, 0}, {1947, 10, 31, 23, 0}},
    {{1948, 5, 1, 0, 0}, {1948, 9, 30, 23, 0}},
    {{1949, 5, 1, 0, 0}, {1949, 5, 27, 23, 0}},
    {{1986, 5, 4, 2, 0}, {1986, 9, 14, 1, 0}},
    {{1987, 4, 12, 2, 0}, {1987, 9, 13, 1, 0}},
    {{1988, 4, 17, 2, 0}, {1988, 9, 11, 1, 0}},
    {{1989, 4, 16, 2, 0}, {1989, 9, 17, 1, 0}},
    {{1990, 4, 15, 2, 0}, {1990, 9, 16, 1, 0}},
    {{1991, 4, 14, 2, 0}, {1991, 9, 15, 1, 0}},
}};

}  // namespace orvanel

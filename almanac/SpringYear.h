#pragma once

// The year by 立春, the beginning of spring, as many who reckon the eight
// characters count it: a birth before that moment of its Gregorian year
// belongs to the year before. The moments are a table built into the program
// (SpringBegins.h), for the years 1900 to 2100.

#include "Almanac.h"

#include <optional>

namespace orvanel {

struct TSpringYear {
    int year = 0;       // the year the birth belongs to by 立春
    bool near = false;  // within two minutes of the moment, where reckonings differ
};

// For a minute of Beijing time (standard time, UTC+8) from 1900 to January
// 2101; nothing outside.
[[nodiscard]] std::optional<TSpringYear> YearBySpring(const TGregorianDate& date, TClockTime time) noexcept;

}  // namespace orvanel

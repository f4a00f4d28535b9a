#include "BirthEntries.h"

#include "ConstUnits.h"

#include <algorithm>
#include <string>

namespace orvanel {

std::optional<TBirthRows> BirthRows(const TLunarDate& date, int period) {
    const std::string yearName = std::to_string(date.year);
    const auto year = std::find_if(YearTable.begin(), YearTable.end(),
                                   [&](const auto& row) { return row[column::Name] == yearName; });
    if (year == YearTable.end() || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > 30 || period < 0 || period > 11) {
        return std::nullopt;
    }
    // The month, day and period tables run in calendar order.
    return TBirthRows{static_cast<std::size_t>(year - YearTable.begin()),
                      static_cast<std::size_t>(date.month - 1),
                      static_cast<std::size_t>(date.day - 1), static_cast<std::size_t>(period)};
}

}  // namespace orvanel

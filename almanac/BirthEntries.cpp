#include "BirthEntries.h"

#include "Reckoning.h"

#include <string>

namespace orvanel {

std::optional<TBirthRows> BirthRows(const TLunarDate& date, int period) {
    const std::optional<std::size_t> year = FindRow(wkYear, std::to_string(date.year));
    if (!year || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 30 || period < 0 ||
        period > 11) {
        return std::nullopt;
    }
    // The month, day and period tables run in calendar order.
    return TBirthRows{*year, static_cast<std::size_t>(date.month - 1), static_cast<std::size_t>(date.day - 1),
                      static_cast<std::size_t>(period)};
}

}  // namespace orvanel

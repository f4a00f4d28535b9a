#include "BirthEntries.h"

#include "YearCycle.h"

namespace orvanel {

std::optional<TBirthRows> BirthRows(const TLunarDate& date, int period) {
    if (date.year < kTypedYears.first || date.year > kTypedYears.last || date.month < 1 ||
        date.month > 12 || date.day < 1 || date.day > 30 || period < 0 || period > 11) {
        return std::nullopt;
    }
    // The month, day and period tables run in calendar order.
    return TBirthRows{CycleRow(date.year), static_cast<std::size_t>(date.month - 1),
                      static_cast<std::size_t>(date.day - 1), static_cast<std::size_t>(period),
                      date.year};
}

}  // namespace orvanel

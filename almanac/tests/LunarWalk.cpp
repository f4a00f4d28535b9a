// Prints the lunar date of every day in a Gregorian range, one line a day:
// "YYYY-MM-DD lunar-year lunar-month leap(0/1) lunar-day", or "- - - -" where
// there is none. The reference walk (reference/walk.mjs) holds these lines
// against a calendar computed from astronomy.

#include "Almanac.h"

#include <chrono>
#include <cstdio>

int main() {
    using namespace std::chrono;
    // Lunar 1900 to 2100, the calendar's whole span, and a day either side.
    const sys_days first = year{1900} / January / 30;
    const sys_days last = year{2101} / January / 29;
    for (sys_days day = first; day <= last; day += days{1}) {
        const year_month_day ymd{day};
        const orvanel::TGregorianDate date{static_cast<int>(ymd.year()),
                                           static_cast<int>(static_cast<unsigned>(ymd.month())),
                                           static_cast<int>(static_cast<unsigned>(ymd.day()))};
        std::printf("%04d-%02d-%02d ", date.year, date.month, date.day);
        if (const auto lunar = orvanel::ToLunar(date)) {
            std::printf("%d %d %d %d\n", lunar->year, lunar->month, lunar->leap ? 1 : 0, lunar->day);
        } else {
            std::printf("- - - -\n");
        }
    }
    return 0;
}

// Prints the lunar date of every day in a Gregorian range, one line a day:
// "YYYY-MM-DD lunar-year lunar-month leap(0/1) lunar-day", or "- - - -" where
// there is none. The oracle test holds these lines against another calendar.

#include "Almanac.h"

#include <chrono>
#include <cstdio>

int main() {
    using namespace std::chrono;
    const sys_days first = year{1941} / January / 1;
    const sys_days last = year{2001} / February / 28;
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

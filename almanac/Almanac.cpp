#include "Almanac.h"

#include "ConstUnits.h"
#include "LunarYears.h"
#include "YearCycle.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace orvanel {
namespace {

using namespace std::chrono;

constexpr sys_days NewYear(const TLunarYearRow& row) {
    return year{row.year} / month{row.month} / day{row.day};
}

constexpr int DaysIn(const TLunarYearRow& row) {
    return std::accumulate(row.lengths.begin(), row.lengths.end(), 0);
}

// The rules of the table, proved where it is compiled: every month 29 or 30
// days, thirteen months exactly in a year with a leap month, and each year
// beginning the day after the one before it ends.
constexpr bool MonthsAreWhole(const TLunarYearRow& row) {
    const std::size_t months = row.leapMonth == 0 ? 12 : 13;
    for (std::size_t i = 0; i < row.lengths.size(); ++i) {
        const int length = row.lengths[i];
        // The thirteenth length must be 0 in a year without a leap month, or DaysIn would count
        // it.
        if (i < months ? (length != 29 && length != 30) : length != 0) {
            return false;
        }
    }
    return row.leapMonth <= 12 && year_month_day{NewYear(row)}.ok();
}

constexpr bool YearsFollowEachOther() {
    for (std::size_t i = 0; i + 1 < kLunarYears.size(); ++i) {
        const TLunarYearRow& row = kLunarYears[i];
        if (kLunarYears[i + 1].year != row.year + 1 ||
            NewYear(kLunarYears[i + 1]) != NewYear(row) + days{DaysIn(row)}) {
            return false;
        }
    }
    return true;
}

static_assert(std::all_of(kLunarYears.begin(), kLunarYears.end(), MonthsAreWhole));
static_assert(YearsFollowEachOther());
// A leap month split at its fifteenth day goes on as the month after, in the
// same year (BirthConversion.cpp): no leap month repeats the twelfth.
static_assert(std::none_of(kLunarYears.begin(), kLunarYears.end(),
                           [](const TLunarYearRow& row) { return row.leapMonth == 12; }));

constexpr sys_days kFirstDay = NewYear(kLunarYears.front());
constexpr sys_days kEndDay = NewYear(kLunarYears.back()) + days{DaysIn(kLunarYears.back())};

// The year list takes every lunar year the table holds, and no other.
static_assert(kLunarYears.front().year == kTypedYears.first && kLunarYears.back().year == kTypedYears.last);

}  // namespace

std::optional<TLunarDate> ToLunar(const TGregorianDate& date) noexcept {
    const year_month_day ymd = ChronoDate(date);
    if (!ymd.ok()) {
        return std::nullopt;
    }
    const sys_days today{ymd};
    // kEndDay is the first day past the table, hence >=. The lower limit ensures that std::prev
    // below has a row to step back to.
    if (today < kFirstDay || today >= kEndDay) {
        return std::nullopt;
    }
    // The last year that begins on or before today.
    const auto* row = std::prev(std::upper_bound(kLunarYears.begin(), kLunarYears.end(), today,
                                                 [](sys_days d, const TLunarYearRow& r) { return d < NewYear(r); }));
    int dayOfYear = (today - NewYear(*row)).count();
    std::size_t index = 0;
    // Stops within the year's months, because the years join without gaps and dayOfYear is less
    // than their sum.
    while (dayOfYear >= row->lengths[index]) {
        dayOfYear -= row->lengths[index];
        ++index;
    }
    const int leapMonth = row->leapMonth;
    const int position = static_cast<int>(index) + 1;  // 1..13
    // With leapMonth 6, position 6 is month 6, position 7 is leap month 6 and position 8 is month
    // 7.
    const bool afterLeap = leapMonth != 0 && position > leapMonth;
    return TLunarDate{row->year, afterLeap ? position - 1 : position, afterLeap && position == leapMonth + 1,
                      dayOfYear + 1};
}

TCalendarDays CalendarDays() noexcept {
    return {GregorianDate(kFirstDay), GregorianDate(kEndDay - days{1})};
}

TGregorianDate NextDay(const TGregorianDate& date) noexcept {
    return GregorianDate(sys_days{ChronoDate(date)} + days{1});
}

}  // namespace orvanel

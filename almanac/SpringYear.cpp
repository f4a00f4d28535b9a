#include "SpringYear.h"

#include "SpringBegins.h"

#include <chrono>

namespace orvanel {
namespace {

using namespace std::chrono;

constexpr sys_seconds SecondOf(const TSpringMoment& m) {
    return sys_days{year{m.year} / month{static_cast<unsigned>(m.month)} / day{static_cast<unsigned>(m.day)}} +
           hours{m.hour} + minutes{m.minute} + seconds{m.second};
}

// One row a year, 1900 to 2100 in order, each in the first days of February.
constexpr bool MomentsInOrder() {
    for (std::size_t i = 0; i < kSpringBegins.size(); ++i) {
        const TSpringMoment& m = kSpringBegins[i];
        const bool real = year_month_day{floor<days>(SecondOf(m))} ==
                              year{m.year} / month{static_cast<unsigned>(m.month)} / day{static_cast<unsigned>(m.day)} &&
                          m.hour < 24 && m.minute < 60 && m.second < 60;
        if (m.year != 1900 + static_cast<int>(i) || m.month != 2 || m.day < 3 || m.day > 5 || !real) {
            return false;
        }
    }
    return kSpringBegins.back().year == 2100;
}
static_assert(MomentsInOrder());

// Reckonings of the moment differ by up to a minute or so (the Earth's
// turning, Delta T, is measured for the past and only foreseen for the
// future); a birth this near is told so.
constexpr seconds kUncertain{120};

}  // namespace

std::optional<TSpringYear> YearBySpring(const TGregorianDate& date, TClockTime time) noexcept {
    const year_month_day ymd = ChronoDate(date);
    if (!ymd.ok() || date.year < kSpringBegins.front().year || date.year > kSpringBegins.back().year + 1) {
        return std::nullopt;
    }
    if (date.year > kSpringBegins.back().year) {
        // January 2101, the calendar's last days: 立春 is in February.
        return date.month == 1 ? std::optional<TSpringYear>({date.year - 1, false}) : std::nullopt;
    }
    const sys_seconds birth = sys_days{ymd} + hours{time.hour} + minutes{time.minute};
    const sys_seconds spring = SecondOf(kSpringBegins[static_cast<std::size_t>(date.year - kSpringBegins.front().year)]);
    // A minute counts from its first second.
    const seconds apart = birth - spring;
    return TSpringYear{birth < spring ? date.year - 1 : date.year, apart >= -kUncertain && apart <= kUncertain};
}

}  // namespace orvanel

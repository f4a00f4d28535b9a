#include "Almanac.h"

#include <lunar-date/lunar-date.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace orvanel {
namespace {

struct TLunarDateDeleter {
    // lunar_date_free releases what the date holds but not the object, and
    // the object's finalizer releases only the object: both are needed.
    void operator()(LunarDate* date) const noexcept {
        lunar_date_free(date);
        g_object_unref(date);
    }
};

struct TGFreeDeleter {
    void operator()(gpointer memory) const noexcept { g_free(memory); }
};

bool Exists(const TGregorianDate& date) {
    using namespace std::chrono;
    return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                          day{static_cast<unsigned>(date.day)}}
        .ok();
}

}  // namespace

std::optional<TLunarDate> ToLunar(const TGregorianDate& date) {
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || !Exists(date)) {
        return std::nullopt;
    }
    const std::unique_ptr<LunarDate, TLunarDateDeleter> lunar(lunar_date_new());
    GError* error = nullptr;
    // The hour plays no part in the date; noon keeps it clear of any boundary.
    lunar_date_set_solar_date(lunar.get(), static_cast<GDateYear>(date.year),
                              static_cast<GDateMonth>(date.month), static_cast<GDateDay>(date.day),
                              12, &error);
    if (error != nullptr) {
        g_error_free(error);
        return std::nullopt;
    }
    // Numeric lunar fields; a leap month carries a '*' before its number.
    const std::unique_ptr<gchar, TGFreeDeleter> text(
        lunar_date_strftime(lunar.get(), "%(nian) %(yue) %(ri)"));
    if (!text) {
        return std::nullopt;
    }
    TLunarDate result;
    char leapMark = 0;
    if (std::sscanf(text.get(), "%d %c", &result.year, &leapMark) != 2) {
        return std::nullopt;
    }
    result.leap = leapMark == '*';
    const char* format = result.leap ? "%*d *%d %d" : "%*d %d %d";
    if (std::sscanf(text.get(), format, &result.month, &result.day) != 2) {
        return std::nullopt;
    }
    return result;
}

}  // namespace orvanel

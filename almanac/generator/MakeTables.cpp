// Writes the almanac's two data headers from the machine's own sources:
//   make_tables lunar   LunarYears.h, from Debian's liblunar-date, with the
//                       months it dates otherwise than China published them
//                       mended (kPublishedMonths)
//   make_tables clock   ChinaSummerTimes.h, from the tz database's Asia/Shanghai
// The program never opens either source; the tests run this again and fail
// when the checked-in headers differ from what it writes now.

#include <lunar-date/lunar-date.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using namespace std::chrono;

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "make_tables: %s\n", why);
    std::exit(1);
}

// The header up to the table's first row; `source` goes on from "Written by
// almanac/generator/MakeTables.cpp " and ends its comment.
void PrintOpening(const char* source, const char* rowType, std::size_t rows, const char* name) {
    std::printf("#pragma once\n\n// Written by almanac/generator/MakeTables.cpp %s\n"
                "#include \"TableRows.h\"\n\n#include <array>\n\nnamespace orvanel {\n\n"
                "inline constexpr std::array<%s, %zu> %s{{\n",
                source, rowType, rows, name);
}

struct TLunarDay {
    int year;
    int month;
    bool leap;
    int day;
};

struct TLunarDateDeleter {
    // lunar_date_free releases what the date holds, g_object_unref the object.
    void operator()(LunarDate* date) const noexcept {
        lunar_date_free(date);
        g_object_unref(date);
    }
};

// The library's lunar date of a Gregorian day, or nothing outside its tables.
std::optional<TLunarDay> LibraryLunarDay(LunarDate* lunar, year_month_day day) {
    GError* error = nullptr;
    lunar_date_set_solar_date(lunar, static_cast<GDateYear>(static_cast<int>(day.year())),
                              static_cast<GDateMonth>(static_cast<unsigned>(day.month())),
                              static_cast<GDateDay>(static_cast<unsigned>(day.day())), 12, &error);
    if (error != nullptr) {
        g_error_free(error);
        return std::nullopt;
    }
    // Numeric fields; a leap month carries a '*' before its number.
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        lunar_date_strftime(lunar, "%(nian) %(yue) %(ri)"), &g_free);
    TLunarDay result{};
    char leapMark = 0;
    if (!text || std::sscanf(text.get(), "%d %c", &result.year, &leapMark) != 2) {
        Fail("the library's date text is unreadable");
    }
    result.leap = leapMark == '*';
    if (std::sscanf(text.get(), result.leap ? "%*d *%d %d" : "%*d %d %d", &result.month, &result.day) != 2) {
        Fail("the library's date text is unreadable");
    }
    return result;
}

struct TLunarYear {
    sys_days newYear;
    int leapMonth = 0;          // the month repeated, 0 for none
    std::vector<int> lengths;   // in calendar order, the leap month after its month
};

// Whether the library has a day 30 in that lunar month.
bool HasThirtiethDay(LunarDate* lunar, int year, int month, bool leap) {
    GError* error = nullptr;
    lunar_date_set_lunar_date(lunar, static_cast<GDateYear>(year), static_cast<GDateMonth>(month), 30, 12,
                              leap, &error);
    if (error == nullptr) {
        return true;
    }
    // Past its last day the library may refuse the year instead of the day.
    const bool noSuchDay = std::string_view(error->message).starts_with("Day out of range");
    g_error_free(error);
    if (!noSuchDay) {
        Fail("the library cannot tell the length of its last month");
    }
    return false;
}

// Months whose first day liblunar-date puts a day away from the calendar as
// China published it (and as the Hong Kong Observatory's conversion tables
// give it). A month begins on the day of its new moon in Beijing time (UTC+8,
// 120°E), given beside each. The month before gains or loses the day, so
// every year keeps its length.
struct TPublishedMonth {
    int lunarYear;
    int month;
    bool leap;
    year_month_day library;    // the first day liblunar-date gives
    year_month_day published;  // the first day as published
};

constexpr TPublishedMonth kPublishedMonths[] = {
    // New moon 1933-07-23 00:03: the official calendar of 1933, reckoned in
    // 120°E time, gives 闰五月 thirty days and begins 六月 on 07-23.
    {1933, 6, false, year{1933} / July / 22, year{1933} / July / 23},
    // New moon 1954-11-25 20:30: 十月 has twenty-nine days, 十一月 begins 11-25.
    {1954, 11, false, year{1954} / November / 26, year{1954} / November / 25},
    // New moon 1956-12-02 16:13: 十一月 begins 12-02 (the Observatory's sheet
    // for 1956, against which python-lunardate later mended the same slip).
    {1956, 11, false, year{1956} / December / 3, year{1956} / December / 2},
    // New moon 1978-09-03 00:09, by the Purple Mountain Observatory's almanac
    // for 1978: 七月 has thirty days, 八月 begins 09-03 (中秋 was 09-17).
    {1978, 8, false, year{1978} / September / 2, year{1978} / September / 3},
    // New moon 2060-04-30 18:11, by the national standard GB/T 33661-2017
    // (calculation and promulgation of the Chinese calendar): 四月 begins 04-30.
    {2060, 4, false, year{2060} / May / 1, year{2060} / April / 30},
};

// Moves each listed month's first day from the library's to the published
// one. Fails when the library no longer begins a month where the list says:
// then the list must be read again against the new library.
void MendToPublished(std::map<int, TLunarYear>& years) {
    for (const TPublishedMonth& mended : kPublishedMonths) {
        const auto found = years.find(mended.lunarYear);
        if (found == years.end()) {
            Fail("a mended month in a year the library does not give");
        }
        TLunarYear& lunarYear = found->second;
        if (mended.leap && lunarYear.leapMonth != mended.month) {
            Fail("a mended leap month the library does not repeat");
        }
        // Its place in calendar order: a leap month follows the month it repeats.
        const bool afterLeap = lunarYear.leapMonth != 0 && (mended.leap || mended.month > lunarYear.leapMonth);
        const std::size_t index = static_cast<std::size_t>(mended.month - 1) + (afterLeap ? 1 : 0);
        if (index == 0 || index >= lunarYear.lengths.size()) {
            Fail("a mended month that is the first or not in its year");
        }
        sys_days first = lunarYear.newYear;
        for (std::size_t month = 0; month < index; ++month) {
            first += days{lunarYear.lengths[month]};
        }
        if (first != sys_days{mended.library}) {
            Fail("the library no longer begins a mended month where the list says");
        }
        const int shift = (sys_days{mended.published} - first).count();
        if (shift != 1 && shift != -1) {
            Fail("a mended month moved by more than a day");
        }
        lunarYear.lengths[index - 1] += shift;
        lunarYear.lengths[index] -= shift;
        for (const std::size_t month : {index - 1, index}) {
            if (lunarYear.lengths[month] != 29 && lunarYear.lengths[month] != 30) {
                Fail("a mended month of other than 29 or 30 days");
            }
        }
    }
}

int LunarTable() {
    const std::unique_ptr<LunarDate, TLunarDateDeleter> lunar(lunar_date_new());
    // Walks every day the library converts. Its first day is not the first of
    // its lunar year, nor its last day the last of its year: the first year is
    // counted from the day its first month began, the last month's length
    // asked of the library.
    std::map<int, TLunarYear> years;
    std::optional<TLunarDay> first;
    std::optional<TLunarDay> last;
    for (sys_days day = year{1890} / January / 1; day <= year{2110} / December / 31; day += days{1}) {
        const std::optional<TLunarDay> today = LibraryLunarDay(lunar.get(), year_month_day{day});
        if (!today) {
            if (last) {
                break;
            }
            continue;
        }
        if (!first) {
            first = today;
            if (today->month != 1 || today->leap) {
                Fail("the library's first day is not in the first month of its year");
            }
            years[today->year] = TLunarYear{day - days{today->day - 1}, 0, {today->day - 1}};
        } else if (today->month == 1 && !today->leap && today->day == 1) {
            years[today->year] = TLunarYear{day, 0, {0}};
        } else if (today->day == 1) {
            TLunarYear& year = years.at(today->year);
            year.lengths.push_back(0);
            if (today->leap) {
                year.leapMonth = today->month;
            }
        }
        ++years.at(today->year).lengths.back();
        last = today;
    }
    if (!last || last->month != 12 || last->leap || last->day < 29) {
        Fail("the library's last day is not in the last month of its year");
    }
    if (last->day == 29 && HasThirtiethDay(lunar.get(), last->year, last->month, last->leap)) {
        ++years.at(last->year).lengths.back();
    }
    MendToPublished(years);

    PrintOpening(
        "from Debian's liblunar-date,\n"
        "// with the months it dates otherwise than China published them mended\n"
        "// (kPublishedMonths there); do not edit. The tests write it again and\n"
        "// fail on any difference.\n"
        "// A row: the Gregorian date of a lunar year's first day (its year names\n"
        "// the lunar year), the month repeated as a leap month (0 for none), and\n"
        "// the lengths of its months in order, the leap month right after the\n"
        "// month it repeats (0 where there is no thirteenth).\n",
        "TLunarYearRow", years.size(), "kLunarYears");
    for (const auto& [number, year] : years) {
        const year_month_day first{year.newYear};
        if (static_cast<int>(first.year()) != number) {
            Fail("a lunar year that begins outside the Gregorian year of its number");
        }
        std::printf("    {%d, %u, %u, %d, {", static_cast<int>(first.year()),
                    static_cast<unsigned>(first.month()), static_cast<unsigned>(first.day()), year.leapMonth);
        for (std::size_t month = 0; month < 13; ++month) {
            std::printf(month == 0 ? "%d" : ", %d", month < year.lengths.size() ? year.lengths[month] : 0);
        }
        std::printf("}},\n");
    }
    std::printf("}};\n\n}  // namespace orvanel\n");
    return 0;
}

// Asia/Shanghai's offset from UTC at an instant, as the C library reads the
// tz database.
long ShanghaiOffset(std::time_t instant) {
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) {
        Fail("the C library cannot read the zone");
    }
    return local.tm_gmtoff;
}

int ClockTable() {
    if (setenv("TZ", "Asia/Shanghai", 1) != 0) {
        Fail("cannot name the zone");
    }
    tzset();
    constexpr long standard = 8 * 3600;
    const auto seconds = [](sys_days day) { return static_cast<std::time_t>(sys_seconds{day}.time_since_epoch().count()); };
    // The zone's local mean time ends on the first day of 1901; from then on
    // every offset is standard time or an hour ahead of it.
    std::time_t instant = seconds(year{1901} / January / 1) - standard;
    const std::time_t last = seconds(year{2101} / January / 1);
    if (ShanghaiOffset(instant) != standard) {
        Fail("the zone is not on standard time at the start of 1901");
    }
    // Standard-time minutes since 1970 at which summer time begins and ends.
    std::vector<std::pair<long long, long long>> summers;
    long offset = standard;
    constexpr std::time_t step = 3600;
    for (; instant < last; instant += step) {
        const long next = ShanghaiOffset(instant + step);
        if (next == offset) {
            continue;
        }
        // The change lies within this hour: find its second.
        std::time_t low = instant;
        std::time_t high = instant + step;
        while (high - low > 1) {
            const std::time_t middle = low + (high - low) / 2;
            (ShanghaiOffset(middle) == offset ? low : high) = middle;
        }
        const long long standardMinute = (static_cast<long long>(high) + standard) / 60;
        if ((static_cast<long long>(high) + standard) % 60 != 0) {
            Fail("a change of offset off the whole minute");
        }
        if (next == standard + 3600 && offset == standard) {
            summers.emplace_back(standardMinute, 0);
        } else if (next == standard && offset == standard + 3600) {
            summers.back().second = standardMinute;
        } else {
            Fail("an offset other than standard time or an hour ahead of it");
        }
        offset = next;
    }
    if (offset != standard) {
        Fail("summer time still running at the end of 2100");
    }

    PrintOpening(
        "from the tz database's zone\n"
        "// Asia/Shanghai; do not edit. The tests write it again and fail on any\n"
        "// difference, and hold it against a second reader of the tz database.\n"
        "// A row: the first and the first no longer summer minute, in China's\n"
        "// standard time (UTC+8), of a time when the clocks ran an hour ahead.\n",
        "TSummerTime", summers.size(), "kChinaSummerTimes");
    for (const auto& [begins, ends] : summers) {
        const auto at = [](long long minute) {
            const sys_days day = floor<days>(sys_time<minutes>{minutes{minute}});
            const year_month_day date{day};
            const long long inDay = minute - duration_cast<minutes>(day.time_since_epoch()).count();
            char text[48];
            std::snprintf(text, sizeof text, "{%d, %u, %u, %lld, %lld}", static_cast<int>(date.year()),
                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), inDay / 60,
                          inDay % 60);
            return std::string(text);
        };
        std::printf("    {%s, %s},\n", at(begins).c_str(), at(ends).c_str());
    }
    std::printf("}};\n\n}  // namespace orvanel\n");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what == "lunar") {
        return LunarTable();
    }
    if (what == "clock") {
        return ClockTable();
    }
    std::fprintf(stderr, "usage: make_tables lunar|clock\n");
    return 2;
}

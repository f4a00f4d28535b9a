// Writes the almanac's two data headers from the machine's own sources:
//   make_tables lunar   LunarYears.h, from Debian's liblunar-date, with the
//                       months it dates otherwise than China published them
//                       mended (kPublishedMonths)
//   make_tables clock   PlaceClocks.h, from the tz database's zones of the
//                       mainland, Hong Kong, Macau and Taiwan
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

// The zone's offset from UTC at an instant, and whether the tz database
// counts it as summer time, as the C library reads the zone named in TZ.
struct TOffset {
    long seconds = 0;
    bool summer = false;
    bool meanTime = false;  // the place's own mean time, before it kept a standard

    friend bool operator==(const TOffset&, const TOffset&) = default;
};

TOffset ZoneOffset(std::time_t instant) {
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) {
        Fail("the C library cannot read the zone");
    }
    return {local.tm_gmtoff, local.tm_isdst > 0, std::string_view(local.tm_zone) == "LMT"};
}

// The places the program reads the clocks of, in the order of TClockZone.
struct TZone {
    const char* name;
    const char* tz;
    int firstYear;  // the first year read from the zone
};

// The mainland's zone is read from 1901: Asia/Shanghai's mean time before
// it is Shanghai's own, which no other city of the mainland kept, so the
// mainland's clock of 1900 stays read as standard time.
constexpr TZone kZones[] = {
    {"Mainland", "Asia/Shanghai", 1901},
    {"HongKong", "Asia/Hong_Kong", 1900},
    {"Macau", "Asia/Macau", 1900},
    {"Taiwan", "Asia/Taipei", 1900},
};

constexpr long kStandard = 8 * 3600;

std::string MinuteText(long long minute) {
    const sys_days day = floor<days>(sys_time<minutes>{minutes{minute}});
    const year_month_day date{day};
    const long long inDay = minute - duration_cast<minutes>(day.time_since_epoch()).count();
    char text[48];
    std::snprintf(text, sizeof text, "{%d, %u, %u, %lld, %lld}", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), inDay / 60, inDay % 60);
    return text;
}

// The first whole minute at or after a second.
long long CeilMinute(long long second) {
    return second / 60 + (second % 60 > 0 ? 1 : 0);
}

struct TSpan {
    long long begins = 0;  // standard-time minutes since 1970
    long long ends = 0;
    long ahead = 0;  // minutes
    const char* shift = "";
};

struct TMeanEnd {
    long long clockUntil = 0;    // the place's clock, minutes since 1970
    long long standardFrom = 0;  // standard time, minutes since 1970
};

// Every change of one zone's clocks, from the start of its first year to the
// end of 2100, as spans of standard time when they ran ahead of it.
void ReadZone(const TZone& zone, std::vector<TSpan>& spans, TMeanEnd& meanEnd) {
    if (setenv("TZ", zone.tz, 1) != 0) {
        Fail("cannot name the zone");
    }
    tzset();
    const auto secondOf = [](sys_days day) { return static_cast<std::time_t>(sys_seconds{day}.time_since_epoch().count()); };
    std::time_t instant = secondOf(year{zone.firstYear} / January / 1) - kStandard;
    const std::time_t last = secondOf(year{2101} / January / 1);
    TOffset offset = ZoneOffset(instant);
    // A place on standard time from the first minute read kept no mean time
    // the program reads: its row begins with the calendar's first year.
    const long long from1900 = duration_cast<minutes>(sys_days{year{1900} / January / 1}.time_since_epoch()).count();
    meanEnd = {from1900, from1900};
    if (offset.meanTime == (offset.seconds == kStandard)) {
        Fail("a zone that starts on neither standard time nor mean time");
    }
    constexpr std::time_t step = 3600;
    for (; instant < last; instant += step) {
        const TOffset next = ZoneOffset(instant + step);
        if (next == offset) {
            continue;
        }
        // The change lies within this hour: find its second.
        std::time_t low = instant;
        std::time_t high = instant + step;
        while (high - low > 1) {
            const std::time_t middle = low + (high - low) / 2;
            (ZoneOffset(middle) == offset ? low : high) = middle;
        }
        if (offset.meanTime) {
            // Mean time ends in seconds of its own; a clock minute counts as
            // what its first second meant.
            if (next.seconds != kStandard) {
                Fail("mean time followed by other than standard time");
            }
            meanEnd = {CeilMinute(static_cast<long long>(high) + offset.seconds),
                       CeilMinute(static_cast<long long>(high) + kStandard)};
        } else {
            if ((static_cast<long long>(high) + kStandard) % 60 != 0) {
                Fail("a change of offset off the whole minute");
            }
            const long long standardMinute = (static_cast<long long>(high) + kStandard) / 60;
            if (offset.seconds != kStandard) {
                spans.back().ends = standardMinute;
            }
            if (next.meanTime) {
                Fail("mean time after standard time");
            }
            if (next.seconds != kStandard) {
                const long ahead = (next.seconds - kStandard) / 60;
                if ((next.seconds - kStandard) % 60 != 0 || (ahead != 30 && ahead != 60 && ahead != 120)) {
                    Fail("clocks ahead of standard time by other than half an hour, an hour or two");
                }
                // Summer time is the tz database's; half an hour of it is
                // Hong Kong's winter time of 1941; an offset kept as the
                // zone's standard, not summer time, is the clocks of the war.
                const char* shift = next.summer ? (ahead == 30 ? "Winter" : "Summer") : "War";
                const int changeYear = static_cast<int>(year_month_day{floor<days>(sys_seconds{std::chrono::seconds{high}})}.year());
                if (!next.summer && (changeYear < 1937 || changeYear > 1945)) {
                    Fail("clocks ahead outside summer time and outside the war");
                }
                spans.push_back({standardMinute, 0, ahead, shift});
            }
        }
        offset = next;
    }
    if (offset.seconds != kStandard || offset.meanTime) {
        Fail("clocks not on standard time at the end of 2100");
    }
}

int ClockTable() {
    std::vector<std::pair<const char*, TSpan>> spans;
    std::vector<std::pair<const char*, TMeanEnd>> meanEnds;
    for (const TZone& zone : kZones) {
        std::vector<TSpan> zoneSpans;
        TMeanEnd meanEnd;
        ReadZone(zone, zoneSpans, meanEnd);
        for (const TSpan& span : zoneSpans) {
            spans.emplace_back(zone.name, span);
        }
        meanEnds.emplace_back(zone.name, meanEnd);
    }

    std::printf("#pragma once\n\n// Written by almanac/generator/MakeTables.cpp from the tz database's zones\n"
                "// Asia/Shanghai, Asia/Hong_Kong, Asia/Macau and Asia/Taipei; do not edit.\n"
                "// The tests write it again and fail on any difference, and hold it\n"
                "// against a second reader of the tz database.\n\n"
                "#include \"TableRows.h\"\n\n#include <array>\n\nnamespace orvanel {\n\n"
                "// A row: the place, the first and the first no longer shifted minute, in\n"
                "// standard time (UTC+8), of a time when its clocks ran ahead of it, by\n"
                "// how many minutes, and why; a place's rows in order.\n"
                "inline constexpr std::array<TClockSpan, %zu> kClockSpans{{\n",
                spans.size());
    for (const auto& [zone, span] : spans) {
        std::printf("    {TClockZone::%s, %s, %s, %ld, TClockShift::%s},\n", zone, MinuteText(span.begins).c_str(),
                    MinuteText(span.ends).c_str(), span.ahead, span.shift);
    }
    std::printf("}};\n\n"
                "// A row for each place, in order: the first minute of its clock no longer\n"
                "// its own mean time, and the first minute of standard time it kept; the\n"
                "// same for a place on standard time from the first minute read.\n"
                "inline constexpr std::array<TMeanTimeEnd, %zu> kMeanTimeEnds{{\n",
                meanEnds.size());
    for (const auto& [zone, end] : meanEnds) {
        std::printf("    {TClockZone::%s, %s, %s},\n", zone, MinuteText(end.clockUntil).c_str(),
                    MinuteText(end.standardFrom).c_str());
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

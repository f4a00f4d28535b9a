// Answers for China's clock as the program reads it, for a second reader of
// the tz database to hold against (summer_times_tz.py):
//   clock_probe summers   the table's changes of offset, as UTC "YYYY-MM-DD HH:MM +H"
//                         (the offset from then on, in hours)
//   clock_probe           for each "YYYY-MM-DD HH:MM" clock reading on stdin, a line
//                         "standard|summer YYYY-MM-DD HH:MM" (standard time) or
//                         "skipped" or "twice"

#include "ChinaClock.h"
#include "ChinaSummerTimes.h"

#include <chrono>
#include <cstdio>
#include <string_view>

using namespace orvanel;

namespace {

// Standard time is UTC+8.
void PrintUtc(const TStandardMinute& m, int offsetAfter) {
    using namespace std::chrono;
    const sys_time<minutes> utc = sys_days{year{m.year} / m.month / m.day} + hours{m.hour - 8} + minutes{m.minute};
    const sys_days day = floor<days>(utc);
    const year_month_day date{day};
    const hh_mm_ss clock{utc - day};
    std::printf("%04d-%02u-%02u %02d:%02d +%d\n", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()), offsetAfter);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string_view(argv[1]) == "summers") {
        for (const TSummerTime& summer : kChinaSummerTimes) {
            PrintUtc(summer.begins, 9);
            PrintUtc(summer.ends, 8);
        }
        return 0;
    }
    TGregorianDate date;
    TClockTime time;
    while (std::scanf("%d-%d-%d %d:%d", &date.year, &date.month, &date.day, &time.hour, &time.minute) == 5) {
        const TClockReading read = ReadChinaClock(date, time);
        switch (read.kind) {
            case TClockKind::Skipped:
                std::printf("skipped\n");
                break;
            case TClockKind::Twice:
                std::printf("twice\n");
                break;
            case TClockKind::Standard:
            case TClockKind::Summer:
                std::printf("%s %04d-%02d-%02d %02d:%02d\n", read.kind == TClockKind::Summer ? "summer" : "standard",
                            read.date.year, read.date.month, read.date.day, read.time.hour, read.time.minute);
                break;
        }
    }
    return 0;
}

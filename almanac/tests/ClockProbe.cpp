// Answers for the four places' clocks as the program reads them, for a second
// reader of the tz database to hold against (summer_times_tz.py):
//   clock_probe changes   each place's changes of offset, as
//                         "PLACE YYYY-MM-DD HH:MM +H:MM" (UTC; the offset from then
//                         on), its own mean time's end left out
//   clock_probe           for each "PLACE YYYY-MM-DD HH:MM" clock reading on stdin,
//                         a line "standard YYYY-MM-DD HH:MM", "ahead MINUTES SHIFT
//                         YYYY-MM-DD HH:MM" (standard time), "mean YYYY-MM-DD HH:MM"
//                         (the clock as it is), "skipped" or "twice"

#include "BirthClock.h"
#include "PlaceClocks.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>

using namespace orvanel;

namespace {

constexpr const char* kPlaces[] = {"Mainland", "HongKong", "Macau", "Taiwan"};

const char* ShiftName(TClockShift shift) {
    switch (shift) {
        case TClockShift::Summer:
            return "summer";
        case TClockShift::Winter:
            return "winter";
        case TClockShift::War:
            break;
    }
    return "war";
}

// Standard time is UTC+8.
void PrintChange(TClockZone zone, const TStandardMinute& m, int aheadAfter) {
    using namespace std::chrono;
    const sys_time<minutes> utc = sys_days{year{m.year} / m.month / m.day} + hours{m.hour - 8} + minutes{m.minute};
    const sys_days day = floor<days>(utc);
    const year_month_day date{day};
    const hh_mm_ss clock{utc - day};
    const int offset = 8 * 60 + aheadAfter;
    std::printf("%s %04d-%02u-%02u %02d:%02d +%d:%02d\n", kPlaces[static_cast<int>(zone)], static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()), offset / 60,
                offset % 60);
}

bool SameMinute(const TStandardMinute& a, const TStandardMinute& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string_view(argv[1]) == "changes") {
        for (std::size_t i = 0; i < kClockSpans.size(); ++i) {
            const TClockSpan& span = kClockSpans[i];
            PrintChange(span.zone, span.begins, span.ahead);
            const bool followed = i + 1 < kClockSpans.size() && kClockSpans[i + 1].zone == span.zone &&
                                  SameMinute(kClockSpans[i + 1].begins, span.ends);
            if (!followed) {
                PrintChange(span.zone, span.ends, 0);
            }
        }
        return 0;
    }
    char place[16];
    TGregorianDate date;
    TClockTime time;
    while (std::scanf("%15s %d-%d-%d %d:%d", place, &date.year, &date.month, &date.day, &time.hour, &time.minute) ==
           6) {
        int zone = 0;
        while (zone < 4 && std::strcmp(kPlaces[zone], place) != 0) {
            ++zone;
        }
        if (zone == 4) {
            std::fprintf(stderr, "clock_probe: no place %s\n", place);
            return 2;
        }
        const TClockReading read = ReadClock(static_cast<TClockZone>(zone), date, time);
        const TGregorianDate& d = read.date;
        switch (read.kind) {
            case TClockKind::Skipped:
                std::printf("skipped\n");
                break;
            case TClockKind::Twice:
                std::printf("twice\n");
                break;
            case TClockKind::Standard:
                std::printf("standard %04d-%02d-%02d %02d:%02d\n", d.year, d.month, d.day, read.time.hour,
                            read.time.minute);
                break;
            case TClockKind::Ahead:
                std::printf("ahead %d %s %04d-%02d-%02d %02d:%02d\n", read.ahead, ShiftName(read.shift), d.year,
                            d.month, d.day, read.time.hour, read.time.minute);
                break;
            case TClockKind::MeanTime:
                std::printf("mean %04d-%02d-%02d %02d:%02d\n", d.year, d.month, d.day, read.time.hour,
                            read.time.minute);
                break;
        }
    }
    return 0;
}

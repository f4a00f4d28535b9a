// Answers for 立春 as the program has it, for lunar-javascript to hold
// against (reference/spring.mjs):
//   spring_probe moments   each year's moment, "YEAR YYYY-MM-DD HH:MM:SS" (Beijing time)
//   spring_probe           for each "YYYY-MM-DD HH:MM" minute of Beijing time on stdin,
//                          "YEAR NEAR": the year it belongs to by 立春, and 1 where it
//                          is within two minutes of the moment; "-" outside the table

#include "SpringBegins.h"
#include "SpringYear.h"

#include <cstdio>
#include <string_view>

using namespace orvanel;

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string_view(argv[1]) == "moments") {
        for (const TSpringMoment& m : kSpringBegins) {
            std::printf("%d %04d-%02d-%02d %02d:%02d:%02d\n", m.year, m.year, m.month, m.day, m.hour, m.minute,
                        m.second);
        }
        return 0;
    }
    TGregorianDate date;
    TClockTime time;
    while (std::scanf("%d-%d-%d %d:%d", &date.year, &date.month, &date.day, &time.hour, &time.minute) == 5) {
        if (const auto spring = YearBySpring(date, time)) {
            std::printf("%d %d\n", spring->year, spring->near ? 1 : 0);
        } else {
            std::printf("-\n");
        }
    }
    return 0;
}

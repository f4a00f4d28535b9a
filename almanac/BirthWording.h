#pragma once

// What a person is shown of a birth's conversion, in words: the lunar date
// the lists will get and the notes that go with it, or the one line that says
// why there is none. The birth dialog shows it; the card keeps the notes.

#include "BirthConversion.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

struct TBirthWording {
    std::string line;                // "农历：…", or the refusal's line
    // In this order: elsewhere's rule, leap month, 下午3点即, mean time, the
    // clock ahead, after 23:00, the year by 立春, near 立春.
    std::vector<std::string> notes;
    bool settled = false;            // false while an entry is still being typed (empty, unfinished)
    // Where the birth converts: the four entries the lists then show (the
    // lunar year in digits, the other three in the lists' spelling), and the
    // date and clock time read, as "1987-07-26 10:30".
    std::optional<std::array<std::string, 4>> entries;
    std::string gregorian;
    std::string filled;  // what is said once the lists hold the entries (words::kFilled)
    std::string place;   // the birthplace as the card names it; empty for the mainland
};

// `timeText` is the time as typed; a note repeats it, white space trimmed.
[[nodiscard]] TBirthWording WordBirth(const TBirthConversion& answer, std::string_view timeText);

// The rules in force for the choices, as the dialog (`typed`) or the page's
// birth form states them: where the date counts, leap months, the year.
[[nodiscard]] std::string BirthRules(const TBirthChoices& choices, bool typed);

// The lists' tooltips, each with the way in for a Gregorian birthday: the
// years the year list takes, and the month list's under a leap-month rule.
[[nodiscard]] std::string YearListHint();
[[nodiscard]] std::string MonthListHint(TLeapRule rule);
[[nodiscard]] std::string DayListHint();

// The line, then a line break and the notes joined by "；" if there are any.
[[nodiscard]] std::string DialogText(const TBirthWording& wording);

}  // namespace orvanel

// Feeds arbitrary bytes through the core's text path, the typed-date reader
// and the whole birth conversion, as the window does with whatever a person
// types or pastes, and checks what must always hold.

#include "BirthConversion.h"
#include "ConstUnits.h"
#include "EntryVariants.h"
#include "Reading.h"
#include "Reckoning.h"
#include "TypedBirth.h"
#include "YearCycle.h"
#include "WrittenText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

using namespace orvanel;

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool IsLow(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::size_t HighBytes(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; }));
}

void CheckTrim(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    Require(Trim(trimmed) == trimmed);
    // A view into the text, with only low bytes cut from either end.
    Require(trimmed.empty() || (trimmed.data() >= text.data() &&
                                trimmed.data() + trimmed.size() <= text.data() + text.size()));
    const std::size_t front = trimmed.empty() ? text.size() : static_cast<std::size_t>(trimmed.data() - text.data());
    Require(std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(front), IsLow));
    Require(std::all_of(text.begin() + static_cast<std::ptrdiff_t>(front + trimmed.size()), text.end(), IsLow));
    Require(trimmed.empty() || (!IsLow(trimmed.front()) && !IsLow(trimmed.back())));
    Require(HighBytes(trimmed) == HighBytes(text));
}

template <std::size_t Rows, std::size_t Columns>
void CheckWeight(std::string_view text, TWeightKind kind, const TTextTable<Rows, Columns>& table,
                 std::size_t weightColumn) {
    const std::optional<std::size_t> row = FindRow(kind, text);
    Require(GetWeight(text, kind) == (row ? NumberValue(table[*row][weightColumn]) : 0));
    Require(!row || (*row < Rows && table[*row][column::Name] == text));
}

// The numbers typed, each as the decimal digits it says: a run of ASCII or
// full-width digits, or of Chinese numerals, which say one digit each
// (一九八七, 零五) or count with one 十 (十, 十二, 二十, 二十六). 两, and 兩 in
// traditional characters, say 2. A run mixing digits and numerals is kept
// whole, so it matches nothing.
std::vector<std::string> NumberRuns(std::string_view text) {
    static constexpr std::array<std::string_view, 15> kNumerals{"〇", "零", "○", "一", "二", "三", "四", "五",
                                                                "六", "七", "八", "九", "两", "兩", "十"};
    static constexpr std::string_view kValues = "000123456789220";
    std::vector<std::string> runs;
    std::string said;  // the run as written: digits, and 'T' for 十
    const auto close = [&] {
        if (said.empty()) {
            return;
        }
        const std::size_t ten = said.find('T');
        if (ten == std::string::npos) {
            runs.push_back(said);
        } else {
            const int tens = ten == 0 ? 1 : said[0] - '0';
            const int units = ten + 1 < said.size() ? said[ten + 1] - '0' : 0;
            const bool plain = ten <= 1 && said.size() <= ten + 2 && said.find('T', ten + 1) == std::string::npos;
            runs.push_back(plain ? std::to_string(tens * 10 + units) : said);
        }
        said.clear();
    };
    while (!text.empty()) {
        std::size_t length = 1;
        char c = 0;
        if (text.front() >= '0' && text.front() <= '9') {
            c = text.front();
        } else if (text.size() >= 3 && text.starts_with("\xEF\xBC") && static_cast<unsigned char>(text[2]) >= 0x90 &&
                   static_cast<unsigned char>(text[2]) <= 0x99) {  // U+FF10..U+FF19
            c = static_cast<char>('0' + (static_cast<unsigned char>(text[2]) - 0x90));
            length = 3;
        } else {
            for (std::size_t i = 0; i < kNumerals.size(); ++i) {
                if (text.starts_with(kNumerals[i])) {
                    c = kNumerals[i] == "十" ? 'T' : kValues[i];
                    length = kNumerals[i].size();
                }
            }
        }
        if (c == 0) {
            close();
        } else {
            said += c;
        }
        text.remove_prefix(length);
    }
    close();
    return runs;
}

int RunValue(std::string_view run) {
    Require(!run.empty() && run.size() <= 8 && std::all_of(run.begin(), run.end(), [](char c) {
                return c >= '0' && c <= '9';
            }));
    int value = 0;
    std::from_chars(run.data(), run.data() + run.size(), value);
    return value;
}

bool Settled(TTypedRefusal refusal) {
    return refusal != TTypedRefusal::None && refusal != TTypedRefusal::Empty && refusal != TTypedRefusal::Unfinished;
}

// Typing an accepted text never passes a refusal that more typing cannot
// lift; a dialog relies on it to stay quiet while a person is still typing.
template <typename TRead>
void CheckPrefixesWait(std::string_view text, TRead read) {
    if (text.size() > 256) {
        return;  // bounded work; long accepted texts are only padding
    }
    for (std::size_t length = 0; length < text.size(); ++length) {
        if ((static_cast<unsigned char>(text[length]) & 0xC0) != 0x80) {
            Require(!Settled(read(text.substr(0, length)).refusal));
        }
    }
}

void CheckTypedDate(std::string_view text) {
    const TDateReading reading = ReadTypedDate(text);
    Require(reading.date.has_value() == (reading.refusal == TTypedRefusal::None));
    if (!reading.date) {
        return;
    }
    const TGregorianDate& date = *reading.date;
    Require(date.year >= 1000 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
            date.day <= 31);
    Require(ChronoDate(date).ok());
    // Exactly the numbers typed: year, month and day, or all eight digits.
    const std::vector<std::string> runs = NumberRuns(text);
    if (runs.size() == 1) {
        Require(runs[0].size() == 8 && RunValue(runs[0]) == date.year * 10000 + date.month * 100 + date.day);
    } else {
        Require(runs.size() == 3 && RunValue(runs[0]) == date.year && RunValue(runs[1]) == date.month &&
                RunValue(runs[2]) == date.day);
    }
    Require(ReadTypedDate(DateText(date)).date == date);
    CheckPrefixesWait(text, ReadTypedDate);
}

void CheckTypedTime(std::string_view text) {
    const TTimeReading reading = ReadTypedTime(text);
    Require(reading.time.has_value() == (reading.refusal == TTypedRefusal::None));
    if (!reading.time) {
        return;
    }
    const TClockTime time = *reading.time;
    Require(time.hour >= 0 && time.hour <= 23 && time.minute >= 0 && time.minute <= 59);
    // Exactly the numbers typed: hour and minute; H MM or HH MM; or an hour
    // on its own, sharp or with 半. After a word for the time of day the hour
    // is on the 12-hour clock, inside the word's hours, and never bare digits.
    const std::vector<std::string> runs = NumberRuns(text);
    const bool dayPart = reading.part != TDayPart::None;
    const auto sameHour = [&](int typed) {
        return dayPart ? typed % 12 == time.hour % 12 && typed <= 23 : typed == time.hour;
    };
    if (runs.size() == 2) {
        Require(sameHour(RunValue(runs[0])) && RunValue(runs[1]) == time.minute);
    } else if (runs.size() == 1 && runs[0].size() >= 3) {
        Require(!dayPart && runs[0].size() <= 4 && RunValue(runs[0]) == time.hour * 100 + time.minute);
    } else {
        const bool half = text.find("半") != std::string_view::npos;
        Require(runs.size() == 1 && sameHour(RunValue(runs[0])) && time.minute == (half ? 30 : 0));
    }
    if (dayPart) {
        constexpr std::array<std::array<int, 2>, 6> kHours{{{0, 23}, {0, 6}, {0, 11}, {11, 13}, {12, 23}, {18, 23}}};
        const auto& hours = kHours[static_cast<std::size_t>(reading.part)];
        Require(time.hour >= hours[0] && time.hour <= hours[1]);
        const bool twelve = RunValue(runs[0]) == 12;
        Require(!twelve || reading.part == TDayPart::Noon || reading.part == TDayPart::Afternoon);
    }
    Require(ReadTypedTime(TimeText(time)).time == time);
    CheckPrefixesWait(text, ReadTypedTime);
}

// A list's text names one entry or none: its own entry always itself, a
// variant an entry that names itself again, spaces around it nothing new.
template <std::size_t Rows, std::size_t Columns>
void CheckRecognised(std::string_view text, TWeightKind kind, const TTextTable<Rows, Columns>& table) {
    const auto row = RecogniseEntry(text, kind);
    if (GetWeight(Trim(text), kind) != 0) {
        Require(row.has_value() && table[*row][column::Name] == Trim(text));
    }
    Require(RecogniseEntry(TrimWhiteSpace(text), kind) == row);
    if (row) {
        Require(*row < Rows && RecogniseEntry(table[*row][column::Name], kind) == row);
        Require(GetWeight(table[*row][column::Name], kind) > 0);
    }
    const std::string_view stripped = TrimWhiteSpace(text);
    Require(TrimWhiteSpace(stripped) == stripped && stripped.size() <= Trim(text).size());
}

// The list's year at the same place in the cycle of sixty, worked out here
// apart from the core's own reckoning.
int ListYearOf(int year) {
    const int first = NumberValue(YearTable.front()[column::Name]);
    return first + ((year - first) % 60 + 60) % 60;
}

template <std::size_t Rows, std::size_t Columns>
std::string_view NameIn(const TTextTable<Rows, Columns>& table, std::size_t row) {
    Require(row < Rows);
    return table[row][column::Name];
}

// The four lists read as one: a reading of exactly what RecogniseEntry names,
// or a year of the calendar in digits counting as the list's year at its
// place in the cycle; or one refusal, of the first list that has one.
void CheckReading(const std::array<std::string, 4>& texts) {
    const TReadingAnswer answer = ReadEntries({texts[0], texts[1], texts[2], texts[3]});
    if (const auto* refusal = std::get_if<TEntryRefusal>(&answer)) {
        const bool anyEmpty = std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
        Require((refusal->reason == TRefusalReason::Empty) == anyEmpty);
        Require(refusal->reason == TRefusalReason::Empty || !RecogniseEntry(texts[refusal->list], refusal->list));
        Require((refusal->reason == TRefusalReason::OnlySpaces) ==
                (!anyEmpty && TrimWhiteSpace(texts[refusal->list]).empty()));
        const bool yearReason = refusal->reason == TRefusalReason::YearOutsideCalendar ||
                                refusal->reason == TRefusalReason::YearTooLong ||
                                refusal->reason == TRefusalReason::TwoDigitYear;
        Require(!yearReason || refusal->list == wkYear);
        Require(!RefusalText(*refusal).empty());
        return;
    }
    const auto& reading = std::get<TEntryReading>(answer);
    const std::array<std::string_view, 4> rowNames{NameIn(YearTable, reading.rows[0]), NameIn(MonthTable, reading.rows[1]),
                                                   NameIn(DayTable, reading.rows[2]), NameIn(HourTable, reading.rows[3])};
    for (std::size_t i = 1; i < 4; ++i) {
        Require(RecogniseEntry(texts[i], static_cast<TWeightKind>(i)) == reading.rows[i]);
        Require(reading.names[i] == rowNames[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        Require(reading.weights[i] == GetWeight(rowNames[i], static_cast<TWeightKind>(i)));
    }
    if (RecogniseEntry(texts[0], wkYear)) {
        Require(reading.names[0] == rowNames[0]);
    } else {
        Require(reading.names[0].size() == 4 && reading.names[0] != rowNames[0]);
        Require(std::all_of(reading.names[0].begin(), reading.names[0].end(), [](char c) { return c >= '0' && c <= '9'; }));
        Require(TypedYearDigits(texts[0]) == reading.names[0]);
    }
    Require(std::to_string(reading.year) == reading.names[0]);
    Require(reading.year >= kTypedYears.first && reading.year <= kTypedYears.last);
    Require(std::to_string(ListYearOf(reading.year)) == rowNames[0]);
    Require(reading.score == reading.weights[0] + reading.weights[1] + reading.weights[2] + reading.weights[3]);
    Require(FindVerse(reading.score) == reading.verse);
}

bool SameAnswer(const TBirthConversion& a, const TBirthConversion& b) {
    return a.refusal == b.refusal && a.rows == b.rows && a.date.date == b.date.date &&
           a.date.refusal == b.date.refusal && a.date.typed == b.date.typed && a.time.time == b.time.time &&
           a.time.refusal == b.time.refusal && a.time.typed == b.time.typed && a.clock == b.clock &&
           a.lunar == b.lunar && a.summerTime == b.summerTime && a.lateNight == b.lateNight &&
           a.meanTime == b.meanTime && a.leapToNext == b.leapToNext && a.springMove == b.springMove &&
           a.nearSpring == b.nearSpring && a.springYear == b.springYear;
}

// Within the days the calendar converts, as the almanac names them.
bool InsideCalendar(const TGregorianDate& date) {
    const TCalendarDays calendar = CalendarDays();
    const auto key = [](const TGregorianDate& d) { return std::tuple(d.year, d.month, d.day); };
    return key(date) >= key(calendar.first) && key(date) <= key(calendar.last);
}

void CheckBirth(std::string_view dateText, std::string_view timeText, const TBirthChoices& choices) {
    const bool standardTime = choices.standardTime;
    const bool elsewhere = choices.place == TBirthPlace::Elsewhere;
    const bool spring = choices.year == TYearRule::SpringBegins;
    const TBirthConversion answer = ConvertBirth(dateText, timeText, choices);
    Require(SameAnswer(answer, ConvertBirth(dateText, timeText, choices)));
    Require(answer.rows.has_value() == (answer.refusal == TBirthRefusal::None));
    Require((answer.refusal == TBirthRefusal::Date) == !answer.date.date);
    Require(answer.refusal == TBirthRefusal::Date || (answer.refusal == TBirthRefusal::Time) == !answer.time.time);
    Require(!answer.clock || !elsewhere);
    if (answer.rows) {
        // A real lunar date in the lists, as the rows name it.
        const TBirthRows& rows = *answer.rows;
        Require(rows.year < YearTable.size() && rows.month < MonthTable.size() && rows.day < DayTable.size() &&
                rows.hour < HourTable.size());
        // The year list gets the year counted, the lunar year itself or by
        // 立春 the one before or after, and counts it as the list's year at
        // the same place in the cycle; the four texts the lists get read back
        // as the same rows.
        const int moved = answer.springMove == TSpringMove::YearBefore  ? -1
                          : answer.springMove == TSpringMove::YearAfter ? 1
                                                                        : 0;
        Require(spring || moved == 0);
        Require(rows.lunarYear == answer.lunar.year + moved);
        Require(YearTable[rows.year][column::Name] == std::to_string(ListYearOf(rows.lunarYear)));
        const std::string yearText = std::to_string(rows.lunarYear);
        const TReadingAnswer filled = ReadEntries({yearText, MonthTable[rows.month][column::Name],
                                                   DayTable[rows.day][column::Name],
                                                   HourTable[rows.hour][column::Name]});
        const auto* reading = std::get_if<TEntryReading>(&filled);
        Require(reading != nullptr && reading->names[wkYear] == yearText && reading->rows[wkYear] == rows.year &&
                reading->rows[wkMonth] == rows.month && reading->rows[wkDay] == rows.day &&
                reading->rows[wkHour] == rows.hour);
        Require(reading->weights[wkYear] == GetWeight(std::to_string(ListYearOf(rows.lunarYear)), wkYear));
        // The lunar month, or with the split the month after for the
        // sixteenth of a leap month on.
        const bool toNext = choices.leap == TLeapRule::SplitAtFifteenth && answer.lunar.leap && answer.lunar.day > 15;
        Require(answer.leapToNext == toNext);
        Require(static_cast<std::size_t>(answer.lunar.month - (toNext ? 0 : 1)) == rows.month &&
                static_cast<std::size_t>(answer.lunar.day - 1) == rows.day);
        // The lunar date of the date typed, of the day before (a clock
        // ahead) or of the day after (子初换日).
        const TGregorianDate typed = *answer.date.date;
        const TGregorianDate dayBefore =
            GregorianDate(std::chrono::sys_days{ChronoDate(typed)} - std::chrono::days{1});
        Require(ToLunar(typed) == answer.lunar || ToLunar(NextDay(typed)) == answer.lunar ||
                ToLunar(dayBefore) == answer.lunar);
        Require(answer.lateNight == TLateNight::No || rows.hour == 0);
        Require(!answer.summerTime || (elsewhere ? choices.localSummer : answer.clock->kind == TClockKind::Ahead));
        Require(!answer.meanTime || (answer.clock->kind == TClockKind::MeanTime && !standardTime));
        Require(!answer.nearSpring || spring);
    }
    // Read texts inside the calendar are refused only by the clock, and
    // only when the time is not standard, or by 立春 in the calendar's first
    // days: every year is filled.
    if (answer.date.date && answer.time.time && InsideCalendar(*answer.date.date)) {
        const bool clockRefusal =
            answer.refusal == TBirthRefusal::SkippedClock || answer.refusal == TBirthRefusal::DoubledClock;
        const bool springRefusal = answer.refusal == TBirthRefusal::SpringBeforeCalendar;
        Require(answer.refusal == TBirthRefusal::None || clockRefusal || springRefusal);
        Require(!((standardTime || elsewhere) && clockRefusal));
        Require(!springRefusal || (spring && answer.date.date->year == kTypedYears.first && answer.springYear == 1899));
    }
}

// The birth dialog's road: the date before the first line break, the time
// after it, under each pair of the clock's choices, at every birthplace, with
// the schools and summer time elsewhere as the input's length picks them.
void CheckConversion(std::string_view text) {
    const std::size_t lineBreak = text.find('\n');
    const std::string_view dateText = text.substr(0, lineBreak);
    const std::string_view timeText = lineBreak == std::string_view::npos ? std::string_view() : text.substr(lineBreak + 1);
    const std::size_t pick = text.size();
    for (int place = 0; place < kBirthPlaces; ++place) {
        for (const bool nextDay : {false, true}) {
            for (const bool standardTime : {false, true}) {
                const TBirthChoices choices{nextDay, standardTime, static_cast<TBirthPlace>(place), (pick & 1) != 0,
                                            (pick & 2) != 0 ? TLeapRule::SplitAtFifteenth : TLeapRule::AsRepeated,
                                            (pick & 4) != 0 ? TYearRule::SpringBegins : TYearRule::LunarNewYear};
                CheckBirth(dateText, timeText, choices);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader sees the bytes whole, as a line edit would hand them over.
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    CheckTypedDate(whole);
    CheckTypedTime(whole);
    CheckConversion(whole);

    FuzzedDataProvider input(data, size);
    const int strayKind = input.ConsumeIntegral<int>();
    std::array<std::string, 4> texts;
    for (std::string& text : texts) {
        text = input.ConsumeRandomLengthString(size);
    }
    texts[3] += input.ConsumeRemainingBytesAsString();

    std::array<std::string_view, 4> trimmed;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        CheckTrim(texts[i]);
        trimmed[i] = Trim(texts[i]);
    }
    CheckWeight(trimmed[wkYear], wkYear, YearTable, column::Weight);
    CheckWeight(trimmed[wkMonth], wkMonth, MonthTable, column::Weight);
    CheckWeight(trimmed[wkDay], wkDay, DayTable, column::Weight);
    CheckWeight(trimmed[wkHour], wkHour, HourTable, column::HourWeight);
    CheckRecognised(texts[wkYear], wkYear, YearTable);
    CheckRecognised(texts[wkMonth], wkMonth, MonthTable);
    CheckRecognised(texts[wkDay], wkDay, DayTable);
    CheckRecognised(texts[wkHour], wkHour, HourTable);
    CheckReading(texts);
    if (strayKind < wkYear || strayKind > wkHour) {
        Require(GetWeight(trimmed[0], static_cast<TWeightKind>(strayKind)) == 0);
    }

    const int score = Score({GetWeight(trimmed[wkYear], wkYear), GetWeight(trimmed[wkMonth], wkMonth),
                             GetWeight(trimmed[wkDay], wkDay), GetWeight(trimmed[wkHour], wkHour)});
    Require(score >= 0 && score <= 71);
    const auto verse = FindVerse(score);
    Require(verse.has_value() == (score >= 21));
    if (verse) {
        Require(std::any_of(VerseTable.begin(), VerseTable.end(),
                            [&](const auto& row) { return row[column::Verse] == *verse; }));
    }
    return 0;
}

#include "TypedBirth.h"

#include "WrittenText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <iterator>

namespace orvanel {
namespace {

// Chinese marks become single ASCII letters once read; typed ASCII letters
// never get that far, so the two cannot be confused.
constexpr char kYearMark = 'Y';    // 年
constexpr char kMonthMark = 'M';   // 月
constexpr char kDayMark = 'D';     // 日, and 号 as people say it
constexpr char kHourMark = 'H';    // 点, and 时
constexpr char kMinuteMark = 'm';  // 分
constexpr char kHalfHour = 'h';    // 半

struct TMark {
    std::string_view utf8;
    char ascii;
};

// The marks of a date or time, in simplified and in traditional characters
// (號, 點, 時). The ideographic full stop a Chinese input method types stands
// for the ASCII one, as full-width signs do.
constexpr TMark kMarks[]{
    {"。", '.'},
    {"年", kYearMark}, {"月", kMonthMark}, {"日", kDayMark}, {"号", kDayMark}, {"號", kDayMark},
    {"点", kHourMark}, {"时", kHourMark}, {"點", kHourMark}, {"時", kHourMark},
    {"分", kMinuteMark}, {"半", kHalfHour},
};

// Nothing we read comes to more than "1987Y12M31D"; refusing longer texts
// before reading them keeps the readers free of allocation, hence noexcept.
using TMarkBuffer = std::array<char, 16>;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An ASCII digit, or a full-width one as an input method types it.
bool IsTypedDigit(char32_t c) {
    const char32_t ascii = Narrowed(c);
    return ascii >= U'0' && ascii <= U'9';
}

// The text in ASCII digits, separators and mark letters, or nothing when it
// holds anything else (other letters, spaces inside, invalid UTF-8) or is too
// long to be a date or time.
std::optional<std::string_view> AsMarks(std::string_view text, TMarkBuffer& buffer) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) {
        if (length == buffer.size()) {
            return std::nullopt;
        }
        const TCharacter c = FrontCharacter(text);
        const char32_t ascii = Narrowed(c.value);
        if (c.length != 0 && (IsTypedDigit(ascii) || ascii == U'-' || ascii == U'/' || ascii == U'.' ||
                              ascii == U':')) {
            buffer[length] = static_cast<char>(ascii);
            text.remove_prefix(c.length);
            continue;
        }
        const auto* mark = std::find_if(std::begin(kMarks), std::end(kMarks),
                                        [&](const TMark& m) { return text.starts_with(m.utf8); });
        if (mark == std::end(kMarks)) {
            return std::nullopt;
        }
        buffer[length] = mark->ascii;
        text.remove_prefix(mark->utf8.size());
    }
    return std::string_view(buffer.data(), length);
}

// Text with its Chinese numerals written in ASCII digits; bounded, like the
// marks, so that reading allocates nothing.
using TNumeralBuffer = std::array<char, 64>;

bool StartsWithDigit(std::string_view text) {
    const TCharacter c = FrontCharacter(text);
    return c.length != 0 && IsTypedDigit(c.value);
}

// One run of numerals as digits: counted with one 十 (十, 十二, 二十, 二十六),
// or else one digit a numeral (一九八七, 零五). 两 counts only alone (两点).
bool WriteNumeral(const std::array<int, 8>& run, std::size_t length, TNumeralBuffer& out,
                  std::size_t& used) {
    const auto put = [&](char c) {
        if (used == out.size()) {
            return false;
        }
        out[used++] = c;
        return true;
    };
    const auto* ten = std::find(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(length), 10);
    if (ten == run.begin() + static_cast<std::ptrdiff_t>(length)) {
        for (std::size_t i = 0; i < length; ++i) {
            if (!put(static_cast<char>('0' + run[i]))) {
                return false;
            }
        }
        return true;
    }
    const auto tensAt = static_cast<std::size_t>(ten - run.begin());
    const std::size_t unitsAt = tensAt + 1;
    // At most one numeral of 1..9 before 十 and one after it.
    if (tensAt > 1 || length > unitsAt + 1 || (tensAt == 1 && (run[0] < 1 || run[0] > 9)) ||
        (length == unitsAt + 1 && (run[unitsAt] < 1 || run[unitsAt] > 9))) {
        return false;
    }
    const int tens = tensAt == 1 ? run[0] : 1;
    const int units = length == unitsAt + 1 ? run[unitsAt] : 0;
    return put(static_cast<char>('0' + tens)) && put(static_cast<char>('0' + units));
}

std::optional<std::string_view> WithArabicNumerals(std::string_view text, TNumeralBuffer& out) {
    std::size_t used = 0;
    bool afterDigit = false;
    while (!text.empty()) {
        // 两, or 兩 in traditional characters: the same three bytes long.
        const std::string_view two = text.substr(0, std::string_view("两").size());
        const std::string_view after = text.substr(two.size());
        if ((two == "两" || two == "兩") &&
            (after.empty() || after.starts_with("点") || after.starts_with("时") || after.starts_with("點") ||
             after.starts_with("時"))) {
            if (afterDigit || used == out.size()) {
                return std::nullopt;
            }
            out[used++] = '2';
            text.remove_prefix(two.size());
            afterDigit = true;
            continue;
        }
        std::array<int, 8> run{};
        std::size_t length = 0;
        for (TCharacter c = FrontCharacter(text); c.length != 0 && NumeralValue(c.value);
             c = FrontCharacter(text)) {
            if (length == run.size()) {
                return std::nullopt;
            }
            run[length++] = *NumeralValue(c.value);
            text.remove_prefix(c.length);
        }
        if (length > 0) {
            if (afterDigit || StartsWithDigit(text) || !WriteNumeral(run, length, out, used)) {
                return std::nullopt;
            }
            afterDigit = true;
            continue;
        }
        // A byte that is not well-formed UTF-8 goes on alone, for the marks
        // to refuse.
        const std::string_view character = text.substr(0, std::max<std::size_t>(FrontCharacter(text).length, 1));
        afterDigit = StartsWithDigit(character);
        for (const char c : character) {
            if (used == out.size()) {
                return std::nullopt;
            }
            out[used++] = c;
        }
        text.remove_prefix(character.size());
    }
    return std::string_view(out.data(), used);
}

std::string_view TakeDigits(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && IsDigit(text[length])) {
        ++length;
    }
    const std::string_view digits = text.substr(0, length);
    text.remove_prefix(length);
    return digits;
}

// The value of ASCII digits; callers pass at most eight.
int DigitsValue(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool TakeMark(std::string_view& text, char mark) {
    if (text.empty() || text.front() != mark) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// Callers pass a month of 1..12.
int DaysInMonth(int year, int month) {
    namespace chrono = std::chrono;
    const chrono::year_month_day_last last{chrono::year{year} / chrono::month{static_cast<unsigned>(month)} /
                                           chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool IsMonth(int month) {
    return month >= 1 && month <= 12;
}

TDateReading RefuseDate(TTypedRefusal refusal, TGregorianDate typed = {}) {
    return {std::nullopt, refusal, typed};
}

TDateReading DayOf(const TGregorianDate& typed) {
    if (typed.day < 1 || typed.day > DaysInMonth(typed.year, typed.month)) {
        return RefuseDate(TTypedRefusal::NoSuchDay, typed);
    }
    return {typed, TTypedRefusal::None, typed};
}

// Whether these digits begin some existing YYYYMMDD.
bool StartsEightDigitDate(std::string_view digits) {
    if (digits.front() == '0') {
        return false;
    }
    if (digits.size() >= 5 && digits[4] > '1') {
        return false;
    }
    if (digits.size() < 6) {
        return true;
    }
    const int month = DigitsValue(digits.substr(4, 2));
    if (!IsMonth(month)) {
        return false;
    }
    return digits.size() < 7 || (digits[6] - '0') * 10 <= DaysInMonth(DigitsValue(digits.substr(0, 4)), month);
}

TDateReading ReadDigitsOnlyDate(std::string_view digits) {
    if (digits.size() > 8) {
        return RefuseDate(TTypedRefusal::Malformed);
    }
    if (digits.size() < 8 && StartsEightDigitDate(digits)) {
        return RefuseDate(TTypedRefusal::Unfinished);
    }
    if (digits.size() == 6) {
        const TGregorianDate shortYear{DigitsValue(digits.substr(0, 2)), DigitsValue(digits.substr(2, 2)),
                                       DigitsValue(digits.substr(4, 2))};
        if (IsMonth(shortYear.month) && shortYear.day >= 1 && shortYear.day <= 31) {
            return RefuseDate(TTypedRefusal::TwoDigitYear, shortYear);
        }
    }
    if (digits.front() == '0' || digits.size() < 6) {
        return RefuseDate(TTypedRefusal::Malformed);
    }
    const TGregorianDate typed{DigitsValue(digits.substr(0, 4)), DigitsValue(digits.substr(4, 2)),
                               digits.size() == 8 ? DigitsValue(digits.substr(6, 2)) : 0};
    if (!IsMonth(typed.month)) {
        return RefuseDate(TTypedRefusal::NoSuchMonth, typed);
    }
    // Seven digits whose last cannot begin a day of that month.
    if (digits.size() < 8) {
        return RefuseDate(TTypedRefusal::Malformed);
    }
    return DayOf(typed);
}

TDateReading ReadFoldedDate(std::string_view text) {
    const std::string_view year = TakeDigits(text);
    if (text.empty()) {
        return ReadDigitsOnlyDate(year);
    }
    // One separator kind throughout, or 年 月 and an optional 日.
    const char afterYear = text.front();
    const bool chinese = afterYear == kYearMark;
    if (year.empty() || !(chinese || afterYear == '-' || afterYear == '/' || afterYear == '.')) {
        return RefuseDate(TTypedRefusal::Malformed);
    }
    text.remove_prefix(1);
    const std::string_view month = TakeDigits(text);
    const bool monthEnded = TakeMark(text, chinese ? kMonthMark : afterYear);
    const std::string_view day = TakeDigits(text);
    const bool dayEnded = chinese && TakeMark(text, kDayMark);
    if (!chinese && text.empty() && year.size() <= 2 && monthEnded && !month.empty() && month.size() <= 2 &&
        day.size() == 4) {
        return RefuseDate(TTypedRefusal::YearLast);
    }
    if (!text.empty() || year.size() == 1 || year.size() == 3 || month.size() > 2 || day.size() > 2 ||
        (monthEnded && month.empty()) || (dayEnded && day.empty())) {
        return RefuseDate(TTypedRefusal::Malformed);
    }
    // Read as "not a date" they would hide the reason: the year is real, and
    // beyond what the calendar holds.
    if (year.size() > 4 || (year.size() == 4 && year.front() == '0')) {
        return RefuseDate(TTypedRefusal::BeyondCalendar);
    }

    const TGregorianDate typed{DigitsValue(year), DigitsValue(month), DigitsValue(day)};
    if (year.size() == 2) {
        return RefuseDate(TTypedRefusal::TwoDigitYear, typed);
    }
    if ((monthEnded || month.size() == 2) && !IsMonth(typed.month)) {
        return RefuseDate(TTypedRefusal::NoSuchMonth, typed);
    }
    // A lone 0 as the last thing typed can still become 01..09.
    if (!monthEnded || day.empty() || (!dayEnded && day == "0")) {
        return RefuseDate(TTypedRefusal::Unfinished, typed);
    }
    return DayOf(typed);
}

bool IsHour(int hour) {
    return hour >= 0 && hour <= 23;
}

TTimeReading RefuseTime(TTypedRefusal refusal, TClockTime typed = {}) {
    return {std::nullopt, refusal, typed};
}

TTimeReading ClockOf(const TClockTime& typed) {
    if (!IsHour(typed.hour)) {
        return RefuseTime(TTypedRefusal::NoSuchHour, typed);
    }
    if (typed.minute < 0 || typed.minute > 59) {
        return RefuseTime(TTypedRefusal::NoSuchMinute, typed);
    }
    return {typed, TTypedRefusal::None, typed};
}

// Three digits are H MM, four HH MM.
TTimeReading ReadDigitsOnlyTime(std::string_view digits) {
    switch (digits.size()) {
    case 1:
        return RefuseTime(TTypedRefusal::Unfinished);
    case 2:
        // Unfinished while it can still become H MM, HH MM, HH: or HH点.
        if (digits[1] <= '5' || IsHour(DigitsValue(digits))) {
            return RefuseTime(TTypedRefusal::Unfinished);
        }
        return RefuseTime(TTypedRefusal::NoSuchHour, {DigitsValue(digits), 0});
    case 3: {
        const TTimeReading reading = ClockOf({DigitsValue(digits.substr(0, 1)), DigitsValue(digits.substr(1))});
        if (!reading.time && IsHour(DigitsValue(digits.substr(0, 2))) && digits[2] <= '5') {
            return RefuseTime(TTypedRefusal::Unfinished);
        }
        return reading;
    }
    case 4:
        return ClockOf({DigitsValue(digits.substr(0, 2)), DigitsValue(digits.substr(2))});
    default:
        return RefuseTime(TTypedRefusal::Malformed);
    }
}

TTimeReading ReadFoldedTime(std::string_view text) {
    const std::string_view hour = TakeDigits(text);
    if (text.empty()) {
        return ReadDigitsOnlyTime(hour);
    }
    const bool colon = TakeMark(text, ':');
    if (hour.empty() || hour.size() > 2 || !(colon || TakeMark(text, kHourMark))) {
        return RefuseTime(TTypedRefusal::Malformed);
    }
    const bool half = !colon && TakeMark(text, kHalfHour);
    const std::string_view minute = TakeDigits(text);
    const bool minuteEnded = !colon && !minute.empty() && TakeMark(text, kMinuteMark);
    // Colon minutes take two digits; after 点 they take two or end with 分.
    if (!text.empty() || minute.size() > 2 || (half && !minute.empty()) ||
        (colon && minute.size() == 1 && minute[0] > '5')) {
        return RefuseTime(TTypedRefusal::Malformed);
    }
    const TClockTime typed{DigitsValue(hour), half ? 30 : DigitsValue(minute)};
    if (!IsHour(typed.hour)) {
        return RefuseTime(TTypedRefusal::NoSuchHour, typed);
    }
    if ((colon && minute.size() < 2) || (!minuteEnded && minute.size() == 1)) {
        return RefuseTime(TTypedRefusal::Unfinished, typed);
    }
    return ClockOf(typed);
}

template <typename TReading, typename TRead>
TReading ReadTyped(std::string_view text, TRead readFolded) noexcept {
    if (text.empty()) {
        return {std::nullopt, TTypedRefusal::Empty, {}};
    }
    TNumeralBuffer numerals;
    const std::optional<std::string_view> arabic = WithArabicNumerals(text, numerals);
    TMarkBuffer buffer;
    const std::optional<std::string_view> folded =
        arabic ? AsMarks(*arabic, buffer) : std::optional<std::string_view>();
    if (!folded) {
        return {std::nullopt, TTypedRefusal::Malformed, {}};
    }
    return readFolded(*folded);
}

struct TDayPartWord {
    std::string_view utf8;
    TDayPart part;
    int first;  // the hours of the day the word can mean, on the 24-hour clock
    int last;
};

constexpr std::array<TDayPartWord, 5> kDayParts{{
    {"凌晨", TDayPart::Dawn, 0, 6},
    {"上午", TDayPart::Morning, 0, 11},
    {"中午", TDayPart::Noon, 11, 13},
    {"下午", TDayPart::Afternoon, 12, 23},
    {"晚上", TDayPart::Evening, 18, 23},
}};

// The hour on the 24-hour clock that `hour` after the word can only mean.
TTimeReading InDayPart(TTimeReading reading, TDayPart part) {
    reading.part = part;
    if (part == TDayPart::None || !IsHour(reading.typed.hour)) {
        return reading;
    }
    const auto& word = *std::find_if(kDayParts.begin(), kDayParts.end(),
                                     [part](const TDayPartWord& w) { return w.part == part; });
    const int hour = reading.typed.hour;
    const auto refuse = [&](TTypedRefusal refusal) {
        return TTimeReading{std::nullopt, refusal, reading.typed, part};
    };
    if (hour == 12 && part != TDayPart::Noon && part != TDayPart::Afternoon) {
        return refuse(TTypedRefusal::UnclearTwelve);
    }
    // On the 12-hour clock 3 is 3:00 or 15:00; the word's span leaves at most one.
    int meant = -1;
    for (const int candidate : {hour, hour >= 1 && hour <= 11 ? hour + 12 : -1}) {
        if (candidate >= word.first && candidate <= word.last) {
            meant = candidate;
        }
    }
    if (meant < 0) {
        return refuse(TTypedRefusal::NotInDayPart);
    }
    if (reading.time) {
        reading.time->hour = meant;
    }
    return reading;
}

// A time after a word for the time of day: on the 12-hour clock, and never
// in bare digits ("下午330" says too little to be sure of).
TTimeReading ReadFoldedTimeInDayPart(std::string_view text, TDayPart part) {
    if (text.empty() || std::all_of(text.begin(), text.end(), IsDigit)) {
        if (text.size() <= 1) {
            return RefuseTime(TTypedRefusal::Unfinished);
        }
        if (text.size() > 2) {
            return RefuseTime(TTypedRefusal::Malformed);
        }
        const TClockTime typed{DigitsValue(text), 0};
        if (!IsHour(typed.hour)) {
            return RefuseTime(TTypedRefusal::NoSuchHour, typed);
        }
        // A whole ten may be a 十 still waiting for its units (中午十 → 中午十一).
        const TTimeReading sharp = InDayPart({typed, TTypedRefusal::None, typed}, part);
        return sharp.time || typed.hour % 10 == 0 ? TTimeReading{std::nullopt, TTypedRefusal::Unfinished, {}, part}
                                                  : sharp;
    }
    TTimeReading reading = ReadFoldedTime(text);
    if (reading.refusal == TTypedRefusal::None || reading.refusal == TTypedRefusal::Unfinished) {
        reading = InDayPart(reading, part);
    }
    reading.part = part;
    return reading;
}

}  // namespace

TDateReading ReadTypedDate(std::string_view utf8) noexcept {
    return ReadTyped<TDateReading>(TrimWhiteSpace(utf8), ReadFoldedDate);
}

TTimeReading ReadTypedTime(std::string_view utf8) noexcept {
    std::string_view text = TrimWhiteSpace(utf8);
    for (const TDayPartWord& word : kDayParts) {
        if (text.starts_with(word.utf8)) {
            text.remove_prefix(word.utf8.size());
            if (text.empty()) {
                return {std::nullopt, TTypedRefusal::Unfinished, {}, word.part};
            }
            return ReadTyped<TTimeReading>(text, [&word](std::string_view folded) {
                return ReadFoldedTimeInDayPart(folded, word.part);
            });
        }
        // The word's first character, as an input method may commit it alone.
        if (!text.empty() && word.utf8.starts_with(text)) {
            return RefuseTime(TTypedRefusal::Unfinished);
        }
    }
    return ReadTyped<TTimeReading>(text, ReadFoldedTime);
}

std::string DateText(const TGregorianDate& date) {
    return DecimalText(date.year, 4) + '-' + DecimalText(date.month, 2) + '-' + DecimalText(date.day, 2);
}

std::string TimeText(TClockTime time, std::size_t hourDigits) {
    return DecimalText(time.hour, hourDigits) + ':' + DecimalText(time.minute, 2);
}

}  // namespace orvanel

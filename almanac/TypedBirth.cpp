#include "TypedBirth.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <iterator>

namespace orvanel {
namespace {

// Chinese marks become single ASCII letters once folded; typed ASCII letters
// never get that far, so the two cannot be confused.
constexpr char kYearMark = 'Y';    // 年
constexpr char kMonthMark = 'M';   // 月
constexpr char kDayMark = 'D';     // 日, and 号 as people say it
constexpr char kHourMark = 'H';    // 点, and 时
constexpr char kMinuteMark = 'm';  // 分
constexpr char kHalfHour = 'h';    // 半

struct TFold {
    std::string_view utf8;
    char ascii;
};

// What a Chinese input method types in full-width or Chinese punctuation
// mode stands for its ASCII twin.
constexpr TFold kFolds[]{
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'},
    {"５", '5'}, {"６", '6'}, {"７", '7'}, {"８", '8'}, {"９", '9'},
    {"－", '-'}, {"／", '/'}, {"．", '.'}, {"。", '.'}, {"：", ':'},
    {"年", kYearMark}, {"月", kMonthMark}, {"日", kDayMark}, {"号", kDayMark},
    {"点", kHourMark}, {"时", kHourMark}, {"分", kMinuteMark}, {"半", kHalfHour},
};

// Nothing we read folds to more than "1987Y12M31D"; refusing longer texts
// before folding them keeps the readers free of allocation, hence noexcept.
using TFoldBuffer = std::array<char, 16>;

constexpr std::string_view kIdeographicSpace = "\u3000";

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Unlike the lists' Trim, which cuts control bytes and the ASCII space only,
// a typed date or time loses the spaces an input method may put around it.
std::string_view WithoutAsciiOrIdeographicSpaces(std::string_view text) {
    for (;;) {
        if (!text.empty() && IsAsciiSpace(text.front())) {
            text.remove_prefix(1);
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
        } else if (!text.empty() && IsAsciiSpace(text.back())) {
            text.remove_suffix(1);
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            return text;
        }
    }
}

// The text in ASCII digits, separators and mark letters, or nothing when it
// holds anything else (other letters, spaces inside, invalid UTF-8) or is too
// long to be a date or time.
std::optional<std::string_view> Folded(std::string_view text, TFoldBuffer& buffer) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) {
        if (length == buffer.size()) {
            return std::nullopt;
        }
        const char c = text.front();
        if (IsDigit(c) || c == '-' || c == '/' || c == '.' || c == ':') {
            buffer[length] = c;
            text.remove_prefix(1);
            continue;
        }
        const auto* fold = std::find_if(std::begin(kFolds), std::end(kFolds),
                                        [&](const TFold& f) { return text.starts_with(f.utf8); });
        if (fold == std::end(kFolds)) {
            return std::nullopt;
        }
        buffer[length] = fold->ascii;
        text.remove_prefix(fold->utf8.size());
    }
    return std::string_view(buffer.data(), length);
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

// Callers pass at most eight digits.
int Number(std::string_view digits) {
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
    const int month = Number(digits.substr(4, 2));
    if (!IsMonth(month)) {
        return false;
    }
    return digits.size() < 7 || (digits[6] - '0') * 10 <= DaysInMonth(Number(digits.substr(0, 4)), month);
}

TDateReading ReadDigitsOnlyDate(std::string_view digits) {
    if (digits.size() > 8) {
        return RefuseDate(TTypedRefusal::Malformed);
    }
    if (digits.size() < 8 && StartsEightDigitDate(digits)) {
        return RefuseDate(TTypedRefusal::Unfinished);
    }
    if (digits.size() == 6) {
        const TGregorianDate shortYear{Number(digits.substr(0, 2)), Number(digits.substr(2, 2)),
                                       Number(digits.substr(4, 2))};
        if (IsMonth(shortYear.month) && shortYear.day >= 1 && shortYear.day <= 31) {
            return RefuseDate(TTypedRefusal::TwoDigitYear, shortYear);
        }
    }
    if (digits.front() == '0' || digits.size() < 6) {
        return RefuseDate(TTypedRefusal::Malformed);
    }
    const TGregorianDate typed{Number(digits.substr(0, 4)), Number(digits.substr(4, 2)),
                               digits.size() == 8 ? Number(digits.substr(6, 2)) : 0};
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
    if (!text.empty() || (year.size() != 4 && year.size() != 2) || month.size() > 2 || day.size() > 2 ||
        (monthEnded && month.empty()) || (dayEnded && day.empty())) {
        return RefuseDate(TTypedRefusal::Malformed);
    }

    const TGregorianDate typed{Number(year), Number(month), Number(day)};
    if (year.size() == 2) {
        return RefuseDate(TTypedRefusal::TwoDigitYear, typed);
    }
    if (year.front() == '0') {
        return RefuseDate(TTypedRefusal::Malformed);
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
        if (digits[1] <= '5' || IsHour(Number(digits))) {
            return RefuseTime(TTypedRefusal::Unfinished);
        }
        return RefuseTime(TTypedRefusal::NoSuchHour, {Number(digits), 0});
    case 3: {
        const TTimeReading reading = ClockOf({Number(digits.substr(0, 1)), Number(digits.substr(1))});
        if (!reading.time && IsHour(Number(digits.substr(0, 2))) && digits[2] <= '5') {
            return RefuseTime(TTypedRefusal::Unfinished);
        }
        return reading;
    }
    case 4:
        return ClockOf({Number(digits.substr(0, 2)), Number(digits.substr(2))});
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
    const TClockTime typed{Number(hour), half ? 30 : Number(minute)};
    if (!IsHour(typed.hour)) {
        return RefuseTime(TTypedRefusal::NoSuchHour, typed);
    }
    if ((colon && minute.size() < 2) || (!minuteEnded && minute.size() == 1)) {
        return RefuseTime(TTypedRefusal::Unfinished, typed);
    }
    return ClockOf(typed);
}

template <typename TReading, typename TRead>
TReading ReadTyped(std::string_view utf8, TRead readFolded) noexcept {
    const std::string_view text = WithoutAsciiOrIdeographicSpaces(utf8);
    if (text.empty()) {
        return {std::nullopt, TTypedRefusal::Empty, {}};
    }
    TFoldBuffer buffer;
    const std::optional<std::string_view> folded = Folded(text, buffer);
    if (!folded) {
        return {std::nullopt, TTypedRefusal::Malformed, {}};
    }
    return readFolded(*folded);
}

std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

}  // namespace

TDateReading ReadTypedDate(std::string_view utf8) noexcept {
    return ReadTyped<TDateReading>(utf8, ReadFoldedDate);
}

TTimeReading ReadTypedTime(std::string_view utf8) noexcept {
    return ReadTyped<TTimeReading>(utf8, ReadFoldedTime);
}

std::string DateText(const TGregorianDate& date) {
    return Padded(date.year, 4) + '-' + Padded(date.month, 2) + '-' + Padded(date.day, 2);
}

std::string TimeText(TClockTime time) {
    return Padded(time.hour, 2) + ':' + Padded(time.minute, 2);
}

}  // namespace orvanel

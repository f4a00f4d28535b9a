#include "BirthWording.h"

#include "ConstUnits.h"
#include "Reckoning.h"
#include "WrittenText.h"

#include <string>

namespace orvanel {
namespace {

// Without printf: the web build's module then needs no system calls at all.
std::string Clock(TClockTime time) {
    return DecimalText(time.hour) + (time.minute < 10 ? ":0" : ":") + DecimalText(time.minute);
}

// The lines are short: a person reads them while typing.
std::string DateRefusal(const TDateReading& reading) {
    const TGregorianDate& typed = reading.typed;
    switch (reading.refusal) {
        case TTypedRefusal::Empty:
            return "请填写公历出生日期，如 1987-07-26。";
        case TTypedRefusal::Unfinished:
            return "日期还没写完，如 1987-07-26。";
        case TTypedRefusal::TwoDigitYear:
            return "年份请写四位数，如 1987；两位数的年份不作猜测。";
        case TTypedRefusal::NoSuchMonth:
            return "没有 " + DecimalText(typed.month) + " 月：月份为 1 至 12。";
        case TTypedRefusal::NoSuchDay:
            return DecimalText(typed.year) + " 年 " + DecimalText(typed.month) + " 月没有 " + DecimalText(typed.day) +
                   " 日。";
        case TTypedRefusal::YearLast:
            return "请按年、月、日的次序写，如 1987-07-26。";
        case TTypedRefusal::None:
        case TTypedRefusal::NoSuchHour:
        case TTypedRefusal::NoSuchMinute:
        case TTypedRefusal::NotInDayPart:
        case TTypedRefusal::UnclearTwelve:
        case TTypedRefusal::Malformed:
            break;
    }
    return "看不懂这个日期，请照 1987-07-26 或 1987年7月26日 的样子写。";
}

std::string_view DayPartWord(TDayPart part) {
    switch (part) {
        case TDayPart::Dawn:
            return "凌晨";
        case TDayPart::Morning:
            return "上午";
        case TDayPart::Noon:
            return "中午";
        case TDayPart::Afternoon:
            return "下午";
        case TDayPart::Evening:
            return "晚上";
        case TDayPart::None:
            break;
    }
    return {};
}

std::string TimeRefusal(const TTimeReading& reading) {
    const std::string word(DayPartWord(reading.part));
    const std::string hour = DecimalText(reading.typed.hour);
    switch (reading.refusal) {
        case TTypedRefusal::Empty:
            return "请填写出生时间，如 10:30。";
        case TTypedRefusal::Unfinished:
            return "时间还没写完，如 10:30。";
        case TTypedRefusal::NoSuchHour:
            return "没有 " + hour + " 点：小时为 0 至 23。";
        case TTypedRefusal::NoSuchMinute:
            return "没有 " + DecimalText(reading.typed.minute) + " 分：分钟为 0 至 59。";
        case TTypedRefusal::NotInDayPart:
            return reading.part == TDayPart::Evening && reading.typed.hour < 6
                       ? "晚上没有 " + hour + " 点；半夜以后请写凌晨 " + hour + " 点，日期写次日。"
                       : word + "没有 " + hour + " 点，请用 24 小时制写，如 15:00。";
        case TTypedRefusal::UnclearTwelve:
            return reading.part == TDayPart::Morning
                       ? "上午 12 点说不准是中午还是半夜，请写 12:00 或 0:00。"
                       : word + " 12 点是半夜 0 点，不知算哪天：请写 0:00，日期写次日。";
        case TTypedRefusal::None:
        case TTypedRefusal::TwoDigitYear:
        case TTypedRefusal::NoSuchMonth:
        case TTypedRefusal::NoSuchDay:
        case TTypedRefusal::YearLast:
        case TTypedRefusal::Malformed:
            break;
    }
    return "看不懂这个时间，请照 10:30、10点30分 或 下午3点 的样子写。";
}

// Unfinished and empty entries are still being typed; the rest is an answer.
bool Settled(const TBirthConversion& answer) {
    const auto typing = [](TTypedRefusal refusal) {
        return refusal == TTypedRefusal::Empty || refusal == TTypedRefusal::Unfinished;
    };
    switch (answer.refusal) {
        case TBirthRefusal::Date:
            return !typing(answer.date.refusal);
        case TBirthRefusal::Time:
            return !typing(answer.time.refusal);
        default:
            return true;
    }
}

// Why there are no entries; nothing for an answer that has them.
std::string RefusalLine(const TBirthConversion& answer) {
    const TClockTime typedTime = answer.time.time.value_or(TClockTime{});
    switch (answer.refusal) {
        case TBirthRefusal::Date:
            return DateRefusal(answer.date);
        case TBirthRefusal::Time:
            return TimeRefusal(answer.time);
        case TBirthRefusal::SkippedClock:
            return "这天夏令时开始，钟表上没有 " + Clock(typedTime) +
                   " 这一刻；如所填已是标准时间，请勾选上面一项。";
        case TBirthRefusal::DoubledClock:
            return "这天夏令时结束，钟表上 " + Clock(typedTime) +
                   " 出现两次；请改填标准时间并勾选上面一项。";
        case TBirthRefusal::OutsideCalendar: {
            // The table's own first and last day, odd as they look: the
            // lunar years it holds begin and end there.
            const TCalendarDays calendar = CalendarDays();
            return "只能换算公历 " + DateText(calendar.first) + " 至 " + DateText(calendar.last) + "（农历 " +
                   DecimalText(ToLunar(calendar.first)->year) + " 至 " + DecimalText(ToLunar(calendar.last)->year) +
                   " 年）的日期。";
        }
        case TBirthRefusal::None:
            break;
    }
    return {};
}

}  // namespace

TBirthWording WordBirth(const TBirthConversion& answer, std::string_view timeText) {
    TBirthWording wording;
    wording.settled = Settled(answer);
    if (answer.refusal != TBirthRefusal::None || !answer.rows) {
        wording.line = RefusalLine(answer);
        return wording;
    }
    const TClockTime typedTime = answer.time.time.value_or(TClockTime{});
    const TBirthRows& rows = *answer.rows;
    const std::string month(RowName(wkMonth, rows.month));
    wording.entries = {DecimalText(rows.lunarYear), month, std::string(RowName(wkDay, rows.day)),
                       std::string(RowName(wkHour, rows.hour))};
    wording.gregorian = DateText(*answer.date.date) + ' ' + TimeText(*answer.time.time);
    wording.line = "农历：" + DecimalText(rows.lunarYear) + "年 " + (answer.lunar.leap ? "闰" : "") + month + " " +
                   std::string(RowName(wkDay, rows.day)) + " " + std::string(RowName(wkHour, rows.hour));
    if (answer.lunar.leap) {
        wording.notes.push_back("闰" + month + "，按" + month + "计");
    }
    if (answer.time.part != TDayPart::None) {
        wording.notes.push_back(std::string(TrimWhiteSpace(timeText)) + "即 " + Clock(typedTime));
    }
    if (answer.summerTime) {
        wording.notes.push_back("夏令时：钟表 " + Clock(typedTime) + " 即标准时间" +
                                (answer.clock->date == *answer.date.date ? "" : "前一天") + " " +
                                Clock(answer.clock->time));
    }
    if (answer.lateNight != TLateNight::No) {
        wording.notes.push_back(answer.lateNight == TLateNight::NextDay ? "23 点后出生，按次日子时计"
                                                                        : "23 点后出生，按当日子时计");
    }
    return wording;
}

std::string DialogText(const TBirthWording& wording) {
    std::string text = wording.line;
    for (std::size_t i = 0; i < wording.notes.size(); ++i) {
        text += i == 0 ? "\n" : "；";
        text += wording.notes[i];
    }
    return text;
}

}  // namespace orvanel

#pragma once

// Every line a person reads about a reading, a refusal, a birth, a card, a
// picture kept or the page's new build, and every label, button and title of
// the window, in one catalogue. "{}" stands for what is filled in, in order
// (Say).

#include <initializer_list>
#include <string>
#include <string_view>

namespace orvanel::words {

// The reading. The lists' names, in list order, as they are spoken and named
// in the warnings.
inline constexpr std::string_view kListNames[] = {"年份", "月份", "出生日", "时辰"};
inline constexpr std::string_view kEmptyList = "请选择所有的条件！";
inline constexpr std::string_view kOnlySpaces = "{}只有空格，请从列表中选择{}。";
inline constexpr std::string_view kNotInList = "{}“{}”不在列表中{}，请从列表中选择{}。";
inline constexpr std::string_view kYearListRange = "（{}—{}）";
inline constexpr std::string_view kYearOutsideCalendar = "{}“{}”不在历法所及的年份内。{}";
inline constexpr std::string_view kYearTooLong = "{}“{}”超过四位数。{}";
inline constexpr std::string_view kTwoDigitYear = "{}“{}”只有两位数，不猜是哪个世纪，请写四位数。{}";
inline constexpr std::string_view kYearsTaken = "列表为 {}—{} 年，另可填写农历 {} 至 {} 年。";
inline constexpr std::string_view kYearWords = "{} {}年";
inline constexpr std::string_view kCountsAs = "，按 {} 年计";
inline constexpr std::string_view kScoreLine = "骨重 {} = 年 {} + 月 {} + 日 {} + 时 {}";
inline constexpr std::string_view kBoneWeight = "骨重 {}";
inline constexpr std::string_view kVerseTooltip = "{}\n{}";
inline constexpr std::string_view kSpokenReading = "{}。{}。白话：{}";
// Heads the verse's plain explanation where it stands under the verse.
inline constexpr std::string_view kExplanationHead = "白话";
inline constexpr std::string_view kHourHint = "时间为{}";
// The four weights' heads, in list order.
inline constexpr std::string_view kWeightHeads[] = {"年", "月", "日", "时"};

// The lists' hints in the window.
inline constexpr std::string_view kYearListHint =
    "农历出生年。列表外的 {}—{} 年也可直接填写，按干支计为列表中同干支的一年（如 2003 癸未年按 1943 年计）。{}";
inline constexpr std::string_view kMonthListHint = "农历出生月，闰月按所闰之月选。{}";
// The same, where a leap month is split at its fifteenth day.
inline constexpr std::string_view kMonthListHintSplit =
    "农历出生月，闰月十五日前按所闰之月选，十六日起按下一个月选。{}";
inline constexpr std::string_view kDayListHint = "农历出生日。{}";
inline constexpr std::string_view kGregorianWay = "只知道公历生日？按 Ctrl+G 或在窗口空白处点右键，按公历填写。";

// The birth.
inline constexpr std::string_view kDateEmpty = "请填写公历出生日期，如 1987-07-26。";
inline constexpr std::string_view kDateUnfinished = "日期还没写完，如 1987-07-26。";
inline constexpr std::string_view kDateTwoDigitYear = "年份请写四位数，如 1987；两位数的年份不作猜测。";
inline constexpr std::string_view kNoSuchMonth = "没有 {} 月：月份为 1 至 12。";
inline constexpr std::string_view kNoSuchDay = "{} 年 {} 月没有 {} 日。";
inline constexpr std::string_view kYearLast = "请按年、月、日的次序写，如 1987-07-26。";
inline constexpr std::string_view kDateUnreadable = "看不懂这个日期，请照 1987-07-26 或 1987年7月26日 的样子写。";
inline constexpr std::string_view kTimeEmpty = "请填写出生时间，如 10:30。";
inline constexpr std::string_view kTimeUnfinished = "时间还没写完，如 10:30。";
inline constexpr std::string_view kNoSuchHour = "没有 {} 点：小时为 0 至 23。";
inline constexpr std::string_view kNoSuchMinute = "没有 {} 分：分钟为 0 至 59。";
inline constexpr std::string_view kEveningSmallHour = "晚上没有 {} 点；半夜以后请写凌晨 {} 点，日期写次日。";
inline constexpr std::string_view kNotInDayPart = "{}没有 {} 点，请用 24 小时制写，如 15:00。";
inline constexpr std::string_view kMorningTwelve = "上午 12 点说不准是中午还是半夜，请写 12:00 或 0:00。";
inline constexpr std::string_view kNightTwelve = "{} 12 点是半夜 0 点，不知算哪天：请写 0:00，日期写次日。";
inline constexpr std::string_view kTimeUnreadable = "看不懂这个时间，请照 10:30、10点30分 或 下午3点 的样子写。";
inline constexpr std::string_view kDawn = "凌晨";
inline constexpr std::string_view kMorning = "上午";
inline constexpr std::string_view kNoon = "中午";
inline constexpr std::string_view kAfternoon = "下午";
inline constexpr std::string_view kEvening = "晚上";
// The clocks' other changes: the war's clocks, Hong Kong's winter time, a
// place's own mean time given up for standard time.
inline constexpr std::string_view kSkippedShift = "这天钟表拨快，钟表上没有 {} 这一刻；如所填已是标准时间，请勾选上面一项。";
inline constexpr std::string_view kDoubledShift = "这天钟表拨慢，钟表上 {} 出现两次；请改填标准时间并勾选上面一项。";
inline constexpr std::string_view kSpringBeforeCalendar = "按立春计，这天属 {} 年，不在历法所及的 {} 至 {} 年内。";
inline constexpr std::string_view kSkippedClock = "这天夏令时开始，钟表上没有 {} 这一刻；如所填已是标准时间，请勾选上面一项。";
inline constexpr std::string_view kDoubledClock = "这天夏令时结束，钟表上 {} 出现两次；请改填标准时间并勾选上面一项。";
inline constexpr std::string_view kOutsideCalendar = "只能换算公历 {} 至 {}（农历 {} 至 {} 年）的日期。";
inline constexpr std::string_view kLunarLine = "农历：{}年 {}{} {} {}";
// The same, for a birth outside the mainland: the place first.
inline constexpr std::string_view kPlacedLunarLine = "{}出生，农历：{}年 {}{} {} {}";
inline constexpr std::string_view kLeap = "闰";
inline constexpr std::string_view kLeapNote = "闰{}，按{}计";
// With the leap month split at its fifteenth day: 闰四月二十，按五月计.
inline constexpr std::string_view kLeapDayNote = "闰{}{}，按{}计";
inline constexpr std::string_view kTwelveHourNote = "{}即 {}";
// The place (none for the mainland), the clock, the day before or nothing,
// standard time.
inline constexpr std::string_view kSummerNote = "{}夏令时：钟表 {} 即标准时间{} {}";
inline constexpr std::string_view kWinterNote = "{}冬令时：钟表 {} 即标准时间{} {}";
inline constexpr std::string_view kWarClockNote = "{}战时钟表拨快：钟表 {} 即标准时间{} {}";
inline constexpr std::string_view kMeanTimeNote = "{}当时未用标准时间，按钟表时间计";
inline constexpr std::string_view kElsewhereNote = "按出生地当地的日期和钟表时间计";
// Summer time elsewhere is the place's own, from the box.
inline constexpr std::string_view kLocalSummerPlace = "当地";
inline constexpr std::string_view kSpringBeforeNote = "立春前出生，按{}年计";
inline constexpr std::string_view kSpringAfterNote = "立春后出生，按{}年计";
inline constexpr std::string_view kNearSpringNote = "出生离立春不到两分钟，各家推算的立春时刻或有出入";
inline constexpr std::string_view kDayBefore = "前一天";
inline constexpr std::string_view kLateNextDay = "23 点后出生，按次日子时计";
inline constexpr std::string_view kLateSameDay = "23 点后出生，按当日子时计";
// Said once the four lists hold a birth's entries: the entries, the period's span.
inline constexpr std::string_view kFilled = "已填入四项：{}年 {} {} {}，{}";
inline constexpr std::string_view kNotesStart = "\n";
inline constexpr std::string_view kNotesBetween = "；";
// The birth form: its two choices and its rules, where the date and time are
// typed and where a picker gives them.
inline constexpr std::string_view kNextDayChoice = "23:00 后出生按次日子时计（子初换日）";
inline constexpr std::string_view kStandardTimeChoice = "所填已是标准时间，不是夏令时的钟表时间";
// The birthplaces, in the order of TBirthPlace, as the choice offers them
// and as the notes name them (the mainland's notes name no place).
inline constexpr std::string_view kPlaceChoice = "出生地";
inline constexpr std::string_view kPlaceNames[] = {"内地", "香港", "澳门", "台湾", "其他地方"};
inline constexpr std::string_view kLocalSummerChoice = "当地当时用夏令时，钟表比平时快一小时";
inline constexpr std::string_view kLeapSplitChoice = "闰月十六日起按下一个月计（闰四月十六按五月十六）";
inline constexpr std::string_view kSpringYearChoice = "以立春为一年之始，不以正月初一（八字的算法）";
// The rules in force: where the date is counted, then how a leap month and
// the year count.
inline constexpr std::string_view kTypedRules =
    "{}，年份写四位，如 1987-07-26、1987年7月26日。\n"
    "时间用 24 小时制，如 10:30、10点30分；或写明上下午，如 下午3点。\n"
    "{}{}\n"
    "年份列表为农历 {} 至 {} 年，其他年份按干支计为列表中同干支的一年。";
inline constexpr std::string_view kPickedRules = "{}。{}{}";
inline constexpr std::string_view kBeijingDate = "日期按北京时间（东八区）计";
inline constexpr std::string_view kPlaceDate = "日期按{}的钟表（东八区）计";
inline constexpr std::string_view kElsewhereDate = "日期按出生地当地的日期和钟表计";
inline constexpr std::string_view kLeapRepeated = "闰月按所闰之月计。";
inline constexpr std::string_view kLeapSplit = "闰月十五日前按所闰之月计，十六日起按下一个月计。";
inline constexpr std::string_view kSpringYearRule = "年份从立春算起。";

// The card.
inline constexpr std::string_view kCardTitle = "称骨";
inline constexpr std::string_view kYearHead = "{}年";
inline constexpr std::string_view kCountsAsWeight = "按{}年 {}";
inline constexpr std::string_view kGregorianLine = "公历 {}";
inline constexpr std::string_view kPlacedGregorianLine = "公历 {}（{}出生）";
inline constexpr std::string_view kSignature = "Orvanel";
inline constexpr std::string_view kFileName = "称骨-{}-{}-{}-{}.png";

// The picture kept.
inline constexpr std::string_view kCopied = "图片已复制";
inline constexpr std::string_view kShared = "图片已分享";
inline constexpr std::string_view kCopyRefused = "这个浏览器不让复制图片，请用“保存图片”。";
inline constexpr std::string_view kSavedAs = "图片已保存为 {}";
inline constexpr std::string_view kFileNotRewritable = "图片没有保存：文件“{}”不能改写。";
inline constexpr std::string_view kFolderNotWritable = "图片没有保存：文件夹“{}”不能写入。";
inline constexpr std::string_view kWriteFailed = "图片没有保存：写入“{}”时出错。";

// The page, kept for use without a network: a new build has taken over while
// the page was open, which still shows the build before.
inline constexpr std::string_view kPageUpdated = "本页已有新版本，重新打开即可使用。";

// The front ends' labels, buttons and titles. The lists are labelled with
// their names (kListNames). First the words both front ends show, then those
// only the window has, then those only the page has.
inline constexpr std::string_view kCalculate = "计  算";
inline constexpr std::string_view kResult = "结果";
inline constexpr std::string_view kBirthDate = "公历日期";
inline constexpr std::string_view kBirthTime = "出生时间";
inline constexpr std::string_view kCopyPicture = "复制为图片";
inline constexpr std::string_view kSavePicture = "保存图片";

// The window's own: a label before its field, an item that opens a dialog,
// the birth dialog's title, the warning box's, the birth fields' examples,
// the calendar's button and the save dialog's kind of file.
inline constexpr std::string_view kFieldLabel = "{}：";
inline constexpr std::string_view kOpensDialog = "{}…";
inline constexpr std::string_view kBirthDialogTitle = "按公历生日填写";
inline constexpr std::string_view kWarning = "警告";
inline constexpr std::string_view kDateExample = "如 1987-07-26";
inline constexpr std::string_view kTimeExample = "如 10:30";
inline constexpr std::string_view kCalendarButton = "日历…";
inline constexpr std::string_view kFromCalendar = "从日历选日期";
inline constexpr std::string_view kFromCalendarKey = "从日历选日期（Alt+↓）";
inline constexpr std::string_view kPngFiles = "PNG 图片 (*.png)";

// The page's own: its title and description, the switch of characters (each
// link in its own), the line under the title naming the button, the pickers'
// empty choice, the card's head and hint, the button that shares it, the way
// in for a Gregorian birthday and its button, and the line for a browser
// that runs no script.
inline constexpr std::string_view kPageTitle = "称骨 · Orvanel";
inline constexpr std::string_view kPageDescription =
    "选农历出生的年、月、日和时辰，按称骨歌算出骨重和相应的诗句与白话解释；只知道公历生日也能换算。";
inline constexpr std::string_view kScriptSwitch = "简体与繁体";
inline constexpr std::string_view kToSimplified = "简体字";
inline constexpr std::string_view kToSimplifiedShort = "简";
inline constexpr std::string_view kToTraditional = "繁體字";
inline constexpr std::string_view kToTraditionalShort = "繁";
inline constexpr std::string_view kPageLead = "选农历出生的年、月、日和时辰，按“{}”。";
inline constexpr std::string_view kChoose = "请选择";
inline constexpr std::string_view kPictureHead = "图片";
inline constexpr std::string_view kLongPress = "长按图片可以保存或转发。";
inline constexpr std::string_view kSharePicture = "分享图片";
inline constexpr std::string_view kGregorianSummary = "只知道公历生日？按公历填写";
inline constexpr std::string_view kFill = "填入四项";
inline constexpr std::string_view kNeedsScript = "这个页面要开启 JavaScript 才能计算。";

}  // namespace orvanel::words

namespace orvanel {

// `pattern` with each "{}" replaced by the next of `values`; a "{}" with no
// value left stays as it is.
[[nodiscard]] std::string Say(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace orvanel

#pragma once

// Everything the program knows: the entries of the four lists, the weight each
// adds to the score, the clock span of each period and the verse for each
// score. Numbers are kept as decimal texts, as they have always been stored,
// and converted where they are used; the rules they obey are checked at
// compile time in ConstUnits.cpp.

#include <array>
#include <cstddef>
#include <string_view>

namespace orvanel {

// Rows by columns, every cell a UTF-8 text.
template <std::size_t Rows, std::size_t Columns>
using TTextTable = std::array<std::array<std::string_view, Columns>, Rows>;

// Column indexes.
namespace column {
inline constexpr std::size_t Name = 0;        // the four weight tables
inline constexpr std::size_t Weight = 1;      // YearTable, MonthTable, DayTable
inline constexpr std::size_t Span = 1;        // HourTable
inline constexpr std::size_t HourWeight = 2;  // HourTable
inline constexpr std::size_t Score = 0;       // VerseTable
inline constexpr std::size_t Verse = 1;       // VerseTable
}  // namespace column

// Stored numbers are decimal texts: ASCII digits only, no sign, no leading
// zero. The conversion is strict, whole text or nothing; every number in the
// tables passes IsNumberText at compile time, so NumberValue never sees
// anything else at run time.
[[nodiscard]] constexpr bool IsNumberText(std::string_view text) noexcept {
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text.front() == '0')) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Precondition: IsNumberText(text).
[[nodiscard]] constexpr int NumberValue(std::string_view text) noexcept {
    int value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// Birth years offered in the year list, in list order.
inline constexpr TTextTable<60, 2> YearTable{{
    {"1941", "6"},
    {"1942", "8"},
    {"1943", "7"},
    {"1944", "5"},
    {"1945", "15"},
    {"1946", "6"},
    {"1947", "16"},
    {"1948", "15"},
    {"1949", "7"},
    {"1950", "9"},
    {"1951", "12"},
    {"1952", "10"},
    {"1953", "7"},
    {"1954", "15"},
    {"1955", "6"},
    {"1956", "5"},
    {"1957", "14"},
    {"1958", "14"},
    {"1959", "9"},
    {"1960", "7"},
    {"1961", "7"},
    {"1962", "9"},
    {"1963", "12"},
    {"1964", "8"},
    {"1965", "7"},
    {"1966", "13"},
    {"1967", "5"},
    {"1968", "14"},
    {"1969", "5"},
    {"1970", "9"},
    {"1971", "17"},
    {"1972", "5"},
    {"1973", "7"},
    {"1974", "12"},
    {"1975", "8"},
    {"1976", "8"},
    {"1977", "6"},
    {"1978", "19"},
    {"1979", "6"},
    {"1980", "8"},
    {"1981", "16"},
    {"1982", "10"},
    {"1983", "7"},
    {"1984", "12"},
    {"1985", "9"},
    {"1986", "6"},
    {"1987", "7"},
    {"1988", "12"},
    {"1989", "5"},
    {"1990", "9"},
    {"1991", "8"},
    {"1992", "7"},
    {"1993", "8"},
    {"1994", "15"},
    {"1995", "9"},
    {"1996", "16"},
    {"1997", "8"},
    {"1998", "8"},
    {"1999", "19"},
    {"2000", "12"},
}};

// The year list's first and last years, as it spells them: the range every
// line that names the list's years gives.
inline constexpr std::string_view kFirstListYear = YearTable.front()[column::Name];
inline constexpr std::string_view kLastListYear = YearTable.back()[column::Name];

// Lunar months, in list order.
inline constexpr TTextTable<12, 2> MonthTable{{
    {"正月", "6"},
    {"二月", "7"},
    {"三月", "18"},
    {"四月", "9"},
    {"五月", "5"},
    {"六月", "16"},
    {"七月", "9"},
    {"八月", "15"},
    {"九月", "18"},
    {"十月", "8"},
    {"十一月", "9"},
    {"十二月", "5"},
}};

// Days of the lunar month, in list order. "廿十" is the name the list has
// always shown for the 20th day; it is matched as written.
inline constexpr TTextTable<30, 2> DayTable{{
    {"初一", "5"},
    {"初二", "10"},
    {"初三", "8"},
    {"初四", "15"},
    {"初五", "16"},
    {"初六", "15"},
    {"初七", "8"},
    {"初八", "16"},
    {"初九", "8"},
    {"初十", "16"},
    {"十一", "9"},
    {"十二", "17"},
    {"十三", "8"},
    {"十四", "17"},
    {"十五", "10"},
    {"十六", "8"},
    {"十七", "9"},
    {"十八", "18"},
    {"十九", "5"},
    {"廿十", "15"},
    {"廿一", "10"},
    {"廿二", "9"},
    {"廿三", "8"},
    {"廿四", "9"},
    {"廿五", "15"},
    {"廿六", "18"},
    {"廿七", "7"},
    {"廿八", "8"},
    {"廿九", "16"},
    {"三十", "6"},
}};

// Two-hour periods, in list order. "已时" is matched as written, like "廿十".
inline constexpr TTextTable<12, 3> HourTable{{
    {"子时", "23：00--1：00", "16"},
    {"丑时", "1：00--3：00", "6"},
    {"寅时", "3：00--5：00", "7"},
    {"卯时", "5：00--7：00", "10"},
    {"辰时", "7：00--9：00", "9"},
    {"已时", "9：00--11：00", "16"},
    {"午时", "11：00--13：00", "10"},
    {"未时", "13：00--15：00", "8"},
    {"申时", "15：00--17：00", "8"},
    {"酉时", "17：00--19：00", "9"},
    {"戌时", "19：00--21：00", "6"},
    {"亥时", "21：00--23：00", "6"},
}};

// Verses by score, rising by one from 21. No four entries add up to 72, but
// its row stays so the table covers the whole traditional range.
inline constexpr TTextTable<52, 2> VerseTable{{
    {"21", "短命非业谓大凶，平生灾难事重重，凶祸频临限逆境，终世困苦事不成."},
    {"22", "身寒骨冷苦伶仃，此命推来行乞人，劳劳碌碌无度日，中年打拱过平生"},
    {"23", "此命推来骨轻轻，求谋做事事难成，妻儿兄弟应难许，别处他乡作散人"},
    {"24", "此命推来福禄无，门庭困苦总难荣，六亲骨肉皆无靠，流到他乡作老人"},
    {"25", "此命推来祖业微，门庭营度似希奇，六亲骨肉如水炭，一世勤劳自把持"},
    {"26", "平生一路苦中求，独自营谋事不休，离祖出门宜早计，晚来衣禄自无忧"},
    {"27", "一生做事少商量，难靠祖宗作主张，独马单枪空作去，早年晚岁总无长"},
    {"28", "一生作事似飘蓬，祖宗产业在梦中，若不过房并改姓，也当移徒二三通"},
    {"29", "初年运限未曾亨，纵有功名在后成，须过四旬方可上，移居改姓使为良"},
    {"30", "劳劳碌碌苦中求，东走西奔何日休，若能终身勤与俭，老来稍可免忧愁"},
    {"31", "忙忙碌碌苦中求，何日云开见日头，难得祖基家可立，中年衣食渐无忧"},
    {"32", "初年运错事难谋，渐有财源如水流，到的中年衣食旺，那时名利一齐来"},
    {"33", "早年做事事难成，百计徒劳枉费心，半世自如流水去，后来运到始得金"},
    {"34", "此命福气果如何，僧道门中衣禄多，离祖出家方得妙，终朝拜佛念弥陀"},
    {"35", "生平福量不周全，祖业根基觉少传，营事生涯宜守旧，时来衣食胜从前"},
    {"36", "不须劳碌过平生，独自成家福不轻，早有福星常照命，任君行去百般成"},
    {"37", "此命般般事不成，弟兄少力自孤成，虽然祖业须微有，来的明时去的暗"},
    {"38", "一生骨肉最清高，早入学门姓名标，待看年将三十六，蓝衣脱去换红袍"},
    {"39", "此命少年运不通，劳劳做事尽皆空，苦心竭力成家计，到得那时在梦中"},
    {"40", "平生衣禄是绵长，件件心中自主张，前面风霜都受过，从来必定享安泰"},
    {"41", "此命推来事不同，为人能干异凡庸，中年还有逍遥福，不比前年云未通"},
    {"42", "得宽怀处且宽怀，何用双眉总不开，若使中年命运济，那时名利一齐来"},
    {"43", "为人心性最聪明，做事轩昂近贵人，衣禄一生天数定，不须劳碌是丰亨"},
    {"44", "来事由天莫苦求，须知福禄胜前途，当年财帛难如意，晚景欣然便不忧"},
    {"45", "福中取贵格求真，明敏才华志自伸，福禄寿全家道吉，桂兰毓秀晚荣臻"},
    {"46", "东西南北尽皆通，出姓移名更觉隆，衣禄无亏天数定，中年晚景一般同"},
    {"47", "此命推来旺末年，妻荣子贵自怡然，平生原有滔滔福，可有财源如水流"},
    {"48", "幼年运道未曾享，苦是蹉跎再不兴，兄弟六亲皆无靠，一身事业晚年成"},
    {"49", "此命推来福不轻，自立自成显门庭，从来富贵人亲近，使婢差奴过一生"},
    {"50", "为利为名终日劳，中年福禄也多遭，老来是有财星照，不比前番目下高"},
    {"51", "一世荣华事事通，不须劳碌自亨通，兄弟叔侄皆如意，家业成时福禄宏"},
    {"52", "一世亨通事事能，不须劳思自然能，宗施欣然心皆好，家业丰亨自称心"},
    {"53", "此格推来气象真，兴家发达在其中，一生福禄安排定，却是人间一富翁"},
    {"54", "此命推来厚且清，诗书满腹看功成，丰衣足食自然稳，正是人间有福人"},
    {"55", "走马扬鞭争名利，少年做事废筹论，一朝福禄源源至，富贵荣华显六亲"},
    {"56", "此格推来礼仪通，一生福禄用无穷，甜酸苦辣皆尝过，财源滚滚稳且丰"},
    {"57", "福禄盈盈万事全，一生荣耀显双亲，名扬威震人钦敬，处世逍遥似遇春"},
    {"58", "平生福禄自然来，名利兼全福禄偕，雁塔提名为贵客，紫袍金带走金鞋"},
    {"59", "细推此格妙且清，必定才高礼仪通，甲第之中应有分，扬鞭走马显威荣"},
    {"60", "一朝金榜快提名，显祖荣宗立大功，衣食定然原欲足，田园财帛更丰盈"},
    {"61", "不做朝中金榜客，定为世上一财翁，聪明天赋经书熟，名显高克自是荣"},
    {"62", "此名生来福不穷，读书必定显亲荣，紫衣金带为卿相，富贵荣华皆可同"},
    {"63", "命主为官福禄长，得来富贵定非常，名题金塔传金榜，定中高科天下扬"},
    {"64", "此格权威不可当，紫袍金带坐高堂，荣华富贵谁能及，积玉堆金满储仓"},
    {"65", "细推此命福不轻，安国安邦极品人，文绣雕梁政富贵，威声照耀四方闻"},
    {"66", "此格人间一福人，堆金积玉满堂春，从来富贵由天定，正笏垂绅谒圣君"},
    {"67", "此名生来福自宏，田园家业最高隆，平生衣禄丰盈足，一世荣华万事通"},
    {"68", "富贵由天莫苦求，万金家计不须谋，十年不比前番事，祖业根基水上舟"},
    {"69", "君是人间衣禄星，一生福贵众人钦，纵然福禄由天定，安享荣华过一生"},
    {"70", "此命推来福不轻，不须愁虑苦劳心，一生天定衣与禄，富贵荣华过一生"},
    {"71", "此名生来大不同，公侯卿相在其中，一生自有逍遥福，富贵荣华极品隆"},
    {"72", "此格世界罕有生，十代积善产此人，天上紫微来照命，统治万民乐太平"},
}};

}  // namespace orvanel

/*
 * Holds the readers of a typed date and a typed time to tables of texts, each with the numbers it
 * reads as or the refusal it gets. Both readers' answers are brought to one shape of three
 * numbers, so a single checker serves both tables. A row reaches it through gtest's parameter, and
 * beyond the row's own answer it also tries the beginnings of an accepted text and the possible
 * endings of a finally refused one. The remaining tests need no table: they compare the white
 * space the readers allow with that of list entries, and send written dates and times back through
 * the readers.
 */
#include "TypedBirth.h"

#include "EntryVariants.h"
#include "WrittenText.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {
namespace {

using namespace std::literals;
using enum TTypedRefusal;

// A date or a time as plain numbers, so one table shape serves both readers.
using TNumbers = std::array<int, 3>;

// What either reader answers, in numbers. The value is there exactly when the refusal is None,
// which Uniform checks. The typed numbers are kept apart from it because a refusal has no value
// and yet may name what was typed, as 13 for the month in "1987-13".
struct TNumbersRead {
    std::optional<TNumbers> value;
    TTypedRefusal refusal = None;
    // Parts that were not typed are zero: "87-" is expected to give 87, 0, 0.
    TNumbers typed{};
};

// Overloaded with the time's version below, so that Uniform can call one name for either type.
TNumbers Numbers(const TGregorianDate& date) {
    return {date.year, date.month, date.day};
}

// A time has no third number. The zero matches what a row such as {10, 30} leaves in its last
// place, so whole arrays can be compared.
TNumbers Numbers(const TClockTime& time) {
    return {time.hour, time.minute, 0};
}

// Turns either reader's answer into TNumbersRead. TValue is the date or the time type, and the
// right Numbers is picked by overload.
template <typename TValue>
TNumbersRead Uniform(const std::optional<TValue>& value, TTypedRefusal refusal, const TValue& typed) {
    // Checked on every reading that passes through here, so also on the prefixes and lengthened
    // texts ExpectReading tries, not just on the rows themselves. It does not stop the test, and
    // the numbers are still handed back.
    EXPECT_EQ(value.has_value(), refusal == None);
    // The value is looked into only when it is there. Its numbers are wrapped in an optional
    // because a bare array and nullopt have no common type for the conditional.
    return {value ? std::optional(Numbers(*value)) : std::nullopt, refusal, Numbers(typed)};
}

// Has the same signature as ReadTime, which lets ExpectReading take either one as a plain function
// pointer.
TNumbersRead ReadDate(std::string_view text) {
    const TDateReading reading = ReadTypedDate(text);
    return Uniform(reading.date, reading.refusal, reading.typed);
}

TNumbersRead ReadTime(std::string_view text) {
    const TTimeReading reading = ReadTypedTime(text);
    return Uniform(reading.time, reading.refusal, reading.typed);
}

// One row of a table, for dates and times alike. Reads and Refuses build it, so a row states
// either an accepted text or a refused one.
struct TTypedCase {
    // Becomes part of the gtest name through CaseName, so it must be made of letters, digits and
    // underscores and be unique within its own table. The two tables may share names, as they do
    // with "nothing".
    const char* name;
    // A view carries its own length, so the row with a zero byte inside keeps what follows the
    // zero. That row needs the sv suffix, since a plain literal would be measured only up to the
    // zero. Where a raw byte stands before a digit, the literal is split in two, because a hex
    // escape would otherwise take in the digits after it.
    std::string_view text;
    TTypedRefusal refusal;
    TNumbers numbers;  // what is read when accepted; what is typed when the refusal names it
};

// Shows the case's name, never its bytes, in test lists and failures.
void PrintTo(const TTypedCase& typedCase, std::ostream* out) {
    *out << typedCase.name;
}

// The numbers are those of the value read, not those typed: "下午3点" is given as {15, 0}. A time's
// row leaves out the third number, which is then zero.
constexpr TTypedCase Reads(const char* name, std::string_view text, TNumbers numbers) {
    return {name, text, None, numbers};
}

// The numbers can be left out for refusals that name none, such as Malformed or YearLast.
// ExpectReading does not compare them there, so numbers given for such a row would go unchecked.
constexpr TTypedCase Refuses(const char* name, std::string_view text, TTypedRefusal refusal,
                             TNumbers typed = {}) {
    return {name, text, refusal, typed};
}

// Tells for which outcomes a row's numbers mean something. A new refusal that reports typed
// numbers has to be added here, or its rows would pass whatever numbers they state.
bool NamesNumbers(TTypedRefusal refusal) {
    return refusal == None || refusal == TwoDigitYear || refusal == NoSuchMonth || refusal == NoSuchDay ||
           refusal == NoSuchHour || refusal == NoSuchMinute || refusal == NotInDayPart ||
           refusal == UnclearTwelve;
}

// A refusal that more typing cannot lift.
bool Settled(TTypedRefusal refusal) {
    // Empty and Unfinished can still turn into an accepted text: "" and "1987-07" both lie on the
    // way to "1987-07-26". None is no refusal at all.
    return refusal != None && refusal != Empty && refusal != Unfinished;
}

// In UTF-8 the bytes after a character's first have the top bits 10. The mask keeps those two
// bits: 年 is E5 B9 B4, where E5 gives C0 and starts a character, while B9 and B4 give 80 and do
// not.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Everything one, two or three more keys can add, in either form.
std::vector<std::string> Continuations() {
    // Digits, separators, marks and numerals that could carry a text further, with simplified and
    // traditional 点 and 两, and both widths of space because spaces at the end are allowed. 午 is
    // there to complete a 下 just typed.
    constexpr std::array keys{"0"sv, "1"sv, "2"sv, "5"sv, "9"sv, "-"sv, "/"sv, "."sv, ":"sv, "年"sv,
                              "月"sv, "日"sv, "号"sv, "点"sv, "分"sv, "半"sv, "　"sv, " "sv,
                              "十"sv, "二"sv, "零"sv, "两"sv, "午"sv, "點"sv, "兩"sv};
    // The empty string is the seed the longer ones grow from. It stays in the result, so a refused
    // text is also read once more unchanged.
    std::vector<std::string> continuations{""};
    // Each round lengthens only the strings the round before added. With 25 keys the rounds start
    // at 0, 1 and 26 and add 25, 625 and 15625 strings, 16276 in all with the empty one. One more
    // round would multiply the work for every refused row by about 25.
    for (std::size_t from = 0, length = 1; length <= 3; ++length) {
        // Taken before the list grows. Measured against the live size, the loop below would run on
        // into its own additions and not end.
        const std::size_t to = continuations.size();
        for (std::size_t i = from; i < to; ++i) {
            for (const std::string_view key : keys) {
                // The sum is a new string, complete before push_back may move the list's storage,
                // so reading an element of the same list here does no harm.
                continuations.push_back(continuations[i] + std::string(key));
            }
        }
        // The next round begins where this one's additions begin.
        from = to;
    }
    return continuations;
}

// Checks one row with the reader given. The row's own answer comes first, then its neighbours:
// shorter texts if it was accepted, longer ones if it was refused for good. Empty and Unfinished
// rows get neither walk, since both accepted and refused texts may follow from them.
void ExpectReading(TNumbersRead (*read)(std::string_view), const TTypedCase& typedCase) {
    const TNumbersRead reading = read(typedCase.text);
    EXPECT_EQ(reading.refusal, typedCase.refusal);
    if (typedCase.refusal == None) {
        // An empty optional compares unequal to any numbers, so a wrongly refused text fails here
        // without being looked into.
        EXPECT_EQ(reading.value, typedCase.numbers);
    }
    // An accepted time after 下午 is read as 15 where 3 was typed.
    if (NamesNumbers(typedCase.refusal) && typedCase.refusal != None) {
        // These are the numbers before any day part is applied: "晚上3点" must name 3, not 15.
        EXPECT_EQ(reading.typed, typedCase.numbers);
    }
    // While an accepted text is being typed, no step on the way is refused
    // for good, so a dialog never scolds a person who is about to be right.
    if (reading.refusal == None) {
        // Runs from the empty text up to one character short of the whole, which has been checked
        // already. For "1987-7-26" the last prefix is "1987-7-2", itself an accepted date, and
        // that is fine here.
        for (std::size_t length = 0; length < typedCase.text.size(); ++length) {
            // Cuts only between characters. Half of 年 would leave "1987\xE5\xB9", which the date
            // table expects to be Malformed, and every text with Chinese characters would fail.
            if (StartsCharacter(typedCase.text[length])) {
                const std::string_view prefix = typedCase.text.substr(0, length);
                EXPECT_FALSE(Settled(read(prefix).refusal)) << "after " << prefix;
            }
        }
    }
    // And a refusal for good stays one, whatever is typed after it.
    if (Settled(reading.refusal)) {
        // Built when the first such refusal comes up and then shared by all later rows of both
        // tables in the same run.
        static const std::vector<std::string> continuations = Continuations();
        for (const std::string& more : continuations) {
            const std::string longer = std::string(typedCase.text) + more;
            // Only acceptance fails. The refusal may change its kind as the text grows, since
            // another fault can come to the front.
            EXPECT_NE(read(longer).refusal, None) << longer;
        }
    }
}

// Two empty fixtures, because gtest ties a table to a fixture and each reader needs its own table.
class DateTest : public testing::TestWithParam<TTypedCase> {};
class TimeTest : public testing::TestWithParam<TTypedCase> {};

// Runs once for every row of the date table, the refused ones included.
TEST_P(DateTest, Reads) {
    ExpectReading(ReadDate, GetParam());
}

TEST_P(TimeTest, Reads) {
    ExpectReading(ReadTime, GetParam());
}

// Without this gtest would number the rows, and a failure would not say which text it was about.
std::string CaseName(const testing::TestParamInfo<TTypedCase>& info) {
    return info.param.name;
}

// Many rows stand in pairs on either side of a border. "1987-7-0" is Unfinished, as 05 may follow,
// but "1987-7-00" is NoSuchDay. "198707" may grow to eight digits, while "870726" has no month 07
// in that place and is taken as a short year. "1987072" can still end as the 20s of July, but
// "1987023" would need a day in the thirties of February. 1900 has no leap day and 2000 has one,
// being divisible by 400.
INSTANTIATE_TEST_SUITE_P(
    Typed, DateTest,
    testing::Values(
        Reads("dashes_padded", "1987-07-26", {1987, 7, 26}),
        Reads("dashes_unpadded", "1987-7-26", {1987, 7, 26}),
        Reads("slashes", "1987/7/26", {1987, 7, 26}),
        Reads("dots", "1987.7.26", {1987, 7, 26}),
        Reads("eight_digits", "19870726", {1987, 7, 26}),
        Reads("chinese_form", "1987年7月26日", {1987, 7, 26}),
        Reads("chinese_form_without_day_mark", "1987年7月26", {1987, 7, 26}),
        Reads("chinese_form_with_hao", "1987年7月26号", {1987, 7, 26}),
        Reads("chinese_form_with_traditional_hao", "1987年7月26號", {1987, 7, 26}),
        Reads("chinese_form_padded", "1987年07月06日", {1987, 7, 6}),
        Reads("one_digit_day_reads_as_typed", "1987-7-2", {1987, 7, 2}),
        Reads("ascii_spaces_around", " \t1987-07-26 \n", {1987, 7, 26}),
        Reads("ideographic_spaces_around", "　1987年7月26日　 ", {1987, 7, 26}),
        Reads("no_break_spaces_around", "\u00A0" "1987-07-26\u202F", {1987, 7, 26}),
        Reads("em_space_and_line_separator_around", "\u2003" "1987年7月26日\u2028", {1987, 7, 26}),
        Reads("full_width_digits_and_dashes", "１９８７－０７－２６", {1987, 7, 26}),
        Reads("full_width_slashes", "１９８７／７／２６", {1987, 7, 26}),
        Reads("full_width_dots", "1987．7．26", {1987, 7, 26}),
        Reads("chinese_full_stops", "1987。7。26", {1987, 7, 26}),
        Reads("full_width_eight_digits", "１９８７０７２６", {1987, 7, 26}),
        Reads("full_width_chinese_form", "１９８７年７月２６日", {1987, 7, 26}),
        Reads("one_separator_in_both_widths", "1987-7－26", {1987, 7, 26}),
        Reads("leap_day_of_1988", "1988-02-29", {1988, 2, 29}),
        Reads("leap_day_of_2000", "2000-02-29", {2000, 2, 29}),
        Reads("leap_day_in_eight_digits", "19880229", {1988, 2, 29}),
        Reads("april_30", "1987-04-30", {1987, 4, 30}),
        Reads("april_30_in_eight_digits", "19870430", {1987, 4, 30}),
        Reads("last_day_of_a_year", "2000.12.31", {2000, 12, 31}),
        Reads("year_outside_the_lists", "1850-01-01", {1850, 1, 1}),
        Reads("chinese_numerals", "一九八七年七月二十六日", {1987, 7, 26}),
        Reads("chinese_numerals_with_ling", "二零零零年十二月三十一日", {2000, 12, 31}),
        Reads("chinese_numerals_with_circle_zero", "一九五〇年二月十日", {1950, 2, 10}),
        Reads("chinese_numerals_ten", "一九八七年十月十号", {1987, 10, 10}),
        Reads("chinese_numerals_teens", "一九八七年十一月十九日", {1987, 11, 19}),
        Reads("chinese_numerals_thirty", "一九八七年一月三十日", {1987, 1, 30}),
        Reads("chinese_numerals_thirty_one", "一九八七年一月三十一", {1987, 1, 31}),
        Reads("chinese_year_then_digits", "一九八七年7月26日", {1987, 7, 26}),
        Reads("digits_then_chinese_month", "1987年七月26日", {1987, 7, 26}),
        Reads("chinese_numerals_in_spaces", "　一九八七年七月二十六日　", {1987, 7, 26}),

        Refuses("nothing", "", Empty),
        Refuses("spaces_only", " \t　 ", Empty),
        Refuses("first_digit", "1", Unfinished),
        Refuses("year_alone", "1987", Unfinished),
        Refuses("year_and_dash", "1987-", Unfinished),
        Refuses("year_and_month", "1987-07", Unfinished),
        Refuses("year_month_and_dash", "1987-07-", Unfinished),
        Refuses("zero_day_still_typing", "1987-7-0", Unfinished),
        Refuses("zero_month_still_typing", "1987-0", Unfinished),
        Refuses("chinese_year", "1987年", Unfinished),
        Refuses("chinese_year_and_month", "1987年7月", Unfinished),
        Refuses("seven_digits", "1987072", Unfinished),
        Refuses("six_digits_that_begin_eight", "198707", Unfinished),
        Refuses("two_digit_year_with_dashes", "87-7-26", TwoDigitYear, {87, 7, 26}),
        Refuses("two_digit_year_with_slashes", "87/07/26", TwoDigitYear, {87, 7, 26}),
        Refuses("two_digit_year_in_chinese", "87年7月26日", TwoDigitYear, {87, 7, 26}),
        Refuses("two_digit_year_just_ended", "87-", TwoDigitYear, {87, 0, 0}),
        Refuses("six_digits_as_short_year", "870726", TwoDigitYear, {87, 7, 26}),
        Refuses("month_13", "1987-13-01", NoSuchMonth, {1987, 13, 1}),
        Refuses("month_13_before_the_day", "1987-13", NoSuchMonth, {1987, 13, 0}),
        Refuses("month_0", "1987-00-10", NoSuchMonth, {1987, 0, 10}),
        Refuses("month_13_in_chinese", "1987年13月", NoSuchMonth, {1987, 13, 0}),
        Refuses("month_13_in_eight_digits", "19871301", NoSuchMonth, {1987, 13, 1}),
        Refuses("month_13_in_six_digits", "198713", NoSuchMonth, {1987, 13, 0}),
        Refuses("february_30", "1987-02-30", NoSuchDay, {1987, 2, 30}),
        Refuses("february_29_of_1987", "1987-02-29", NoSuchDay, {1987, 2, 29}),
        Refuses("february_29_of_1900", "1900-02-29", NoSuchDay, {1900, 2, 29}),
        Refuses("april_31", "1987-04-31", NoSuchDay, {1987, 4, 31}),
        Refuses("day_32", "1987-01-32", NoSuchDay, {1987, 1, 32}),
        Refuses("day_0", "1987-7-00", NoSuchDay, {1987, 7, 0}),
        Refuses("day_0_in_chinese", "1987年7月0日", NoSuchDay, {1987, 7, 0}),
        Refuses("february_30_in_eight_digits", "19870230", NoSuchDay, {1987, 2, 30}),
        Refuses("letters", "abc", Malformed),
        Refuses("month_in_letters", "1987-Jul-26", Malformed),
        Refuses("day_first_with_slashes", "26/7/1987", YearLast),
        Refuses("day_first_with_dots", "26.07.1987", YearLast),
        Refuses("month_first", "7/26/1987", YearLast),
        Refuses("numeral_touching_a_digit", "1987年1十月", Malformed),
        Refuses("digit_after_a_numeral", "1987年十2月", Malformed),
        Refuses("two_tens", "1987年7月十十日", Malformed),
        Refuses("ten_between_two_numerals_before", "1987年7月一二十日", Malformed),
        Refuses("zero_before_ten", "1987年7月零十日", Malformed),
        Refuses("liang_in_a_date", "1987年两月3日", Malformed),
        Refuses("nian_alone_after_numerals", "一九八七年年", Malformed),
        Refuses("dash_then_slash", "1987-7/26", Malformed),
        Refuses("slash_then_dot", "1987/7.26", Malformed),
        Refuses("chinese_then_dash", "1987年7-26", Malformed),
        Refuses("dashes_then_day_mark", "1987-7-26日", Malformed),
        Refuses("spaces_inside", "1987 - 7 - 26", Malformed),
        Refuses("space_inside_chinese", "1987年 7月26日", Malformed),
        Refuses("ideographic_space_inside", "1987年　7月26日", Malformed),
        Refuses("minus_sign", "-1987-7-26", Malformed),
        Refuses("plus_sign", "+19870726", Malformed),
        Refuses("three_digit_year", "987-7-26", Malformed),
        Refuses("five_digit_year", "19877-7-26", BeyondCalendar),
        Refuses("year_with_leading_zero", "0987-07-26", BeyondCalendar),
        Refuses("first_day_a_date_picker_offers", "0001-01-01", BeyondCalendar),
        Refuses("last_day_a_date_picker_offers", "275760-09-13", BeyondCalendar),
        Refuses("leading_zero_year_in_chinese", "0987年7月26日", BeyondCalendar),
        Refuses("eight_digits_with_leading_zero", "09870726", Malformed),
        Refuses("three_digit_month", "1987-007-26", Malformed),
        Refuses("three_digit_day", "1987-7-026", Malformed),
        Refuses("month_left_out", "1987--26", Malformed),
        Refuses("day_left_out_in_chinese", "1987年7月日", Malformed),
        Refuses("day_mark_twice", "1987年7月26日日", Malformed),
        Refuses("trailing_separator", "1987-7-26-", Malformed),
        Refuses("nine_digits", "198707261", Malformed),
        Refuses("one_digit_month_in_digits", "19877", Malformed),
        Refuses("seven_digits_past_the_month", "1987023", Malformed),
        Refuses("a_time", "10:30", Malformed),
        Refuses("cut_utf8", "1987\xE5\xB9", Malformed),
        Refuses("stray_continuation_byte", "\x80" "1987-07-26", Malformed),
        Refuses("zero_byte_inside", "1987\0-07-26"sv, Malformed),
        Refuses("control_byte_inside", "1987\x01-07-26", Malformed),
        Refuses("date_twice", "1987-07-261987-07-26", Malformed),
        Refuses("chinese_year_alone", "一九八七", Unfinished),
        Refuses("chinese_month_still_typing", "一九八七年十", Unfinished),
        Refuses("two_digit_chinese_year", "八七年七月二十六日", TwoDigitYear, {87, 7, 26}),
        Refuses("chinese_month_13", "一九八七年十三月", NoSuchMonth, {1987, 13, 0}),
        Refuses("chinese_month_20", "一九八七年二十", NoSuchMonth, {1987, 20, 0}),
        Refuses("chinese_february_30", "一九八七年二月三十日", NoSuchDay, {1987, 2, 30})),
    CaseName);

// Three digits are one hour digit and two minute digits where that makes a time: "930" is 9:30 and
// "103" is 1:03. "175" cannot be 1:75 but may become 17:5x, so it is Unfinished; "960" can be
// neither, and names minute 60. "9:5" may go on, "9:7" may not. A day part moves some hours, 下午3点
// to 15 and 中午1点 to 13, leaves others, as 中午11点半, and refuses those outside it. Twelve is noon
// after 下午 and 中午, but unclear after 上午, 晚上 and 凌晨.
INSTANTIATE_TEST_SUITE_P(
    Typed, TimeTest,
    testing::Values(
        Reads("colon", "10:30", {10, 30}),
        Reads("colon_one_digit_hour", "9:05", {9, 5}),
        Reads("colon_padded", "09:05", {9, 5}),
        Reads("midnight", "0:00", {0, 0}),
        Reads("midnight_padded", "00:00", {0, 0}),
        Reads("last_minute", "23:59", {23, 59}),
        Reads("four_digits", "0930", {9, 30}),
        Reads("three_digits", "930", {9, 30}),
        Reads("three_digits_read_as_typed", "103", {1, 3}),
        Reads("four_digits_last_minute", "2359", {23, 59}),
        Reads("four_digits_midnight", "0000", {0, 0}),
        Reads("dian_and_fen", "10点30分", {10, 30}),
        // As readers of traditional characters type them.
        Reads("traditional_dian_and_fen", "10點30分", {10, 30}),
        Reads("traditional_shi", "10時半", {10, 30}),
        Reads("traditional_afternoon", "下午3點", {15, 0}),
        Reads("traditional_liang_dian", "兩點", {2, 0}),
        Reads("traditional_dawn_liang_dian", "凌晨兩點", {2, 0}),
        Reads("dian_and_minutes", "10点30", {10, 30}),
        Reads("dian_alone", "10点", {10, 0}),
        Reads("dian_ban", "10点半", {10, 30}),
        Reads("shi_and_fen", "10时30分", {10, 30}),
        Reads("shi_alone", "10时", {10, 0}),
        Reads("one_digit_fen", "10点5分", {10, 5}),
        Reads("padded_minutes_after_dian", "10点06", {10, 6}),
        Reads("zero_dian", "0点", {0, 0}),
        Reads("full_width_colon_and_digits", "１０：３０", {10, 30}),
        Reads("full_width_digits_with_dian", "１０点３０分", {10, 30}),
        Reads("spaces_around", " 10:30\t", {10, 30}),
        Reads("ideographic_spaces_around", "　10点半　", {10, 30}),
        Reads("no_break_spaces_around", "\u00A0" "10:30\u00A0", {10, 30}),
        Reads("thin_space_before_a_day_part", "\u2009下午3点", {15, 0}),
        Reads("chinese_ten_dian", "十点", {10, 0}),
        Reads("chinese_ten_ban", "十点半", {10, 30}),
        Reads("chinese_twenty_three", "二十三点", {23, 0}),
        Reads("chinese_ling_dian", "零点", {0, 0}),
        Reads("chinese_minutes_ling_wu", "十点零五分", {10, 5}),
        Reads("chinese_minutes_ling_wu_without_fen", "十点零五", {10, 5}),
        Reads("chinese_minutes_counted", "九点四十五分", {9, 45}),
        Reads("chinese_liang_dian", "两点", {2, 0}),
        Reads("chinese_shi", "十二时", {12, 0}),
        Reads("afternoon_3", "下午3点", {15, 0}),
        Reads("afternoon_3_chinese", "下午三点", {15, 0}),
        Reads("afternoon_colon", "下午3:30", {15, 30}),
        Reads("afternoon_12_is_noon", "下午12点", {12, 0}),
        Reads("afternoon_24_hour", "下午15点", {15, 0}),
        Reads("evening_11_ban", "晚上11点半", {23, 30}),
        Reads("evening_6", "晚上6点", {18, 0}),
        Reads("dawn_1", "凌晨1点", {1, 0}),
        Reads("dawn_0", "凌晨0点", {0, 0}),
        Reads("dawn_liang_dian", "凌晨两点", {2, 0}),
        Reads("morning_9", "上午9点", {9, 0}),
        Reads("morning_11_59", "上午11:59", {11, 59}),
        Reads("noon_12", "中午12点", {12, 0}),
        Reads("noon_1", "中午1点", {13, 0}),
        Reads("noon_11", "中午11点半", {11, 30}),
        Reads("afternoon_full_width", "下午３：３０", {15, 30}),

        Refuses("nothing", "", Empty),
        Refuses("spaces_only", "　 ", Empty),
        Refuses("first_digit", "1", Unfinished),
        Refuses("two_digits", "10", Unfinished),
        Refuses("hour_and_colon", "10:", Unfinished),
        Refuses("one_minute_digit", "10:3", Unfinished),
        Refuses("one_minute_digit_not_padded", "9:5", Unfinished),
        Refuses("one_digit_after_dian", "10点3", Unfinished),
        Refuses("three_digits_that_begin_four", "093", Unfinished),
        Refuses("three_digits_only_four_can_finish", "175", Unfinished),
        Refuses("hour_24", "24:10", NoSuchHour, {24, 10}),
        Refuses("hour_24_sharp", "24:00", NoSuchHour, {24, 0}),
        Refuses("hour_25_dian", "25点", NoSuchHour, {25, 0}),
        Refuses("hour_24_ban", "24点半", NoSuchHour, {24, 30}),
        Refuses("hour_24_in_four_digits", "2410", NoSuchHour, {24, 10}),
        Refuses("two_digits_no_time_begins_with", "26", NoSuchHour, {26, 0}),
        Refuses("chinese_ten_still_typing", "十", Unfinished),
        Refuses("chinese_twenty_still_typing", "二十", Unfinished),
        Refuses("chinese_minutes_still_typing", "十点零", Unfinished),
        Refuses("first_character_of_a_word", "下", Unfinished),
        Refuses("word_alone", "晚上", Unfinished),
        Refuses("word_and_a_digit", "晚上1", Unfinished),
        Refuses("word_and_an_hour", "下午3", Unfinished),
        Refuses("word_and_colon", "下午3:", Unfinished),
        Refuses("chinese_hour_25", "二十五点", NoSuchHour, {25, 0}),
        Refuses("word_and_hour_30", "下午30点", NoSuchHour, {30, 0}),
        Refuses("word_and_two_digits_no_hour", "下午33", NoSuchHour, {33, 0}),
        Refuses("morning_15", "上午15点", NotInDayPart, {15, 0}),
        Refuses("morning_15_still_typing", "上午15", NotInDayPart, {15, 0}),
        Refuses("noon_ten_may_still_take_its_units", "中午十", Unfinished),
        Reads("noon_eleven_in_numerals", "中午十一点半", {11, 30}),
        Refuses("evening_3", "晚上3点", NotInDayPart, {3, 0}),
        Refuses("evening_0", "晚上0点", NotInDayPart, {0, 0}),
        Refuses("dawn_7", "凌晨7点", NotInDayPart, {7, 0}),
        Refuses("noon_3", "中午3点", NotInDayPart, {3, 0}),
        Refuses("afternoon_0", "下午0点", NotInDayPart, {0, 0}),
        Refuses("morning_12", "上午12点", UnclearTwelve, {12, 0}),
        Refuses("evening_12", "晚上12点", UnclearTwelve, {12, 0}),
        Refuses("evening_12_colon", "晚上12:00", UnclearTwelve, {12, 0}),
        Refuses("dawn_12", "凌晨12点", UnclearTwelve, {12, 0}),
        Refuses("minute_60", "23:60", NoSuchMinute, {23, 60}),
        Refuses("minute_60_with_fen", "10点60分", NoSuchMinute, {10, 60}),
        Refuses("minute_60_in_three_digits", "960", NoSuchMinute, {9, 60}),
        Refuses("minute_75_in_four_digits", "1075", NoSuchMinute, {10, 75}),
        Refuses("seconds", "10:30:15", Malformed),
        Refuses("seconds_in_digits", "103015", Malformed),
        Refuses("colon_minute_no_two_digits_begin", "9:7", Malformed),
        Refuses("three_digit_minute", "10:305", Malformed),
        Refuses("three_digit_hour", "100:30", Malformed),
        Refuses("hour_left_out", ":30", Malformed),
        Refuses("dot_as_colon", "10.30", Malformed),
        Refuses("dash_as_colon", "10-30", Malformed),
        Refuses("afternoon_in_bare_digits", "下午330", Malformed),
        Refuses("afternoon_after_the_time", "3点下午", Malformed),
        Refuses("two_words_for_the_time_of_day", "晚上凌晨1点", Malformed),
        Refuses("pm", "3pm", Malformed),
        Refuses("dian_then_pm", "3点pm", Malformed),
        Refuses("spaces_inside", "10 : 30", Malformed),
        Refuses("space_after_dian", "10点 30分", Malformed),
        Refuses("plus_sign", "+10:30", Malformed),
        Refuses("minus_sign", "-1:00", Malformed),
        Refuses("ban_then_minutes", "10点半30", Malformed),
        Refuses("fen_without_minutes", "10点分", Malformed),
        Refuses("colon_then_fen", "10:30分", Malformed),
        Refuses("dian_then_colon", "10点:30", Malformed),
        Refuses("miao", "10点30分5秒", Malformed),
        Refuses("numeral_touching_a_digit", "1十点", Malformed),
        Refuses("liang_with_ten", "十两点", Malformed),
        Refuses("liang_as_minutes", "10点两分", Malformed),
        Refuses("a_date", "1987-07-26", Malformed),
        Refuses("invalid_utf8", "\xFF" "10:30", Malformed)),
    CaseName);

// What may stand around a typed date or time is what may stand around a
// list entry, character for character: one reader of white space for both.
TEST(TypedSpacesTest, AreTheListsSpaces) {
    // Every white space lies below U+3100; the full-width forms lie above U+FF00.
    for (char32_t c = 0; c <= 0xFFFF; c = c == 0x3100 ? 0xFF00 : c + 1) {
        // The step from U+3100 to U+FF00 also passes over the surrogates, which have no valid
        // UTF-8 form.
        std::string space;
        AppendUtf8(space, c);
        // The character stands on both sides, so a reader that trims only one end is caught.
        // "1987" alone is an entry, which leaves the added character to decide the answer.
        const bool entry = RecogniseEntry(space + "1987" + space, wkYear).has_value();
        // Ties IsWhiteSpace to the entry reader first; the two checks below then hold the typed
        // readers to that same answer. Each stops at the first character that differs, and the
        // message gives its code in hex because the character itself may not show.
        ASSERT_EQ(entry, IsWhiteSpace(c)) << "U+" << std::hex << static_cast<unsigned long>(c);
        ASSERT_EQ(ReadTypedDate(space + "1987-07-26" + space).date.has_value(), entry)
            << "U+" << std::hex << static_cast<unsigned long>(c);
        // A digit is no exception: around "10:30" it makes a text like "110:301", which must be
        // refused just as "119871" is no year.
        ASSERT_EQ(ReadTypedTime(space + "10:30" + space).time.has_value(), entry)
            << "U+" << std::hex << static_cast<unsigned long>(c);
    }
}

// Goes through all 22280 days from 1941 to 2001, so every month's end and every leap day in
// between is written and read.
TEST(TypedRoundTripTest, EveryDayOfTheListsReadsBack) {
    using namespace std::chrono;
    // Steps by the day count and lets chrono find month ends and leap days, so the expected dates
    // do not rest on the reader under test.
    for (sys_days day{1941y / January / 1}; day <= sys_days{2001y / December / 31}; day += days{1}) {
        const year_month_day ymd{day};
        const TGregorianDate date{static_cast<int>(ymd.year()), static_cast<int>(unsigned{ymd.month()}),
                                  static_cast<int>(unsigned{ymd.day()})};
        // The written form is the padded one with dashes. A refusal fails too, as an empty
        // optional equals no date.
        ASSERT_EQ(ReadTypedDate(DateText(date)).date, date) << DateText(date);
    }
}

// All 1440 minutes in the 24-hour form. With no day part before it, 12:00 has to be read as it
// stands and not refused as unclear.
TEST(TypedRoundTripTest, EveryMinuteOfTheDayReadsBack) {
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            const TClockTime time{hour, minute};
            ASSERT_EQ(ReadTypedTime(TimeText(time)).time, time) << TimeText(time);
        }
    }
}

// The round trips cannot see a lost zero, since "1987-7-6" and "9:05" read back just as well. The
// padding is therefore pinned here as text, with the smallest and largest values among the
// samples.
TEST(TypedTextTest, WritesPaddedNumbers) {
    EXPECT_EQ(DateText({1941, 1, 1}), "1941-01-01");
    EXPECT_EQ(DateText({2000, 12, 31}), "2000-12-31");
    EXPECT_EQ(TimeText({0, 0}), "00:00");
    EXPECT_EQ(TimeText({9, 5}), "09:05");
    EXPECT_EQ(TimeText({23, 59}), "23:59");
}

}  // namespace
}  // namespace orvanel

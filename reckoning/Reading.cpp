#include "Reading.h"

#include "ConstUnits.h"
#include "EntryVariants.h"
#include "Words.h"
#include "WrittenText.h"
#include "YearCycle.h"

#include <algorithm>
#include <optional>

namespace orvanel {
namespace {

// Cut where a UTF-16 editor would cut at 16 code units (as the window always
// did), never inside a character: one beyond the basic plane takes two.
std::string Shortened(std::string_view text) {
    constexpr std::size_t kShown = 16;
    std::size_t units = 0;
    std::size_t cut = text.size();
    for (std::size_t at = 0; at < text.size();) {
        const TCharacter c = FrontCharacter(text.substr(at));
        const std::size_t width = c.value > 0xFFFF ? 2 : 1;
        if (cut == text.size() && units + width > kShown) {
            cut = at;
        }
        units += width;
        at += std::max<std::size_t>(c.length, 1);
    }
    if (units <= kShown) {
        return std::string(text);
    }
    return std::string(text.substr(0, cut)) + "…";
}

// A year written in digits or numerals (TypedYearDigits): the year, or why
// it names none the year list takes.
struct TYearTyped {
    int year = 0;
    std::optional<TRefusalReason> refusal;
};

TYearTyped ReadYearDigits(std::string_view digits) {
    if (digits.size() >= 5) {
        return TYearTyped{0, TRefusalReason::YearTooLong};
    }
    if (digits.size() == 2) {
        return TYearTyped{0, TRefusalReason::TwoDigitYear};
    }
    // Not std::stoi: its failure path would bring stdio into the web module.
    const int year = NumberValue(digits);
    if (year < kTypedYears.first || year > kTypedYears.last) {
        return TYearTyped{year, TRefusalReason::YearOutsideCalendar};
    }
    return TYearTyped{year, std::nullopt};
}

// What the year list takes, for a year it refused.
std::string YearsTaken() {
    return Say(words::kYearsTaken, {YearTable.front()[column::Name], YearTable.back()[column::Name],
                                    DecimalText(kTypedYears.first), DecimalText(kTypedYears.last)});
}

}  // namespace

TReadingAnswer ReadEntries(const std::array<std::string_view, 4>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) {
            return TEntryRefusal{static_cast<TWeightKind>(i), TRefusalReason::Empty, {}};
        }
    }
    // An entry written another way (１９８７, 巳时, 二十) counts as the entry
    // it names; anything that names none is refused, so no text is ever
    // weighed as 0 into another person's verse.
    TEntryReading reading{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto kind = static_cast<TWeightKind>(i);
        std::optional<std::size_t> row;
        if (kind == wkYear) {
            // Read once: a year of the list by its row, any other year of the
            // calendar by its place in the cycle; the list then shows it in digits.
            if (const std::optional<std::string> digits = TypedYearDigits(texts[i])) {
                const TYearTyped typed = ReadYearDigits(*digits);
                if (typed.refusal) {
                    return TEntryRefusal{kind, *typed.refusal, std::string(TrimWhiteSpace(texts[i]))};
                }
                row = FindRow(wkYear, *digits);
                if (!row) {
                    row = CycleRow(typed.year);
                    reading.countsAs = NumberValue(RowName(wkYear, *row));
                }
                reading.year = typed.year;
            }
        } else {
            row = RecogniseEntry(texts[i], kind);
        }
        if (!row) {
            const std::string_view held = TrimWhiteSpace(texts[i]);
            return TEntryRefusal{kind,
                                 held.empty() ? TRefusalReason::OnlySpaces : TRefusalReason::NoSuchEntry,
                                 std::string(held)};
        }
        reading.rows[i] = *row;
        reading.names[i] = kind == wkYear ? DecimalText(reading.year) : std::string(RowName(kind, *row));
        reading.weights[i] = RowWeight(kind, *row);
    }
    reading.stemBranch = StemBranchOf(reading.year);
    reading.score = Score(reading.weights);
    // The verse table covers every score four entries can give (ConstUnits.cpp).
    reading.verse = *FindVerse(reading.score);
    reading.phrases = VersePhrases(reading.verse);
    reading.explanation = *FindExplanation(reading.score);
    return reading;
}

std::string YearWords(const TEntryReading& reading) {
    std::string said = Say(words::kYearWords, {DecimalText(reading.year), reading.stemBranch});
    if (reading.countsAs) {
        said += Say(words::kCountsAs, {DecimalText(*reading.countsAs)});
    }
    return said;
}

std::string ScoreLine(const TEntryReading& reading) {
    const TWeights& w = reading.weights;
    std::string line = Say(words::kScoreLine, {WeightWords(reading.score), WeightWords(w[wkYear]),
                                               WeightWords(w[wkMonth]), WeightWords(w[wkDay]), WeightWords(w[wkHour])});
    if (reading.countsAs) {
        line += '\n' + YearWords(reading);
    }
    return line;
}

std::string VerseTooltip(const TEntryReading& reading) {
    return Say(words::kVerseTooltip, {ScoreLine(reading), reading.explanation});
}

std::string SpokenReading(const TEntryReading& reading) {
    return Say(words::kSpokenReading, {reading.verse, BoneWeightLine(reading.score), reading.explanation});
}

std::string BoneWeightLine(int score) {
    return Say(words::kBoneWeight, {WeightWords(score)});
}

std::string HourHint(std::size_t row) {
    return Say(words::kHourHint, {PeriodSpan(row)});
}

std::optional<std::string> HourHintOf(std::string_view typed) {
    const std::optional<std::size_t> row = RecogniseEntry(typed, wkHour);
    if (!row) {
        return std::nullopt;
    }
    return HourHint(*row);
}

std::string_view ListName(TWeightKind list) noexcept {
    const auto at = static_cast<std::size_t>(list);
    return at < std::size(words::kListNames) ? words::kListNames[at] : std::string_view();
}

std::string RefusalText(const TEntryRefusal& refusal) {
    const std::string_view name = ListName(refusal.list);
    const std::string held = Shortened(refusal.held);
    switch (refusal.reason) {
        case TRefusalReason::Empty:
            return std::string(words::kEmptyList);
        case TRefusalReason::OnlySpaces:
            return Say(words::kOnlySpaces, {name, name});
        case TRefusalReason::YearOutsideCalendar:
            return Say(words::kYearOutsideCalendar, {name, held, YearsTaken()});
        case TRefusalReason::YearTooLong:
            return Say(words::kYearTooLong, {name, held, YearsTaken()});
        case TRefusalReason::TwoDigitYear:
            return Say(words::kTwoDigitYear, {name, held, YearsTaken()});
        case TRefusalReason::NoSuchEntry:
            break;
    }
    const std::string range =
        refusal.list == wkYear ? Say(words::kYearListRange, {kFirstListYear, kLastListYear}) : std::string();
    return Say(words::kNotInList, {name, held, range, name});
}

}  // namespace orvanel

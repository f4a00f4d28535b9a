#include "BirthConversion.h"
#include "BirthWording.h"
#include "Card.h"
#include "Reading.h"
#include "Reckoning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <variant>
#include <vector>

namespace orvanel {
namespace {

// A refused entry is reported by the expectation, and std::get then throws, so the test ends there
// instead of going on with a made-up reading.
TEntryReading Read(const std::array<std::string_view, 4>& texts) {
    const TReadingAnswer answer = ReadEntries(texts);
    EXPECT_TRUE(std::holds_alternative<TEntryReading>(answer));
    return std::get<TEntryReading>(answer);
}

TBirthWording Birth(std::string_view date, std::string_view time, TBirthChoices choices = {}) {
    return WordBirth(ConvertBirth(date, time, choices), time);
}

// Keeps the order of card.texts, so the comparisons also pin the order in which lines of one role
// were added.
std::vector<std::string> TextsOf(const TCard& card, TCardRole role) {
    std::vector<std::string> texts;
    for (const TCardText& text : card.texts) {
        if (text.role == role) {
            texts.push_back(text.text);
        }
    }
    return texts;
}

using TTexts = std::vector<std::string>;

TEST(Card, YearBeyondTheListNamesItsCycleAndTheYearItCountsAs) {
    // 2003 is 60 years after 1943, one full cycle, so it takes that year's weight while the card
    // still shows the year typed.
    const TCard card = MakeCard(Read({"2003", "六月", "初二", "已时"}));
    EXPECT_EQ(TextsOf(card, TCardRole::EntryLabel), (TTexts{"癸未年", "月", "日", "时"}));
    EXPECT_EQ(TextsOf(card, TCardRole::Entry), (TTexts{"2003", "六月", "初二", "已时"}));
    EXPECT_EQ(TextsOf(card, TCardRole::EntryWeight), (TTexts{"按1943年 七钱", "一两六钱", "一两", "一两六钱"}));
    // The four weights added up in 钱: 7 + 16 + 10 + 16 = 49, which is 四两九钱.
    EXPECT_EQ(TextsOf(card, TCardRole::Weight), (TTexts{"骨重 四两九钱"}));
    EXPECT_EQ(card.fileName, "称骨-2003-六月-初二-已时.png");
    EXPECT_TRUE(TextsOf(card, TCardRole::Gregorian).empty());
}

TEST(Card, YearOfTheListSaysOnlyItsWeight) {
    // Full-width digits and the bare 巳 check that the card and its file name carry the list's own
    // spelling, not the typed one.
    const TCard card = MakeCard(Read({"１９４３", "六月", "初二", "巳"}));
    EXPECT_EQ(TextsOf(card, TCardRole::EntryLabel).front(), "癸未年");
    EXPECT_EQ(TextsOf(card, TCardRole::Entry), (TTexts{"1943", "六月", "初二", "已时"}));
    EXPECT_EQ(TextsOf(card, TCardRole::EntryWeight).front(), "七钱");
    EXPECT_EQ(card.fileName, "称骨-1943-六月-初二-已时.png");
}

TEST(Card, VerseOnePhraseALineWithItsComma) {
    const TEntryReading reading = Read({"1987", "六月", "初二", "已时"});
    EXPECT_EQ(TextsOf(MakeCard(reading), TCardRole::Phrase),
              (TTexts{"此命推来福不轻，", "自立自成显门庭，", "从来富贵人亲近，", "使婢差奴过一生"}));
}

TEST(Card, BirthLinesOnlyWhileTheListsHoldWhatItGave) {
    const TBirthWording birth = Birth("1988-07-15", "11:30");
    ASSERT_TRUE(birth.entries);
    EXPECT_EQ(*birth.entries, (std::array<std::string, 4>{"1988", "六月", "初二", "已时"}));

    // The hour follows standard time: 10:30 falls in 已时, although 11:30 on the clock would be 午时.
    const TCard card = MakeCard(Read({"1988", "六月", "初二", "已时"}), &birth);
    EXPECT_EQ(TextsOf(card, TCardRole::Gregorian), (TTexts{"公历 1988-07-15 11:30"}));
    EXPECT_EQ(TextsOf(card, TCardRole::Note), (TTexts{"夏令时：钟表 11:30 即标准时间 10:30"}));

    // Another hour picked since: the birth no longer describes the reading.
    const TCard changed = MakeCard(Read({"1988", "六月", "初二", "午时"}), &birth);
    EXPECT_TRUE(TextsOf(changed, TCardRole::Gregorian).empty());
    EXPECT_TRUE(TextsOf(changed, TCardRole::Note).empty());

    // A refused birth still arrives as a non-null pointer but has no entries, so it must add
    // nothing to the card.
    const TBirthWording refused = Birth("1850-05-05", "11:30");
    EXPECT_FALSE(refused.entries);
    EXPECT_TRUE(TextsOf(MakeCard(Read({"1988", "六月", "初二", "已时"}), &refused), TCardRole::Gregorian).empty());
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "一两" is six bytes but two
// characters.
std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// WCAG's relative luminance and contrast ratio, for 0xRRGGBB.
double Luminance(TCardColour colour) {
    double sum = 0;
    for (const auto& [shift, weight] : {std::pair{16, 0.2126}, std::pair{8, 0.7152}, std::pair{0, 0.0722}}) {
        const double c = ((colour >> shift) & 0xffU) / 255.0;
        sum += weight * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double Contrast(TCardColour a, TCardColour b) {
    const double one = Luminance(a);
    const double other = Luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// The card is read on a phone and forwarded at a smaller size: every text,
// the smallest notes too, at least 4.5:1 against its paper.
TEST(Card, EveryTextReadableOnThePaper) {
    const TBirthWording birth = Birth("1987-07-27", "0:30", {true, false});
    const auto& entries = *birth.entries;
    const TCard card = MakeCard(Read({entries[0], entries[1], entries[2], entries[3]}), &birth);
    ASSERT_FALSE(TextsOf(card, TCardRole::Note).empty());
    for (const TCardText& text : card.texts) {
        EXPECT_GE(Contrast(text.colour, card.paper), 4.5) << text.text;
    }
    // The measure itself: the grey the card had before read 3.7:1.
    EXPECT_NEAR(Contrast(0x857a6c, 0xf5efe3), 3.67, 0.01);
}

bool Inside(const TCardBox& outer, const TCardBox& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The comparisons are strict, so boxes that only share an edge do not overlap: one ending at y 100
// and one starting there are clear.
bool Overlap(const TCardBox& a, const TCardBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every verse, alone and with the most lines a birth adds, where it has the
// least room: every box inside the inner frame and clear of the others.
class CardLayoutTest : public testing::TestWithParam<int> {};

TEST_P(CardLayoutTest, EveryTextInsideTheFrameAndClearOfTheOthers) {
    // 0:30 on the clock in the summer of 1987 is 23:30 of the day before, in
    // a leap month, counted as the next day: every note at once.
    const TBirthWording birth = Birth("1987-07-27", "0:30", {true, false});
    // Fewer notes would leave the layout easier than the worst case this test is for.
    ASSERT_EQ(birth.notes.size(), 3U);
    TEntryReading reading = Read({"1987", "六月", "初二", "子时"});
    // The score no longer comes from the entries, so verse, phrases and explanation must all be
    // replaced with it to agree.
    reading.score = GetParam();
    reading.verse = *FindVerse(reading.score);
    reading.phrases = VersePhrases(reading.verse);
    reading.explanation = *FindExplanation(reading.score);
    for (const bool withBirth : {false, true}) {
        // The birth's lines appear only when the names equal its entries, so the second pass takes
        // them over.
        reading.names = withBirth ? *birth.entries : reading.names;
        const TCard card = MakeCard(reading, withBirth ? &birth : nullptr);
        // Must stop the test on failure, since frames[1], the inner frame, is indexed next.
        ASSERT_EQ(card.frames.size(), 2U);
        const TCardBox inner = card.frames[1].box;
        std::string verse;
        std::string explanation;
        for (std::size_t i = 0; i < card.texts.size(); ++i) {
            const TCardText& text = card.texts[i];
            EXPECT_TRUE(Inside(inner, text.box)) << text.text;
            for (std::size_t j = i + 1; j < card.texts.size(); ++j) {
                EXPECT_FALSE(Overlap(text.box, card.texts[j].box)) << text.text << " / " << card.texts[j].text;
            }
            if (text.role == TCardRole::Phrase) {
                verse += text.text;
                // Seven ideographs of one em each, the comma hanging past them.
                EXPECT_GE(text.box.width, 8 * text.size) << text.text;
                // The design's size while a birth's lines leave it room.
                if (!withBirth) {
                    EXPECT_EQ(text.size, 80);
                }
            }
            if (text.role == TCardRole::Explanation) {
                explanation += text.text;
                // Whole characters of one em each, a closing mark hanging
                // past the others; no line starts with one.
                const std::size_t characters = Characters(text.text);
                // One character is left out for the closing mark that may hang: 11 characters at
                // size 24 need 240 pixels.
                EXPECT_LE(static_cast<int>(characters - 1) * text.size, text.box.width) << text.text;
                EXPECT_FALSE(text.text.starts_with("，") || text.text.starts_with("。") ||
                             text.text.starts_with("；") || text.text.starts_with("、"))
                    << text.text;
                EXPECT_GE(text.size, 24);
            }
        }
        // Joining the lines in card order must give back the whole text, so a lost, repeated or
        // swapped line fails here.
        EXPECT_EQ(verse, reading.verse);
        EXPECT_EQ(explanation, reading.explanation);
        EXPECT_EQ(TextsOf(card, TCardRole::Note).size(), withBirth ? 3U : 0U);
        for (const TCardRule& rule : card.rules) {
            // A rule has no box of its own, so it is tested as a strip one pixel high from x1 to
            // x2.
            EXPECT_TRUE(Inside(inner, {rule.x1, rule.y, rule.x2 - rule.x1, 1}));
        }
    }
}

// Range leaves out its end, so the scores run from 21 to 72. FindVerse and FindExplanation are
// dereferenced unchecked, so each score here needs both.
INSTANTIATE_TEST_SUITE_P(EveryScore, CardLayoutTest, testing::Range(21, 73));

}  // namespace
}  // namespace orvanel

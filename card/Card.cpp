#include "Card.h"

#include "Reckoning.h"
#include "Words.h"
#include "WrittenText.h"

#include <algorithm>
#include <array>

namespace orvanel {
namespace {

// The card's measures in pixels: its size, the size each text is set in, then the
// room between the parts, from the top down.
struct TCardMeasures {
    int width = 1080;
    int height = 1440;
    int margin = 96;      // from the card's edge to its texts
    int frameInset = 44;  // from the card's edge to its frame
    int innerFrame = 10;  // from the frame to the thin one inside it
    int titleSize = 40;
    int titleSpacing = 16;  // after each character of the title
    int labelSize = 28;
    int entrySize = 46;
    int entryWeightSize = 26;
    int gregorianSize = 30;
    int noteSize = 26;
    int weightSize = 52;
    int verseSize = 80;
    int smallestVerse = 56;  // with a birth's every note and a long explanation
    int signatureSize = 24;
    int smallestSize = 18;  // a text too long for its place shrinks to this, then is cut
    int partGap = 44;       // between the title, the entries, the rule, the bone weight, the verse
    int lineGap = 4;        // under an entry's label, and above each note
    int birthGap = 28;      // between the entries and the birth's lines
    int cellInset = 16;     // what an entry leaves free of its column
    int ruleHalf = 80;      // half the rule's length
    int verseLeading = 12;  // between the verse's lines, past the face's height
    int explanationSize = 30;
    int smallestExplanation = 24;  // set smaller down to this to keep to its lines
    int explanationLines = 3;
    int explanationGap = 28;       // between the verse and its explanation
    int signatureRoom = 40; // kept free above the signature
};
constexpr TCardMeasures kMeasure;
constexpr int kColumns = 4;

constexpr TCardColour kPaper = 0xf5efe3;
constexpr TCardColour kInk = 0x2a2521;
constexpr TCardColour kCinnabar = 0x9b3a2a;
constexpr TCardColour kMuted = 0x6b6155;  // 5.3:1 on the paper, past the 4.5 small text needs
constexpr TCardColour kRule = 0xcdbb9e;

// A line's height: the CJK faces' ascent and descent, 1.448 em, rounded up,
// so that no front end's face is measured to place the lines.
constexpr int LineHeight(int size) {
    return (size * 1448 + 999) / 1000;
}

// Every ideograph and full-width comma is one em wide in any CJK face, so
// the verse's block is centred without measuring a font.
int PhraseWidth(std::string_view phrase, int size) {
    int characters = 0;
    for (std::string_view rest = phrase; !rest.empty();) {
        const TCharacter c = FrontCharacter(rest);
        rest.remove_prefix(std::max<std::size_t>(c.length, 1));
        ++characters;
    }
    // The comma or stop after a phrase hangs in the margin to its right.
    return (characters - 1) * size;
}

// The characters of a text, each as its UTF-8 bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const std::size_t length = std::max<std::size_t>(FrontCharacter(text).length, 1);
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

// What may not begin a line: it stays at the end of the one before.
bool ClosesALine(std::string_view character) {
    constexpr std::array<std::string_view, 12> kClosing{"，", "。", "；", "：", "、", "！",
                                                        "？", "）", "”", "’", "」", "』"};
    return std::find(kClosing.begin(), kClosing.end(), character) != kClosing.end();
}

// Prose broken into `lines` lines of about the same length, between
// characters as Chinese is, never with a punctuation mark at a line's start.
std::vector<std::string> BrokenInto(std::string_view text, std::size_t lines) {
    const std::vector<std::string_view> characters = Characters(text);
    const std::size_t per = (characters.size() + lines - 1) / lines;
    std::vector<std::string> broken;
    std::string line;
    std::size_t onLine = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (onLine >= per && !ClosesALine(characters[i])) {
            broken.push_back(std::move(line));
            line.clear();
            onLine = 0;
        }
        line += characters[i];
        ++onLine;
    }
    broken.push_back(std::move(line));
    return broken;
}

std::string FileName(const std::array<std::string, 4>& names) {
    return Say(words::kFileName, {names[0], names[1], names[2], names[3]});
}

// Lays the card's block out from the top, the verse and its explanation in
// the sizes given; gives the block's height.
int LayOut(TCard& card, const TEntryReading& reading, const TBirthWording* birth, int verseSize,
           int explanationSize) {
    const TCardMeasures& m = kMeasure;
    const int left = m.margin;
    const int width = m.width - 2 * m.margin;
    int y = 0;
    const auto add = [&](TCardRole role, std::string text, TCardBox box, int size, bool bold, TCardColour colour,
                         TCardFace face = TCardFace::Sans, TCardAlign align = TCardAlign::Center) {
        card.texts.push_back({role, std::move(text), box, size, bold, face, colour, align, 0});
        y = std::max(y, box.y + box.height);
    };
    const auto line = [&](TCardRole role, std::string text, int size, bool bold, TCardColour colour) {
        add(role, std::move(text), {left, y, width, LineHeight(size)}, size, bold, colour);
    };

    // Spaced out, each character followed by the space: the box moves by
    // half of it so the characters stand in the middle.
    line(TCardRole::Title, std::string(words::kCardTitle), m.titleSize, true, kCinnabar);
    card.texts.back().spacing = m.titleSpacing;
    card.texts.back().box.x += m.titleSpacing / 2;
    y += m.partGap;

    // The four entries side by side, each under its name, its weight below.
    // The year's column is headed by its name in the cycle (癸未年); a year
    // beyond the list's says which of them it counts as.
    std::array<std::string, kColumns> heads;
    for (std::size_t i = 0; i < kColumns; ++i) {
        heads[i] = i == wkYear ? Say(words::kYearHead, {reading.stemBranch}) : std::string(words::kWeightHeads[i]);
    }
    const int column = width / kColumns;
    const int gridTop = y;
    int gridBottom = y;
    for (std::size_t i = 0; i < kColumns; ++i) {
        const int x = left + static_cast<int>(i) * column + m.cellInset / 2;
        y = gridTop;
        const auto cell = [&](TCardRole role, std::string text, int size, TCardColour colour) {
            add(role, std::move(text), {x, y, column - m.cellInset, LineHeight(size)}, size, false, colour);
        };
        cell(TCardRole::EntryLabel, heads[i], m.labelSize, kMuted);
        y += m.lineGap;
        cell(TCardRole::Entry, reading.names[i], m.entrySize, kInk);
        std::string weight = WeightWords(reading.weights[i]);
        if (i == wkYear && reading.countsAs) {
            weight = Say(words::kCountsAsWeight, {DecimalText(*reading.countsAs), weight});
        }
        cell(TCardRole::EntryWeight, std::move(weight), m.entryWeightSize, kMuted);
        gridBottom = std::max(gridBottom, y);
    }
    y = gridBottom;

    // The birth's lines, while the lists hold what it filled in.
    if (birth != nullptr && birth->entries && *birth->entries == reading.names) {
        y += m.birthGap;
        line(TCardRole::Gregorian,
             birth->place.empty() ? Say(words::kGregorianLine, {birth->gregorian})
                                  : Say(words::kPlacedGregorianLine, {birth->gregorian, birth->place}),
             m.gregorianSize, false, kInk);
        for (const std::string& note : birth->notes) {
            y += m.lineGap;
            line(TCardRole::Note, note, m.noteSize, false, kMuted);
        }
    }

    y += m.partGap;
    card.rules.push_back({m.width / 2 - m.ruleHalf, m.width / 2 + m.ruleHalf, y, 2});
    y += m.partGap;
    line(TCardRole::Weight, BoneWeightLine(reading.score), m.weightSize, true, kCinnabar);
    y += m.partGap;

    // One phrase a line, the lines' first characters in one column.
    int body = 0;
    for (const std::string_view phrase : reading.phrases) {
        body = std::max(body, PhraseWidth(phrase, verseSize));
    }
    const int verseLeft = std::max(left, (m.width - body) / 2);
    const int pitch = LineHeight(verseSize) + m.verseLeading;
    for (const std::string_view phrase : reading.phrases) {
        add(TCardRole::Phrase, std::string(phrase), {verseLeft, y, left + width - verseLeft, pitch}, verseSize,
            false, kInk, TCardFace::Serif, TCardAlign::Left);
    }

    // The verse in plain words under it, on as few lines as the width holds,
    // set smaller rather than run past its lines; a full-width mark closing
    // a line may hang one em past the others, as the verse's commas do.
    y += m.explanationGap;
    const std::size_t characters = Characters(reading.explanation).size();
    int size = explanationSize;
    const auto linesAt = [&](int em) {
        const std::size_t perLine = static_cast<std::size_t>(width / em - 1);
        return (characters + perLine - 1) / perLine;
    };
    while (linesAt(size) > static_cast<std::size_t>(m.explanationLines) && size > m.smallestExplanation) {
        size -= 2;
    }
    for (std::string& text : BrokenInto(reading.explanation, linesAt(size))) {
        add(TCardRole::Explanation, std::move(text), {left, y, width, LineHeight(size)}, size, false, kInk);
    }

    return y;
}

}  // namespace

TCard MakeCard(const TEntryReading& reading, const TBirthWording* birth) {
    const TCardMeasures& m = kMeasure;
    TCard card{m.width, m.height, kPaper, kRule, m.smallestSize, {}, {}, {}, FileName(reading.names)};
    const int left = m.margin;
    const int width = m.width - 2 * m.margin;
    const int signatureHeight = LineHeight(m.signatureSize);
    const int room = m.height - 2 * m.margin - signatureHeight - m.signatureRoom;

    // A block too tall for the card, with a birth's every note, sets the
    // verse smaller first, then its explanation, each down to its floor.
    int verseSize = m.verseSize;
    int explanationSize = m.explanationSize;
    int height = 0;
    while (true) {
        card.texts.clear();
        card.rules.clear();
        height = LayOut(card, reading, birth, verseSize, explanationSize);
        if (height <= room) {
            break;
        }
        if (verseSize > m.smallestVerse) {
            verseSize -= 4;
        } else if (explanationSize > m.smallestExplanation) {
            explanationSize -= 2;
        } else {
            break;
        }
    }

    // The block stands in the middle of the card, above the signature.
    const int shift = m.margin + std::max(0, (room - height) / 2);
    for (TCardText& text : card.texts) {
        text.box.y += shift;
    }
    for (TCardRule& rule : card.rules) {
        rule.y += shift;
    }
    card.texts.push_back({TCardRole::Signature, std::string(words::kSignature),
                          {left, m.height - m.margin - signatureHeight, width, signatureHeight}, m.signatureSize, false,
                          TCardFace::Sans, kMuted, TCardAlign::Center, 0});

    const TCardBox frame{m.frameInset, m.frameInset, m.width - 2 * m.frameInset, m.height - 2 * m.frameInset};
    card.frames.push_back({frame, 3});
    card.frames.push_back({{frame.x + m.innerFrame, frame.y + m.innerFrame, frame.width - 2 * m.innerFrame,
                            frame.height - 2 * m.innerFrame},
                           1});
    return card;
}

}  // namespace orvanel

#pragma once

// A reading's card as data: every text it shows by its role, with its box,
// size, weight, face, colour and alignment, from one table of measures. The
// window and the page only fit each text to its box in their own fonts and
// draw, so the two cards say the same things in the same places.

#include "BirthWording.h"
#include "Reader.h"
#include "Reading.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanel {

struct TCardBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TCardBox&, const TCardBox&) = default;
};

enum class TCardRole { Title, EntryLabel, Entry, EntryWeight, Gregorian, Note, Weight, Phrase, Explanation, Signature };
// A text's face by its role; Reader.h names the faces of each script.
using TCardFace = TFace;
enum class TCardAlign { Center, Left };

// 0xRRGGBB.
using TCardColour = std::uint32_t;

// One line of text. It is drawn inside its box, centred in its height; one
// wider than its box in the front end's font is set smaller, down to the
// card's smallest size, and only then cut.
struct TCardText {
    TCardRole role;
    std::string text;
    TCardBox box;
    int size;     // pixels
    bool bold;
    TCardFace face;
    TCardColour colour;
    TCardAlign align;
    int spacing;  // pixels after each character

    friend bool operator==(const TCardText&, const TCardText&) = default;
};

// A straight stroke from (x1, y) to (x2, y), or a rectangle's outline.
struct TCardRule {
    int x1;
    int x2;
    int y;
    int width;

    friend bool operator==(const TCardRule&, const TCardRule&) = default;
};
struct TCardFrame {
    TCardBox box;
    int width;

    friend bool operator==(const TCardFrame&, const TCardFrame&) = default;
};

struct TCard {
    int width;
    int height;
    TCardColour paper;
    TCardColour lines;  // the frames' and the rule's
    int smallestSize;
    std::vector<TCardFrame> frames;
    std::vector<TCardRule> rules;
    std::vector<TCardText> texts;
    std::string fileName;  // 称骨-1987-六月-初一-已时.png
};

// The card of `reading`. `birth` is what the Gregorian birth last filled in,
// or null: its date, time and notes are on the card only while the reading's
// entries are the four it gave.
[[nodiscard]] TCard MakeCard(const TEntryReading& reading, const TBirthWording* birth = nullptr);

}  // namespace orvanel

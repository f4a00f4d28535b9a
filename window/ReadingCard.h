#pragma once

#include "Reckoning.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// What a card shows of one reading.
struct TCardReading {
    // Year, month, day and hour as the lists held them, trimmed.
    std::array<QString, 4> entries;
    orvanel::TWeights weights{};
    QString verse;
    // Only for entries the birth dialog filled in: the date and clock time
    // it was given, and the notes it showed on the way.
    QString gregorian;
    QStringList notes;
    // The year's stem and branch (癸未), and for a year beyond the list's
    // the list's year it counts as (1943).
    QString stemBranch;
    QString countsAs;

    bool operator==(const TCardReading&) const = default;
};

// One run of text on a card, placed and set in its face.
struct TCardText {
    enum class TRole { Title, EntryLabel, Entry, EntryWeight, Gregorian, Note, Weight, Phrase, Signature };
    TRole role;
    QString text;
    QFont font;
    QRect box;
    Qt::Alignment alignment;
    QColor color;
};

// A reading drawn as a picture to keep and send on: sized for a phone screen
// and drawn at that size. Every card has the same size and places; only the
// lines from the birth dialog come and go.
class TReadingCard {
public:
    static constexpr QSize kSize{1080, 1440};

    TReadingCard(const TCardReading& reading, const QFont& face);

    // What is drawn: the texts in their boxes, inside the frame. Drawing
    // keeps every text to its box.
    [[nodiscard]] const std::vector<TCardText>& Texts() const { return texts_; }
    [[nodiscard]] QRect Frame() const;

    [[nodiscard]] QImage Image() const;
    [[nodiscard]] QByteArray Png() const;

    // A file name made of the entries: 称骨-1987-六月-初一-已时.png.
    [[nodiscard]] QString FileName() const;

    static const QColor kPaper;

private:
    void LayOut(const QFont& face);

    TCardReading reading_;
    std::vector<TCardText> texts_;
    // The thin rules between the card's parts.
    std::vector<QLine> rules_;
};

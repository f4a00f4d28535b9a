#pragma once

#include "Card.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// One of the card's texts as the window sets it: in the window's faces,
// made to fit its box.
struct TDrawnText {
    orvanel::TCardRole role;
    QString text;
    QFont font;
    QRect box;
    Qt::Alignment alignment;
    QColor color;
};

// The core's card of a reading (Card.h), drawn with Qt's painter at its full
// size. The window adds only its faces: a text too wide for its box in them
// is set smaller, down to the card's floor, and only then cut.
class TReadingCard {
public:
    TReadingCard(const orvanel::TCard& card, const QFont& face);

    [[nodiscard]] const std::vector<TDrawnText>& Texts() const { return texts_; }
    // The outer frame; every text lies inside it.
    [[nodiscard]] QRect Frame() const;
    [[nodiscard]] QSize Size() const;
    [[nodiscard]] QColor Paper() const;

    [[nodiscard]] QImage Image() const;
    [[nodiscard]] QByteArray Png() const;

    // The file name the core gives the card, made of its entries.
    [[nodiscard]] QString FileName() const;

private:
    orvanel::TCard card_;
    std::vector<TDrawnText> texts_;
};

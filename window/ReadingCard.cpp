/*
 * Fits the core's card to Qt fonts once, at construction, and paints it on demand. The constructor
 * gives each text a font, shrinks it to its box and keeps the result in texts_; frames, rules and
 * paper stay in card_. Image paints from both, and Png encodes a fresh Image, so each call draws
 * again.
 */
#include "ReadingCard.h"

#include "Utf8.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QStringList>

using namespace orvanel;

namespace {

// fromRgb ignores the alpha bits, so the colour is opaque whatever they hold.
QColor Colour(TCardColour colour) {
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

QRect Rect(const TCardBox& box) {
    return {box.x, box.y, box.width, box.height};
}

QFont Face(const QFont& window, const orvanel::TCardText& text) {
    QFont font = window;
    // The verse in a serif face; the rest in the window's.
    if (text.face == TCardFace::Serif) {
        font.setFamilies(ChineseFaces(text.face) + window.families());
    }
    font.setPixelSize(text.size);
    font.setBold(text.bold);
    if (text.spacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, text.spacing);
    }
    return font;
}

// Smaller rather than cut, down to the floor; only past it is a text elided.
QString Fit(QFont& font, const QString& text, int width, int smallest) {
    // Shrinks the caller's own font, so the size measured is the size later drawn: from 30 with a
    // floor of 24 it tries 30, 28, 26 and 24. A text that fits comes back from elidedText
    // unchanged.
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pixelSize() > smallest) {
        font.setPixelSize(font.pixelSize() - 2);
    }
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

}  // namespace

TReadingCard::TReadingCard(const TCard& card, const QFont& face) : card_(card) {
    for (const orvanel::TCardText& text : card_.texts) {
        QFont font = Face(face, text);
        const QString fitted = Fit(font, Shown(text.text), text.box.width, card_.smallestSize);
        const Qt::Alignment alignment =
            text.align == TCardAlign::Left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        texts_.push_back({text.role, fitted, font, Rect(text.box), alignment, Colour(text.colour)});
    }
}

QRect TReadingCard::Frame() const {
    return card_.frames.empty() ? QRect(QPoint(0, 0), Size()) : Rect(card_.frames.front().box);
}

QSize TReadingCard::Size() const {
    return {card_.width, card_.height};
}

QColor TReadingCard::Paper() const {
    return Colour(card_.paper);
}

QImage TReadingCard::Image() const {
    QImage image(Size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    // A new QImage's pixels are uninitialised; the paper must cover them before anything is drawn.
    image.fill(Paper());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const QColor lines = Colour(card_.lines);
    for (const TCardFrame& frame : card_.frames) {
        painter.setPen(QPen(lines, frame.width));
        // The pen is centred on the box's edge: a frame 4 wide reaches 2 pixels in and 2 out.
        painter.drawRect(Rect(frame.box));
    }
    for (const TCardRule& rule : card_.rules) {
        painter.setPen(QPen(lines, rule.width));
        painter.drawLine(rule.x1, rule.y, rule.x2, rule.y);
    }
    for (const TDrawnText& text : texts_) {
        painter.setFont(text.font);
        painter.setPen(text.color);
        painter.drawText(text.box, static_cast<int>(text.alignment) | Qt::TextSingleLine, text.text);
    }
    return image;
}

QByteArray TReadingCard::Png() const {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into png, which needs no copying out afterwards.
    Image().save(&buffer, "PNG");
    return png;
}

QString TReadingCard::FileName() const {
    return Shown(card_.fileName);
}

#include "ReadingCard.h"

#include "Utf8.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>

using namespace orvanel;

namespace {

constexpr int kMargin = 96;      // from the card's edge to its texts
constexpr int kFrameInset = 44;  // from the card's edge to its frame
constexpr int kColumns = 4;

const QColor kInk(0x2a, 0x25, 0x21);
const QColor kCinnabar(0x9b, 0x3a, 0x2a);
const QColor kMuted(0x85, 0x7a, 0x6c);
const QColor kRule(0xcd, 0xbb, 0x9e);

QFont Face(const QFont& face, int pixelSize, bool bold = false) {
    QFont font = face;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The verse's face first, the window's for any glyph it lacks.
QFont VerseFace(const QFont& face, int pixelSize) {
    QFont font = Face(face, pixelSize);
    QStringList families;
    for (const char* family : TReadingCard::kVerseFamilies) {
        families << QLatin1String(family);
    }
    font.setFamilies(families + face.families());
    return font;
}

// A text that could be longer than its place (an entry typed by hand, a
// note) is set smaller rather than cut; only past a floor is it elided.
QString FitText(QFont& font, const QString& text, int width) {
    constexpr int kSmallest = 18;
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pixelSize() > kSmallest) {
        font.setPixelSize(font.pixelSize() - 2);
    }
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString WeightText(int qian) {
    return FromUtf8(WeightWords(qian));
}

}  // namespace

const QColor TReadingCard::kPaper(0xf5, 0xef, 0xe3);

TReadingCard::TReadingCard(const TReading& reading, const QFont& face) : reading_(reading) {
    LayOut(face);
}

QRect TReadingCard::Frame() const {
    return QRect(QPoint(0, 0), kSize).adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
}

QStringList TReadingCard::VerseLines(const QString& verse) {
    const QString comma = QStringLiteral("，");
    QStringList lines = verse.split(comma);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        lines[i] += comma;
    }
    return lines;
}

void TReadingCard::LayOut(const QFont& face) {
    using TRole = TCardText::TRole;
    const int left = kMargin;
    const int width = kSize.width() - 2 * kMargin;
    int y = 0;
    const auto add = [this, &y](TRole role, const QString& text, const QFont& font, QRect box,
                                Qt::Alignment alignment, const QColor& color) {
        texts_.push_back({role, text, font, box, alignment, color});
        y = std::max(y, box.bottom() + 1);
    };
    const auto line = [&](TRole role, const QString& text, QFont font, const QColor& color) {
        const QString fitted = FitText(font, text, width);
        add(role, fitted, font, {left, y, width, QFontMetrics(font).height()}, Qt::AlignCenter, color);
    };

    // Spaced out, each character followed by the space: the box moves by
    // half of it so the characters stand in the middle.
    constexpr int kTitleSpacing = 16;
    QFont title = Face(face, 40, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, kTitleSpacing);
    line(TRole::Title, QStringLiteral("称骨"), title, kCinnabar);
    texts_.back().box.translate(kTitleSpacing / 2, 0);
    y += 44;

    // The four entries side by side, each under its name, its weight below.
    // The year's column is headed by its name in the cycle (癸未年); a year
    // beyond the list's says which of them it counts as, by its weight.
    const std::array<QString, kColumns> names{reading_.stemBranch + QStringLiteral("年"), QStringLiteral("月"),
                                              QStringLiteral("日"), QStringLiteral("时")};
    const int column = width / kColumns;
    const int gridTop = y;
    for (int i = 0; i < kColumns; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int x = left + i * column;
        y = gridTop;
        const auto cell = [&](TRole role, const QString& text, QFont font, const QColor& color) {
            const QString fitted = FitText(font, text, column - 16);
            add(role, fitted, font, {x, y, column, QFontMetrics(font).height()}, Qt::AlignCenter, color);
        };
        cell(TRole::EntryLabel, names[at], Face(face, 28), kMuted);
        y += 4;
        cell(TRole::Entry, reading_.entries[at], Face(face, 46), kInk);
        const QString countsAs =
            i == 0 && !reading_.countsAs.isEmpty() ? QStringLiteral("按%1年 ").arg(reading_.countsAs) : QString();
        cell(TRole::EntryWeight, countsAs + WeightText(reading_.weights[at]), Face(face, 26), kMuted);
    }

    if (!reading_.gregorian.isEmpty()) {
        y += 28;
        line(TRole::Gregorian, QStringLiteral("公历 ") + reading_.gregorian, Face(face, 30), kInk);
        for (const QString& note : reading_.notes) {
            y += 4;
            line(TRole::Note, note, Face(face, 26), kMuted);
        }
    }

    y += 44;
    const int ruleHalf = 80;
    rules_.emplace_back(kSize.width() / 2 - ruleHalf, y, kSize.width() / 2 + ruleHalf, y);
    y += 44;
    line(TRole::Weight, QStringLiteral("骨重 ") + WeightText(Score(reading_.weights)),
         Face(face, 52, true), kCinnabar);
    y += 44;

    // One phrase a line, the lines' first characters in one column: the
    // comma after a phrase hangs in the margin to its right.
    const QFont verse = VerseFace(face, 80);
    const QFontMetrics verseMetrics(verse);
    const QStringList phrases = VerseLines(reading_.verse);
    int body = 0;
    for (const QString& phrase : phrases) {
        const bool hangs = !phrase.isEmpty() && phrase.back().isPunct();
        body = std::max(body, verseMetrics.horizontalAdvance(hangs ? phrase.chopped(1) : phrase));
    }
    const int verseLeft = std::max(left, (kSize.width() - body) / 2);
    const int pitch = verseMetrics.height() + 12;
    for (const QString& phrase : phrases) {
        add(TRole::Phrase, phrase, verse, {verseLeft, y, left + width - verseLeft, pitch},
            Qt::AlignLeft | Qt::AlignVCenter, kInk);
    }

    // The block stands in the middle of the card, above the signature.
    const QFont signatureFace = Face(face, 24);
    const int signatureHeight = QFontMetrics(signatureFace).height();
    const int room = kSize.height() - 2 * kMargin - signatureHeight - 40;
    const int shift = kMargin + std::max(0, (room - y) / 2);
    for (TCardText& text : texts_) {
        text.box.translate(0, shift);
    }
    for (QLine& rule : rules_) {
        rule.translate(0, shift);
    }
    texts_.push_back({TRole::Signature, QStringLiteral("Orvanel"), signatureFace,
                      {left, kSize.height() - kMargin - signatureHeight, width, signatureHeight},
                      Qt::AlignCenter, kMuted});
}

QImage TReadingCard::Image() const {
    QImage image(kSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    painter.setPen(QPen(kRule, 3));
    painter.drawRect(Frame());
    painter.setPen(QPen(kRule, 1));
    painter.drawRect(Frame().adjusted(10, 10, -10, -10));
    painter.setPen(QPen(kRule, 2));
    painter.drawLines(rules_.data(), static_cast<int>(rules_.size()));

    for (const TCardText& text : texts_) {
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
    Image().save(&buffer, "PNG");
    return png;
}

QString TReadingCard::FileName() const {
    QStringList parts{QStringLiteral("称骨")};
    for (const QString& entry : reading_.entries) {
        QString part = entry;
        // What no common file system takes in a name.
        for (QChar& c : part) {
            if (c.unicode() < 0x20 || c.isSpace() || QStringLiteral("/\\:*?\"<>|").contains(c)) {
                c = QLatin1Char('_');
            }
        }
        parts << part;
    }
    return parts.join(QLatin1Char('-')) + QStringLiteral(".png");
}

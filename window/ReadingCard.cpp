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

// The card's measures in pixels: the size of each face, then the room
// between the parts, from the top down.
struct TCardMeasures {
    int titleFace = 40;
    int titleSpacing = 16;  // after each character of the title
    int labelFace = 28;
    int entryFace = 46;
    int entryWeightFace = 26;
    int gregorianFace = 30;
    int noteFace = 26;
    int weightFace = 52;
    int verseFace = 80;
    int signatureFace = 24;
    int smallestFace = 18;    // a text too long for its place shrinks to this, then is elided
    int partGap = 44;         // between the title, the entries, the rule, the bone weight, the verse
    int lineGap = 4;          // under an entry's label, and above each note
    int birthGap = 28;        // between the entries and the birth's lines
    int cellInset = 16;       // what an entry leaves free of its column
    int ruleHalf = 80;        // half the rule's length
    int verseLeading = 12;    // between the verse's lines, past the face's height
    int signatureRoom = 40;   // kept free above the signature
};
constexpr TCardMeasures kMeasure;

// The verse's serif faces, the first one installed: Noto's, else Windows'
// own; the rest is set in the window's face.
constexpr std::array<const char*, 2> kVerseFamilies{"Noto Serif CJK SC", "SimSun"};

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
    for (const char* family : kVerseFamilies) {
        families << QLatin1String(family);
    }
    font.setFamilies(families + face.families());
    return font;
}

// A text that could be longer than its place (an entry typed by hand, a
// note) is set smaller rather than cut; only past a floor is it elided.
QString FitText(QFont& font, const QString& text, int width) {
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pixelSize() > kMeasure.smallestFace) {
        font.setPixelSize(font.pixelSize() - 2);
    }
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString WeightText(int qian) {
    return FromUtf8(WeightWords(qian));
}

// The verse one phrase a line, each keeping the comma after it.
QStringList VerseLines(const QString& verse) {
    const QString comma = QStringLiteral("，");
    QStringList lines = verse.split(comma);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        lines[i] += comma;
    }
    return lines;
}

}  // namespace

const QColor TReadingCard::kPaper(0xf5, 0xef, 0xe3);

TReadingCard::TReadingCard(const TCardReading& reading, const QFont& face) : reading_(reading) {
    LayOut(face);
}

QRect TReadingCard::Frame() const {
    return QRect(QPoint(0, 0), kSize).adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
}

void TReadingCard::LayOut(const QFont& face) {
    using TRole = TCardText::TRole;
    const TCardMeasures& m = kMeasure;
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
    QFont title = Face(face, m.titleFace, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, m.titleSpacing);
    line(TRole::Title, QStringLiteral("称骨"), title, kCinnabar);
    texts_.back().box.translate(m.titleSpacing / 2, 0);
    y += m.partGap;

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
            const QString fitted = FitText(font, text, column - m.cellInset);
            add(role, fitted, font, {x, y, column, QFontMetrics(font).height()}, Qt::AlignCenter, color);
        };
        cell(TRole::EntryLabel, names[at], Face(face, m.labelFace), kMuted);
        y += m.lineGap;
        cell(TRole::Entry, reading_.entries[at], Face(face, m.entryFace), kInk);
        const QString countsAs =
            i == 0 && !reading_.countsAs.isEmpty() ? QStringLiteral("按%1年 ").arg(reading_.countsAs) : QString();
        cell(TRole::EntryWeight, countsAs + WeightText(reading_.weights[at]), Face(face, m.entryWeightFace), kMuted);
    }

    if (!reading_.gregorian.isEmpty()) {
        y += m.birthGap;
        line(TRole::Gregorian, QStringLiteral("公历 ") + reading_.gregorian, Face(face, m.gregorianFace), kInk);
        for (const QString& note : reading_.notes) {
            y += m.lineGap;
            line(TRole::Note, note, Face(face, m.noteFace), kMuted);
        }
    }

    y += m.partGap;
    rules_.emplace_back(kSize.width() / 2 - m.ruleHalf, y, kSize.width() / 2 + m.ruleHalf, y);
    y += m.partGap;
    line(TRole::Weight, QStringLiteral("骨重 ") + WeightText(Score(reading_.weights)),
         Face(face, m.weightFace, true), kCinnabar);
    y += m.partGap;

    // One phrase a line, the lines' first characters in one column: the
    // comma after a phrase hangs in the margin to its right.
    const QFont verse = VerseFace(face, m.verseFace);
    const QFontMetrics verseMetrics(verse);
    const QStringList phrases = VerseLines(reading_.verse);
    int body = 0;
    for (const QString& phrase : phrases) {
        const bool hangs = !phrase.isEmpty() && phrase.back().isPunct();
        body = std::max(body, verseMetrics.horizontalAdvance(hangs ? phrase.chopped(1) : phrase));
    }
    const int verseLeft = std::max(left, (kSize.width() - body) / 2);
    const int pitch = verseMetrics.height() + m.verseLeading;
    for (const QString& phrase : phrases) {
        add(TRole::Phrase, phrase, verse, {verseLeft, y, left + width - verseLeft, pitch},
            Qt::AlignLeft | Qt::AlignVCenter, kInk);
    }

    // The block stands in the middle of the card, above the signature.
    const QFont signatureFace = Face(face, m.signatureFace);
    const int signatureHeight = QFontMetrics(signatureFace).height();
    const int room = kSize.height() - 2 * kMargin - signatureHeight - m.signatureRoom;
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

/*
 * Drives the real window with the mouse until a reading's card is on the clipboard, then reads it
 * back through a separate xclip process. The test computes the same reading with ReadEntries from
 * the lists' texts, builds its own card from it, and compares both bytes and pixels. The window
 * has to answer xclip's request itself, so the event loop must keep running during each Paste.
 */
#include "Drive.h"
#include "Reading.h"
#include "Card.h"
#include "ReadingCard.h"
#include "Toolkit.h"
#include "Utf8.h"
#include "mainUnit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QProcess>
#include <QtTest>

#include <memory>

using namespace orvanel;
using namespace drive;

// What another program gets from the clipboard after 复制为图片, asked for
// through the X server as a chat program or an image editor asks.
class CardClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pastedElsewhere_data();
    void pastedElsewhere();

private:
    // What xclip reads from the clipboard as `target`; the window serves it
    // meanwhile, so the event loop runs until xclip ends.
    static QByteArray Paste(const QString& target);
};

void CardClipboardTest::initTestCase() {
    // xclip needs an X server; on another platform this check fails and Qt Test runs none of the
    // rows.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

QByteArray CardClipboardTest::Paste(const QString& target) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), target,
                 QStringLiteral("-o")});
    // qWaitFor handles events while it polls. Blocking in waitForFinished instead would keep the
    // window from serving xclip, and both would wait until the timeout.
    const bool ended = xclip.waitForStarted() &&
                       QTest::qWaitFor([&xclip] { return xclip.state() == QProcess::NotRunning; }, 10000);
    return ended && xclip.exitStatus() == QProcess::NormalExit && xclip.exitCode() == 0
               ? xclip.readAllStandardOutput()
               : QByteArray();
}

void CardClipboardTest::pastedElsewhere_data() {
    QTest::addColumn<QList<int>>("rows");  // picked in the year, month, day and hour lists
    // Rows count from 0: year row 46 is 1941 + 46 = 1987, and month row 5 is the sixth month.
    QTest::newRow("1987 六月 初一 已时") << QList<int>{46, 5, 0, 5};
    QTest::newRow("1944 五月 初一 丑时, score 21") << QList<int>{3, 4, 0, 1};
}

void CardClipboardTest::pastedElsewhere() {
    QFETCH(QList<int>, rows);
    TForm1 form;
    QVERIFY(ShowAndActivate(form));
    const auto lists = ListsOf(form);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        Pick(lists[i], rows.value(static_cast<qsizetype>(i)));
    }
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(!form.Label5->text().isEmpty());

    // This point is bare surface, between the button's lower edge and the result line.
    QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(300, 46));
    auto* menu = form.findChild<QMenu*>(QStringLiteral("SurfaceMenu"));
    QTRY_VERIFY(IsShown(menu));
    auto* copy = form.findChild<QAction*>(QStringLiteral("CopyCardAction"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    QTRY_VERIFY(!menu->isVisible());

    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        texts[i] = ToUtf8(lists[i]->currentText());
    }
    const TReadingAnswer answer = ReadEntries({texts[0], texts[1], texts[2], texts[3]});
    QVERIFY(std::holds_alternative<TEntryReading>(answer));
    const auto& reading = std::get<TEntryReading>(answer);
    QCOMPARE(form.Label5->text(), FromUtf8(reading.verse));
    const TReadingCard card(MakeCard(reading), form.font());

    const QList<QByteArray> targets = Paste(QStringLiteral("TARGETS")).split('\n');
    QVERIFY2(targets.contains("image/png"), targets.join(' ').constData());
    const QByteArray png = Paste(QStringLiteral("image/png"));
    QCOMPARE(png, card.Png());
    const QImage image = QImage::fromData(png, "PNG");
    QCOMPARE(image.size(), QSize(1080, 1440));
    // QImage comparison also compares pixel formats, and a decoded PNG may come in another one.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), card.Image());
}

QTEST_MAIN(CardClipboardTest)
#include "CardClipboardTest.moc"

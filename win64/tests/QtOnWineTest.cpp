// Qt for Windows as the Windows tests meet it under Wine: the real Windows
// platform plugin, a window that maps at the size it asked for, and Chinese
// text shaped with real glyphs from the system's fonts, not empty boxes.

#include "FormSize.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

class QtOnWineTest : public QObject {
    Q_OBJECT

private slots:
    void windowsPlatform() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows")); }

    void windowMapsAtItsSize() {
        QLabel label(QStringLiteral("计  算"));
        label.setFixedSize(kFormSize);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QCOMPARE(label.size(), kFormSize);
        QCOMPARE(label.windowHandle()->size(), kFormSize);
    }

    void chineseHasGlyphs_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        // The window's own families, which Windows lacks, and the default.
        QTest::newRow("default font") << QString() << QStringLiteral("年份：月份：出生日：时辰：");
        QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif") << QStringLiteral("计  算");
        QTest::newRow("WST_Fren") << QStringLiteral("WST_Fren") << QStringLiteral("甲子乙丑");
        QTest::newRow("traditional") << QString() << QStringLiteral("確定取消");
    }

    void chineseHasGlyphs() {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFont font;
        if (!family.isEmpty()) font.setFamily(family);
        font.setPixelSize(12);
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QString face = run.rawFont().familyName();
            for (const quint32 index : run.glyphIndexes()) {
                QVERIFY2(index != 0, qPrintable(QStringLiteral("an empty box in %1").arg(face)));
                ++glyphs;
            }
        }
        QCOMPARE(glyphs, text.size());
    }
};

QTEST_MAIN(QtOnWineTest)
#include "QtOnWineTest.moc"

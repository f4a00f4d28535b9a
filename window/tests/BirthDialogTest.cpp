#include "BirthDialog.h"
#include "Drive.h"
#include "Toolkit.h"
#include "mainUnit.h"

#include <QAction>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimeEdit>

#include <memory>

using namespace orvanel;
using namespace drive;

namespace {

const QStringList kEarlierTexts{"x", "y", "z", "w"};
const QPoint kBare(300, 46);

}  // namespace

class BirthDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shortcutOpensTheDialog();
    void menuOpensOnTheReleaseOfARightClick();
    void menuItemOpensTheDialog();
    void noMenuElsewhere_data();
    void noMenuElsewhere();

    void okFillsTheLists_data();
    void okFillsTheLists();
    void okReplacesTextEditedAfterAPick();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void yearsOutsideTheListAreRefused_data();
    void yearsOutsideTheListAreRefused();

    void resultTooltipExplainsTheScore();
    void verseCanBeCopied();

private:
    QMenu* SurfaceMenu() const { return form_->findChild<QMenu*>(QStringLiteral("SurfaceMenu")); }

    std::unique_ptr<TForm1> form_;
};

void BirthDialogTest::initTestCase() {
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void BirthDialogTest::init() {
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowAndActivate(*form_));
}

void BirthDialogTest::cleanup() {
    form_.reset();
}

void BirthDialogTest::shortcutOpensTheDialog() {
    bool opened = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        opened = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("按公历生日填写"));
        const QString rules = dialog->findChild<QLabel*>(QStringLiteral("Rules"))->text();
        QVERIFY(rules.contains(QStringLiteral("北京时间")));
        QVERIFY(rules.contains(QStringLiteral("23:00 至 23:59 出生，按当日子时计")));
        QVERIFY(rules.contains(QStringLiteral("闰月按所闰之月计")));
        QVERIFY(dialog->DateEdit->calendarPopup());
        QCOMPARE(dialog->Buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    form_->ComboYear->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(opened);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void BirthDialogTest::menuOpensOnTheReleaseOfARightClick() {
    Paste(form_->Combotime, QStringLiteral("子时"));
    form_->Combotime->setToolTip(QString());
    QMenu* menu = SurfaceMenu();
    QVERIFY(menu != nullptr);

    QTest::mousePress(form_.get(), Qt::RightButton, {}, kBare);
    QCoreApplication::processEvents();
    QVERIFY(!menu->isVisible());
    QTest::mouseRelease(form_.get(), Qt::RightButton, {}, kBare);
    QTRY_VERIFY(menu->isVisible());
    // The release ran the hour hint as any release on the surface does.
    QCOMPARE(form_->Combotime->toolTip(), QStringLiteral("时间为23：00--1：00"));

    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first()->text(), QStringLiteral("按公历生日填写…"));
    QCOMPARE(actions.first()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void BirthDialogTest::menuItemOpensTheDialog() {
    QTest::mouseClick(form_.get(), Qt::RightButton, {}, kBare);
    QMenu* menu = SurfaceMenu();
    QTRY_VERIFY(menu->isVisible());
    bool opened = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        opened = true;
        QTest::mouseClick(dialog->Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QAction* item = menu->actions().first();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(opened);
}

void BirthDialogTest::noMenuElsewhere_data() {
    QTest::addColumn<QString>("pressOn");
    QTest::addColumn<QPoint>("releaseAt");  // in the window's coordinates
    QTest::addColumn<int>("button");
    QTest::newRow("left click on the surface") << "Form1" << kBare << int(Qt::LeftButton);
    QTest::newRow("middle click on the surface") << "Form1" << kBare << int(Qt::MiddleButton);
    QTest::newRow("right click on a label") << "Label1" << QPoint(12, 20) << int(Qt::RightButton);
    QTest::newRow("right click on the result line") << "Label5" << QPoint(300, 70) << int(Qt::RightButton);
    QTest::newRow("right press on a label, release on the surface")
        << "Label4" << kBare << int(Qt::RightButton);
    QTest::newRow("right press on the surface, release on a label")
        << "Form1" << QPoint(12, 20) << int(Qt::RightButton);
}

void BirthDialogTest::noMenuElsewhere() {
    QFETCH(QString, pressOn);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, button);
    QWidget* pressed = pressOn == QLatin1String("Form1") ? form_.get()
                                                         : form_->findChild<QWidget*>(pressOn);
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    QTest::mousePress(pressed, mouseButton, {}, pressed == form_.get() ? kBare : QPoint());
    QTest::mouseRelease(form_.get(), mouseButton, {}, releaseAt);
    QTest::qWait(20);
    QVERIFY(!SurfaceMenu()->isVisible());
    // The result line's own copy menu may open on a right click there.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

void BirthDialogTest::okFillsTheLists_data() {
    QTest::addColumn<QString>("date");  // digits as typed
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("conversion");

    QTest::newRow("new year 1941 at 00:30") << "19410127" << "0030"
                                            << QStringList{"1941", "正月", "初一", "子时"}
                                            << "农历：1941年 正月 初一 子时";
    QTest::newRow("a thirtieth day at noon") << "19410225" << "1200"
                                             << QStringList{"1941", "正月", "三十", "午时"}
                                             << "农历：1941年 正月 三十 午时";
    QTest::newRow("eve of 1954 at 22:59") << "19540202" << "2259"
                                          << QStringList{"1953", "十二月", "廿九", "亥时"}
                                          << "农历：1953年 十二月 廿九 亥时";
    QTest::newRow("23:00 is 子时 of the same date")
        << "19540203" << "2300" << QStringList{"1954", "正月", "初一", "子时"}
        << "农历：1954年 正月 初一 子时";
    QTest::newRow("23:30 on the last day of 2000")
        << "20010123" << "2330" << QStringList{"2000", "十二月", "廿九", "子时"}
        << "农历：2000年 十二月 廿九 子时";
    QTest::newRow("leap sixth month of 1987 counts as the sixth")
        << "19870801" << "1030" << QStringList{"1987", "六月", "初七", "已时"}
        << "农历：1987年 闰六月 初七 已时\n闰六月，按六月计";
    QTest::newRow("leap eighth month of 1995 counts as the eighth")
        << "19950925" << "0100" << QStringList{"1995", "八月", "初一", "丑时"}
        << "农历：1995年 闰八月 初一 丑时\n闰八月，按八月计";
}

void BirthDialogTest::okFillsTheLists() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QStringList, texts);
    QFETCH(QString, conversion);

    FillLists(*form_, kEarlierTexts);
    form_->Combotime->setToolTip(QString());
    bool answered = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        answered = true;
        TypeDigits(dialog->DateEdit, date);
        TypeDigits(dialog->TimeEdit, time);
        QCOMPARE(dialog->Conversion->text(), conversion);
        QVERIFY(dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        QTest::mouseClick(dialog->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(answered);
    QCOMPARE(ListTexts(*form_), texts);
    // Filled with the lists' own items, so the hour hint follows as on a pick.
    QCOMPARE(form_->Combotime->currentIndex(), NamesOf(HourTable).indexOf(texts.last()));
    QVERIFY(form_->Combotime->toolTip().startsWith(QStringLiteral("时间为")));
    QCOMPARE(ItemsOf(form_->ComboYear), NamesOf(YearTable));
}

void BirthDialogTest::okReplacesTextEditedAfterAPick() {
    Pick(form_->Combotime, 0);
    Type(form_->Combotime, QStringLiteral("abc"));
    QCOMPARE(form_->Combotime->currentText(), QStringLiteral("abc"));
    bool answered = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        answered = true;
        TypeDigits(dialog->DateEdit, QStringLiteral("19410127"));
        TypeDigits(dialog->TimeEdit, QStringLiteral("0030"));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(answered);
    QCOMPARE(form_->Combotime->currentText(), QStringLiteral("子时"));
}

void BirthDialogTest::cancelChangesNothing_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Cancel button") << false;
}

void BirthDialogTest::cancelChangesNothing() {
    QFETCH(bool, escape);
    FillLists(*form_, {"1941", "正月", "初一", "亥时"});
    const QString hint = form_->Combotime->toolTip();
    bool answered = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        answered = true;
        TypeDigits(dialog->DateEdit, QStringLiteral("19870801"));
        if (escape) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            QTest::mouseClick(dialog->Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }
    });
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(answered);
    QCOMPARE(ListTexts(*form_), (QStringList{"1941", "正月", "初一", "亥时"}));
    QCOMPARE(form_->Combotime->toolTip(), hint);
}

void BirthDialogTest::yearsOutsideTheListAreRefused_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("conversion");
    QTest::newRow("eve of lunar 1941") << "19410126" << "农历 1940 年不在年份列表（1941 至 2000）中，无法填写。";
    QTest::newRow("new year 2001") << "20010124" << "农历 2001 年不在年份列表（1941 至 2000）中，无法填写。";
    QTest::newRow("long before") << "19300505" << "农历 1930 年不在年份列表（1941 至 2000）中，无法填写。";
}

void BirthDialogTest::yearsOutsideTheListAreRefused() {
    QFETCH(QString, date);
    QFETCH(QString, conversion);
    FillLists(*form_, kEarlierTexts);
    bool answered = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        answered = true;
        TypeDigits(dialog->DateEdit, date);
        QCOMPARE(dialog->Conversion->text(), conversion);
        QVERIFY(!dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(!dialog->Rows().has_value());
        // Enter cannot accept it either.
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(answered);
    QCOMPARE(ListTexts(*form_), kEarlierTexts);
}

void BirthDialogTest::resultTooltipExplainsTheScore() {
    QCOMPARE(form_->Label5->toolTip(), QString());
    FillLists(*form_, {"1941", "正月", "初一", "子时"});
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Label5->toolTip(), QStringLiteral("总分 33 = 年份 6 + 月份 6 + 出生日 5 + 时辰 16"));
    // The verse stays exactly the table's.
    QCOMPARE(form_->Label5->text(),
             QStringLiteral("早年做事事难成，百计徒劳枉费心，半世自如流水去，后来运到始得金"));

    FillLists(*form_, {"2001", "正月", "初一", "子时"});
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Label5->toolTip(), QStringLiteral("总分 27 = 年份 0 + 月份 6 + 出生日 5 + 时辰 16"));

    // No verse found: line and explanation both stay.
    FillLists(*form_, kEarlierTexts);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Label5->toolTip(), QStringLiteral("总分 27 = 年份 0 + 月份 6 + 出生日 5 + 时辰 16"));
}

void BirthDialogTest::verseCanBeCopied() {
    FillLists(*form_, {"1941", "正月", "初一", "子时"});
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const QString verse = form_->Label5->text();
    QGuiApplication::clipboard()->clear();

    // Drag across the whole line, then copy with the keyboard.
    QLabel* line = form_->Label5;
    QTest::mousePress(line, Qt::LeftButton, {}, QPoint(1, 8));
    QTest::mouseMove(line, QPoint(line->width() / 2, 8));
    QTest::mouseMove(line, QPoint(line->width() - 1, 8));
    QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(line->width() - 1, 8));
    QCOMPARE(line->selectedText(), verse);
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), verse);
    QCOMPARE(line->text(), verse);
}

QTEST_MAIN(BirthDialogTest)
#include "BirthDialogTest.moc"

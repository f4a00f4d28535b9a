/*
 * Drives the main window and its birth dialog with simulated keys and clicks, then checks what
 * reaches the four lists, the tooltips and the clipboard. Each test and each data row gets a new,
 * active TForm1 from init, so nothing the window remembers passes between them. Most tests go
 * through InDialog, which registers a callback, presses Ctrl+G and waits until the dialog has
 * closed; the callback types, checks the conversion line and closes the dialog. After that the
 * test reads the lists with ListTexts. Functions ending in _data supply the rows for the test of
 * the same name.
 */
#include "BirthDialog.h"
#include "Drive.h"
#include "Utf8.h"
#include "Toolkit.h"
#include "mainUnit.h"

#include <QAccessible>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <memory>

#include <utility>

using namespace orvanel;
using namespace drive;

namespace {

// Put into the year, month, day and hour lists before a dialog opens. They match no list item, so
// a refused entry that wrote even one list would show, and an accepted entry has to replace all
// four.
const QStringList kEarlierTexts{"x", "y", "z", "w"};
// In the window's own coordinates, a spot that no label, list or button covers. The menu tests
// depend on this, so a change of layout may require moving it.
const QPoint kBare(300, 46);

// The keyboard road through the dialog: the date, Tab, the time.
void TypeDateTabTime(QWidget* dialog, const QString& date, const QString& time) {
    // The date field must already have the focus, since the keys are addressed to the dialog and
    // not to a field. In a reopened dialog the old date is selected and these keys replace it.
    TypeKeys(dialog, date);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
    // An empty time types nothing, yet the focus has still moved to the time field. The "no time
    // yet" rows use this.
    TypeKeys(dialog, time);
}
}  // namespace

// Qt Test runs the private slots as tests, apart from the _data functions and its own hooks such
// as init and cleanup. Helpers therefore belong under plain private. Because Q_OBJECT stands in a
// .cpp file, the .moc include at the end is needed for the class to link.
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

    void typedDatesFillTheLists_data();
    void typedDatesFillTheLists();
    void refusedEntriesReachNothing_data();
    void refusedEntriesReachNothing();
    void compositionCommittedByOkClickKeepsTheField();
    void typingOverASelectionReplacesIt_data();
    void typingOverASelectionReplacesIt();
    void reopenedDialogStartsFromTheLastAccepted();
    void calendarGivesItsDate();
    void summerBoxShowsOnlyWhenItMatters_data();
    void summerBoxShowsOnlyWhenItMatters();
    void timeAlreadyInStandardTimeIsTakenAsIs();
    void lunarListsPointToTheDialog();
    void placesAndSchoolsFillTheLists_data();
    void placesAndSchoolsFillTheLists();
    void choicesCarryToTheNextDialog();

    void resultTooltipExplainsTheScore();
    void verseCanBeCopied();

private:
    void InDialog(const std::function<void(TBirthDialog*)>& act);
    // Found by object name because the window keeps its own pointer to the menu private. The
    // result is null if the name changes, which menuOpensOnTheReleaseOfARightClick checks before
    // using it.
    QMenu* SurfaceMenu() const { return form_->findChild<QMenu*>(QStringLiteral("SurfaceMenu")); }

    // Owned here, made anew by init and destroyed by cleanup. A test that needs the window to
    // remember an earlier dialog must therefore open both dialogs within the same test, as
    // reopenedDialogStartsFromTheLastAccepted does.
    std::unique_ptr<TForm1> form_;
};

// Runs once, before the first window exists. The application object is the one QTEST_MAIN creates;
// the cast result is dereferenced unchecked, so this must remain a widget application.
void BirthDialogTest::initTestCase() {
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

// Runs before each test and each data row. Without an active window no widget holds the keyboard
// focus and typed keys would go nowhere, so a failure here makes Qt skip the test body.
void BirthDialogTest::init() {
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowAndActivate(*form_));
}

void BirthDialogTest::cleanup() {
    form_.reset();
}

void BirthDialogTest::shortcutOpensTheDialog() {
    // Set first thing in the callback and checked at the end. If the dialog never opened, the
    // checks inside would never run, and without this flag the test would pass having tested
    // nothing.
    bool opened = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        opened = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("按公历生日填写"));
        const QString rules = dialog->findChild<QLabel*>(QStringLiteral("Rules"))->text();
        QVERIFY(rules.contains(QStringLiteral("北京时间")));
        QVERIFY(rules.contains(QStringLiteral("年份写四位")));
        QVERIFY(rules.contains(QStringLiteral("24 小时制")));
        QVERIFY(rules.contains(QStringLiteral("下午3点")));
        QVERIFY(rules.contains(QStringLiteral("闰月按所闰之月计")));
        QVERIFY(rules.contains(QStringLiteral("其他年份按干支计")));
        // Same-date 子时 by default; the summer-time box waits until it matters.
        QCOMPARE(dialog->NextDay->text(), QStringLiteral("23:00 后出生按次日子时计（子初换日）"));
        QVERIFY(!dialog->NextDay->isChecked());
        QVERIFY(!dialog->StandardTime->isVisible());
        // Retried because the window system may deliver the focus some time after the dialog
        // appears. The visibility check above needs no such wait, since the callback runs with the
        // dialog already open.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->DateEdit);
        QCOMPARE(dialog->Conversion->text(), QStringLiteral("请填写公历出生日期，如 1987-07-26。"));
        // With both fields empty there is nothing to convert, so OK is disabled from the start and
        // the conversion line asks for a date.
        QVERIFY(!dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(dialog->Buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The shortcut has to work while an editable list holds the focus, the usual state of this
    // window.
    form_->ComboYear->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(opened);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void BirthDialogTest::menuOpensOnTheReleaseOfARightClick() {
    // Gives the hour list a text that names a period, then clears the tooltip. Only the mouse
    // release below can set it again, so the later comparison proves that the release ran the
    // hint.
    Paste(form_->Combotime, QStringLiteral("子时"));
    form_->Combotime->setToolTip(QString());
    QMenu* menu = SurfaceMenu();
    QVERIFY(menu != nullptr);

    QTest::mousePress(form_.get(), Qt::RightButton, {}, kBare);
    // Handles pending events so that a menu opened by the press would be visible by now. Without
    // this the check that follows could pass merely because it ran too early.
    QCoreApplication::processEvents();
    QVERIFY(!menu->isVisible());
    QTest::mouseRelease(form_.get(), Qt::RightButton, {}, kBare);
    QTRY_VERIFY(menu->isVisible());
    // The release ran the hour hint as any release on the surface does.
    QCOMPARE(form_->Combotime->toolTip(), QStringLiteral("时间为23：00--1：00"));

    // The birth first; after a separator, the card's two commands.
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 4);
    QVERIFY(actions.at(1)->isSeparator());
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
    // constFirst must not be called on an empty list, so this check guards the next line as well
    // as testing the menu.
    QVERIFY(!menu->actions().isEmpty());
    QAction* item = menu->actions().constFirst();
    // Clicks the middle of the first entry's rectangle in the menu's own coordinates, so the
    // command is started as a mouse user would start it and not by triggering the action directly.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(opened);
}

// The menu needs the right button, a press on the bare surface and a release on the bare surface.
// Each row breaks at least one of these; the last two break exactly one, first the press and then
// the release.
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
    // findChild looks only among descendants, so the window itself has to be picked out by its
    // name.
    QWidget* pressed = pressOn == QLatin1String("Form1") ? form_.get()
                                                         : form_->findChild<QWidget*>(pressOn);
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    // A default QPoint makes QTest aim at the middle of the widget, which is what a press on a
    // label needs. On the window itself the middle may lie under a control, hence the explicit
    // bare point.
    QTest::mousePress(pressed, mouseButton, {}, pressed == form_.get() ? kBare : QPoint());
    // The release goes to the window whichever widget took the press. The rows with differing
    // places thus test the window's own memory of where the press began, as well as its check of
    // the release point.
    QTest::mouseRelease(form_.get(), mouseButton, {}, releaseAt);
    // Proving that nothing happens takes a little time: a menu that opened late would be missed by
    // an immediate check.
    QTest::qWait(20);
    QVERIFY(!SurfaceMenu()->isVisible());
    // The result line's own copy menu may open on a right click there.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // Closed so that it does not stay open and take the mouse and keys of the next row.
        popup->close();
    }
}

// Opens the dialog with Ctrl+G on the main window and runs `act` in it.
void BirthDialogTest::InDialog(const std::function<void(TBirthDialog*)>& act) {
    // The callback is registered before the key that opens the dialog. Qt's check macros only
    // return from the function they stand in, so a failure in here or in `act` marks the test as
    // failed, but the calling test goes on to its next line.
    bool opened = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        opened = true;
        // A person starts typing once the dialog has the focus.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->DateEdit);
        // `act` has to close the dialog itself, by Escape, Return or a button. Otherwise the wait
        // for no modal widget at the end of this function runs out and fails.
        act(dialog);
    });
    // Weston activates nothing when a dialog closes, nor may a Wayland client:
    // there the window is shown anew, as a click on it would activate it.
    QVERIFY(ShowAndActivate(*form_));
    // As a window manager does when a dialog closes, the window is active again.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Activation need not restore a focus widget. The year list then gets the focus, so that
    // Ctrl+G has somewhere to arrive.
    if (QApplication::focusWidget() == nullptr) {
        form_->ComboYear->setFocus();
    }
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(opened);
    // Waiting for the dialog to be gone lets a test call InDialog several times in a row, and
    // makes the lists ready to read on return.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

// The expected conversion has the lunar date on its first line and, only where something needs
// explaining, a second line of notes joined by "；". The notes keep a fixed order: leap month,
// 12-hour reading, summer time, then birth after 23:00. The texts are year, month, day and hour as
// the lists show them, so a leap month appears there under its plain name.
void BirthDialogTest::typedDatesFillTheLists_data() {
    QTest::addColumn<QString>("date");  // as typed, into the field that has the focus
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("nextDay");  // 子初换日 ticked, by Tab and Space
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("conversion");

    // 1987-07-26 is the first day of the leap sixth month, in summer time.
    const QStringList leapSixth{"1987", "六月", "初一", "已时"};
    // Ends in "；" because the rows that use it add a summer-time note of their own.
    const QString leapLine = "农历：1987年 闰六月 初一 已时\n闰六月，按六月计；";
    QTest::newRow("ISO date, colon time") << "1987-07-26" << "10:30" << false << leapSixth
                                          << leapLine + "夏令时：钟表 10:30 即标准时间 9:30";
    // The correction decides the period here: 9:05 on the clock is 8:05 standard time, which is 辰时
    // (7:00 to 9:00). Taken uncorrected it would be 已时.
    QTest::newRow("dashes without zeros, one-digit hour")
        << "1987-7-26" << "9:05" << false << QStringList{"1987", "六月", "初一", "辰时"}
        << "农历：1987年 闰六月 初一 辰时\n闰六月，按六月计；夏令时：钟表 9:05 即标准时间 8:05";
    // Four digits without a colon split into hour and minute: 0930 is 9:30, and less the summer
    // hour 8:30, still 辰时.
    QTest::newRow("slashes, four digits of time")
        << "1987/7/26" << "0930" << false << QStringList{"1987", "六月", "初一", "辰时"}
        << "农历：1987年 闰六月 初一 辰时\n闰六月，按六月计；夏令时：钟表 9:30 即标准时间 8:30";
    QTest::newRow("dots, 点 and 分") << "1987.7.26" << "10点30分" << false << leapSixth
                                       << leapLine + "夏令时：钟表 10:30 即标准时间 9:30";
    // A whole hour without minutes reads as 11:00. Less the summer hour it is 10:00, so 已时;
    // uncorrected, 11:00 would begin 午时.
    QTest::newRow("eight digits, a whole hour in 点") << "19870726" << "11点" << false << leapSixth
                                                    << leapLine + "夏令时：钟表 11:00 即标准时间 10:00";
    QTest::newRow("年月日") << "1987年7月26日" << "14:00" << false
                         << QStringList{"1987", "六月", "初一", "未时"}
                         << "农历：1987年 闰六月 初一 未时\n闰六月，按六月计；夏令时：钟表 14:00 即标准时间 13:00";
    QTest::newRow("年月 without 日") << "1987年7月26" << "10:30" << false << leapSixth
                                   << leapLine + "夏令时：钟表 10:30 即标准时间 9:30";
    QTest::newRow("full-width digits and signs from an input method")
        << "１９８７－０７－２６" << "１０：３０" << false << leapSixth
        << leapLine + "夏令时：钟表 10:30 即标准时间 9:30";
    QTest::newRow("spaces around") << " 1987-07-26 " << " 10:30 " << false << leapSixth
                                   << leapLine + "夏令时：钟表 10:30 即标准时间 9:30";
    QTest::newRow("Chinese numerals from an input method")
        << "一九八七年七月二十六日" << "十点半" << false << leapSixth
        << leapLine + "夏令时：钟表 10:30 即标准时间 9:30";
    // Two steps, each with its own note: 下午3点 becomes 15:00, then the summer hour is taken off,
    // giving 14:00 and 未时.
    QTest::newRow("下午3点 on the 12-hour clock")
        << "1987-07-26" << "下午3点" << false << QStringList{"1987", "六月", "初一", "未时"}
        << "农历：1987年 闰六月 初一 未时\n闰六月，按六月计；下午3点即 15:00；夏令时：钟表 15:00 即标准时间 14:00";
    // The evening reading comes first, 11:30 plus twelve hours being 23:30. Only then does the
    // rule for births after 23:00 apply, and with the box unticked the day remains 廿九.
    QTest::newRow("晚上11点半 on the 12-hour clock")
        << "1954-02-02" << "晚上11点半" << false << QStringList{"1953", "十二月", "廿九", "子时"}
        << "农历：1953年 十二月 廿九 子时\n晚上11点半即 23:30；23 点后出生，按当日子时计";
    QTest::newRow("凌晨1点 in Chinese numerals")
        << "1954-02-03" << "凌晨一点" << false << QStringList{"1954", "正月", "初一", "丑时"}
        << "农历：1954年 正月 初一 丑时\n凌晨一点即 1:00";
    // 子时 runs across midnight. After midnight the birth already belongs to the new date, so
    // neither convention moves it and no note appears.
    QTest::newRow("new year 1941 at 00:30") << "1941-01-27" << "00:30" << false
                                            << QStringList{"1941", "正月", "初一", "子时"}
                                            << "农历：1941年 正月 初一 子时";
    QTest::newRow("a thirtieth day at noon") << "1941-02-25" << "12:00" << false
                                             << QStringList{"1941", "正月", "三十", "午时"}
                                             << "农历：1941年 正月 三十 午时";
    QTest::newRow("leap eighth month of 1995 counts as the eighth")
        << "1995-09-25" << "01:00" << false << QStringList{"1995", "八月", "初一", "丑时"}
        << "农历：1995年 闰八月 初一 丑时\n闰八月，按八月计";
    // Months the calendar library dated a day away from the calendar as published.
    QTest::newRow("1978: the seventh month has thirty days")
        << "1978-09-02" << "12:00" << false << QStringList{"1978", "七月", "三十", "午时"}
        << "农历：1978年 七月 三十 午时";
    QTest::newRow("1954: the eleventh month begins on 11-25")
        << "1954-11-25" << "12:00" << false << QStringList{"1954", "十一月", "初一", "午时"}
        << "农历：1954年 十一月 初一 午时";
    // The two conventions for 23:00 to 23:59, across a year end and a month end.
    QTest::newRow("eve of 1954 at 23:30, same date")
        << "1954-02-02" << "23:30" << false << QStringList{"1953", "十二月", "廿九", "子时"}
        << "农历：1953年 十二月 廿九 子时\n23 点后出生，按当日子时计";
    // Same input as the row above with the box ticked. One day on from 十二月 廿九 is 正月 初一, so the
    // year list changes too, from 1953 to 1954.
    QTest::newRow("eve of 1954 at 23:30, next day")
        << "1954-02-02" << "23:30" << true << QStringList{"1954", "正月", "初一", "子时"}
        << "农历：1954年 正月 初一 子时\n23 点后出生，按次日子时计";
    QTest::newRow("end of the leap eighth month 1995 at 23:00, same date")
        << "1995-10-23" << "23:00" << false << QStringList{"1995", "八月", "廿九", "子时"}
        << "农历：1995年 闰八月 廿九 子时\n闰八月，按八月计；23 点后出生，按当日子时计";
    // The move to the next day leaves the leap month behind: the month becomes the ninth and the
    // leap note disappears. The notes must therefore be made from the day after the move, not from
    // the date typed.
    QTest::newRow("end of the leap eighth month 1995 at 23:00, next day")
        << "1995-10-23" << "23:00" << true << QStringList{"1995", "九月", "初一", "子时"}
        << "农历：1995年 九月 初一 子时\n23 点后出生，按次日子时计";
    // One minute before 23:00 the ticked box has no effect, either on the day or on the notes.
    QTest::newRow("22:59 is 亥时 whatever the convention")
        << "1954-02-02" << "22:59" << true << QStringList{"1953", "十二月", "廿九", "亥时"}
        << "农历：1953年 十二月 廿九 亥时";
    // Summer time: just after midnight on the clock is 子时 of the day before.
    QTest::newRow("summer 1988, 0:30 on the clock, same date")
        << "1988-07-01" << "0:30" << false << QStringList{"1988", "五月", "十七", "子时"}
        << "农历：1988年 五月 十七 子时\n夏令时：钟表 0:30 即标准时间前一天 23:30；23 点后出生，按当日子时计";
    // The order of steps matters. First the summer hour comes off, so 0:30 on July 1 is 23:30 on
    // June 30, 五月 十七; then the next-day convention moves it to 十八. Applied to the clock time
    // instead, the convention would find 0:30, do nothing, and leave 十七.
    QTest::newRow("summer 1988, 0:30 on the clock, next day")
        << "1988-07-01" << "0:30" << true << QStringList{"1988", "五月", "十八", "子时"}
        << "农历：1988年 五月 十八 子时\n夏令时：钟表 0:30 即标准时间前一天 23:30；23 点后出生，按次日子时计";
    // Years beyond the list: the lunar year itself, counted as the list's year at its place in the cycle.
    QTest::newRow("new year 2001, beyond the list")
        << "2001-01-24" << "12:00" << false << QStringList{"2001", "正月", "初一", "午时"}
        << "农历：2001年 正月 初一 午时";
    // The year is the lunar one, which on this date lags the Gregorian year: the new year falls on
    // the following day, January 27.
    QTest::newRow("eve of lunar 1941 is in lunar 1940")
        << "1941-01-26" << "12:00" << false << QStringList{"1940", "十二月", "廿九", "午时"}
        << "农历：1940年 十二月 廿九 午时";
    QTest::newRow("a day of 1940")
        << "1940-03-01" << "08:00" << false << QStringList{"1940", "正月", "廿三", "辰时"}
        << "农历：1940年 正月 廿三 辰时";
    QTest::newRow("2005-03-15 09:00")
        << "2005-03-15" << "09:00" << false << QStringList{"2005", "二月", "初六", "已时"}
        << "农历：2005年 二月 初六 已时";
    QTest::newRow("January 2005 before the new year is lunar 2004")
        << "2005-01-15" << "09:00" << false << QStringList{"2004", "十二月", "初六", "已时"}
        << "农历：2004年 十二月 初六 已时";
    // Clocks jumped from 2:00 to 3:00, so 3:00 on the clock is 2:00 standard time and still 丑时.
    // Uncorrected, 3:00 would begin 寅时.
    QTest::newRow("first summer hour of 1986")
        << "1986-05-04" << "03:00" << false << QStringList{"1986", "三月", "廿六", "丑时"}
        << "农历：1986年 三月 廿六 丑时\n夏令时：钟表 3:00 即标准时间 2:00";
    QTest::newRow("last clock minute before summer 1986")
        << "1986-05-04" << "01:59" << false << QStringList{"1986", "三月", "廿六", "丑时"}
        << "农历：1986年 三月 廿六 丑时";
    // Clocks went back from 2:00 to 1:00, so times from 1:00 to 1:59 occurred twice, while 2:00
    // occurs once, in standard time. It is taken without a correction or a note.
    QTest::newRow("first hour after summer 1991")
        << "1991-09-15" << "02:00" << false << QStringList{"1991", "八月", "初八", "丑时"}
        << "农历：1991年 八月 初八 丑时";
}

void BirthDialogTest::typedDatesFillTheLists() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(bool, nextDay);
    QFETCH(QStringList, texts);
    QFETCH(QString, conversion);

    // Starts from texts that no row expects and an empty hour hint, so whatever the end of the
    // test finds was put there by the dialog.
    FillLists(*form_, kEarlierTexts);
    form_->Combotime->setToolTip(QString());
    InDialog([&](TBirthDialog* dialog) {
        QTRY_COMPARE(QApplication::focusWidget(), dialog->DateEdit);
        QVERIFY(!dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        TypeKeys(dialog, date);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->TimeEdit);
        TypeKeys(dialog, time);
        // Tab goes from the time straight to this box, also in the summer rows, where the
        // standard-time box is visible.
        if (nextDay) {
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog->NextDay);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Space);
            QVERIFY(dialog->NextDay->isChecked());
        }
        // Reading the date must not rewrite what the person typed, whether full-width digits,
        // Chinese numerals or surrounding spaces. The tidy form appears only when the dialog is
        // opened again.
        QCOMPARE(dialog->DateEdit->text(), date);
        QCOMPARE(dialog->Conversion->text(), conversion);
        QVERIFY(dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(ListTexts(*form_), texts);
    // Filled with the lists' own items, so the hour hint follows as on a pick.
    const auto hour = FindRow(wkHour, ToUtf8(texts.last()));
    QVERIFY(hour.has_value());
    QCOMPARE(form_->Combotime->currentIndex(), static_cast<int>(*hour));
    QVERIFY(form_->Combotime->toolTip().startsWith(QStringLiteral("时间为")));
    // Years such as 2001 or 1940 go in as text only. The year list must not gain items for them,
    // since its rows have to go on matching YearTable.
    QCOMPARE(ItemsOf(form_->ComboYear), NamesOf(YearTable));
}

// Each row expects one exact message, which names the first thing to mend. In most rows only one
// of the two fields is at fault, so the message also shows which field was blamed.
void BirthDialogTest::refusedEntriesReachNothing_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("conversion");
    QTest::newRow("no February 30") << "1987-02-30" << "10:30" << "1987 年 2 月没有 30 日。";
    QTest::newRow("no February 29 in 1987") << "1987-02-29" << "10:30" << "1987 年 2 月没有 29 日。";
    QTest::newRow("no thirteenth month") << "1987-13-01" << "10:30" << "没有 13 月：月份为 1 至 12。";
    QTest::newRow("two-digit year") << "87-7-26" << "10:30" << "年份请写四位数，如 1987；两位数的年份不作猜测。";
    QTest::newRow("unfinished date") << "1987-07" << "10:30" << "日期还没写完，如 1987-07-26。";
    QTest::newRow("letters") << "July 26" << "10:30" << "看不懂这个日期，请照 1987-07-26 或 1987年7月26日 的样子写。";
    QTest::newRow("day first") << "26/7/1987" << "10:30" << "请按年、月、日的次序写，如 1987-07-26。";
    QTest::newRow("Chinese numerals, no thirtieth of February")
        << "一九八七年二月三十日" << "10:30" << "1987 年 2 月没有 30 日。";
    QTest::newRow("no time yet") << "1987-07-26" << "" << "请填写出生时间，如 10:30。";
    QTest::newRow("hour 24") << "1987-07-26" << "24:10" << "没有 24 点：小时为 0 至 23。";
    QTest::newRow("minute 60") << "1987-07-26" << "10:60" << "没有 60 分：分钟为 0 至 59。";
    QTest::newRow("letters in the time") << "1987-07-26" << "3pm" << "看不懂这个时间，请照 10:30、10点30分 或 下午3点 的样子写。";
    // The 12-hour words are refused where they leave the hour or the day open, instead of being
    // guessed. The rows that follow cover midnight, an hour after midnight called evening, and a
    // 24-hour number after 上午.
    QTest::newRow("上午12点 is noon or midnight")
        << "1987-07-26" << "上午12点" << "上午 12 点说不准是中午还是半夜，请写 12:00 或 0:00。";
    QTest::newRow("晚上12点 is midnight of which day")
        << "1987-07-26" << "晚上12点" << "晚上 12 点是半夜 0 点，不知算哪天：请写 0:00，日期写次日。";
    QTest::newRow("晚上3点 is after midnight")
        << "1987-07-26" << "晚上3点" << "晚上没有 3 点；半夜以后请写凌晨 3 点，日期写次日。";
    QTest::newRow("上午15点 contradicts itself")
        << "1987-07-26" << "上午15点" << "上午没有 15 点，请用 24 小时制写，如 15:00。";
    // On this date the clocks went from 2:00 to 3:00, so 2:30 never showed. It can still be a
    // valid standard time, which is why the message points to the box for that.
    QTest::newRow("hour the clocks skipped in 1988")
        << "1988-04-17" << "2:30" << "这天夏令时开始，钟表上没有 2:30 这一刻；如所填已是标准时间，请勾选上面一项。";
    // Going back from 2:00 to 1:00 made 1:30 occur twice, an hour apart. Nothing typed as clock
    // time can tell the two apart, so the person is asked for standard time.
    QTest::newRow("hour the clocks showed twice in 1988")
        << "1988-09-11" << "1:30" << "这天夏令时结束，钟表上 1:30 出现两次；请改填标准时间并勾选上面一项。";
    // One day before the first date that converts. The calendar's minimum date, checked in
    // calendarGivesItsDate, has to agree with the range this message gives.
    QTest::newRow("the days before the calendar's first lunar year")
        << "1900-01-30" << "12:00" << "只能换算公历 1900-01-31 至 2101-01-28（农历 1900 至 2100 年）的日期。";
    QTest::newRow("outside the calendar tables") << "1850-05-05" << "12:00" << "只能换算公历 1900-01-31 至 2101-01-28（农历 1900 至 2100 年）的日期。";
}

void BirthDialogTest::refusedEntriesReachNothing() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, conversion);
    FillLists(*form_, kEarlierTexts);
    InDialog([&](TBirthDialog* dialog) {
        TypeDateTabTime(dialog, date, time);
        QCOMPARE(dialog->Conversion->text(), conversion);
        QVERIFY(!dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        // A disabled button alone would not prove that no result is on offer, so the dialog's
        // answer is checked as well: it must be empty.
        QVERIFY(!dialog->Rows().has_value());
        // Enter cannot accept it either.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    QCOMPARE(ListTexts(*form_), kEarlierTexts);
}

namespace {

// What an input method does when the focus leaves a field while a word is
// still being composed: it commits the word into the field it leaves.
class TCommitOnFocusOut : public QObject {
public:
    // Watches `field` from construction on. Qt drops an event filter when the filter object is
    // destroyed, so a local instance stops acting at the end of its scope.
    TCommitOnFocusOut(QObject* field, QString word) : word_(std::move(word)) { field->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && !word_.isEmpty()) {
            QInputMethodEvent commit;
            // The word is taken out before the event is sent, so it is committed once, even if
            // handling the commit makes the field lose the focus again.
            commit.setCommitString(std::exchange(word_, QString()));
            QCoreApplication::sendEvent(watched, &commit);
        }
        // Returning false lets the field go on to handle its own loss of focus, now with the
        // committed word already in its text.
        return false;
    }

private:
    QString word_;
};

}  // namespace

// A click on OK while 分 is still being composed after "10:30": the commit
// makes the time unreadable, and the person is put back to mend it.
void BirthDialogTest::compositionCommittedByOkClickKeepsTheField() {
    FillLists(*form_, kEarlierTexts);
    InDialog([&](TBirthDialog* dialog) {
        TypeDateTabTime(dialog, QStringLiteral("1987-07-26"), QStringLiteral("10:30"));
        QPushButton* ok = dialog->Buttons->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        CommitAsInputMethod(dialog->TimeEdit, QStringLiteral("fen"), QString());
        // Must exist before the click and outlive it. The press on OK takes the focus from the
        // time field, and this object then commits 分 in the middle of the click.
        const TCommitOnFocusOut inputMethod(dialog->TimeEdit, QStringLiteral("分"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog->TimeEdit->text(), QStringLiteral("10:30分"));
        // The time was valid when the click began and unreadable before it ended. The button must
        // follow the new text, or the dialog would close on an entry the person never saw
        // converted.
        QVERIFY(!ok->isEnabled());
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), dialog->TimeEdit);
        // The key that mends it reaches the field.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_End);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Backspace);
        QCOMPARE(dialog->TimeEdit->text(), QStringLiteral("10:30"));
        QVERIFY(ok->isEnabled());
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(ListTexts(*form_), (QStringList{"1987", "六月", "初一", "已时"}));
}

void BirthDialogTest::typingOverASelectionReplacesIt_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Ctrl+A") << false;
    QTest::newRow("double-click") << true;
}

void BirthDialogTest::typingOverASelectionReplacesIt() {
    QFETCH(bool, doubleClick);
    InDialog([&](TBirthDialog* dialog) {
        TypeDateTabTime(dialog, QStringLiteral("2000-01-01"), QStringLiteral("12:00"));
        QLineEdit* field = dialog->DateEdit;
        // A sixth of the way in from the left, at half height, lands on the year digits of the
        // date.
        const QPoint year(field->width() / 6, field->height() / 2);
        // A plain click comes first, to drop any earlier selection. What is selected afterwards is
        // the work of the double click or of Ctrl+A alone.
        QTest::mouseClick(field, Qt::LeftButton, {}, year);
        QCOMPARE(QApplication::focusWidget(), field);
        if (doubleClick) {
            QTest::mouseDClick(field, Qt::LeftButton, {}, year);
        } else {
            QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        }
        // The whole date has to be selected by now. If the double click took only the year, typing
        // here would leave "1987-07-26-01-01" in the field.
        TypeKeys(dialog, QStringLiteral("1987-07-26"));
        QCOMPARE(field->text(), QStringLiteral("1987-07-26"));
        QVERIFY(dialog->Conversion->text().startsWith(QStringLiteral("农历：1987年 闰六月 初一")));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
}

void BirthDialogTest::reopenedDialogStartsFromTheLastAccepted() {
    InDialog([&](TBirthDialog* dialog) {
        // Typed with Chinese units on purpose: the second dialog has to show the same birth as
        // 1954-02-02 and 23:30, which proves that the birth is remembered and not the text.
        TypeDateTabTime(dialog, QStringLiteral("1954年2月2日"), QStringLiteral("23点30分"));
        QTest::mouseClick(dialog->NextDay, Qt::LeftButton);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(ListTexts(*form_), (QStringList{"1954", "正月", "初一", "子时"}));

    InDialog([&](TBirthDialog* dialog) {
        QCOMPARE(dialog->DateEdit->text(), QStringLiteral("1954-02-02"));
        QCOMPARE(dialog->TimeEdit->text(), QStringLiteral("23:30"));
        QVERIFY(dialog->NextDay->isChecked());
        QCOMPARE(dialog->Conversion->text(), QStringLiteral("农历：1954年 正月 初一 子时\n23 点后出生，按次日子时计"));
        QVERIFY(dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        // The date is selected: what is typed next replaces it; so is the
        // time once Tab reaches it.
        TypeDateTabTime(dialog, QStringLiteral("1941-02-25"), QStringLiteral("9:05"));
        QCOMPARE(dialog->DateEdit->text(), QStringLiteral("1941-02-25"));
        QCOMPARE(dialog->TimeEdit->text(), QStringLiteral("9:05"));
        // Going back to the date by keyboard has to select it again, so that the next date
        // replaces it and is not inserted into it.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        TypeKeys(dialog, QStringLiteral("1941-02-26"));
        QCOMPARE(dialog->DateEdit->text(), QStringLiteral("1941-02-26"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    // A cancelled dialog is not remembered.
    InDialog([&](TBirthDialog* dialog) {
        QCOMPARE(dialog->DateEdit->text(), QStringLiteral("1954-02-02"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
}

void BirthDialogTest::calendarGivesItsDate() {
    InDialog([&](TBirthDialog* dialog) {
        TypeKeys(dialog, QStringLiteral("1987-07-26"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Down, Qt::AltModifier);
        auto* calendar = dialog->findChild<QCalendarWidget*>(QStringLiteral("Calendar"));
        QVERIFY(calendar != nullptr);
        QTRY_VERIFY(calendar->isVisible());
        // The popup starts from the date typed, not from today; otherwise the Right key below
        // would lead to some other day.
        QCOMPARE(calendar->selectedDate(), QDate(1987, 7, 26));
        // Right moves a day on; Enter takes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!calendar->isVisible() || calendar->isHidden());
        QCOMPARE(dialog->DateEdit->text(), QStringLiteral("1987-07-27"));
        // After a pick the focus is back on the date, so a single Tab leads on to the time, as
        // after typing.
        QCOMPARE(QApplication::focusWidget(), dialog->DateEdit);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        TypeKeys(dialog, QStringLiteral("12:00"));
        QVERIFY(dialog->Conversion->text().startsWith(QStringLiteral("农历：1987年 闰六月 初二")));

        // The button opens it too, on the date typed.
        QTest::mouseClick(dialog->CalendarButton, Qt::LeftButton);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        // The active popup may be any kind of widget, so the cast checks that the button opened a
        // calendar before its dates are read.
        auto* popup = qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
        QVERIFY(popup != nullptr);
        QCOMPARE(popup->selectedDate(), QDate(1987, 7, 27));
        // It offers the days that convert, as the refusal line names them.
        QCOMPARE(popup->minimumDate(), QDate(1900, 1, 31));
        QCOMPARE(popup->maximumDate(), QDate(2101, 1, 28));
        // This Escape may close only the calendar. The dialog has to survive it, and a second
        // Escape then closes the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
}

// The box appears when the date and time together fall where summer time matters. That includes
// the skipped hour, where the entry is refused but the message tells the person to tick this very
// box. Without a time there is nothing to decide, so the box stays hidden even in July 1988.
void BirthDialogTest::summerBoxShowsOnlyWhenItMatters_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("shown");
    QTest::newRow("winter") << "1988-01-10" << "11:30" << false;
    QTest::newRow("summer 1988") << "1988-07-01" << "11:30" << true;
    QTest::newRow("the skipped hour") << "1988-04-17" << "2:30" << true;
    QTest::newRow("no summer time in 1995") << "1995-07-01" << "11:30" << false;
    QTest::newRow("no time yet") << "1988-07-01" << "" << false;
}

void BirthDialogTest::summerBoxShowsOnlyWhenItMatters() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(bool, shown);
    InDialog([&](TBirthDialog* dialog) {
        TypeDateTabTime(dialog, date, time);
        QCOMPARE(dialog->StandardTime->isVisible(), shown);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
}

void BirthDialogTest::timeAlreadyInStandardTimeIsTakenAsIs() {
    InDialog([&](TBirthDialog* dialog) {
        TypeDateTabTime(dialog, QStringLiteral("1988-07-01"), QStringLiteral("11:30"));
        QCOMPARE(dialog->Conversion->text(),
                 QStringLiteral("农历：1988年 五月 十八 已时\n夏令时：钟表 11:30 即标准时间 10:30"));
        // With the box ticked 11:30 counts as standard time. The period changes from 已时 (10:30) to
        // 午时, and the summer note goes, as nothing is converted any more.
        QTest::mouseClick(dialog->StandardTime, Qt::LeftButton);
        QCOMPARE(dialog->Conversion->text(), QStringLiteral("农历：1988年 五月 十八 午时"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(ListTexts(*form_), (QStringList{"1988", "五月", "十八", "午时"}));
}

void BirthDialogTest::lunarListsPointToTheDialog() {
    for (QComboBox* list : {form_->ComboYear, form_->ComboMon, form_->Comboday}) {
        const QString tip = list->toolTip();
        QVERIFY2(tip.startsWith(QStringLiteral("农历")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("Ctrl+G")) && tip.contains(QStringLiteral("右键")),
                 qPrintable(tip));
        // Screen readers hear it as the list's description.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list);
        QVERIFY(spoken != nullptr);
        // The description must equal the tooltip, so a person who cannot see the tooltip still
        // learns of Ctrl+G and the right click.
        QCOMPARE(spoken->text(QAccessible::Description), tip);
    }
    // The hour list's tooltip is the hour hint's alone.
    QCOMPARE(form_->Combotime->toolTip(), QString());
}

// One window goes through four entries in turn, and the order matters: the refused one at the end
// is checked against the tooltip left by the entry before it.
void BirthDialogTest::resultTooltipExplainsTheScore() {
    QCOMPARE(form_->Label5->toolTip(), QString());
    // The score line, and under it the verse in plain words.
    const auto scoreLines = [this] { return form_->Label5->toolTip().section(QLatin1Char('\n'), 0, -2); };
    const auto lastLine = [this] { return form_->Label5->toolTip().section(QLatin1Char('\n'), -1); };
    FillLists(*form_, {"1941", "正月", "初一", "子时"});
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // One 两 is ten 钱, so the parts add up as 6 + 6 + 5 + 16 = 33, written 三两三钱. The same total in
    // 钱, 33, is the key for FindExplanation.
    QCOMPARE(scoreLines(), QStringLiteral("骨重 三两三钱 = 年 六钱 + 月 六钱 + 日 五钱 + 时 一两六钱"));
    QCOMPARE(lastLine(), FromUtf8(*FindExplanation(33)));
    // The verse stays exactly the table's.
    QCOMPARE(form_->Label5->text(),
             QStringLiteral("早年做事事难成，百计徒劳枉费心，半世自如流水去，后来运到始得金"));

    FillLists(*form_, {"1944", "五月", "初一", "丑时"});
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // Here the sum is 5 + 5 + 5 + 6 = 21 钱, or 二两一钱, and the explanation is looked up under 21.
    QCOMPARE(scoreLines(), QStringLiteral("骨重 二两一钱 = 年 五钱 + 月 五钱 + 日 五钱 + 时 六钱"));
    QCOMPARE(lastLine(), FromUtf8(*FindExplanation(21)));

    // A year beyond the list: what it counts as, on a line of its own.
    FillLists(*form_, {"2004", "五月", "初一", "丑时"});
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // The sixty-year cycle maps 2004 to 2004 - 60 = 1944, both 甲申. The weights therefore equal
    // those of the entry above, and only the extra line tells the two apart.
    QCOMPARE(scoreLines(), QStringLiteral("骨重 二两一钱 = 年 五钱 + 月 五钱 + 日 五钱 + 时 六钱\n"
                                          "2004 甲申年，按 1944 年计"));
    QCOMPARE(lastLine(), FromUtf8(*FindExplanation(21)));

    // An entry that is not the list's is refused: line and explanation both stay.
    bool warned = false;
    // Registered before the click on the button, because the warning is modal and has to be closed
    // from here for the test to go on.
    WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        warned = true;
        box->accept();
    });
    FillLists(*form_, {"2101", "正月", "初一", "子时"});
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTRY_VERIFY(warned);
    QCOMPARE(scoreLines(), QStringLiteral("骨重 二两一钱 = 年 五钱 + 月 五钱 + 日 五钱 + 时 六钱\n"
                                          "2004 甲申年，按 1944 年计"));
    QCOMPARE(lastLine(), FromUtf8(*FindExplanation(21)));
}

void BirthDialogTest::verseCanBeCopied() {
    FillLists(*form_, {"1941", "正月", "初一", "子时"});
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const QString verse = form_->Label5->text();
    // Emptied first, so the text found at the end can only have come from the copy below.
    QGuiApplication::clipboard()->clear();

    // Drag across the whole line, then copy with the keyboard.
    QLabel* line = form_->Label5;
    // Press, two moves and a release make up the drag. It runs from the first pixel to the last at
    // one height, so that the whole verse is selected.
    QTest::mousePress(line, Qt::LeftButton, {}, QPoint(1, 8));
    QTest::mouseMove(line, QPoint(line->width() / 2, 8));
    QTest::mouseMove(line, QPoint(line->width() - 1, 8));
    QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(line->width() - 1, 8));
    QCOMPARE(line->selectedText(), verse);
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), verse);
    QCOMPARE(line->text(), verse);
}

// Needs only the class declaration above, so the test bodies may follow it.
QTEST_MAIN(BirthDialogTest)
// The birthplace picked by keys (Shift+Tab from the date, then Down from the
// mainland), the schools' boxes clicked: the lists get what the place's
// clocks and the school give, and the line and the month list's tooltip say
// so. The clocks are Python's zoneinfo's, the lunar dates lunar-javascript's.
void BirthDialogTest::placesAndSchoolsFillTheLists_data() {
    // Every place but the last brings its own clock rules, and the conversion line names each
    // place other than the mainland. `split` and `spring` stand for the two boxes on leap months
    // and on where the year begins.
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("place");  // Down presses from 内地
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("spring");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("conversion");

    QTest::newRow("Hong Kong 1970, an hour ahead")
        << "1970-07-15" << "11:30" << 1 << false << false << QStringList{"1970", "六月", "十三", "已时"}
        << "香港出生，农历：1970年 六月 十三 已时\n香港夏令时：钟表 11:30 即标准时间 10:30";
    QTest::newRow("Hong Kong 1988, no summer time")
        << "1988-07-15" << "11:30" << 1 << false << false << QStringList{"1988", "六月", "初二", "午时"}
        << "香港出生，农历：1988年 六月 初二 午时";
    QTest::newRow("Taiwan 1974, the leap fourth month as the fourth")
        << "1974-06-10" << "13:30" << 3 << false << false << QStringList{"1974", "四月", "廿十", "午时"}
        << "台湾出生，农历：1974年 闰四月 廿十 午时\n闰四月，按四月计；台湾夏令时：钟表 13:30 即标准时间 12:30";
    // Differs from the row above only in the split. The twentieth is past the fifteenth, so the
    // month list gets the fifth month, while the conversion line still gives the true lunar date
    // in the leap fourth.
    QTest::newRow("Taiwan 1974, split at the fifteenth")
        << "1974-06-10" << "13:30" << 3 << true << false << QStringList{"1974", "五月", "廿十", "午时"}
        << "台湾出生，农历：1974年 闰四月 廿十 午时\n闰四月廿十，按五月计；台湾夏令时：钟表 13:30 即标准时间 12:30";
    // Two hours come off here: 12:00 becomes 10:00, which is 已时. With one hour off, 11:00 would be
    // 午时, so the row catches a fixed correction of one hour.
    QTest::newRow("Macau 1942, two hours ahead")
        << "1942-07-01" << "12:00" << 2 << false << false << QStringList{"1942", "五月", "十八", "已时"}
        << "澳门出生，农历：1942年 五月 十八 已时\n澳门夏令时：钟表 12:00 即标准时间 10:00";
    // The lunar new year has passed but 立春, in early February, has not. Only the year goes back,
    // to 2022; month and day remain those of lunar 2023, as the first line shows.
    QTest::newRow("2023-01-25 by 立春 is 壬寅")
        << "2023-01-25" << "12:00" << 0 << false << true << QStringList{"2022", "正月", "初四", "午时"}
        << "农历：2023年 正月 初四 午时\n立春前出生，按壬寅年计";
    QTest::newRow("elsewhere, no table") << "1988-07-15" << "11:30" << 4 << false << false
                                         << QStringList{"1988", "六月", "初二", "午时"}
                                         << "其他地方出生，农历：1988年 六月 初二 午时\n按出生地当地的日期和钟表时间计";
}

void BirthDialogTest::placesAndSchoolsFillTheLists() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(int, place);
    QFETCH(bool, split);
    QFETCH(bool, spring);
    QFETCH(QStringList, texts);
    QFETCH(QString, conversion);

    InDialog([&](TBirthDialog* dialog) {
        QTRY_COMPARE(QApplication::focusWidget(), dialog->DateEdit);
        TypeKeys(dialog, date);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), dialog->Place);
        // Home goes to the first place, so the number of Down presses equals the place's position:
        // 1 Hong Kong, 2 Macau, 3 Taiwan, 4 elsewhere.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Home);
        for (int i = 0; i < place; ++i) {
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Down);
        }
        // Two Tabs lead from the place over the date to the time. The calendar button is not a
        // stop on this way.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->TimeEdit);
        TypeKeys(dialog, time);
        // For the last place no clock table applies, so the person has to say whether summer time
        // was in force. For the other places this box stays hidden.
        QCOMPARE(dialog->LocalSummer->isVisible(), place == 4);
        for (const auto& [box, on] : {std::pair{dialog->LeapSplit, split}, std::pair{dialog->SpringYear, spring}}) {
            if (on) {
                // A check box takes clicks only on its mark and its text, and the widget can be
                // wider than both. Aiming near the left edge hits the mark whatever the width.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
                QVERIFY(box->isChecked());
            }
        }
        QCOMPARE(dialog->Conversion->text(), conversion);
        // The rules text follows the boxes at once, while the dialog is still open, so it
        // describes the conversion shown beside it.
        QVERIFY(dialog->Rules->text().contains(split ? QStringLiteral("十六日起按下一个月计")
                                                     : QStringLiteral("闰月按所闰之月计")));
        QCOMPARE(dialog->Rules->text().contains(QStringLiteral("年份从立春算起")), spring);
        QTest::mouseClick(dialog->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(ListTexts(*form_), texts);
    // The choice of school reaches the main window too: the month list's tooltip then tells how to
    // pick a leap month by hand under the same rule.
    QCOMPARE(form_->ComboMon->toolTip().startsWith(QStringLiteral("农历出生月，闰月十五日前按所闰之月选")), split);
}

// The next dialog starts from the last one's place and schools.
void BirthDialogTest::choicesCarryToTheNextDialog() {
    InDialog([&](TBirthDialog* dialog) {
        TypeDateTabTime(dialog, QStringLiteral("1974-06-10"), QStringLiteral("13:30"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), dialog->Place);
        // End picks the last place, 其他地方, the one for which the local summer-time box appears; the
        // click below needs that box to be visible.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_End);
        QTest::mouseClick(dialog->LocalSummer, Qt::LeftButton, {}, QPoint(8, dialog->LocalSummer->height() / 2));
        QTest::mouseClick(dialog->LeapSplit, Qt::LeftButton, {}, QPoint(8, dialog->LeapSplit->height() / 2));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    // Both choices show in the result: less the local summer hour 13:30 is 12:30, so 午时, and the
    // split moves the twentieth of the leap fourth month to 五月.
    QCOMPARE(ListTexts(*form_), (QStringList{"1974", "五月", "廿十", "午时"}));
    InDialog([&](TBirthDialog* dialog) {
        QCOMPARE(dialog->Place->currentText(), QStringLiteral("其他地方"));
        QVERIFY(dialog->LocalSummer->isVisible() && dialog->LocalSummer->isChecked());
        QVERIFY(dialog->LeapSplit->isChecked() && !dialog->SpringYear->isChecked());
        QCOMPARE(dialog->Conversion->text(),
                 QStringLiteral("其他地方出生，农历：1974年 闰四月 廿十 午时\n按出生地当地的日期和钟表时间计；"
                                "闰四月廿十，按五月计；当地夏令时：钟表 13:30 即标准时间 12:30"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
}

#include "BirthDialogTest.moc"

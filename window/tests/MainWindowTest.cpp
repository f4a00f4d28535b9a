/*
 * Drives the real main window with synthetic mouse, keyboard, clipboard and input-method events,
 * then compares what it shows, warns about and hands to screen readers with expected values. Qt
 * Test runs initTestCase once, and init and cleanup around each data row, so a row starts with a
 * new window and an empty record of message boxes. A timer started in initTestCase answers the
 * modal boxes from inside their own event loop and stores what they showed in seenBoxes_, which
 * the tests read after the action returns. Expected verses are either constants or computed from
 * list texts through ReadEntries. A function ending in _data supplies the rows for its namesake.
 */
#include "BirthDialog.h"
#include "Drive.h"
#include "EntryVariants.h"
#include "Listening.h"
#include "Reading.h"
#include "Reckoning.h"
#include "Toolkit.h"
#include "Utf8.h"
#include "mainUnit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace orvanel;
using namespace drive;

namespace {

// The number in a name is the score in 钱, ten to a 两: the reading for 33 says 三两三钱. kSpoken33
// below is built from this constant, so this one must stay above it; within one source file such
// variables are initialised in the order they are defined.
const QString kVerse33 = QStringLiteral("早年做事事难成，百计徒劳枉费心，半世自如流水去，后来运到始得金");
const QString kVerse27 = QStringLiteral("一生做事少商量，难靠祖宗作主张，独马单枪空作去，早年晚岁总无长");
// Ends in an ASCII full stop, while the other verses have no closing mark. The comparisons are
// exact, so the stop has to stay.
const QString kVerse21 = QStringLiteral("短命非业谓大凶，平生灾难事重重，凶祸频临限逆境，终世困苦事不成.");
const QString kVerse44 = QStringLiteral("来事由天莫苦求，须知福禄胜前途，当年财帛难如意，晚景欣然便不忧");
const QString kVerse43 = QStringLiteral("为人心性最聪明，做事轩昂近贵人，衣禄一生天数定，不须劳碌是丰亨");
const QString kVerse71 = QStringLiteral("此名生来大不同，公侯卿相在其中，一生自有逍遥福，富贵荣华极品隆");
const QString kMidnightHint = QStringLiteral("时间为23：00--1：00");
// What a screen reader is given for 33: the verse, the bone weight and the
// verse in plain words.
const QString kSpoken33 = kVerse33 + QStringLiteral(
    "。骨重 三两三钱。白话：早年做事大多难成，想尽办法也是白费心思；前半辈子像流水一样白白过去，后来时运到了，才开始得到钱财。");

// The verse the core reads from four list texts; none where it refuses them.
QString VerseOf(const QStringList& texts) {
    std::array<std::string, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // value() gives an empty string for a missing index, so a list of fewer than four texts
        // reads as blank entries instead of going out of range.
        names[i] = ToUtf8(texts.value(static_cast<qsizetype>(i)));
    }
    const TReadingAnswer answer = ReadEntries({names[0], names[1], names[2], names[3]});
    const auto* reading = std::get_if<TEntryReading>(&answer);
    // A refusal comes back as an empty string, which is also what an untouched result line holds.
    // A test that compares the two therefore needs its own check that a verse is there at all, or
    // that no box opened.
    return reading == nullptr ? QString() : FromUtf8(reading->verse);
}

// What a warning box showed, as seen while it was open.
struct TSeenBox {
    QString title;
    QString text;
    QStringList buttons;
    // True as soon as one button carries an icon; the box is expected to have plain text buttons.
    bool buttonGlyphs = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
};

}  // namespace

// Qt Test finds the tests through the private slots and runs them in the order declared here. The
// window is rebuilt for each row, but the box watcher and its record belong to this object and
// last for the whole run, so init has to empty the record.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsStartFilledAndBlank_data();
    void listsStartFilledAndBlank();
    void windowSettings();
    void maximizingComesBackToTheFixedSize();
    void applicationIdentity();
    void controlGeometry_data();
    void controlGeometry();
    void tabOrder();

    void calculate_data();
    void calculate();
    void warningBox();
    void everyVariantCountsAsItsEntry_data();
    void everyVariantCountsAsItsEntry();
    void typedEntries_data();
    void typedEntries();

    void yearBeyondTheListCountsByTheCycle_data();
    void yearBeyondTheListCountsByTheCycle();
    void enterInAListAddsNothingAndDoesNotCalculate_data();
    void enterInAListAddsNothingAndDoesNotCalculate();
    void keysOnTheButton_data();
    void keysOnTheButton();
    void escapeDoesNothing();

    void hintStartsEmpty();
    void hintByPicking_data();
    void hintByPicking();
    void hintByTyping_data();
    void hintByTyping();
    void hintFromMouseReleases_data();
    void hintFromMouseReleases();

    void accessibleNames_data();
    void accessibleNames();
    void resultLineSpeaksTheVerse();
    void calculateIsAnnounced_data();
    void calculateIsAnnounced();
    void hourSpanIsAnnounced_data();
    void hourSpanIsAnnounced();
    void nothingIsAnnouncedWithoutTheFocus();
    void dialogAnnouncesSettledLines_data();
    void dialogAnnouncesSettledLines();

private:
    // The helpers stay out of the slots section: Qt Test would run a slot without parameters, such
    // as this one, as a test of its own.
    void ClickButton1();
    QWidget* Named(const QString& name) const;

    std::unique_ptr<TForm1> form_;
    QList<TSeenBox> seenBoxes_;
    // Keeps firing while a modal box runs its own event loop. That is what lets a click that opens
    // a box return to the test; with the timer stopped, the click would wait for a user.
    QTimer boxWatcher_;
};

// Runs once, before init builds the first window. QTEST_MAIN has already created the application
// object by then; the cast result is dereferenced, so it has to be a QApplication and not a
// plainer application class.
void MainWindowTest::initTestCase() {
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));

    // Answers every modal box the window opens: notes what it showed, then
    // presses its first button as a user would.
    WatchMessageBoxes(boxWatcher_, this, [this](QMessageBox* box) {
        // Copies the box's state while it is still open. The values follow the field order of
        // TSeenBox; the button texts and the glyph flag start empty and are filled in by the loop.
        TSeenBox seen{box->windowTitle(), box->text(), {}, false, box->icon(), box->isModal()};
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            seen.buttonGlyphs = seen.buttonGlyphs || !button->icon().isNull();
        }
        // Stored before the click that closes the box, so nothing needs to read the box afterwards
        // and the record is complete when the opening code continues.
        seenBoxes_ << seen;
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
}

// Builds a new window for each row, so no text, tooltip or verse carries over. The record of boxes
// is emptied last, which also drops anything noted while the window was being shown. If the window
// does not become active, the check fails and Qt Test does not run the test function.
void MainWindowTest::init() {
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowAndActivate(*form_));
    seenBoxes_.clear();
}

// Destroys the window before the next row builds its own. Tests that count visible top-level
// windows or ask for the active one rely on there being no leftover.
void MainWindowTest::cleanup() {
    form_.reset();
}

// Turns the object names used in the data rows into widgets. findChild searches descendants and
// not the object itself, so the form needs its own branch. An unknown name gives null, which
// callers check before use where the name comes from a row.
QWidget* MainWindowTest::Named(const QString& name) const {
    if (name == QLatin1String("Form1")) {
        return form_.get();
    }
    return form_->findChild<QWidget*>(name);
}

// Returns once the click has been handled. If the click opens a modal box, the watcher closes it
// within that call, so seenBoxes_ is already filled. The extra round of events delivers what the
// click left queued, so callers can check results without waiting.
void MainWindowTest::ClickButton1() {
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void MainWindowTest::listsStartFilledAndBlank_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("itemHeight");
    // The expected items come from the core's own tables through NamesOf, so the comparison covers
    // order and count as well as spelling, and a change to a table needs no edit here.
    QTest::newRow("year list holds 1941 to 2000") << "ComboYear" << NamesOf(YearTable) << 12;
    QTest::newRow("month list holds 正月 to 十二月") << "ComboMon" << NamesOf(MonthTable) << 13;
    QTest::newRow("day list holds 初一 to 三十") << "Comboday" << NamesOf(DayTable) << 13;
    QTest::newRow("hour list holds 子时 to 亥时") << "Combotime" << NamesOf(HourTable) << 13;
}

void MainWindowTest::listsStartFilledAndBlank() {
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, itemHeight);
    auto* list = qobject_cast<QComboBox*>(Named(name));
    QVERIFY(list != nullptr);
    QCOMPARE(ItemsOf(list), items);
    // Qt makes the first row current when an empty combo box receives items, so a blank start is
    // something the window has to bring about after filling its lists. Index and edit text are
    // checked separately because an editable list can hold text that belongs to no row.
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
    QVERIFY(list->isEditable());
    // The hour list starts without a tooltip, the hour hint's to set; the
    // others say they are lunar.
    QCOMPARE(list->toolTip().isEmpty(), name == QLatin1String("Combotime"));
    // Measures the first row alone, as the drop-down's view reports it. The year list is expected
    // at 12 pixels and the other three at 13.
    QCOMPARE(list->view()->sizeHintForRow(0), itemHeight);
    QCOMPARE(list->maxVisibleItems(), 8);
}

// Size, minimum and maximum are all compared with 597 by 86, because equal limits are what make
// the window fixed. The position is checked last, since that part is skipped on one platform.
void MainWindowTest::windowSettings() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Orvanel"));
    QCOMPARE(form_->size(), QSize(597, 86));
    QCOMPARE(form_->minimumSize(), QSize(597, 86));
    QCOMPARE(form_->maximumSize(), QSize(597, 86));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form_->Button1->text(), QStringLiteral("计  算"));
    QCOMPARE(form_->Label1->text(), QStringLiteral("年份："));
    QCOMPARE(form_->Label2->text(), QStringLiteral("月份："));
    QCOMPARE(form_->Label3->text(), QStringLiteral("出生日："));
    QCOMPARE(form_->Label4->text(), QStringLiteral("时辰："));
    QCOMPARE(form_->Label5->text(), QString());
    QVERIFY(form_->Label5->font().bold());
    // pixelSize() is -1 for a font whose size was set in points, so this also checks that the size
    // was given in pixels and does not grow with the screen's resolution.
    QCOMPARE(form_->Label5->font().pixelSize(), 12);
    QVERIFY(form_->Label5->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(!form_->Label5->wordWrap());

    // QSKIP leaves the function, so checks that should also run on Wayland belong above this
    // point.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        QSKIP("A Wayland client cannot place its own window; the compositor does.");
    }
    const QRect screen = form_->screen()->geometry();
    // One pixel of slack absorbs integer rounding. On a screen 1920 wide the centre is 959; a
    // window 597 wide placed at 661 has its centre at 959, and placed at 662 at 960. Both are as
    // central as an odd width allows. geometry() leaves out the title bar and frame, so the
    // contents are what is centred.
    QVERIFY(qAbs(form_->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form_->geometry().center().y() - screen.center().y()) <= 1);
}

void MainWindowTest::maximizingComesBackToTheFixedSize() {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        QSKIP("Only Qt's own title bar on Wayland offers to maximize this window.");
    }
    // What the maximize button of that title bar does, though the window's
    // flags offer no such button.
    QWindow* window = form_->windowHandle();
    // Set on the native window and not on the widget, which is the level where a title bar acts.
    // The change and its undoing pass through the event loop, hence the waiting checks that
    // follow.
    window->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(!window->windowStates().testFlag(Qt::WindowMaximized));
    // The native window and the widget each keep a size limit of their own. Both are compared, so
    // that neither is left enlarged after the maximized state has been undone.
    QTRY_COMPARE(window->maximumSize(), QSize(597, 86));
    QTRY_COMPARE(form_->size(), QSize(597, 86));
    QCOMPARE(form_->maximumSize(), QSize(597, 86));
    // Still drawing and answering: on Weston, a window drawn at its own size
    // in the maximized state ends the program.
    FillLists(*form_, {"1941", "正月", "初一", "子时"});
    ClickButton1();
    QCOMPARE(form_->Label5->text(), kVerse33);
}

void MainWindowTest::applicationIdentity() {
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.0"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.orvanel.Orvanel"));
    const QList<QSize> sizes = form_->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    // The grin: the small image's centre row holds white.
    const QImage small = form_->windowIcon().pixmap(QSize(16, 16)).toImage();
    // Fixes the coordinates for the next check: in an image of any other size, such as one scaled
    // for a dense screen, the pixel at (7, 8) would be a different part of the picture.
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(small.pixelColor(7, 8), QColor(Qt::white));
}

// A size of -1 by -1 marks a row where the widget is expected to have its own size hint, because
// the width of a label depends on the font. The corner in such a row still counts.
void MainWindowTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("bold");
    QTest::newRow("ComboYear") << "ComboYear" << QRect(56, 16, 73, 20) << false;
    QTest::newRow("ComboMon") << "ComboMon" << QRect(192, 16, 57, 21) << true;
    QTest::newRow("Comboday") << "Comboday" << QRect(312, 16, 57, 21) << true;
    QTest::newRow("Combotime") << "Combotime" << QRect(440, 16, 49, 21) << true;
    QTest::newRow("Button1") << "Button1" << QRect(504, 16, 81, 25) << false;
    // Covers the full width and ends at the lower edge of the window: 53 + 33 = 86. A change to
    // the window's size has to be carried over to this row.
    QTest::newRow("Label5") << "Label5" << QRect(0, 53, 597, 33) << true;
    // Labels that fit their text: only the corner is fixed.
    QTest::newRow("Label1") << "Label1" << QRect(8, 16, -1, -1) << true;
    QTest::newRow("Label2") << "Label2" << QRect(144, 16, -1, -1) << true;
    QTest::newRow("Label3") << "Label3" << QRect(256, 16, -1, -1) << true;
    QTest::newRow("Label4") << "Label4" << QRect(376, 16, -1, -1) << true;
}

void MainWindowTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, bold);
    QWidget* widget = Named(name);
    QVERIFY(widget != nullptr);
    // pos() is relative to the parent, so the expected corners mean something only if the form
    // itself is the parent.
    QCOMPARE(widget->parentWidget(), form_.get());
    QCOMPARE(widget->pos(), geometry.topLeft());
    // A rectangle is valid when it has a positive width and height. QRect(8, 16, -1, -1) is not,
    // which selects the size hint branch, while topLeft() still gives (8, 16) for the check above.
    if (geometry.isValid()) {
        QCOMPARE(widget->size(), geometry.size());
    } else {
        QCOMPARE(widget->size(), widget->sizeHint());
    }
    QCOMPARE(widget->font().bold(), bold);
}

// Walks once around the ring: from the year list four Tabs reach the button and a fifth comes back
// to the year list. Each Tab goes to whatever has the focus at that moment, so one wrong stop
// shows up at the step where it happens.
void MainWindowTest::tabOrder() {
    form_->ComboYear->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form_->ComboYear);
    const QList<QWidget*> order{form_->ComboMon, form_->Comboday, form_->Combotime, form_->Button1,
                                form_->ComboYear};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // An editable list contains a line edit, and either of the two may be the widget that
        // reports the focus. A child of the expected widget therefore counts as having arrived.
        QVERIFY2(focus == next || focus->parentWidget() == next,
                 qPrintable(focus->objectName() + " instead of " + next->objectName()));
    }
}

// Each row states the complete outcome: the box text, the verse and what the four lists hold
// afterwards. Rows with a verse shown beforehand expect that verse again after a refusal; accepted
// rows expect the lists rewritten to the entries that were counted, with a year beyond the list
// kept in digits.
void MainWindowTest::calculate_data() {
    QTest::addColumn<bool>("verseShownBefore");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("box");  // the warning's text; empty: no box
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("shown");  // the lists' texts afterwards

    const QStringList first{"1941", "正月", "初一", "子时"};
    const QString empty = QStringLiteral("请选择所有的条件！");
    QTest::newRow("all lists empty warn once") << false << QStringList{"", "", "", ""} << empty << ""
                                               << QStringList{"", "", "", ""};
    QTest::newRow("an empty year warns") << false << QStringList{"", "正月", "初一", "子时"} << empty
                                         << "" << QStringList{"", "正月", "初一", "子时"};
    QTest::newRow("an empty hour warns and keeps the verse")
        << true << QStringList{"1941", "正月", "初一", ""} << empty << kVerse33
        << QStringList{"1941", "正月", "初一", ""};
    // The check for blank lists covers all four before any text is judged. Here the year "x" is no
    // entry, yet the blank day decides the message.
    QTest::newRow("an empty list warns before a list that is not an entry")
        << false << QStringList{"x", "正月", "", "子时"} << empty << ""
        << QStringList{"x", "正月", "", "子时"};
    QTest::newRow("first entries show the verse for 33") << false << first << "" << kVerse33 << first;
    // The parts are 5 for the year, 5 for the month, 5 for the day and 6 for the hour, in 钱, which
    // add up to 21.
    QTest::newRow("smallest score 21") << false << QStringList{"1944", "五月", "初一", "丑时"} << ""
                                       << kVerse21 << QStringList{"1944", "五月", "初一", "丑时"};
    QTest::newRow("largest score 71") << false << QStringList{"1978", "三月", "十八", "子时"} << ""
                                      << kVerse71 << QStringList{"1978", "三月", "十八", "子时"};
    QTest::newRow("spaces around the year are trimmed")
        << false << QStringList{"  1941  ", "正月", "初一", "子时"} << "" << kVerse33 << first;
    // A \x escape in C++ takes in every hexadecimal digit that follows it. It works here because
    // each one is followed by a Chinese character or the end of the string; put in front of 1941
    // it would swallow the year.
    QTest::newRow("tabs and controls around every text are trimmed")
        << false << QStringList{"\t1941\x01", "\x1f正月 ", " 初一\t", "\x02子时"} << "" << kVerse33
        << first;
    QTest::newRow("an ideographic space around the year is passed over")
        << false << QStringList{"\u30001941", "正月", "初一", "子时"} << "" << kVerse33 << first;
    QTest::newRow("a no-break space after the year is passed over")
        << false << QStringList{"1941\u00a0", "正月", "初一", "子时"} << "" << kVerse33 << first;
    QTest::newRow("已时 counts as written") << false << QStringList{"1941", "正月", "初一", "已时"}
                                           << "" << kVerse33 << QStringList{"1941", "正月", "初一", "已时"};
    // The list's own entry is spelled 已时, so the usual spelling 巳时 is accepted as a variant and
    // replaced in the edit field by the entry's text.
    QTest::newRow("巳时 counts as 已时 and the list shows 已时")
        << false << QStringList{"1987", "六月", "初一", "巳时"} << "" << kVerse44
        << QStringList{"1987", "六月", "初一", "已时"};
    // All four texts are variants: full-width digits, another name for the twelfth month, 二十 for
    // the list's 廿十, and the hour without 时. Each field is rewritten to its own entry, not just
    // the first that differs.
    QTest::newRow("every list written another way")
        << false << QStringList{"１９８７", "腊月", "二十", "巳"} << "" << kVerse43
        << QStringList{"1987", "十二月", "廿十", "已时"};
    // Spaces are not the same as blank. An empty field gives the general request to fill in
    // everything, while a field of spaces is refused by name and keeps its text.
    QTest::newRow("a year of spaces is refused")
        << false << QStringList{"   ", "正月", "初一", "子时"}
        << QStringLiteral("年份只有空格，请从列表中选择年份。") << "" << QStringList{"   ", "正月", "初一", "子时"};
    // 2001 - 60 = 1941, so the verse is the one for the list's first year, while the field keeps
    // 2001.
    QTest::newRow("a year after the list counts as the list's year at its place in the cycle")
        << false << QStringList{"2001", "正月", "初一", "子时"} << "" << kVerse33
        << QStringList{"2001", "正月", "初一", "子时"};
    QTest::newRow("a year after the calendar is refused and names the years taken")
        << true << QStringList{"2101", "正月", "初一", "子时"}
        << QStringLiteral("年份“2101”不在历法所及的年份内。列表为 1941—2000 年，另可填写农历 1900 至 2100 年。")
        << kVerse33 << QStringList{"2101", "正月", "初一", "子时"};
    QTest::newRow("pinyin left in the month list is refused and keeps the verse")
        << true << QStringList{"1941", "liuyue", "初一", "子时"}
        << QStringLiteral("月份“liuyue”不在列表中，请从列表中选择月份。") << kVerse33
        << QStringList{"1941", "liuyue", "初一", "子时"};
    // Both the day and the hour are no entries. The lists are judged in the order year, month,
    // day, hour, so the day is named and one box is shown, not two.
    QTest::newRow("the first list that is not an entry is named")
        << false << QStringList{"1941", "正月", "x", "姿势"}
        << QStringLiteral("出生日“x”不在列表中，请从列表中选择出生日。") << ""
        << QStringList{"1941", "正月", "x", "姿势"};
    // The message quotes the text without the spaces around it, while the list keeps them as
    // typed.
    QTest::newRow("a wrong candidate in the hour list is refused")
        << false << QStringList{"1941", "正月", "初一", "  姿势\u3000"}
        << QStringLiteral("时辰“姿势”不在列表中，请从列表中选择时辰。") << ""
        << QStringList{"1941", "正月", "初一", "  姿势\u3000"};
    QTest::newRow("markup is shown as typed")
        << false << QStringList{"<b>1941</b>", "正月", "初一", "子时"}
        << QStringLiteral("年份“<b>1941</b>”不在列表中（1941—2000），请从列表中选择年份。") << ""
        << QStringList{"<b>1941</b>", "正月", "初一", "子时"};
    // The pasted text has 20 characters. The box shows the first 16 and an ellipsis, while the
    // list keeps all 20.
    QTest::newRow("a long paste is cut in the box")
        << false << QStringList{"1941", "正月", "初一", "一二三四五六七八九十一二三四五六七八九十"}
        << QStringLiteral("时辰“一二三四五六七八九十一二三四五六…”不在列表中，请从列表中选择时辰。") << ""
        << QStringList{"1941", "正月", "初一", "一二三四五六七八九十一二三四五六七八九十"};
}

// Fills the lists, presses the button and checks the whole outcome. With verseShownBefore set, it
// first produces the verse for 33, so that a refusal can be seen to keep it; without it, a refusal
// has to leave the line empty.
void MainWindowTest::calculate() {
    QFETCH(bool, verseShownBefore);
    QFETCH(QStringList, texts);
    QFETCH(QString, box);
    QFETCH(QString, result);
    QFETCH(QStringList, shown);

    if (verseShownBefore) {
        FillLists(*form_, {"1941", "正月", "初一", "子时"});
        ClickButton1();
        QCOMPARE(form_->Label5->text(), kVerse33);
    }
    FillLists(*form_, texts);
    ClickButton1();
    // The count matters as well as the text: a refusal must give exactly one box, and an accepted
    // reading none.
    QCOMPARE(seenBoxes_.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        QCOMPARE(seenBoxes_.first().text, box);
        QCOMPARE(seenBoxes_.first().title, QStringLiteral("警告"));
    }
    QCOMPARE(form_->Label5->text(), result);
    QCOMPARE(ListTexts(*form_), shown);
    // Calculating never adds to a list.
    QCOMPARE(ItemsOf(form_->ComboYear), NamesOf(YearTable));
    QCOMPARE(ItemsOf(form_->Combotime), NamesOf(HourTable));
}

// The lists of a new window are all blank, so a single click is enough to bring up the warning.
// Comparing the whole button list also proves that there is exactly one button.
void MainWindowTest::warningBox() {
    ClickButton1();
    QCOMPARE(seenBoxes_.size(), 1);
    const TSeenBox& box = seenBoxes_.first();
    QCOMPARE(box.title, QStringLiteral("警告"));
    QCOMPARE(box.text, QStringLiteral("请选择所有的条件！"));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("确定")});
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QVERIFY(!box.buttonGlyphs);
    QVERIFY(box.modal);
    QCOMPARE(form_->Label5->text(), QString());
    // The box must be gone when the click returns. One left open would block input to the form in
    // the steps that follow.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// One row for each spelling the core accepts, taken from the shared table, so a new variant is
// tested without an edit here. The kind serves as an index into the four lists and has to run in
// their order: year, month, day, hour.
void MainWindowTest::everyVariantCountsAsItsEntry_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("entry");
    const std::array<const char*, 4> lists{"year", "month", "day", "hour"};
    for (const TEntryVariant& variant : EntryVariants()) {
        // addRow formats its name like printf, where %s reads up to a terminating NUL. The texts
        // in the variant table therefore have to be NUL-terminated.
        QTest::addRow("%s %s is %s", lists.at(variant.kind), variant.written.data(),
                      variant.entry.data())
            << int(variant.kind) << FromUtf8(variant.written) << FromUtf8(variant.entry);
    }
}

// Committed by an input method into a list left by a first pick, then 计  算:
// the verse of the list's own entry, which the list then shows.
void MainWindowTest::everyVariantCountsAsItsEntry() {
    QFETCH(int, kind);
    QFETCH(QString, written);
    QFETCH(QString, entry);
    QStringList texts{"1987", "六月", "初一", "子时"};
    FillLists(*form_, texts);
    // From here on texts is the expected outcome: the variant's own entry in its place and the
    // other three unchanged. For 巳时 in the hour list, texts[3] becomes 已时.
    texts[kind] = entry;
    QComboBox* list = ListsOf(*form_).at(static_cast<std::size_t>(kind));
    ClearEditText(list);
    // The commit has to replace the composing text completely. If "pinyin" stayed in the field,
    // the variant would not be recognised and a box would open.
    CommitAsInputMethod(list->lineEdit(), QStringLiteral("pinyin"), written);
    ClickButton1();
    QCOMPARE(seenBoxes_.size(), 0);
    QCOMPARE(ListTexts(*form_), texts);
    QCOMPARE(form_->Label5->text(), VerseOf(texts));
}

// The second column chooses how the text arrives. Keys go through the list's completion one by
// one, while a commit inserts the text in a single step, so the two can leave different text in
// the field.
void MainWindowTest::typedEntries_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("how");  // keys, or a commit of an input method
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");  // the list's text afterwards
    QTest::addColumn<QString>("box");    // empty: the verse is shown
    QTest::newRow("full-width year from the input method")
        << "ComboYear" << "commit" << "１９８７" << "1987" << "";
    QTest::newRow("year in Chinese numerals") << "ComboYear" << "commit" << "一九八七年" << "1987" << "";
    QTest::newRow("year with an ideographic space first")
        << "ComboYear" << "commit" << "\u30001987" << "1987" << "";
    QTest::newRow("二十 in the day list") << "Comboday" << "commit" << "二十" << "廿十" << "";
    QTest::newRow("巳时 in the hour list") << "Combotime" << "commit" << "巳时" << "已时" << "";
    // The list completes 子 to 子时 while it is being typed.
    QTest::newRow("子 typed alone is completed by the list")
        << "Combotime" << "commit" << "子" << "子时" << "";
    QTest::newRow("腊月 in the month list") << "ComboMon" << "commit" << "腊月" << "十二月" << "";
    QTest::newRow("raw pinyin left in the month list")
        << "ComboMon" << "keys" << "liuyue" << "liuyue"
        << QStringLiteral("月份“liuyue”不在列表中，请从列表中选择月份。");
    QTest::newRow("a wrong candidate in the hour list")
        << "Combotime" << "commit" << "姿势" << "姿势"
        << QStringLiteral("时辰“姿势”不在列表中，请从列表中选择时辰。");
    QTest::newRow("a year typed before the list's years counts, and stays")
        << "ComboYear" << "keys" << "1930" << "1930" << "";
    QTest::newRow("a year before the calendar")
        << "ComboYear" << "keys" << "1800" << "1800"
        << QStringLiteral("年份“1800”不在历法所及的年份内。列表为 1941—2000 年，另可填写农历 1900 至 2100 年。");
    // A refused year keeps its full-width digits in both the field and the message. Only an
    // accepted one, such as １９８７ above, is rewritten as ordinary digits.
    QTest::newRow("a year after the calendar")
        << "ComboYear" << "commit" << "２１０１" << "２１０１"
        << QStringLiteral("年份“２１０１”不在历法所及的年份内。列表为 1941—2000 年，另可填写农历 1900 至 2100 年。");
    QTest::newRow("five digits in the year list")
        << "ComboYear" << "keys" << "19870" << "19870"
        << QStringLiteral("年份“19870”超过四位数。列表为 1941—2000 年，另可填写农历 1900 至 2100 年。");
    // The message depends on the number of digits: two digits, more than four, and four digits
    // outside 1900 to 2100 each have their own wording, while text that is no number gets the
    // general one with the list's range.
    QTest::newRow("a two-digit year")
        << "ComboYear" << "keys" << "87" << "87"
        << QStringLiteral("年份“87”只有两位数，不猜是哪个世纪，请写四位数。列表为 1941—2000 年，另可填写农历 "
                          "1900 至 2100 年。");
    QTest::newRow("letters in the year list")
        << "ComboYear" << "keys" << "abc" << "abc"
        << QStringLiteral("年份“abc”不在列表中（1941—2000），请从列表中选择年份。");
    QTest::newRow("a day of spaces") << "Comboday" << "keys" << "   " << "   "
                                     << QStringLiteral("出生日只有空格，请从列表中选择出生日。");
    QTest::newRow("a day of one ideographic space")
        << "Comboday" << "commit" << "\u3000" << "\u3000"
        << QStringLiteral("出生日只有空格，请从列表中选择出生日。");
}

// Typed into one list after the others were picked, as a person does; a
// refusal leaves the earlier verse and takes the person back to that list.
void MainWindowTest::typedEntries() {
    QFETCH(QString, list);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, box);
    FillLists(*form_, {"1987", "六月", "初一", "子时"});
    ClickButton1();
    const QString before = form_->Label5->text();
    // The earlier verse has to exist; otherwise the later check that a refusal keeps it would pass
    // on two empty strings.
    QVERIFY(!before.isEmpty());

    auto* typedInto = qobject_cast<QComboBox*>(Named(list));
    ClearEditText(typedInto);
    // The keys go to the form's window and land wherever the focus is. ClearEditText has just
    // clicked into the list, and that puts the focus there.
    if (how == QLatin1String("keys")) {
        TypeKeys(form_.get(), text);
    } else {
        CommitAsInputMethod(typedInto->lineEdit(), QStringLiteral("x"), text);
    }
    ClickButton1();
    QCOMPARE(typedInto->currentText(), shown);
    if (box.isEmpty()) {
        QCOMPARE(seenBoxes_.size(), 0);
        // Reads the lists after the click, so the verse must belong to what they show now and not
        // merely to what was typed.
        QCOMPARE(form_->Label5->text(), VerseOf(ListTexts(*form_)));
    } else {
        QCOMPARE(seenBoxes_.size(), 1);
        QCOMPARE(seenBoxes_.first().text, box);
        QCOMPARE(form_->Label5->text(), before);
        // The window's focus, which it has again once the box is gone.
        QCOMPARE(form_->focusWidget(), typedInto);
        // The refused text is left fully selected, so the next key typed replaces it.
        QCOMPARE(typedInto->lineEdit()->selectedText(), text);
    }
}

// Years outside the list move by whole cycles of 60 until they fall within 1941 to 2000: 2003 - 60
// = 1943, 1900 + 60 = 1960, 2100 - 120 = 1980. The rows include both ends of the accepted range,
// 1900 and 2100.
void MainWindowTest::yearBeyondTheListCountsByTheCycle_data() {
    QTest::addColumn<QString>("typed");    // committed by an input method
    QTest::addColumn<QString>("shown");    // the year list afterwards
    QTest::addColumn<QString>("countsAs"); // the list's year at the same place in the cycle
    QTest::addColumn<QString>("words");    // in the result line's tooltip
    QTest::newRow("2003 counts as 1943") << "2003" << "2003" << "1943" << "2003 癸未年，按 1943 年计";
    QTest::newRow("full-width 2003") << "２００３" << "2003" << "1943" << "2003 癸未年，按 1943 年计";
    QTest::newRow("2003 in numerals") << "二〇〇三年" << "2003" << "1943" << "2003 癸未年，按 1943 年计";
    QTest::newRow("2024 counts as 1964") << "2024年" << "2024" << "1964" << "2024 甲辰年，按 1964 年计";
    QTest::newRow("1900 counts as 1960") << "1900" << "1900" << "1960" << "1900 庚子年，按 1960 年计";
    QTest::newRow("2100 counts as 1980") << "2100" << "2100" << "1980" << "2100 庚申年，按 1980 年计";
}

// Typed after the other lists were picked, then 计  算 by the keyboard: the
// verse of the list's year at the same place in the cycle, the year list
// keeping the year typed, in digits, and adding nothing.
void MainWindowTest::yearBeyondTheListCountsByTheCycle() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, countsAs);
    QFETCH(QString, words);
    FillLists(*form_, {"1987", "正月", "初一", "子时"});
    ClearEditText(form_->ComboYear);
    CommitAsInputMethod(form_->ComboYear->lineEdit(), QStringLiteral("nian"), typed);
    form_->Button1->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(seenBoxes_.size(), 0);
    QCOMPARE(form_->ComboYear->currentText(), shown);
    QCOMPARE(form_->Label5->text(), VerseOf({countsAs, "正月", "初一", "子时"}));
    // VerseOf is empty when the core refuses its texts, so the comparison above would also hold
    // for two empty strings. This check rules that out.
    QVERIFY(!form_->Label5->text().isEmpty());
    // Under the score line the year's words, then the verse in plain words.
    QVERIFY2(form_->Label5->toolTip().contains(QLatin1Char('\n') + words + QLatin1Char('\n')),
             qPrintable(form_->Label5->toolTip()));
    QCOMPARE(ItemsOf(form_->ComboYear), NamesOf(YearTable));
    // The year's tooltip says that such years can be typed.
    QVERIFY(form_->ComboYear->toolTip().contains(QStringLiteral("1900—2100 年也可直接填写")));
    // A year of the list counts as itself, and its tooltip says nothing more.
    ClearEditText(form_->ComboYear);
    CommitAsInputMethod(form_->ComboYear->lineEdit(), QStringLiteral("nian"), countsAs);
    form_->Button1->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(form_->Label5->text(), VerseOf({countsAs, "正月", "初一", "子时"}));
    // One line break separates the score line from the plain words. A year beyond the list puts
    // its own line between them and so has two, which is how this check notices a leftover from
    // the first reading.
    QCOMPARE(form_->Label5->toolTip().count(QLatin1Char('\n')), 1);
}

void MainWindowTest::enterInAListAddsNothingAndDoesNotCalculate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("new year") << "ComboYear" << "2024";
    QTest::newRow("listed year") << "ComboYear" << "1941";
    QTest::newRow("new month") << "ComboMon" << "闰六月";
    QTest::newRow("new day") << "Comboday" << "二十";
    QTest::newRow("new hour") << "Combotime" << "巳时";
    QTest::newRow("blank hour") << "Combotime" << "";
}

// By default an editable combo box adds its text as a new item on Return, so the window has to
// turn that off. The other half of the rule is that the key must not reach the button: a
// calculation would open a warning or write a verse, and both are checked.
void MainWindowTest::enterInAListAddsNothingAndDoesNotCalculate() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto* list = qobject_cast<QComboBox*>(Named(name));
    const QStringList before = ItemsOf(list);
    Paste(list, text);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    // The keypad's Enter is a different key code from Return and is tried as well.
    QTest::keyClick(list->lineEdit(), Qt::Key_Enter);
    QCoreApplication::processEvents();
    QCOMPARE(ItemsOf(list), before);
    QCOMPARE(seenBoxes_.size(), 0);
    QCOMPARE(form_->Label5->text(), QString());
    QVERIFY(form_->isVisible());
}

// The rows with empty lists expect one warning and no verse, the filled ones a verse and no
// warning. Either way the key has to trigger exactly one calculation.
void MainWindowTest::keysOnTheButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QString>("result");
    QTest::newRow("Return on the button warns when empty") << int(Qt::Key_Return) << false << 1 << "";
    QTest::newRow("Enter on the button warns when empty") << int(Qt::Key_Enter) << false << 1 << "";
    QTest::newRow("Return on the button calculates") << int(Qt::Key_Return) << true << 0 << kVerse33;
    QTest::newRow("Space on the button calculates") << int(Qt::Key_Space) << true << 0 << kVerse33;
}

// The key is sent to the window and not to the button, so it takes effect through the keyboard
// focus. That is why the focus is checked first: with it elsewhere, the row would test another
// widget.
void MainWindowTest::keysOnTheButton() {
    QFETCH(int, key);
    QFETCH(bool, filled);
    QFETCH(int, warnings);
    QFETCH(QString, result);
    if (filled) {
        FillLists(*form_, {"1941", "正月", "初一", "子时"});
    }
    // Reach the button the keyboard way, from the hour list.
    form_->Combotime->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QTest::keyClick(form_->windowHandle(), static_cast<Qt::Key>(key));
    QCoreApplication::processEvents();
    QCOMPARE(seenBoxes_.size(), warnings);
    QCOMPARE(form_->Label5->text(), result);
}

// The lists are filled beforehand so that an unwanted calculation would show up as a verse. Escape
// must neither close the window nor calculate, whether the focus is on the button or in a list.
void MainWindowTest::escapeDoesNothing() {
    FillLists(*form_, {"1941", "正月", "初一", "子时"});
    for (QWidget* focus : QList<QWidget*>{form_->Button1, form_->ComboYear, form_->Combotime}) {
        focus->setFocus();
        QTest::keyClick(form_->windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    QVERIFY(form_->isVisible());
    QCOMPARE(seenBoxes_.size(), 0);
    QCOMPARE(form_->Label5->text(), QString());
}

void MainWindowTest::hintStartsEmpty() {
    QCOMPARE(form_->Combotime->toolTip(), QString());
    // Typing in the other lists is no business of the hint.
    Paste(form_->ComboYear, QStringLiteral("子时"));
    QCOMPARE(form_->Combotime->toolTip(), QString());
}

// A row r covers the hours from 2r - 1 to 2r + 1: row 5 gives 9 to 11 and row 11 gives 21 to 23.
// Row 0 would start at -1, which is 23 of the day before, so its span crosses midnight.
void MainWindowTest::hintByPicking_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("hint");
    QTest::newRow("子时 spans midnight") << 0 << kMidnightHint;
    QTest::newRow("已时") << 5 << QStringLiteral("时间为9：00--11：00");
    QTest::newRow("亥时") << 11 << QStringLiteral("时间为21：00--23：00");
}

// Picks with real clicks in the drop-down. The text is compared with the row's name first, so a
// click that landed on a neighbouring row is told apart from a wrong hint.
void MainWindowTest::hintByPicking() {
    QFETCH(int, row);
    QFETCH(QString, hint);
    Pick(form_->Combotime, row);
    QCOMPARE(form_->Combotime->currentText(), FromUtf8(RowName(wkHour, static_cast<std::size_t>(row))));
    QCOMPARE(form_->Combotime->toolTip(), hint);
}

void MainWindowTest::hintByTyping_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("hint");
    QTest::newRow("typing 子时 names midnight") << QStringList{"子时"} << true << kMidnightHint;
    QTest::newRow("typing 已时") << QStringList{"已时"} << true << QStringLiteral("时间为9：00--11：00");
    QTest::newRow("pasting 子时 with spaces is trimmed") << QStringList{"  子时\t"} << false
                                                    << kMidnightHint;
    QTest::newRow("a text naming no period sets nothing") << QStringList{"姿势"} << false << "";
    QTest::newRow("巳时 names the period of 已时")
        << QStringList{"巳时"} << false << QStringLiteral("时间为9：00--11：00");
    QTest::newRow("typing 巳 names the period of 已时")
        << QStringList{"巳"} << true << QStringLiteral("时间为9：00--11：00");
    QTest::newRow("an ideographic space before the name is passed over")
        << QStringList{"\u3000子时"} << false << kMidnightHint;
    // Paste empties the field before it inserts, so between two texts the list is briefly blank.
    // The hint has to survive that as well as the text that names no period.
    QTest::newRow("a text naming no period keeps the last")
        << QStringList{"亥时", "liuyue"} << false << QStringLiteral("时间为21：00--23：00");
    QTest::newRow("clearing keeps the last") << QStringList{"子时", ""} << false << kMidnightHint;
    QTest::newRow("deleting a character keeps the last")
        << QStringList{"亥时", "亥"} << false << QStringLiteral("时间为21：00--23：00");

    QTest::newRow("the latest name wins")
        << QStringList{"子时", "亥时", "丑时"} << false << QStringLiteral("时间为1：00--3：00");
}

// Applies the texts one after another to the same list and looks at the tooltip once at the end,
// so a row describes what remains after the whole sequence.
void MainWindowTest::hintByTyping() {
    QFETCH(QStringList, texts);
    QFETCH(bool, typed);
    QFETCH(QString, hint);
    for (const QString& text : texts) {
        if (typed) {
            Type(form_->Combotime, text);
        } else {
            Paste(form_->Combotime, text);
        }
    }
    QCOMPARE(form_->Combotime->toolTip(), hint);
}

// Records when releasing a mouse button on the form sets the hour hint anew. After a left press on
// the bare surface it runs wherever the release falls. For the right button the place of release
// decides: on the bare surface it runs even if the press was on a label or the button, elsewhere
// it does not. A left press on a label does not run it.
void MainWindowTest::hintFromMouseReleases_data() {
    QTest::addColumn<QString>("pressOn");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");  // in the window's coordinates
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("runs");

    // Lies in the gap between the controls and the result line: the button ends at 16 + 25 = 41
    // and Label5 starts at 53. Moving either may put a widget under this point.
    const QPoint bare(300, 46);
    const QPoint corner(3, 3);
    const QPoint overLabel1(12, 20);
    const QPoint overLabel5(300, 70);
    const QPoint outside(-40, 200);
    // QTest takes a null point as the middle of the widget. QPoint(0, 0) is null too, so it cannot
    // be used to aim at a corner.
    const QPoint centre;  // the widget's centre
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    const int middle = Qt::MiddleButton;

    QTest::newRow("left click on the bare surface") << "Form1" << bare << bare << left << true;
    QTest::newRow("right click on the bare surface") << "Form1" << bare << bare << right << true;
    QTest::newRow("middle click in a corner") << "Form1" << corner << corner << middle << true;
    QTest::newRow("left press on the surface, release on a label")
        << "Form1" << bare << overLabel5 << left << true;
    QTest::newRow("left press on the surface, release outside")
        << "Form1" << bare << outside << left << true;
    QTest::newRow("right press on the surface, release on a label")
        << "Form1" << bare << overLabel1 << right << false;
    QTest::newRow("right press on the surface, release outside")
        << "Form1" << bare << outside << right << false;
    QTest::newRow("left click on Label1") << "Label1" << centre << overLabel1 << left << false;
    QTest::newRow("left click on Label5") << "Label5" << centre << overLabel5 << left << false;
    QTest::newRow("right click on Label5") << "Label5" << centre << overLabel5 << right << false;
    QTest::newRow("middle click on Label4") << "Label4" << centre << QPoint(380, 20) << middle << false;
    QTest::newRow("left press on a label, release on the surface")
        << "Label1" << centre << bare << left << false;
    QTest::newRow("right press on a label, release on the surface")
        << "Label4" << centre << bare << right << true;
    // The -1 is not a button: it selects the sequence in the test where two buttons are down at
    // the same time.
    QTest::newRow("right click on a label while a left press on the surface holds")
        << "Form1" << bare << overLabel1 << -1 << true;
    QTest::newRow("right click on the button") << "Button1" << centre << QPoint(540, 28) << right << false;
    QTest::newRow("right press on the button, release on the surface")
        << "Button1" << centre << bare << right << true;
}

// Sets the hour, wipes the resulting tooltip and then plays the press and release. The text in the
// list stays, so a run can work the hint out again, and its return is the sign that one took
// place.
void MainWindowTest::hintFromMouseReleases() {
    QFETCH(QString, pressOn);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, button);
    QFETCH(bool, runs);

    Paste(form_->Combotime, QStringLiteral("子时"));
    QCOMPARE(form_->Combotime->toolTip(), kMidnightHint);
    // Forget the hint, so that only a run from the mouse can bring it back.
    form_->Combotime->setToolTip(QString());

    QWidget* pressed = Named(pressOn);
    QVERIFY(pressed != nullptr);
    if (pressOn == QLatin1String("Form1")) {
        // Makes sure the point really is bare. Otherwise a layout change could put a widget there,
        // and the row would no longer test what its name says.
        QVERIFY(form_->childAt(pressAt) == nullptr);
    }
    if (button == -1) {
        // A right click over a label while the left button, pressed on the
        // surface, is still down; the left release comes after.
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressAt);
        QTest::mousePress(form_.get(), Qt::RightButton, {}, releaseAt);
        QTest::mouseRelease(form_.get(), Qt::RightButton, {}, releaseAt);
        // The right release alone must already bring the hint back. It is then wiped again, so the
        // final check shows that the left release also runs it and does not just find the earlier
        // result.
        QCOMPARE(form_->Combotime->toolTip(), kMidnightHint);
        form_->Combotime->setToolTip(QString());
        QTest::mouseRelease(form_.get(), Qt::LeftButton, {}, releaseAt);
    } else {
        const auto mouseButton = static_cast<Qt::MouseButton>(button);
        QTest::mousePress(pressed, mouseButton, {}, pressAt);
        // The press goes to the named widget in that widget's coordinates, the release to the form
        // in the form's own. The release point may therefore lie over a label or outside the
        // window.
        QTest::mouseRelease(form_.get(), mouseButton, {}, releaseAt);
    }
    QCoreApplication::processEvents();
    QCOMPARE(form_->Combotime->toolTip(), runs ? kMidnightHint : QString());
    QCOMPARE(seenBoxes_.size(), 0);
}

// The lists carry the words of the labels beside them without the colon. The result line has a
// name of its own while empty, so that a screen reader does not meet a nameless element.
void MainWindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("year list") << "ComboYear" << "年份";
    QTest::newRow("month list") << "ComboMon" << "月份";
    QTest::newRow("day list") << "Comboday" << "出生日";
    QTest::newRow("hour list") << "Combotime" << "时辰";
    QTest::newRow("empty result line") << "Label5" << "结果";
    QTest::newRow("button") << "Button1" << "计  算";
    QTest::newRow("window") << "Form1" << "Orvanel";
}

void MainWindowTest::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    // Qt keeps and owns the interface of a widget, so it must not be deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Named(name));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
    if (name == QLatin1String("Form1")) {
        QCOMPARE(accessible->role(), QAccessible::Window);
    }
}

void MainWindowTest::resultLineSpeaksTheVerse() {
    FillLists(*form_, {"1941", "正月", "初一", "子时"});
    ClickButton1();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form_->Label5);
    QCOMPARE(accessible->text(QAccessible::Name), kVerse33);
    FillLists(*form_, {"1944", "五月", "初一", "丑时"});
    ClickButton1();
    // The interface fetched before the second calculation is used again: the name has to follow
    // the label's current text and not the text it had when first asked.
    QCOMPARE(accessible->text(QAccessible::Name), kVerse21);
    // How the score was made, and under it the verse in plain words: the
    // tooltip, and the description a screen reader reads on request.
    const QString plain = QStringLiteral(
        "此命被称作大凶：寿命短促，难有正常的结局；一生灾难一件接一件，祸事常常临头，处处受困于逆境，到老都困苦，"
        "做事难成。");
    // Written out, 5 + 5 + 5 + 6 = 21 钱, which is two 两 and one 钱. 1944 is a year of the list, so
    // no line about the cycle stands between the sum and the plain words.
    const QString made = QStringLiteral("骨重 二两一钱 = 年 五钱 + 月 五钱 + 日 五钱 + 时 六钱\n") + plain;
    QCOMPARE(form_->Label5->toolTip(), made);
    QCOMPARE(accessible->text(QAccessible::Description), made);
}

void MainWindowTest::calculateIsAnnounced_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("keys");  // 0: a click
    QTest::addColumn<QStringList>("heard");
    const QStringList first{"1941", "正月", "初一", "子时"};
    QTest::newRow("Space speaks the reading") << first << QList<int>{Qt::Key_Space} << QStringList{kSpoken33};
    QTest::newRow("Return speaks the reading") << first << QList<int>{Qt::Key_Return} << QStringList{kSpoken33};
    QTest::newRow("a click speaks the reading") << first << QList<int>{0} << QStringList{kSpoken33};
    // Three presses on unchanged lists leave the same verse in the line, yet it has to be spoken
    // three times: each press is a request for an answer.
    QTest::newRow("each Calculate speaks it again")
        << first << QList<int>{Qt::Key_Space, Qt::Key_Return, 0} << QStringList{kSpoken33, kSpoken33, kSpoken33};
    QTest::newRow("an entry not in the list is the box's to say")
        << QStringList{"x", "y", "z", "w"} << QList<int>{Qt::Key_Space, 0} << QStringList{};
    QTest::newRow("the warning is the box's to say")
        << QStringList{"1941", "正月", "初一", ""} << QList<int>{Qt::Key_Space} << QStringList{};
}

void MainWindowTest::calculateIsAnnounced() {
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, heard);
    FillLists(*form_, texts);
    form_->Combotime->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QTest::qWait(20);
    // Declared after the lists are filled and the focus has settled, so that what this preparation
    // announces is not counted. It needs a name and has to last to the end of the test, because
    // its destructor switches accessibility off again.
    const TListening listening;
    PressCalculate(*form_, keys);
    QTRY_COMPARE(TListening::Heard(), heard);
    // Heard, not shown: the line shows the verse alone, the focus stays.
    QCOMPARE(form_->Label5->text(), heard.isEmpty() ? QString() : kVerse33);
    if (!heard.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The notification must not appear as a window of its own, so the form has to be the sole
    // visible top-level window.
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](const QWidget* window) { return window->isVisible(); }),
             1);
}

// For "pick" the text column holds the row number and not a name. The span is expected as the
// list's description even where it is not announced; an empty span skips that check.
void MainWindowTest::hourSpanIsAnnounced_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("span");
    QTest::addColumn<bool>("announced");
    // The list starts without a current row, so the first Down selects row 0.
    QTest::newRow("Down to 子时") << "Down" << "" << kMidnightHint << true;
    QTest::newRow("typing 亥时") << "type" << "亥时" << QStringLiteral("时间为21：00--23：00") << true;
    QTest::newRow("pasting 丑时 with spaces")
        << "paste" << " 丑时\t" << QStringLiteral("时间为1：00--3：00") << true;
    QTest::newRow("a text naming no period says nothing") << "paste" << "姿势" << "" << false;
    QTest::newRow("pasting 巳时 says the span of 已时")
        << "paste" << "巳时" << QStringLiteral("时间为9：00--11：00") << true;
    // The list takes the focus back as its drop-down closes and is read
    // whole, the span as its description.
    QTest::newRow("picking 已时 from the drop-down is read with the list")
        << "pick" << "5" << QStringLiteral("时间为9：00--11：00") << false;
}

void MainWindowTest::hourSpanIsAnnounced() {
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, span);
    QFETCH(bool, announced);
    // The focus is set before listening starts, because the hour span is announced when it changes
    // under the user's keys in this list.
    form_->Combotime->setFocus();
    QTest::qWait(20);
    const TListening listening;
    if (how == QLatin1String("Down")) {
        QTest::keyClick(form_->windowHandle(), Qt::Key_Down);
    } else if (how == QLatin1String("type")) {
        Type(form_->Combotime, text);
    } else if (how == QLatin1String("paste")) {
        Paste(form_->Combotime, text);
    } else {
        Pick(form_->Combotime, text.toInt());
    }
    QTest::qWait(20);
    if (announced) {
        // Typing may name the period once a key: each time it is the span.
        QTRY_VERIFY(!TListening::Heard().isEmpty());
        // If every text heard is the span, the count of the span equals the count of all texts.
        // The check before it makes sure there is at least one, since 0 equals 0 as well.
        QCOMPARE(TListening::Heard().count(span), TListening::Heard().size());
    } else {
        QCOMPARE(TListening::Heard(), QStringList{});
    }
    if (!span.isEmpty()) {
        QCOMPARE(QAccessible::queryAccessibleInterface(form_->Combotime)->text(QAccessible::Description),
                 span);
    }
}

void MainWindowTest::nothingIsAnnouncedWithoutTheFocus() {
    FillLists(*form_, {"1941", "正月", "初一", "子时"});
    form_->ComboYear->setFocus();
    QTest::qWait(20);
    const TListening listening;
    // The hour list changes and the verse is shown while the focus is in
    // another list: a screen reader has no key to answer.
    form_->Combotime->setCurrentIndex(11);
    // Shows that the change was taken in, so the silence checked below is a decision not to speak
    // and not a change that went unnoticed.
    QCOMPARE(form_->Combotime->toolTip(), QStringLiteral("时间为21：00--23：00"));
    // Gives a queued announcement time to arrive. Without a pause the check could pass before
    // anything had had a chance to be spoken.
    QTest::qWait(50);
    QCOMPARE(TListening::Heard(), QStringList{});
    // Nor while no window of the program is active.
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    form_->Combotime->setCurrentIndex(0);
    // Called directly because a simulated click could move the focus to the button, and this part
    // needs the program to have no focus at all.
    form_->Button1Click();
    QTest::qWait(50);
    QCOMPARE(form_->Label5->text(), kVerse33);
    QCOMPARE(TListening::Heard(), QStringList{});
}

void MainWindowTest::dialogAnnouncesSettledLines_data() {
    // A date that announces nothing may stand only at the end of its list. Before typing each date
    // the test expects as many announcements as lines collected so far, and a silent one would
    // leave that count behind.
    QTest::addColumn<QStringList>("dates");  // typed one after another
    QTest::addColumn<int>("heard");          // how many lines were announced
    QTest::addColumn<QString>("first");      // how the first one starts
    const QString march15 = QStringLiteral("农历：1987年 二月 十六");
    QTest::newRow("a valid date speaks its lunar date") << QStringList{"1987-03-15"} << 1 << march15;
    QTest::newRow("an impossible date speaks the refusal")
        << QStringList{"1987-02-30"} << 1 << QStringLiteral("1987 年 2 月没有 30 日。");
    QTest::newRow("an unfinished date says nothing") << QStringList{"1987-0"} << 0 << "";
    QTest::newRow("the same answer is not spoken twice")
        << QStringList{"1987-03-15", "1987-03-15"} << 1 << march15;
    QTest::newRow("a new answer is spoken")
        << QStringList{"1987-03-15", "1990-05-20"} << 2 << march15;
}

// Opens the dialog from the form and works it from a callback that runs while the dialog is open.
// What it hears is compared with the dialog's own conversion line, so each announcement must be
// exactly what can be seen there.
void MainWindowTest::dialogAnnouncesSettledLines() {
    QFETCH(QStringList, dates);
    QFETCH(int, heard);
    QFETCH(QString, first);
    const TListening listening;
    bool opened = false;
    // Has to be arranged before the shortcut is pressed, since the dialog may hold up the caller
    // until it closes. The callback uses locals of this function by reference; the two waits at
    // the end keep them alive until it has run and the dialog is gone.
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        opened = true;
        QTRY_COMPARE(QApplication::focusWidget(), dialog->DateEdit);
        // The time first: a date typed with no time is still an entry.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        QTest::keyClicks(dialog->TimeEdit, QStringLiteral("10:30"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), dialog->DateEdit);
        // The dialog's own timer, found by its object name. Watching it avoids guessing how long
        // the pause lasts.
        const auto* pause = dialog->findChild<QTimer*>(QStringLiteral("SpeakPause"));
        QVERIFY(pause != nullptr);
        QStringList lines;
        for (const QString& date : dates) {
            // With the whole text selected, the first key replaces the old date, so the same row
            // can type several dates one after another.
            dialog->DateEdit->selectAll();
            QTest::keyClicks(dialog->DateEdit, date);
            // Nothing while the person types, the line once they pause: the
            // pause has run out, and what it handed on has gone out.
            QCOMPARE(TListening::Heard().size(), lines.size());
            lines << dialog->Conversion->text();
            // Allows 20 seconds where the plain waiting macro gives five, so a slow machine does
            // not fail the test.
            QTRY_VERIFY_WITH_TIMEOUT(!pause->isActive(), 20000);
            // When the timer stops, the announcement may still be waiting in the event queue.
            // Sending the posted events delivers it before the next count is taken.
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(TListening::Heard().size(), heard);
        // A repeated date adds a second, equal line but no announcement: two lines are collected,
        // one is heard, and mid(0, 1) keeps the first for the comparison.
        QCOMPARE(TListening::Heard(), lines.mid(0, heard));
        // The count is tested first because constFirst() must not be called on an empty list.
        QVERIFY(heard == 0 || TListening::Heard().constFirst().startsWith(first));
        QVERIFY(dialog->isVisible());
        dialog->reject();
    });
    form_->ComboYear->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    // Proves that the callback ran. Without it, a shortcut that opens nothing would pass with none
    // of the checks inside the callback made.
    QTRY_VERIFY(opened);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

// Supplies main(), which creates the application and runs the slots of the class. The moc file has
// to be included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

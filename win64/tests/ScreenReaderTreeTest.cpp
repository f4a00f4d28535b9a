// What a Windows screen reader is given: the accessibility tree that Qt's UI
// Automation bridge serves, read in process on Qt's Windows platform, while
// the real window and dialogs are used with keys. The bridge steps through
// the visible children of each node, names a node by its name, its role as a
// control type, its value and its description, and sends a focus change for
// the focused child of the node that took the focus; these checks read the
// tree the same way. A value change that carries text the bridge raises as a
// UI Automation notification, which screen readers speak wherever the focus
// is: what is said so is checked too. The expectations are the Linux speech test's
// (window/tests/speech/steps.txt), so that where the platforms differ, a check
// here fails.

#include "BirthDialog.h"
#include "Drive.h"
#include "Listening.h"
#include "Toolkit.h"
#include "mainUnit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace drive;

namespace {

const QString kVerse = QStringLiteral("早年做事事难成，百计徒劳枉费心，半世自如流水去，后来运到始得金");
// Said at 计  算: the verse, the bone weight and the verse in plain words.
const QString kSpoken = kVerse + QStringLiteral(
    "。骨重 三两三钱。白话：早年做事大多难成，想尽办法也是白费心思；前半辈子像流水一样白白过去，后来时运到了，才开始得到钱财。");

// A node as the bridge serves it, for messages.
QString Described(const QAccessibleInterface* node) {
    if (node == nullptr) {
        return QStringLiteral("(none)");
    }
    return QStringLiteral("%1 '%2' value '%3' description '%4'")
        .arg(QString::number(node->role(), 16), node->text(QAccessible::Name),
             node->text(QAccessible::Value), node->text(QAccessible::Description));
}

// The children the bridge steps to: valid and not invisible.
QList<QAccessibleInterface*> VisibleChildren(const QAccessibleInterface* node) {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child != nullptr && child->isValid() && !child->state().invisible) {
            children << child;
        }
    }
    return children;
}

// Every node below `node` that the bridge reaches, depth first.
QList<QAccessibleInterface*> Reachable(QAccessibleInterface* node) {
    QList<QAccessibleInterface*> nodes;
    for (QAccessibleInterface* child : VisibleChildren(node)) {
        nodes << child << Reachable(child);
    }
    return nodes;
}

// The node reached from `root` whose widget is named `objectName`.
QAccessibleInterface* Reached(QAccessibleInterface* root, const QString& objectName) {
    for (QAccessibleInterface* node : Reachable(root)) {
        if (node->object() != nullptr && node->object()->objectName() == objectName) {
            return node;
        }
    }
    return nullptr;
}

// The node a screen reader is told has the focus: the one the last focus
// change was sent for or, before any change, the one UI Automation is given
// when it asks. Qt tells the bridge of the widget that took the focus, and
// the bridge raises UI Automation's focus event for that node's focused child
// where it has children (an editable list's edit field); asked, it gives the
// active window's focused child, found the same way.
class TFocusHeard {
public:
    TFocusHeard() {
        Last() = 0;
        Spoken() = {};
    }

    // The last text a value change carried, and the widget it was raised
    // for: the bridge raises a notification for that widget's node.
    static QString Said() { return Spoken().text; }
    static QObject* SaidBy() { return Spoken().by; }

    static QAccessibleInterface* Node() {
        // By its id: the node of a closed box is gone with the box.
        QAccessibleInterface* node = Last() != 0 ? QAccessible::accessibleInterface(Last()) : nullptr;
        if (node == nullptr || !node->isValid()) {
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(QApplication::activeWindow());
            return window != nullptr ? window->focusChild() : nullptr;
        }
        if (node->childCount() > 0 && node->focusChild() != nullptr) {
            return node->focusChild();
        }
        return node;
    }

private:
    static QAccessible::Id& Last() {
        static QAccessible::Id last = 0;
        return last;
    }
    struct TSpoken {
        QPointer<QObject> by;
        QString text;
    };
    static TSpoken& Spoken() {
        static TSpoken spoken;
        return spoken;
    }
    static void Hear(QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus && event->accessibleInterface() != nullptr) {
            Last() = QAccessible::uniqueId(event->accessibleInterface());
        }
        if (event->type() == QAccessible::ValueChanged) {
            const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
            if (value.typeId() == QMetaType::QString) {
                Spoken() = {event->object(), value.toString()};
            }
        }
    }

    const TAccessibilityOn accessibility_{Hear};
};

// The name a focused node is heard by: its own, or, for an edit field that is
// part of a list, the list's, which screen readers say as the field's context.
QString HeardName(const QAccessibleInterface* node) {
    if (node == nullptr) {
        return {};
    }
    const QAccessibleInterface* parent = node->parent();
    if (node->text(QAccessible::Name).isEmpty() && node->role() == QAccessible::EditableText &&
        parent != nullptr && parent->role() == QAccessible::ComboBox) {
        return parent->text(QAccessible::Name);
    }
    return node->text(QAccessible::Name);
}

}  // namespace

class ScreenReaderTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowTree_data();
    void windowTree();
    void windowGivesNothingElse();
    void keyboardSteps_data();
    void keyboardSteps();
    void dropDownIsAListOfTwelve();
    void warningBox_data();
    void warningBox();
    void birthDialog();

private:
    QAccessibleInterface* WindowNode() const { return QAccessible::queryAccessibleInterface(form_.get()); }

    std::unique_ptr<TForm1> form_;
};

void ScreenReaderTreeTest::initTestCase() {
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
}

void ScreenReaderTreeTest::init() {
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowAndActivate(*form_));
}

void ScreenReaderTreeTest::cleanup() {
    form_.reset();
}

void ScreenReaderTreeTest::windowTree_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("focusable");
    const int list = QAccessible::ComboBox;
    const int text = QAccessible::StaticText;
    QTest::newRow("year list") << "ComboYear" << list << "年份" << true;
    QTest::newRow("month list") << "ComboMon" << list << "月份" << true;
    QTest::newRow("day list") << "Comboday" << list << "出生日" << true;
    QTest::newRow("hour list") << "Combotime" << list << "时辰" << true;
    QTest::newRow("year label") << "Label1" << text << "年份：" << false;
    QTest::newRow("month label") << "Label2" << text << "月份：" << false;
    QTest::newRow("day label") << "Label3" << text << "出生日：" << false;
    QTest::newRow("hour label") << "Label4" << text << "时辰：" << false;
    QTest::newRow("button") << "Button1" << int(QAccessible::Button) << "计  算" << true;
    // The verse can be selected with the mouse, and so takes a click's focus.
    QTest::newRow("empty result line") << "Label5" << text << "结果" << true;
}

void ScreenReaderTreeTest::windowTree() {
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, focusable);
    QAccessibleInterface* window = WindowNode();
    QVERIFY(window != nullptr);
    // The window is a top-level node of the application, served as a window.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Orvanel"));
    QVERIFY(window->parent() != nullptr);
    QCOMPARE(window->parent()->role(), QAccessible::Application);

    QAccessibleInterface* node = Reached(window, object);
    QVERIFY2(node != nullptr, qPrintable(object + QStringLiteral(" is not reached from the window")));
    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), name);
    // Stepping up from the node leads back to the window.
    QVERIFY(node->parent() != nullptr);
    QCOMPARE(node->parent()->object(), form_.get());
    QCOMPARE(bool(node->state().focusable), focusable);
    if (role == QAccessible::ComboBox) {
        // Its drop-down and the edit field that the focus is given to.
        QCOMPARE(node->childCount(), 2);
        QCOMPARE(node->child(0)->role(), QAccessible::List);
        QCOMPARE(node->child(1)->role(), QAccessible::EditableText);
        QCOMPARE(node->text(QAccessible::Value), QString());
    }
}

void ScreenReaderTreeTest::windowGivesNothingElse() {
    // The window's own nodes are its ten widgets, each named: nothing
    // nameless to stop at, nothing hidden served.
    QStringList reached;
    for (const QAccessibleInterface* node : VisibleChildren(WindowNode())) {
        QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(Described(node)));
        reached << node->object()->objectName();
    }
    reached.sort();
    QCOMPARE(reached, (QStringList{"Button1", "ComboMon", "ComboYear", "Comboday", "Combotime", "Label1",
                                   "Label2", "Label3", "Label4", "Label5"}));
}

void ScreenReaderTreeTest::keyboardSteps_data() {
    // One row a step of the speech test, each from the window as it opens.
    QTest::addColumn<QList<int>>("keys");       // a click on the button: 0
    QTest::addColumn<QString>("name");          // of the node the focus went to
    QTest::addColumn<QString>("value");         // its value
    QTest::addColumn<QString>("description");   // its description, where given
    QTest::addColumn<QString>("resultLine");    // the result line's name after
    QTest::addColumn<QString>("said");          // the last text a value change carried
    const int tab = Qt::Key_Tab;
    const int down = Qt::Key_Down;
    const QList<int> toHour{down, tab, down, tab, down, tab};
    const QList<int> toButton = toHour + QList<int>{down, tab};
    const QString firstSpan = QStringLiteral("时间为23：00--1：00");
    QTest::newRow("pick the first year") << QList<int>{down} << "年份" << "1941" << "" << "结果" << "1941";
    QTest::newRow("to the month list, first month")
        << QList<int>{down, tab, down} << "月份" << "正月" << "" << "结果" << "正月";
    QTest::newRow("to the day list, first day")
        << QList<int>{down, tab, down, tab, down} << "出生日" << "初一" << "" << "结果" << "初一";
    QTest::newRow("to the hour list") << toHour << "时辰" << "" << "" << "结果" << "初一";
    QTest::newRow("Down to the first period gives its span")
        << toHour + QList<int>{down} << "时辰" << "子时" << firstSpan << "结果" << firstSpan;
    QTest::newRow("Down to a period gives its span")
        << toHour + QList<int>{down, down} << "时辰" << "丑时" << "时间为1：00--3：00" << "结果"
        << "时间为1：00--3：00";
    QTest::newRow("Up to the period before gives its span")
        << toHour + QList<int>{down, down, Qt::Key_Up} << "时辰" << "子时" << firstSpan << "结果" << firstSpan;
    QTest::newRow("to the button") << toButton << "计  算" << "" << "" << "结果" << firstSpan;
    QTest::newRow("Space on the button: the verse is the result line's name, the reading said")
        << toButton + QList<int>{Qt::Key_Space} << "计  算" << "" << "" << kVerse << kSpoken;
    QTest::newRow("Enter on the button: the reading again")
        << toButton + QList<int>{Qt::Key_Return} << "计  算" << "" << "" << kVerse << kSpoken;
    QTest::newRow("a click on the button: the reading again")
        << toButton + QList<int>{0} << "计  算" << "" << "" << kVerse << kSpoken;
}

void ScreenReaderTreeTest::keyboardSteps() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, description);
    QFETCH(QString, resultLine);
    QFETCH(QString, said);
    const TFocusHeard heard;
    PressCalculate(*form_, keys);
    const QAccessibleInterface* focused = TFocusHeard::Node();
    QVERIFY2(focused != nullptr, "no focus change was given");
    QCOMPARE(HeardName(focused), name);
    QCOMPARE(focused->text(QAccessible::Value), value);
    // The span is the hour list's description: a screen reader reads it with
    // the list's name, from the list or from its edit field.
    if (!description.isEmpty()) {
        QCOMPARE(QAccessible::queryAccessibleInterface(form_->Combotime)->text(QAccessible::Description),
                 description);
    }
    QCOMPARE(Reached(WindowNode(), QStringLiteral("Label5"))->text(QAccessible::Name), resultLine);
    // Raised for a node of the window, which the bridge serves.
    QTRY_COMPARE(TFocusHeard::Said(), said);
    const auto* by = qobject_cast<const QWidget*>(TFocusHeard::SaidBy());
    QVERIFY(by != nullptr && by->window() == form_.get());
}

void ScreenReaderTreeTest::dropDownIsAListOfTwelve() {
    form_->Combotime->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = form_->Combotime->view();
    QTRY_VERIFY(IsShown(view->window()));
    // The list is the hour list's first child, as the bridge finds it.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form_->Combotime)->child(0);
    QVERIFY(list != nullptr);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 12);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("子时"));
    QCOMPARE(list->child(11)->text(QAccessible::Name), QStringLiteral("亥时"));
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
}

void ScreenReaderTreeTest::warningBox_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focusAfter");  // the name the focus is heard by after OK
    QTest::addColumn<QString>("valueAfter");
    QTest::newRow("an entry not in the list warns and names it") << "x" << "不在列表中" << "时辰" << "x";
    QTest::newRow("an empty list warns") << "" << "请选择所有的条件！" << "计  算" << "";
}

void ScreenReaderTreeTest::warningBox() {
    QFETCH(QString, hour);
    QFETCH(QString, warning);
    QFETCH(QString, focusAfter);
    QFETCH(QString, valueAfter);
    FillLists(*form_, {"1941", "正月", "初一", hour});
    form_->Button1->setFocus();
    QTest::qWait(20);
    const TFocusHeard heard;
    bool opened = false;
    WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        opened = true;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
        // A top-level node of its own, served as a window that is a dialog.
        QCOMPARE(node->role(), QAccessible::AlertMessage);
        QCOMPARE(node->parent()->role(), QAccessible::Application);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("警告"));
        QVERIFY2(node->text(QAccessible::Value).contains(warning), qPrintable(Described(node)));
        // The text is also a line of its own, and the one button is OK.
        const QList<QAccessibleInterface*> inside = Reachable(node);
        QVERIFY(std::any_of(inside.begin(), inside.end(), [&](const QAccessibleInterface* part) {
            return part->role() == QAccessible::StaticText && part->text(QAccessible::Name).contains(warning);
        }));
        QTRY_COMPARE(HeardName(TFocusHeard::Node()), QStringLiteral("确定"));
        QCOMPARE(TFocusHeard::Node()->role(), QAccessible::Button);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    QTest::keyClick(form_->windowHandle(), Qt::Key_Space);
    QVERIFY(opened);
    QTRY_COMPARE(HeardName(TFocusHeard::Node()), focusAfter);
    QCOMPARE(TFocusHeard::Node()->text(QAccessible::Value), valueAfter);
    QCOMPARE(Reached(WindowNode(), QStringLiteral("Label5"))->text(QAccessible::Name), QStringLiteral("结果"));
    if (!valueAfter.isEmpty()) {
        // Back in the list, all of it selected so that typing replaces it.
        QAccessibleTextInterface* text = TFocusHeard::Node()->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), valueAfter);
    }
}

void ScreenReaderTreeTest::birthDialog() {
    form_->Button1->setFocus();
    QTest::qWait(20);
    const TFocusHeard heard;
    bool opened = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        opened = true;
        QTRY_COMPARE(QApplication::focusWidget(), dialog->DateEdit);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(dialog);
        QCOMPARE(node->role(), QAccessible::Dialog);
        QCOMPARE(node->parent()->role(), QAccessible::Application);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("按公历生日填写"));
        QTRY_COMPARE(HeardName(TFocusHeard::Node()), QStringLiteral("公历日期"));
        QCOMPARE(TFocusHeard::Node()->role(), QAccessible::EditableText);

        // Every field, box and button reached from the dialog is named.
        for (const QAccessibleInterface* part : Reachable(node)) {
            if (part->state().focusable) {
                QVERIFY2(!part->text(QAccessible::Name).isEmpty(), qPrintable(Described(part)));
            }
        }
        const QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(
            dialog->Buttons->button(QDialogButtonBox::Ok));
        QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("确定"));
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog->Buttons->button(QDialogButtonBox::Cancel))
                     ->text(QAccessible::Name),
                 QStringLiteral("取消"));

        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        QTRY_COMPARE(HeardName(TFocusHeard::Node()), QStringLiteral("出生时间"));
        TypeKeys(dialog, QStringLiteral("10:30"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab);
        QTRY_COMPARE(HeardName(TFocusHeard::Node()), QStringLiteral("公历日期"));

        // The answer line is named by what it shows.
        const QAccessibleInterface* answer = Reached(node, QStringLiteral("Conversion"));
        QVERIFY(answer != nullptr);
        QCOMPARE(answer->role(), QAccessible::StaticText);
        TypeKeys(dialog, QStringLiteral("1987-03-15"));
        QVERIFY2(answer->text(QAccessible::Name).startsWith(QStringLiteral("农历：1987年 二月 十六")),
                 qPrintable(answer->text(QAccessible::Name)));
        QCOMPARE(answer->text(QAccessible::Name), dialog->Conversion->text());
        // Said once the typing pauses, wherever the focus is in the dialog.
        QTRY_COMPARE(TFocusHeard::Said(), dialog->Conversion->text());
        QCOMPARE(TFocusHeard::SaidBy(), dialog);
        QVERIFY(!ok->state().disabled);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        TypeKeys(dialog, QStringLiteral("1987-02-30"));
        QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("1987 年 2 月没有 30 日。"));
        QTRY_COMPARE(TFocusHeard::Said(), QStringLiteral("1987 年 2 月没有 30 日。"));
        QVERIFY(ok->state().disabled);

        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(opened);
    // Back in the window, on the button.
    QTRY_COMPARE(HeardName(TFocusHeard::Node()), QStringLiteral("计  算"));
}

QTEST_MAIN(ScreenReaderTreeTest)
#include "ScreenReaderTreeTest.moc"

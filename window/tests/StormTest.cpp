// Throws thousands of random events at the real window and checks after each
// one that nothing but the tables ever shows. The seed is printed first; set
// ORVANEL_STORM_SEED (and ORVANEL_STORM_STEPS) to replay a failure.

#include "BirthDialog.h"
#include "Drive.h"
#include "Reading.h"
#include "Toolkit.h"
#include "mainUnit.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QLineEdit>

#include <memory>

using namespace orvanel;
using namespace drive;

namespace {

// The handler that was in place before the test's own. Messages that are not dropped go on to it,
// so it has to be set before the first of them arrives.
QtMessageHandler toolkitHandler = nullptr;

// The offscreen platform says, thousands of times over, what it cannot do
// (raise windows, grab the keyboard, shape scripts with no font), and Qt Test
// notes each release that lands outside the window on purpose; those lines
// would bury the seed and the figures.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only warnings with one of these three texts are dropped. A message of another type passes
    // even if it has the same words.
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("This plugin does not support")) ||
         message.contains(QLatin1String("OpenType support missing")) ||
         message.contains(QLatin1String("occurs outside target window")))) {
        return;
    }
    toolkitHandler(type, context, message);
}

quint32 EnvironmentNumber(const char* name, quint32 fallback) {
    bool ok = false;
    // toUInt() fails on a variable that is unset, empty, negative or not a number, and the
    // fallback is used. A plain 0 is a valid number and is kept.
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

// storm() draws an action, Step() plays it and CheckState() examines the window. Answer() runs
// from a timer in between, also while a step is held up inside a modal dialog.
class StormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void storm();

private:
    QString RandomText();
    QComboBox* RandomList();
    QPoint RandomPointIn(const QWidget* widget);
    void Step(int action);
    void Answer();
    void CheckState(int step);

    // The steps and their texts all draw from this stream. One draw more or less shifts everything
    // after it, so a change to Step() or RandomText() gives an old seed a different storm.
    QRandomGenerator random_;
    // Its own stream, so that answers do not shift the steps' randomness.
    QRandomGenerator answerRandom_;
    std::unique_ptr<TForm1> form_;
    QTimer answerer_;
    // Set to 0 before each step and raised by Answer(). Step() reads it to tell a refused press,
    // CheckState() to limit the boxes.
    int boxesThisStep_ = 0;
    // The names in the order of their tables, which is also the order the lists must show them in.
    QStringList years_, months_, days_, hours_;
    // The only texts the verse label and the hour list's tooltip may show, apart from none.
    QSet<QString> verses_, hints_;
};

void StormTest::initTestCase() {
    // Installed before the application is prepared, so notes made during that are filtered too.
    toolkitHandler = qInstallMessageHandler(QuietOffscreenNotes);
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    years_ = NamesOf(YearTable);
    months_ = NamesOf(MonthTable);
    days_ = NamesOf(DayTable);
    hours_ = NamesOf(HourTable);
    for (const auto& row : VerseTable) {
        verses_ << FromUtf8(row[column::Verse]);
    }
    for (const auto& row : HourTable) {
        hints_ << QStringLiteral("时间为") + FromUtf8(row[column::Span]);
    }
    // Answers whatever modal window or menu a step opens, as a person would.
    answerer_.setInterval(2);
    connect(&answerer_, &QTimer::timeout, this, &StormTest::Answer);
    // The timer goes on firing inside the event loop a modal dialog runs, which is what frees a
    // step that waits for that dialog.
    answerer_.start();
}

void StormTest::Answer() {
    // Menus are closed with Escape before modal windows are looked at. A list's drop-down is no
    // QMenu and is left to the end of Step().
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // The mark keeps a later tick from answering the same window twice while it is still closing,
    // so each box is counted once.
    if (modal == nullptr || !modal->isVisible() || modal->property("answered").toBool()) {
        return;
    }
    modal->setProperty("answered", true);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        ++boxesThisStep_;
        QTest::keyClick(box, Qt::Key_Return);
    } else if (auto* dialog = qobject_cast<TBirthDialog*>(modal)) {
        // Gives dates from 1920-01-01 to 2002-02-18, since bounded() stops at 29999 days.
        const QDate date = QDate(1920, 1, 1).addDays(answerRandom_.bounded(30000));
        TypeOver(dialog->DateEdit, date.toString(QStringLiteral("yyyy-M-d")));
        TypeOver(dialog->TimeEdit, QStringLiteral("%1:%2")
                                         .arg(answerRandom_.bounded(24), 2, 10, QLatin1Char('0'))
                                         .arg(answerRandom_.bounded(60), 2, 10, QLatin1Char('0')));
        QTest::keyClick(dialog, answerRandom_.bounded(2) == 0 ? Qt::Key_Return : Qt::Key_Escape);
        // The dialog can still be open if Return was not accepted. It is marked as answered by
        // now, so no later tick would close it and the storm would hang.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    } else {
        modal->close();
    }
}

QString StormTest::RandomText() {
    const QStringList* names[] = {&years_, &months_, &days_, &hours_};
    // The table is drawn without regard to the list the text will go into, so a month's name can
    // end up among the years.
    const QStringList& table = *names[random_.bounded(4)];
    QString text;
    // Two cases in eight are plain names, which lets some presses of the button succeed. One each
    // is a dressed name, controls and emoji, and the remaining three are arbitrary characters.
    switch (random_.bounded(8)) {
        case 0:
        case 1:
            return table.at(random_.bounded(table.size()));
        case 2: {  // a name dressed in spaces and controls, trimmed or not
            const QString pads[] = {" ", "\t", "\n", "\r", QString(QChar(0)), "\x1f", "\u3000", "\u00a0"};
            return pads[random_.bounded(8)] + table.at(random_.bounded(table.size())) +
                   pads[random_.bounded(8)];
        }
        case 3:  // control characters
            for (int i = random_.bounded(1, 12); i > 0; --i) {
                // Codes 0 to 32, so the space is among them.
                text += QChar(static_cast<char16_t>(random_.bounded(33)));
            }
            return text;
        case 4:  // emoji and unpaired surrogates
            for (int i = random_.bounded(1, 8); i > 0; --i) {
                switch (random_.bounded(3)) {
                    case 0:
                        text += QString::fromUcs4(U"\U0001F600\U0001F9E7");
                        break;
                    case 1:
                        // Half of a surrogate pair, which is no valid character by itself.
                        text += QChar(static_cast<char16_t>(random_.bounded(0xD800, 0xE000)));
                        break;
                    default:
                        // A character beyond the 16-bit range, so it takes two QChars.
                        text += QString::fromUcs4(U"\U00020000");
                        break;
                }
            }
            return text;
        case 5:
            if (random_.bounded(40) == 0) {  // now and then, a megabyte
                // 1 << 20 is 1048576 characters, all the same one. As this is one chance in 40
                // within one case in eight, it comes up about once in 320 texts.
                return QString(1 << 20, QChar(static_cast<char16_t>(random_.bounded(0x4E00, 0x9FA5))));
            }
            Q_FALLTHROUGH();
        default:
            // The length runs from 0 to 39, so an empty text is possible too.
            for (int i = random_.bounded(0, 40); i > 0; --i) {
                text += QChar(static_cast<char16_t>(random_.bounded(0x20, 0xFFFE)));
            }
            return text;
    }
}

QComboBox* StormTest::RandomList() {
    return ListsOf(*form_)[static_cast<std::size_t>(random_.bounded(4))];
}

QPoint StormTest::RandomPointIn(const QWidget* widget) {
    return {random_.bounded(widget->width()), random_.bounded(widget->height())};
}

void StormTest::Step(int action) {
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Tab,
                                   Qt::Key_Backtab, Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Delete,
                                   Qt::Key_Backspace, Qt::Key_Home,   Qt::Key_End,    Qt::Key_Space,
                                   Qt::Key_F4,      Qt::Key_PageDown, Qt::Key_A};
    // The left button stands twice, so half the clicks use it and the others share the rest.
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                              Qt::MiddleButton};
    switch (action) {
        case 0: {  // type
            QComboBox* list = RandomList();
            QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
            // Cut to 60 because each character is sent as a key press of its own; a megabyte would
            // take far too long. Pasting below uses the whole text.
            const QString text = RandomText().left(60);
            for (const QChar c : text) {
                QTest::sendKeyEvent(QTest::Click, list->lineEdit(), Qt::Key_unknown, QString(c), {});
            }
            break;
        }
        case 1: {  // paste, replacing or adding
            QComboBox* list = RandomList();
            QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
            // Half the time everything is selected first, so the paste replaces the text instead
            // of adding to it.
            if (random_.bounded(2) == 0) {
                QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            }
            QGuiApplication::clipboard()->setText(RandomText());
            QTest::keyClick(list->lineEdit(), Qt::Key_V, Qt::ControlModifier);
            break;
        }
        case 2: {  // a key to whatever has the focus
            // Alt comes with one key in six. The second draw is made only if the first gave none,
            // so Ctrl comes with 5 in 36 and no modifier with 25 in 36.
            const Qt::KeyboardModifiers modifiers =
                random_.bounded(6) == 0 ? Qt::AltModifier
                                        : (random_.bounded(6) == 0 ? Qt::ControlModifier : Qt::NoModifier);
            QTest::keyClick(form_->windowHandle(), keys[random_.bounded(static_cast<int>(std::size(keys)))], modifiers);
            break;
        }
        case 3: {  // a click on any control, label or the bare surface
            const QList<QWidget*> targets{form_.get(),     form_->ComboYear, form_->ComboMon,
                                          form_->Comboday, form_->Combotime, form_->Button1,
                                          form_->Label1,   form_->Label4,    form_->Label5};
            QWidget* target = targets.at(random_.bounded(targets.size()));
            const Qt::MouseButton button = buttons[random_.bounded(4)];
            if (random_.bounded(3) == 0) {  // press here, release somewhere else
                QTest::mousePress(target, button, {}, RandomPointIn(target));
                // Measured from the window's corner, with negative values allowed, so the release
                // may fall on another control or outside the window.
                QTest::mouseRelease(form_.get(), button, {},
                                    QPoint(random_.bounded(-50, 650), random_.bounded(-50, 140)));
            } else {
                QTest::mouseClick(target, button, {}, RandomPointIn(target));
            }
            break;
        }
        case 4: {  // pick from a drop-down
            QComboBox* list = RandomList();
            Pick(list, random_.bounded(list->count()));
            break;
        }
        case 5: {
            QTest::mouseClick(form_->Button1, Qt::LeftButton);
            QCoreApplication::processEvents();
            // A press that no box refused shows the verse of exactly what the
            // lists now show, each an entry of its list.
            if (boxesThisStep_ == 0) {
                std::array<std::string, 4> names;
                const auto lists = ListsOf(*form_);
                for (std::size_t i = 0; i < lists.size(); ++i) {
                    QVERIFY2(lists[i]->findText(lists[i]->currentText(), Qt::MatchExactly) >= 0,
                             qPrintable(lists[i]->currentText()));
                    names[i] = orvanel::ToUtf8(lists[i]->currentText());
                }
                // Reads the entries again apart from the window, so the label is checked against
                // the reading and not just against the set of known verses.
                const orvanel::TReadingAnswer answer =
                    orvanel::ReadEntries({names[0], names[1], names[2], names[3]});
                const auto* reading = std::get_if<orvanel::TEntryReading>(&answer);
                QVERIFY(reading != nullptr);
                QCOMPARE(form_->Label5->text(), orvanel::FromUtf8(reading->verse));
            }
            break;
        }
        case 6:
            // Opens the birth dialog, which Answer() fills in and then accepts or dismisses.
            QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
            break;
        default:
            break;
    }
    QCoreApplication::processEvents();
    // Drop-downs left open are closed before the next step.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        // The next popup is asked for each time round, after events have been handled, so one
        // lying under another is closed too.
        popup->close();
        QCoreApplication::processEvents();
    }
}

void StormTest::CheckState(int step) {
    const QString where = QStringLiteral("step %1").arg(step);
    // The lists are editable, but what is typed or pasted must never become an item, and no item
    // may vanish.
    QVERIFY2(ItemsOf(form_->ComboYear) == years_, qPrintable(where));
    QVERIFY2(ItemsOf(form_->ComboMon) == months_, qPrintable(where));
    QVERIFY2(ItemsOf(form_->Comboday) == days_, qPrintable(where));
    QVERIFY2(ItemsOf(form_->Combotime) == hours_, qPrintable(where));
    const QString verse = form_->Label5->text();
    // The message is cut to 80 characters, since the text that went wrong may be a megabyte long.
    QVERIFY2(verse.isEmpty() || verses_.contains(verse), qPrintable(where + ": " + verse.left(80)));
    const QString hint = form_->Combotime->toolTip();
    QVERIFY2(hint.isEmpty() || hints_.contains(hint), qPrintable(where + ": " + hint.left(80)));
    QVERIFY2(boxesThisStep_ <= 1, qPrintable(where + ": more than one warning for one press"));
    QVERIFY2(form_->isVisible(), qPrintable(where + ": the window closed"));
    // The window still answers: a queued call comes through.
    bool answered = false;
    // A queued call runs only when the event loop comes round to it, so a window stuck in its own
    // work would leave the flag unset for the five seconds allowed.
    QMetaObject::invokeMethod(form_.get(), [&answered] { answered = true; }, Qt::QueuedConnection);
    QTRY_VERIFY2_WITH_TIMEOUT(answered, qPrintable(where + ": no answer"), 5000);
}

void StormTest::storm() {
    const quint32 seed = EnvironmentNumber("ORVANEL_STORM_SEED", 20261215);
    const int steps = static_cast<int>(EnvironmentNumber("ORVANEL_STORM_STEPS", 5000));
    qInfo("storm seed: %u, steps: %d (replay with ORVANEL_STORM_SEED=%u)", seed, steps, seed);
    random_.seed(seed);
    // Derived from the one seed, so a single number sets both streams while their values differ.
    answerRandom_.seed(seed + 1);

    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowAndActivate(*form_));

    // Weights of the actions: typing, pasting, keys and clicks most often.
    const int weights[] = {20, 14, 26, 24, 6, 8, 2};
    int total = 0;
    for (const int weight : weights) {
        total += weight;
    }
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < steps; ++step) {
        int pick = random_.bounded(total);
        int action = 0;
        // Takes off one weight after another until the rest falls within the next. A pick of 37
        // loses 20 and then 14, and the 3 left is below 26, so action 2 is played.
        while (pick >= weights[action]) {
            pick -= weights[action++];
        }
        boxesThisStep_ = 0;
        Step(action);
        CheckState(step);
        // A failed check returns only from Step() or CheckState(), not from here. Asking after
        // each step ends the storm at the first failure, with the step and action to look for in a
        // replay.
        if (QTest::currentTestFailed()) {
            qInfo("failed at step %d, action %d", step, action);
            return;
        }
    }
    qInfo("%d steps in %lld ms", steps, clock.elapsed());
    form_.reset();
}

QTEST_MAIN(StormTest)
#include "StormTest.moc"

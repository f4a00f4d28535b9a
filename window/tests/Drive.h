#pragma once

// Real keyboard and mouse input for the window tests.

#include "ConstUnits.h"
#include "Utf8.h"
#include "mainUnit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>

namespace drive {

template <std::size_t Rows, std::size_t Columns>
QStringList NamesOf(const orvanel::TTextTable<Rows, Columns>& table) {
    QStringList names;
    for (const auto& row : table) {
        names << orvanel::FromUtf8(row[orvanel::column::Name]);
    }
    return names;
}

inline QStringList ItemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

inline void ClearEditText(QComboBox* list) {
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
}

// Replaces the list's edit text through the clipboard, so that any text,
// control characters included, arrives exactly and without completion.
inline void Paste(QComboBox* list, const QString& text) {
    ClearEditText(list);
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(list->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(list->currentText(), text);
}

// Types key by key, with the list's completion at work: one key event a
// character, each carrying its text, as a keyboard or an input method
// delivers them.
inline void Type(QComboBox* list, const QString& text) {
    ClearEditText(list);
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, list->lineEdit(), Qt::Key_unknown, QString(c), {});
    }
}

// Whether a window is on screen and takes input. Visible is not enough: on
// Wayland the compositor shows a window a moment later, and until then Qt
// does not yet know where the window is, so clicks aimed at its contents land
// off it.
inline bool IsShown(const QWidget* window) {
    return window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed();
}

// Opens the drop-down with a click on its arrow and clicks the item.
inline void Pick(QComboBox* list, int row) {
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(IsShown(view->window()));
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_VERIFY(!view->isVisible());
}

// Shows a window and waits until it is on screen and active for the whole
// application, which on Wayland comes a round trip after the window itself
// is told. A Wayland client cannot activate its own window, and Weston gives
// the keyboard back to no window when a dialog closes; the compositor
// activates a window as it maps it, so a shown window that is not active is
// shown anew, as a click on it would activate it.
[[nodiscard]] inline bool ShowAndActivate(QWidget& window) {
    if (QGuiApplication::platformName() == QLatin1String("wayland") && window.isVisible() &&
        QApplication::activeWindow() != &window) {
        window.hide();
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

// The window's four lists: year, month, day, hour.
inline std::array<QComboBox*, 4> ListsOf(const TForm1& form) {
    return {form.ComboYear, form.ComboMon, form.Comboday, form.Combotime};
}

// Pastes year, month, day and hour texts into the four lists.
inline void FillLists(const TForm1& form, const QStringList& texts) {
    const auto lists = ListsOf(form);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        Paste(lists[i], texts.value(static_cast<qsizetype>(i)));
    }
}

// Presses Calculate as a person would: each key to the window, 0 standing
// for a click on the button.
inline void PressCalculate(const TForm1& form, const QList<int>& keys) {
    for (const int key : keys) {
        if (key == 0) {
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        } else {
            QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key));
        }
        QTest::qWait(20);
    }
}

inline QStringList ListTexts(const TForm1& form) {
    QStringList texts;
    for (const QComboBox* list : ListsOf(form)) {
        texts << list->currentText();
    }
    return texts;
}

// Types into whatever has the focus, as a person does: ASCII by its keys,
// anything else (Chinese, full-width forms) as an input method commits it.
inline void TypeKeys(QWidget* window, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(window->windowHandle(), c.toLatin1());
        } else if (c == QLatin1Char(' ')) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &commit);
        }
    }
}

// What an input method does with a word: the pinyin shown under the cursor
// while it is chosen, then the word committed in its place.
inline void CommitAsInputMethod(QWidget* edit, const QString& preedit, const QString& word) {
    QInputMethodEvent composing(preedit, {});
    QCoreApplication::sendEvent(edit, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(word);
    QCoreApplication::sendEvent(edit, &commit);
}

// Selects all of a line edit's text and types over it, key by key.
inline void TypeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// Hands every message box the program opens, once it is on screen, to
// `answer`, which notes what it showed and closes it as a user would.
inline void WatchMessageBoxes(QTimer& watcher, QObject* context, std::function<void(QMessageBox*)> answer) {
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, context, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !IsShown(box) || box->property("seen").toBool()) {
            return;
        }
        box->setProperty("seen", true);
        answer(box);
    });
    watcher.start();
}

// Runs `act` on the next modal window of type T, once it is open. The
// caller then does whatever opens it. `act` closes it; if a failed check
// cut `act` short, the window is closed here so the test does not hang.
template <typename T>
void WhenModalOpens(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal == nullptr || !IsShown(modal)) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        const QPointer<T> guard(modal);
        act(modal);
        if (guard && guard->isVisible()) {
            guard->close();
        }
    });
    poll->start();
}

}  // namespace drive

#include "Announce.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// A part of the program that exists for screen readers only: a plain object,
// no widget, so nothing is drawn and nothing takes the focus. Its parts are
// the object's children.
class THiddenPart : public QAccessibleObject {
public:
    THiddenPart(QObject* object, QAccessible::Role role) : QAccessibleObject(object), role_(role) {}

    void SetName(const QString& name) { name_ = name; }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return static_cast<int>(object()->children().size()); }
    QAccessibleInterface* child(int index) const override {
        return QAccessible::queryAccessibleInterface(object()->children().value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(object()->children().indexOf(child->object())) : -1;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name_ : QString();
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessible::Role role_;
    QString name_;
};

THiddenPart* AddHiddenPart(QObject* parent, QAccessible::Role role) {
    auto* part = new THiddenPart(new QObject(parent), role);
    QAccessible::registerAccessibleInterface(part);
    return part;
}

// The notification, in a status line of the application's own rather than of
// a window: Orca presents the window around a notification inside a dialog,
// which would read the whole dialog again before the news. Made on first use,
// gone with the application.
THiddenPart* Notification() {
    static QPointer<QObject> notification;
    if (notification == nullptr) {
        QObject* line = AddHiddenPart(qApp, QAccessible::StatusBar)->object();
        notification = AddHiddenPart(line, QAccessible::Notification)->object();
    }
    return static_cast<THiddenPart*>(QAccessible::queryAccessibleInterface(notification));
}

// The widget that took the focus while the current event is handled, such
// as a list that gets it back as its drop-down closes.
QPointer<QWidget>& JustFocused() {
    static QPointer<QWidget> widget;
    return widget;
}

void WatchFocus() {
    // Once the application is up: this runs inside the constructor of
    // QCoreApplication, before the QApplication around it is built.
    QObject* application = QCoreApplication::instance();
    QTimer::singleShot(0, application, [application] {
        auto* widgets = qobject_cast<QApplication*>(application);
        if (widgets == nullptr) {
            return;
        }
        QObject::connect(widgets, &QApplication::focusChanged, widgets,
                         [widgets](QWidget*, QWidget* now) {
                             JustFocused() = now;
                             QTimer::singleShot(0, widgets, [] { JustFocused() = nullptr; });
                         });
    });
}
Q_COREAPP_STARTUP_FUNCTION(WatchFocus)

}  // namespace

void Announce(QWidget* source, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (source == nullptr || text.isEmpty() || focus == nullptr ||
        !(focus == source || source->isAncestorOf(focus))) {
        return;
    }
    // A control that has just taken the focus is read whole, its description
    // included: the same text announced as well would be heard twice.
    const QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(focus);
    if (JustFocused() == focus && focused != nullptr &&
        focused->text(QAccessible::Description) == text) {
        return;
    }
    // After the events of the key or click that led here, so that the screen
    // reader speaks its own answer to them first.
    QTimer::singleShot(0, qApp, [text, from = QPointer<QWidget>(source)] {
        THiddenPart* notification = Notification();
        notification->SetName(text);
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
#ifdef Q_OS_WIN
        if (from != nullptr) {
            QAccessibleValueChangeEvent said(from, text);
            QAccessible::updateAccessibility(&said);
        }
#else
        Q_UNUSED(from);
#endif
    });
}

void AnnounceOnReturn(QWidget* source, const QString& text) {
    const auto focusInSource = [source] {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && (focus == source || source->isAncestorOf(focus));
    };
    if (focusInSource()) {
        Announce(source, text);
        return;
    }
    // Gone with the source, or once heard.
    auto* wait = new QObject(source);
    QObject::connect(qApp, &QApplication::focusChanged, wait, [source, text, wait, focusInSource] {
        if (focusInSource()) {
            Announce(source, text);
            wait->deleteLater();
        }
    });
}

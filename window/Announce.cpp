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

}  // namespace

void Announce(QWidget* source, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (source == nullptr || text.isEmpty() || focus == nullptr ||
        !(focus == source || source->isAncestorOf(focus))) {
        return;
    }
    // After the events of the key or click that led here, so that the screen
    // reader speaks its own answer to them first.
    QTimer::singleShot(0, qApp, [text] {
        THiddenPart* notification = Notification();
        notification->SetName(text);
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    });
}

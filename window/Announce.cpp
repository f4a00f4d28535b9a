#include "Announce.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

// A part of a window that exists for screen readers only: a plain object,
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

THiddenPart* AddHiddenPart(QObject* parent, const QString& name, QAccessible::Role role) {
    auto* object = new QObject(parent);
    object->setObjectName(name);
    auto* part = new THiddenPart(object, role);
    QAccessible::registerAccessibleInterface(part);
    return part;
}

// The window's notification, in its status line; made on first use.
THiddenPart* NotificationOf(QWidget* window) {
    const QString lineName = QStringLiteral("AnnouncementLine");
    const QString notificationName = QStringLiteral("Announcement");
    auto* line = window->findChild<QObject*>(lineName, Qt::FindDirectChildrenOnly);
    if (line == nullptr) {
        line = AddHiddenPart(window, lineName, QAccessible::StatusBar)->object();
        AddHiddenPart(line, notificationName, QAccessible::Notification);
    }
    auto* notification = line->findChild<QObject*>(notificationName, Qt::FindDirectChildrenOnly);
    return static_cast<THiddenPart*>(QAccessible::queryAccessibleInterface(notification));
}

}  // namespace

void Announce(QWidget* source, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (source == nullptr || text.isEmpty() || focus == nullptr ||
        !(focus == source || source->isAncestorOf(focus))) {
        return;
    }
    QWidget* window = source->window();
    // After the events of the key or click that led here, so that the screen
    // reader speaks its own answer to them first.
    QTimer::singleShot(0, window, [window, text] {
        THiddenPart* notification = NotificationOf(window);
        notification->SetName(text);
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    });
}

#pragma once

// What the window gives screen readers to speak, heard in the window tests.

#include <QAccessible>
#include <QStringList>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace drive {

// Qt's accessibility on, with every update it sends handed to `handler`, for
// as long as the guard lives. Qt switches it on only when a screen reader
// first asks (on Windows, a UI Automation client), and none does in a test;
// it has no public switch for that, and Qt's own tests reach it the same way.
class TAccessibilityOn {
public:
    explicit TAccessibilityOn(QAccessible::UpdateHandler handler) {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(handler);
    }
    ~TAccessibilityOn() {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    TAccessibilityOn(const TAccessibilityOn&) = delete;
    TAccessibilityOn& operator=(const TAccessibilityOn&) = delete;
};

// What screen readers were given to speak on their own, while listening:
// the names of notifications shown inside a status line that belongs to no
// window (Orca 43 speaks those, and only their text). A notification held any
// other way is heard as "misplaced: " and its name.
class TListening {
public:
    TListening() { Heard().clear(); }

    static QStringList& Heard() {
        static QStringList heard;
        return heard;
    }

private:
    static void Listen(QAccessibleEvent* event) {
        QAccessibleInterface* shown = event->accessibleInterface();
        if (event->type() != QAccessible::ObjectShow || shown == nullptr ||
            shown->role() != QAccessible::Notification) {
            return;
        }
        const QAccessibleInterface* line = shown->parent();
        const bool inLine = line != nullptr && line->role() == QAccessible::StatusBar &&
                            line->parent() != nullptr &&
                            line->parent()->role() == QAccessible::Application;
        Heard() << (inLine ? QString() : QStringLiteral("misplaced: ")) +
                       shown->text(QAccessible::Name);
    }

    const TAccessibilityOn accessibility_{Listen};
};

}  // namespace drive

#pragma once

// What the window gives screen readers to speak, heard in the window tests.

#include <QAccessible>
#include <QStringList>

// Qt has no public switch for its accessibility on a platform without a
// screen reader; Qt's own tests reach it the same way.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace drive {

// What screen readers were given to speak on their own, while listening:
// the names of notifications shown inside a status line that belongs to no
// window (Orca 43 speaks those, and only their text). A notification held any
// other way is heard as "misplaced: " and its name.
class TListening {
public:
    TListening() {
        Heard().clear();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(Listen);
    }
    ~TListening() {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    TListening(const TListening&) = delete;
    TListening& operator=(const TListening&) = delete;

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
};

}  // namespace drive

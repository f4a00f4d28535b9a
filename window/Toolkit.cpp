#include "Toolkit.h"

#include "ReaderScript.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

// The icon's images are XPM, which is C: compiled in, they become pixmaps
// directly, where reading them as files would have Qt load and ask every
// image-format plugin it has.
#include "orvanel-16.xpm"
#include "orvanel-32.xpm"

namespace {

// Makes the texts Qt itself draws (standard buttons, edit menus, calendars)
// Chinese whatever the system locale, as on a Chinese desktop: in the
// characters the person reads the window in (Qt's Taiwan texts serve Hong
// Kong and Macau too).
void SpeakChinese(QApplication& application) {
    const QLocale chinese = orvanel::ReaderScript() == orvanel::TScript::Traditional
                                ? QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
                                : QLocale(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
#ifdef Q_OS_WIN
    // Windows has no shared Qt: the texts come in the program's own folder.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    auto* translator = new QTranslator(&application);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        QApplication::installTranslator(translator);
    }
}

// Qt's own title bar on Wayland (6.4) offers maximize on every window,
// whatever its flags say, and answers the compositor's maximized size with the
// window's fixed one, which Weston ends the program for. The program's
// windows are fixed dialogs: for the moment the compositor holds one
// maximized it may take that size, and it is asked back to normal at once.
class TFixedWindowsStayNormal : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            Guard(static_cast<QWidget*>(watched)->windowHandle());
        } else if (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
                   watched->isWindowType()) {
            Answer(static_cast<QWindow*>(watched));
        }
        return false;
    }

private:
    static constexpr const char* kGuarded = "orvanelGuarded";
    static constexpr const char* kFixedSize = "orvanelFixedSize";

    // A request to maximize a fixed window, from its title bar or the
    // compositor: the window may take any size until it is normal again.
    static void Guard(QWindow* window) {
        if (window == nullptr || window->property(kGuarded).toBool()) {
            return;
        }
        window->setProperty(kGuarded, true);
        connect(window, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
            const bool fixed = window->minimumSize() == window->maximumSize();
            if (state == Qt::WindowMaximized && fixed) {
                window->setProperty(kFixedSize, window->maximumSize());
                window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            }
        });
    }

    // What the compositor says the window now is.
    static void Answer(QWindow* window) {
        const QVariant fixedSize = window->property(kFixedSize);
        if (!fixedSize.isValid()) {
            return;
        }
        if (window->windowStates().testFlag(Qt::WindowMaximized)) {
            // Once the maximized frame is drawn: Weston ignores it before.
            QTimer::singleShot(0, window, [window] {
                window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
            });
        } else {
            window->setMaximumSize(fixedSize.toSize());
            window->setProperty(kFixedSize, QVariant());
        }
    }
};

}  // namespace

void PrepareApplication(QApplication& application) {
    QApplication::setApplicationVersion(QStringLiteral(ORVANEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvanel.Orvanel"));
    QIcon icon;
    icon.addPixmap(QPixmap(orvanel_16));
    icon.addPixmap(QPixmap(orvanel_32));
    QApplication::setWindowIcon(icon);
    SpeakChinese(application);
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        application.installEventFilter(new TFixedWindowsStayNormal(&application));
    }
}


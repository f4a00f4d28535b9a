#include "Toolkit.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

// The icon's images are XPM, which is C: compiled in, they become pixmaps
// directly, where reading them as files would have Qt load and ask every
// image-format plugin it has.
#include "orvanel-16.xpm"
#include "orvanel-32.xpm"

namespace {

// Makes the texts Qt itself draws (standard buttons, edit menus, calendars)
// Simplified Chinese whatever the system locale, as on a Chinese desktop.
void SpeakChinese(QApplication& application) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(&application);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace

void PrepareApplication(QApplication& application) {
    QApplication::setApplicationVersion(QStringLiteral(ORVANEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvanel.Orvanel"));
    QIcon icon;
    icon.addPixmap(QPixmap(orvanel_16));
    icon.addPixmap(QPixmap(orvanel_32));
    QApplication::setWindowIcon(icon);
    SpeakChinese(application);
}


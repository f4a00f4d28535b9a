#include "Toolkit.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    icon.addFile(QStringLiteral(":/icons/orvanel-16.xpm"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/orvanel-32.xpm"), QSize(32, 32));
    QApplication::setWindowIcon(icon);
    SpeakChinese(application);
}


#include "Toolkit.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void PrepareApplication(QApplication& application) {
    QApplication::setApplicationVersion(QStringLiteral(ORVANEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvanel.Orvanel"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/orvanel-16.xpm"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/orvanel-32.xpm"), QSize(32, 32));
    QApplication::setWindowIcon(icon);
    SpeakChinese(application);
}

void SpeakChinese(QApplication& application) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(&application);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

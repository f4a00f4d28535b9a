#include "QtSettingsUnsaved.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QFileInfo>
#include <QSettings>
#endif

#ifdef Q_OS_WIN

// Qt writes under HKEY_CURRENT_USER\Software\QtProject. For this process
// alone, HKEY_CURRENT_USER stands for a key that Windows keeps in memory only,
// opened for reading: Qt finds no key of its own there and may make none.
TQtSettingsUnsaved::TQtSettingsUnsaved() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Volatile Environment", 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return;
    }
    if (RegOverridePredefKey(HKEY_CURRENT_USER, key) != ERROR_SUCCESS) {
        RegCloseKey(key);
        return;
    }
    standIn_ = key;
}

TQtSettingsUnsaved::~TQtSettingsUnsaved() {
    if (standIn_ != nullptr) {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(static_cast<HKEY>(standIn_));
    }
}

#else

// The native format's files go, for a while, into a folder that can never
// be made, as /dev/null is a file: the save fails, silently, and writes
// nothing, not even the folders on the way.
TQtSettingsUnsaved::TQtSettingsUnsaved()
    : userFolder_(QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()).path()) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

TQtSettingsUnsaved::~TQtSettingsUnsaved() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder_);
}

#endif

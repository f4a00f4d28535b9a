#include "QtSettingsUnsaved.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QFileInfo>
#include <QSettings>
#endif

#ifdef Q_OS_WIN

// Qt writes under HKEY_CURRENT_USER\Software\QtProject. For this process
// alone, HKEY_CURRENT_USER stands for HKEY_LOCAL_MACHINE\HARDWARE, opened for
// reading. That key lives in memory only, rebuilt at every start, and a key
// kept on disk cannot be made under it: Qt finds no key of its own there and
// may make none, whether or not the handle's read-only access is enforced
// (Wine does not enforce it).
TQtSettingsUnsaved::TQtSettingsUnsaved(TUse use) {
    HKEY key = nullptr;
    // Where Qt's key is there, reading it makes nothing, and reads habits.
    if (use == TUse::Read &&
        RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QtProject\\OrganizationDefaults", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegCloseKey(key);
        return;
    }
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE", 0, KEY_READ, &key) != ERROR_SUCCESS) {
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
// nothing, not even the folders on the way. Reading writes nothing here.
TQtSettingsUnsaved::TQtSettingsUnsaved(TUse use) {
    if (use == TUse::Write) {
        userFolder_ = QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()).path();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    }
}

TQtSettingsUnsaved::~TQtSettingsUnsaved() {
    if (!userFolder_.isEmpty()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder_);
    }
}

#endif

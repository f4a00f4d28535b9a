#pragma once

#include <QString>

// Qt's file dialog, as it closes, saves the folders it visited and its layout
// for every Qt program: through QSettings in the native format, which is
// ~/.config/QtProject.conf on Linux and the registry on Windows, whatever
// default format the program sets (Qt 6.4). The program keeps nothing between
// runs, so while a TQtSettingsUnsaved lives, that save reaches neither disk
// nor registry; what the dialog read of the person's habits as it opened is
// left as it is.
class TQtSettingsUnsaved {
public:
    TQtSettingsUnsaved();
    ~TQtSettingsUnsaved();
    TQtSettingsUnsaved(const TQtSettingsUnsaved&) = delete;
    TQtSettingsUnsaved& operator=(const TQtSettingsUnsaved&) = delete;

private:
#ifdef Q_OS_WIN
    void* standIn_ = nullptr;
#else
    QString userFolder_;
#endif
};

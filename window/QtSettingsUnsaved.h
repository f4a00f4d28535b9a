#pragma once

#include <QString>

// Qt's file dialog reads, as it opens, and saves, as it closes, the folders
// it visited and its layout for every Qt program: through QSettings in the
// native format, which is ~/.config/QtProject.conf on Linux and the registry
// on Windows, whatever default format the program sets (Qt 6.4). On Windows
// even the reading makes Qt's key when there is none. The program keeps
// nothing between runs, so while a TQtSettingsUnsaved lives, Qt's settings
// reach neither disk nor registry; what the person's other Qt programs have
// kept is still read.
class TQtSettingsUnsaved {
public:
    enum class TUse { Read, Write };
    explicit TQtSettingsUnsaved(TUse use);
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

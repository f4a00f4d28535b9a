#include "CardExport.h"

#include "QtSettingsUnsaved.h"
#include "ReadingCard.h"
#include "Utf8.h"
#include "Words.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

namespace {

// Where a picture goes unless the person says otherwise; a Pictures folder
// that does not exist yet is not made: the home folder stands in.
QString PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void TellFailure(QWidget* parent, const QString& text, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, orvanel::Shown(orvanel::words::kSavePicture), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("SaveCardFailure"));
    box.setInformativeText(reason);
    box.exec();
}

// Writes the card to `path` whole or not at all: a file already there stays
// as it was until the new one is complete. Says in a message box over
// `parent` why a save failed.
bool SaveCardTo(QWidget* parent, const TReadingCard& card, const QString& path) {
    const QByteArray png = card.Png();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo target(path);
        const bool fileShut = target.exists() && !target.isWritable();
        const QString shut = QDir::toNativeSeparators(fileShut ? path : target.absolutePath());
        const std::string_view line =
            fileShut ? orvanel::words::kFileNotRewritable : orvanel::words::kFolderNotWritable;
        TellFailure(parent, orvanel::ShownWith(line, shut), file.errorString());
        return false;
    }
    // Nothing reaches `path` until commit, which puts the whole file there
    // at once; a save that fails on the way leaves no part of it.
    if (file.write(png) != png.size() || !file.commit()) {
        // An unfinished file goes with `file`; a failed commit removed it.
        TellFailure(parent, orvanel::ShownWith(orvanel::words::kWriteFailed, QDir::toNativeSeparators(path)),
                    file.errorString());
        return false;
    }
    return true;
}

}  // namespace

void CopyCard(const TReadingCard& card) {
    auto* data = new QMimeData;
    const QImage image = card.Image();
    data->setImageData(image);
    // The PNG itself, not Qt's conversion of the image: the bytes pasted are
    // the bytes a save writes.
    data->setData(QStringLiteral("image/png"), card.Png());
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<QString> SaveCardAs(QWidget* parent, const TReadingCard& card) {
    std::unique_ptr<QFileDialog> dialog;
    {
        // Qt's dialog reads its settings as it is made and again as its
        // widgets are.
        const TQtSettingsUnsaved unsaved(TQtSettingsUnsaved::TUse::Read);
        dialog = std::make_unique<QFileDialog>(parent, orvanel::Shown(orvanel::words::kSavePicture));
        // Qt's own dialog, not the desktop's: Windows' adds the picture to the
        // recent files and GTK's keeps its settings, which the program cannot stop.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    }
    dialog->setObjectName(QStringLiteral("SaveCardDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(orvanel::Shown(orvanel::words::kPngFiles));
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->setDirectory(PicturesFolder());
    dialog->selectFile(card.FileName());
    // The dialog itself asks before a file is replaced.
    std::optional<QString> path;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        path = dialog->selectedFiles().constFirst();
    }
    {
        const TQtSettingsUnsaved unsaved(TQtSettingsUnsaved::TUse::Write);
        dialog.reset();
    }
    if (!path || !SaveCardTo(parent, card, *path)) {
        return std::nullopt;
    }
    return path;
}

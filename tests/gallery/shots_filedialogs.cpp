// The file dialogs the program opens: on a desktop without a platform file
// dialog they are Qt's own, which must wear the program's style.
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "GalleryRegistry.h"

namespace {

QWidget* fileDialog(QFileDialog::FileMode mode, const QString& caption)
{
    auto* dialog = new QFileDialog(nullptr, caption, QDir::homePath(),
                                   QStringLiteral("Media Files (*.mp4 *.mkv *.mp3);;All Files (*.*)"));
    dialog->setFileMode(mode);
    if (mode == QFileDialog::Directory)
        dialog->setOption(QFileDialog::ShowDirsOnly);
    return dialog;
}

} // namespace

PX_GALLERY_SHOT(QStringLiteral("file_dialog_open"), [] { return fileDialog(QFileDialog::ExistingFile, QStringLiteral("Open")); });
PX_GALLERY_SHOT(QStringLiteral("file_dialog_folder"), [] { return fileDialog(QFileDialog::Directory, QStringLiteral("Selected")); });

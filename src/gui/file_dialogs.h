#pragma once
// The file dialog port: Qt's file dialogs, one filter, cancel as the empty text. The first
// dialog starts in the user's documents folder; a chosen file's folder is where the next
// dialog of either kind starts. The process's own current folder is left alone, so a path
// the user gave relative to it keeps its meaning.

#include "core/ports.h"

class QFileDialog;
class QWidget;

namespace tw::gui {

class FileDialogs final : public FileDialogPort {
public:
    explicit FileDialogs(QWidget* window);

    QString currentFolder() const override { return folder_; }
    QString showOpenDialog(const QString& filter, const QString& initialFolder,
                           const QString& caption) override;
    QString showSaveDialog(const QString& filter, const QString& initialFolder,
                           const QString& initialName) override;

private:
    //! Runs the dialog; the chosen file's full path, or the empty text for cancel.
    QString chosenPath(QFileDialog& dialog);

    QWidget* window_;
    QString folder_;
};

//! Where the first dialog starts: the user's documents folder, else (where the desktop has
//! none, or names one that is not there) the home folder. Never the program's own folder,
//! where an installed program's user cannot write.
QString startFolder();

} // namespace tw::gui

#include "gui/file_dialogs.h"

#include "gui/texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeView>

namespace tw::gui {
namespace {

//! Big enough for the detail view's size, type and date to be read whole beside the name.
constexpr QSize kDialogSize{760, 480};
constexpr int kSidebarWidth = 150;

//! The columns of Qt's file list.
enum FileColumn { kSizeColumn = 1, kTypeColumn = 2, kDateColumn = 3 };

//! Qt's file list writes sizes and dates in the system's locale, which the program's Japanese
//! default does not reach: under an English or C locale they read "157 bytes" and
//! "13 Dec 2026 09:31:20" beneath Japanese headers. This view of the list writes them in the
//! default locale, and names folders and drives in the run's language, which Qt's Japanese
//! catalogue does not;
//! sorting is still the list's own, by the sizes and times themselves.
class FileListInRunLanguage final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole) {
            const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
            const QModelIndex file = mapToSource(index);
            // A folder's size is left blank, as Qt leaves it.
            if (index.column() == kSizeColumn && !files->isDir(file))
                return QLocale().formattedDataSize(files->size(file));
            if (index.column() == kDateColumn)
                return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
            // A file's type is its MIME type's comment, which is already in the default locale.
            if (index.column() == kTypeColumn && files->isDir(file))
                return (files->fileInfo(file).isRoot() ? texts::kDriveType : texts::kFolderType).translated();
        }
        return QIdentityProxyModel::data(index, role);
    }
};

//! Qt's own dialog opens so small that its columns end in "157...tes" and "pla...ent" and the
//! sidebar's places are cut: it is given room, the columns take the width their contents
//! need and the name the rest. (A desktop's native dialog has none of these parts.)
void makeReadable(QFileDialog& dialog)
{
    dialog.resize(kDialogSize);
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({kSidebarWidth, kDialogSize.width() - kSidebarWidth});
}

} // namespace

QString startFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

FileDialogs::FileDialogs(QWidget* window) : window_(window), folder_(startFolder()) {}

QString FileDialogs::chosenPath(QFileDialog& dialog)
{
    dialog.setProxyModel(new FileListInRunLanguage(&dialog));
    makeReadable(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QString path = dialog.selectedFiles().value(0);
    if (!path.isEmpty())
        folder_ = QFileInfo(path).absolutePath();
    return path;
}

QString FileDialogs::showOpenDialog(const QString& filter, const QString& initialFolder,
                                    const QString& caption)
{
    QFileDialog dialog(window_, caption, initialFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenPath(dialog);
}

QString FileDialogs::showSaveDialog(const QString& filter, const QString& initialFolder,
                                    const QString& initialName)
{
    QFileDialog dialog(window_, {}, initialFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The save command adds the extension and then asks its own question about overwriting.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(initialName);
    return chosenPath(dialog);
}

} // namespace tw::gui

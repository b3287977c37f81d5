#include "views/filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace FileDialogs {

QString startFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QFileDialog *saveDialog(QWidget *parent, const QString &title, const QString &folder, const QString &fileName,
                        const QString &nameFilter, const QString &suffix)
{
    auto *dialog = new QFileDialog(parent, title);
    // A desktop's own dialog asks about the name as typed and Qt adds the suffix only after it has closed,
    // past its question; Qt's own dialog adds it first.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(nameFilter);
    dialog->setDefaultSuffix(suffix);
    dialog->setDirectory(folder);
    dialog->selectFile(fileName);
    return dialog;
}

} // namespace FileDialogs

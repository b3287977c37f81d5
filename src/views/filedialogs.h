#pragma once

#include <QStandardPaths>
#include <QString>

class QFileDialog;
class QWidget;

// The set-up every file dialog of the app shares.
namespace FileDialogs {

// Where a dialog opens: the user's folder of that kind when it exists, else the home folder. Never left
// unset, for then the dialog would open wherever any dialog was last, a system folder perhaps.
QString startFolder(QStandardPaths::StandardLocation location);

// A Save As dialog (not yet shown) for a file of one kind, Qt's own on every desktop. It adds the suffix to
// a name typed without one before it checks for a file to replace, so its question sees the name that will
// be written.
QFileDialog *saveDialog(QWidget *parent, const QString &title, const QString &folder, const QString &fileName,
                        const QString &nameFilter, const QString &suffix);

} // namespace FileDialogs

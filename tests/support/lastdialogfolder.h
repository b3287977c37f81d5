#pragma once

#include <QFileDialog>
#include <QTimer>

// Accepts a file dialog in folder, which Qt then remembers as the place for the next dialog that is given
// no folder of its own: where a dialog must not open.
inline void acceptDialogIn(const QString &folder)
{
    QFileDialog dialog(nullptr, QString(), folder);
    dialog.setFileMode(QFileDialog::Directory);
    QTimer::singleShot(0, &dialog, [&dialog] { static_cast<QDialog &>(dialog).accept(); });
    dialog.exec();
}

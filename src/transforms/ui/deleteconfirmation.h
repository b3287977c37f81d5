#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// The question before a snippet or a transform goes: the title, "This also removes it from your other
// devices.", the destructive button and Cancel (the default, also Esc). Window-modal, opened without a
// nested event loop; confirmed runs only for the destructive button, dismissed for any other way out.
QMessageBox *openDeleteConfirmation(QWidget *parent, const QString &title, const QString &deleteLabel,
                                    std::function<void()> confirmed, std::function<void()> dismissed = {});

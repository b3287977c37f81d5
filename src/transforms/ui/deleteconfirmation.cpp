/*
 * Builds a warning box that starts on Cancel, opens it and returns at once; the answer arrives
 * later through one of the two callbacks.
 */
#include "transforms/ui/deleteconfirmation.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

QMessageBox *openDeleteConfirmation(QWidget *parent, const QString &title, const QString &deleteLabel,
                                    std::function<void()> confirmed, std::function<void()> dismissed)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Snipvale"), title,
                                QMessageBox::NoButton, parent);
    // The title may carry a user's own text, which must not be read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(
        QCoreApplication::translate("DeleteConfirmation", "This also removes it from your other devices."));
    // The box deletes itself once closed, so a caller that keeps the returned pointer needs a
    // guarded one.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton *remove = box->addButton(deleteLabel, QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("deleteButton"));
    QPushButton *cancel = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // The clicked button decides, as the result code of a custom button is not a standard one. Esc
    // counts as Cancel and so ends in dismissed.
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, remove, confirmed = std::move(confirmed), dismissed = std::move(dismissed)] {
                         if (box->clickedButton() == remove) {
                             if (confirmed)
                                 confirmed();
                         } else if (dismissed) {
                             dismissed();
                         }
                     });
    box->open();
    return box;
}

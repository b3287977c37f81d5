/*
 * Puts one question at a time to the user and hands the answer to a callback. ask() queues a
 * client with its callback, showNext() opens an alert for the front entry, and the alert's
 * finished signal removes that entry, answers it and moves on. An entry stays in the queue while
 * its alert is up.
 */
#include "mcp/ui/consentdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

ConsentDialog::ConsentDialog(QObject *parent)
    : QObject(parent)
{ }

ConsentDialog::~ConsentDialog()
{
    // Disconnected first, so that deleting the box cannot run the finished handler on an object
    // being destroyed.
    if (m_box) {
        m_box->disconnect(this);
        delete m_box.data();
    }
    // Whoever still waits gets a no rather than silence.
    const QList<Question> waiting = std::exchange(m_queue, {});
    // This includes the question whose alert was just deleted, as it was still first in the queue.
    for (const Question &question : waiting)
        question.answer(false);
}

void ConsentDialog::ask(const MCPClientInfo &client, std::function<void(bool allowed)> answer)
{
    m_queue.append({client, std::move(answer)});
    // While an alert is up, its finished handler will get to the new entry.
    if (!m_box)
        showNext();
}

QString ConsentDialog::messageText(const MCPClientInfo &client)
{
    return tr("Allow “%1” to read your clipboard history?").arg(MCPClientInfo::sanitizedText(client.name));
}

QString ConsentDialog::informativeText(const MCPClientInfo &client)
{
    // The identity is a path the client's side chose; it is shown without the characters that could
    // disguise it.
    const QString identity = MCPClientInfo::sanitizedText(client.identity, 0);
    const QString startedBy = identity.isEmpty()
        ? tr("Snipvale could not check which app started this connection.")
        : tr("Started by: %1").arg(identity);
    return startedBy + QStringLiteral("\n\n") +
        tr("It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, "
           "cards) are never shared, and images and files are not sent. You can remove access later in "
           "Settings > AI Access.");
}

void ConsentDialog::showNext()
{
    if (m_queue.isEmpty())
        return;
    const Question &question = m_queue.first();
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("Snipvale"),
                                messageText(question.client));
    box->setInformativeText(informativeText(question.client));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QPushButton *allow = box->addButton(tr("Allow"), QMessageBox::AcceptRole);
    box->addButton(tr("Don’t Allow"), QMessageBox::RejectRole);
    box->setDefaultButton(allow);
    box->setEscapeButton(box->buttons().last());
    m_box = box;
    connect(box, &QMessageBox::finished, this, [this, box, allow] {
        // Only a click on Allow gives true; Escape counts as a no.
        const bool allowed = box->clickedButton() == allow;
        m_box = nullptr;
        // Taken out by value, so the callback no longer depends on the queue.
        const Question question = m_queue.takeFirst();
        question.answer(allowed);
        showNext();
    });
    // Returns at once; the answer arrives through finished.
    box->open();
    box->raise();
    box->activateWindow();
}

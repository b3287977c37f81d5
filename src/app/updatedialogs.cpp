/*
 * Shows the course and the outcome of an update check in non-modal windows. One progress dialog is
 * built on first use and then hidden and shown again, while each outcome gets a new message box
 * that replaces the one before. The up-to-date, update and error windows differ only in their
 * content; showResult titles, shows and tracks them all.
 */
#include "app/updatedialogs.h"

#include <QDesktopServices>
#include <QIcon>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace {

// The informative line guesses its format; text from a feed is escaped and marked up, so it always shows
// as the text it is.
QString richText(const QString &text)
{
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

UpdateDialogs::UpdateDialogs(QObject *parent)
    : QObject(parent)
    , m_openUrl([](const QUrl &url) { QDesktopServices::openUrl(url); })
{ }

UpdateDialogs::~UpdateDialogs()
{
    // Both windows are created without a parent, so nothing else deletes them with this object.
    // The pointers turn null when a window is already gone, which delete accepts.
    delete m_progress;
    delete m_result;
}

void UpdateDialogs::showProgress(std::function<void()> cancel)
{
    if (!m_progress) {
        // A range of 0 to 0 shows a busy bar, as the length of a check is unknown.
        m_progress = new QProgressDialog(tr("Checking for updates…"), tr("Cancel"), 0, 0);
        m_progress->setWindowTitle(tr("Software Update"));
        m_progress->setMinimumDuration(0);
        // With both switched off, progress values never reset or close the dialog; hideProgress
        // takes it down.
        m_progress->setAutoReset(false);
        m_progress->setAutoClose(false);
    }
    // The dialog is reused, so the connections of earlier checks must go first, or one click would
    // run their cancel functions too.
    disconnect(m_progress, &QProgressDialog::canceled, nullptr, nullptr);
    connect(m_progress, &QProgressDialog::canceled, this, [cancel] {
        if (cancel)
            cancel();
    });
    m_progress->show();
    m_progress->raise();
    m_progress->activateWindow();
}

void UpdateDialogs::hideProgress()
{
    if (m_progress)
        m_progress->hide();
}

void UpdateDialogs::showResult(QMessageBox *box)
{
    // Only one result is kept on screen; a newer one replaces it.
    delete m_result;
    m_result = box;
    box->setWindowTitle(tr("Software Update"));
    box->setWindowIcon(QIcon(QStringLiteral(":/icons/snipvale.svg")));
    // Closing deletes the box, and m_result then reads as null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    box->raise();
    box->activateWindow();
}

void UpdateDialogs::showUpToDate(const QString &runningVersion)
{
    auto *box = new QMessageBox(QMessageBox::Information, QString(), tr("You're up to date!"),
                                QMessageBox::Ok);
    box->setInformativeText(richText(tr("Snipvale %1 is the newest version available.").arg(runningVersion)));
    showResult(box);
}

void UpdateDialogs::showUpdateAvailable(const AppcastItem &item, const QString &runningVersion)
{
    auto *box = new QMessageBox(QMessageBox::Information, QString(),
                                tr("A new version of Snipvale is available!"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(
        richText(tr("Snipvale %1 is now available. You have %2.").arg(item.displayVersion, runningVersion)));
    if (!item.notes.isEmpty())
        box->setDetailedText(item.notes); // shown as plain text, never as markup from the feed
    QPushButton *download = box->addButton(tr("Download…"), QMessageBox::AcceptRole);
    download->setObjectName(QStringLiteral("download"));
    box->addButton(tr("Remind Me Later"), QMessageBox::RejectRole);
    box->setDefaultButton(download);
    // Copied because the click comes after this call has returned, when item may be gone.
    const QUrl link = item.link;
    connect(download, &QPushButton::clicked, this, [this, link] {
        if (m_openUrl)
            m_openUrl(link);
    });
    showResult(box);
}

void UpdateDialogs::showError(const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QString(), tr("Snipvale couldn't check for updates."),
                                QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(richText(message));
    showResult(box);
}

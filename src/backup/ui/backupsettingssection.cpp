/*
 * Shows the backup controls and runs export and import through the backup service. Both take the
 * same path: a click, the history unlock, a file chooser, then background work whose result comes
 * back as a status message. m_busy is set once a file is chosen and cleared by the last
 * continuation, so one run at a time goes through. The continuations run in the application's
 * context and hold the section by a guarded pointer, because it can be destroyed while the work
 * goes on.
 */
#include "backup/ui/backupsettingssection.h"

#include "backup/backupservice.h"
#include "views/filedialogs.h"
#include "lock/lockmanager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// Shared by both dialogs. Only the description is translated; the pattern stays outside the
// translated text, so a translation cannot change which files match.
QString jsonFilter()
{
    return QCoreApplication::translate("BackupSettingsSection", "JSON files") + QStringLiteral(" (*.json)");
}

// A name typed with a suffix of its own is kept as the dialog confirmed it: a suffix added afterwards would
// name a file the dialog never asked about replacing.
QString saveWithDialog(QWidget *parent, const QString &suggestedName)
{
    // Guarded: closing the window under the dialog takes the dialog with it.
    const QPointer<QFileDialog> dialog = FileDialogs::saveDialog(
        parent, QCoreApplication::translate("BackupSettingsSection", "Export Backup"),
        FileDialogs::startFolder(QStandardPaths::DocumentsLocation), suggestedName, jsonFilter(),
        QStringLiteral("json"));
    // exec() runs an event loop of its own, in which the dialog can be destroyed with its parent.
    // The pointer is therefore tested after exec() returns, and a dialog that is gone counts as
    // cancelled.
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    const QStringList chosen = accepted ? dialog->selectedFiles() : QStringList();
    // Does nothing when the dialog has already gone with its parent, since the guarded pointer is
    // then null.
    delete dialog.data();
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

QString openWithDialog(QWidget *parent)
{
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("BackupSettingsSection", "Import Backup"),
        FileDialogs::startFolder(QStandardPaths::DocumentsLocation), jsonFilter());
}

} // namespace

// The two choosers start as the real file dialogs and can be replaced through the setters. The
// buttons and the progress bar share one parent widget, so that setBusy() can disable them in a
// single call.
BackupSettingsSection::BackupSettingsSection(BackupService *backup, LockManager *lock, QWidget *parent)
    : FormSection(tr("Backup"), parent)
    , m_backup(backup)
    , m_lock(lock)
    , m_saveChooser(saveWithDialog)
    , m_openChooser(openWithDialog)
    , m_images(new QCheckBox(tr("Include images"), this))
    , m_buttons(new QWidget(this))
    , m_export(new QPushButton(tr("Export Backup…"), m_buttons))
    , m_import(new QPushButton(tr("Import Backup…"), m_buttons))
    , m_progress(new QProgressBar(m_buttons))
    , m_message(secondaryLabel(QString(), TextStyle::Callout, this))
{
    m_images->setObjectName(QStringLiteral("includeImages"));
    m_images->setChecked(true);
    addRow(m_images);

    m_export->setObjectName(QStringLiteral("export"));
    m_import->setObjectName(QStringLiteral("import"));
    m_progress->setObjectName(QStringLiteral("busy"));
    // An empty range turns the bar into a busy indicator, as the work reports no share done.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(48);
    m_progress->hide();
    auto *row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_export);
    row->addWidget(m_import);
    row->addWidget(m_progress);
    row->addStretch(1);
    addRow(m_buttons);
    connect(m_export, &QPushButton::clicked, this, &BackupSettingsSection::exportBackup);
    connect(m_import, &QPushButton::clicked, this, &BackupSettingsSection::importBackup);

    m_message->setObjectName(QStringLiteral("message"));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->hide();
    addRow(m_message);

    setFooter(
        tr("A single JSON file with your clips, boards, snippets and custom transforms. Importing merges "
           "the file into your history, so nothing is duplicated or overwritten. Backups are not "
           "encrypted; treat the file like your clipboard history."));
}

BackupSettingsSection::~BackupSettingsSection() = default;

QString BackupSettingsSection::suggestedFileName(const QDate &utcDay)
{
    return QStringLiteral("Snipvale Backup %1.json").arg(utcDay.toString(Qt::ISODate));
}

QString BackupSettingsSection::message() const
{
    return m_message->text();
}

// Disabling the row only blocks clicks. exportBackup() and importBackup() are public, so they test
// m_busy themselves.
void BackupSettingsSection::setBusy(bool busy)
{
    m_busy = busy;
    // The switch stays usable: it only decides the next export.
    m_buttons->setEnabled(!busy);
    m_progress->setVisible(busy);
}

void BackupSettingsSection::setMessage(const QString &message)
{
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
}

// Looked up at each use, so the shared manager is not asked for until an export or import needs
// it.
LockManager *BackupSettingsSection::lock() const
{
    return m_lock ? m_lock : LockManager::shared();
}

void BackupSettingsSection::exportBackup()
{
    if (m_busy || !m_backup)
        return;
    lock()->unlockHistoryThen(this, [this] { exportUnlocked(); });
}

void BackupSettingsSection::exportUnlocked()
{
    // Tested again because the unlock can take a while, and another run may have begun in the
    // meantime.
    if (m_busy || !m_backup)
        return;
    // The place first: the backup is then written straight there, never staged in the private temporary
    // folder, which may be a small in-memory file system.
    const QString path = m_saveChooser
        ? m_saveChooser(this, suggestedFileName(QDateTime::currentDateTimeUtc().date()))
        : QString();
    // A cancelled dialog leaves the previous message and the idle state as they were.
    if (path.isEmpty())
        return;
    // Set before the work starts, so that no second run can slip in between.
    setBusy(true);
    setMessage(tr("Preparing backup…"));
    // In the application's context: the section may be gone when the work ends (see StorageStats).
    QPointer<BackupSettingsSection> self(this);
    // An empty error text means success. If the section has gone, the result is dropped without
    // touching any widget.
    m_backup->saveBackup(m_images->isChecked(), path).then(qApp, [self](const QString &error) {
        if (!self)
            return;
        self->setMessage(error.isEmpty() ? tr("Backup saved.") : tr("Export failed: %1").arg(error));
        self->setBusy(false);
    });
}

void BackupSettingsSection::importBackup()
{
    if (m_busy || !m_backup)
        return;
    // The unlock comes before the file dialog, so a user who does not unlock is never asked for a
    // file.
    lock()->unlockHistoryThen(this, [this] { importUnlocked(); });
}

void BackupSettingsSection::importUnlocked()
{
    if (m_busy || !m_backup)
        return;
    const QString path = m_openChooser ? m_openChooser(this) : QString();
    if (path.isEmpty())
        return;
    setBusy(true);
    setMessage(tr("Importing…"));
    QPointer<BackupSettingsSection> self(this);
    // Guarded separately from the section, because the service is used again after the load and
    // either of the two can go first.
    QPointer<BackupService> backup(m_backup);
    m_backup->loadBackup(path).then(qApp, [self, backup](const BackupService::LoadResult &loaded) {
        if (!self)
            return;
        // Covers a failed load and a service that has gone. A load that gives no message of its
        // own falls back to the general one.
        if (!loaded.backup || !backup) {
            self->setMessage(loaded.message.isEmpty() ? BackupService::notABackupMessage() : loaded.message);
            self->setBusy(false);
            return;
        }
        // Second stage: the section stays busy from the load through the merge. Closing it during
        // the load means the merge is not started; closing it later only loses the result message.
        backup->importBackup(*loaded.backup).then(qApp, [self](const BackupService::ImportResult &result) {
            if (!self)
                return;
            self->setMessage(BackupService::resultText(result));
            self->setBusy(false);
        });
    });
}

#include "backup/legacyclipimport.h"

#include "backup/backupservice.h"
#include "model/legacyimport.h"
#include "model/modelstore.h"
#include "platform/background.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QtConcurrent>

namespace LegacyClipImport {

namespace {

struct Prepared
{
    BackupDocument document;
    BackupService::LoadedBackup backup;
};

// Runs on a worker thread: the older store gets a context of its own there and is closed before returning.
std::optional<Prepared> exportCopiedStore(const QString &copiedStore, const QString &documentFolder)
{
    QString error;
    auto old = ModelStore::openFile(copiedStore, &error);
    if (!old)
        return std::nullopt;
    auto document = BackupService::exportToDocument(*old, true, &error, documentFolder);
    old.reset();
    if (!document)
        return std::nullopt;
    auto loaded = BackupService::load(document->path());
    if (!loaded.backup)
        return std::nullopt;
    return Prepared{*document, *loaded.backup};
}

// Back on the main thread: the copy goes, and what it held is merged when there is anything worth it.
void mergeExport(const QPointer<BackupService> &target, const ScreenMessage &showMessage,
                 const QString &temporaryFolder, const std::optional<Prepared> &prepared)
{
    QDir(temporaryFolder).removeRecursively();
    if (!prepared || !target)
        return;
    // Snippets and transforms alone are not worth a merge.
    if (prepared->backup.clipCount == 0 && prepared->backup.header.pinboards.isEmpty())
        return;
    // The exported file is read again by the merge, so the document is kept until the merge is done.
    target->importBackup(prepared->backup)
        .then(target.data(),
              [document = prepared->document, showMessage](BackupService::ImportResult result) {
                  Q_UNUSED(document)
                  if (result.added <= 0 || !showMessage)
                      return;
                  const QString text = QCoreApplication::translate(
                      "LegacyClipImport", "Imported %Ln clips from your earlier history", nullptr,
                      int(result.added));
                  showMessage(QStringLiteral("checkmark.circle.fill"), text);
              });
}

} // namespace

void installLegacyClipImporter(BackupService *service, ScreenMessage showMessage)
{
    QPointer<BackupService> target(service);
    LegacyImport::setClipImporter(
        [target, showMessage](const QString &copiedStore, const QString &temporaryFolder) {
            // The export goes next to the copy's folder, so that the copy can be removed as soon as it is
            // read.
            const QString documentFolder = QFileInfo(temporaryFolder).absolutePath();
            futureInBackground(
                nullptr,
                [copiedStore, documentFolder]() { return exportCopiedStore(copiedStore, documentFolder); })
                .then(QCoreApplication::instance(),
                      [target, showMessage, temporaryFolder](std::optional<Prepared> prepared) {
                          mergeExport(target, showMessage, temporaryFolder, prepared);
                      });
        });
}

} // namespace LegacyClipImport

/*
 * Brings settings and clips of older installs into the current ones. Both steps read their flag
 * first and set it before the work starts, so a copy that fails is not tried again at the next
 * start. The clip step depends on setClipImporter() having run before it.
 */
#include "model/legacyimport.h"

#include "model/defaults.h"
#include "platform/privatetemp.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace LegacyImport {

namespace {

ClipImporter &importer()
{
    static ClipImporter hook;
    return hook;
}

// The match is case-sensitive. "legacy" also covers the flags of this namespace: a copied
// kClipsFlag would make importLegacyClips() return without looking for a store.
bool isSkipped(const QString &key)
{
    for (const char *prefix : {"NS", "Apple", "com.apple", "legacy"}) {
        if (key.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

} // namespace

void migrateLegacyPrefs(Defaults *defaults)
{
    if (defaults->boolean(kPrefsFlag, false))
        return;
    defaults->setValue(kPrefsFlag, true);
    QString domain;
    for (const QString &candidate : kPrefDomains) {
        if (defaults->domainExists(candidate)) {
            domain = candidate;
            break;
        }
    }
    // The flag stays set here, so a settings domain that appears later is not picked up.
    if (domain.isEmpty())
        return;
    const QVariantMap values = defaults->readDomain(domain);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (isSkipped(it.key()))
            continue;
        const QString target = it.key() == QLatin1String("notewhirl.syncedPrefs")
            ? QStringLiteral("snipvale.syncedPrefs")
            : it.key();
        if (defaults->contains(target))
            continue;
        defaults->setValue(target, it.value());
    }
}

void setClipImporter(ClipImporter hook)
{
    importer() = std::move(hook);
}

void importLegacyClips(Defaults *defaults, const QString &dataFolder, const QString &temporaryFolder)
{
    if (defaults->boolean(kClipsFlag, false))
        return;
    // Without an importer the step waits for a build that has one, rather than being marked done.
    if (!importer() || dataFolder.isEmpty())
        return;
    defaults->setValue(kClipsFlag, true);
    QString storeName;
    for (const QString &candidate : kStoreNames) {
        if (QFile::exists(dataFolder + QLatin1Char('/') + candidate)) {
            storeName = candidate;
            break;
        }
    }
    if (storeName.isEmpty() || temporaryFolder.isEmpty())
        return;
    // The random part gives this run a folder of its own, so no older copy gets mixed in.
    const QString folder = temporaryFolder + QStringLiteral("/snipvale-legacy-") +
        QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    makePrivateFolder(folder);
    // Committed changes may still sit in the -wal file, so the main file alone could lack the
    // latest clips.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        const QString source = dataFolder + QLatin1Char('/') + storeName + QLatin1String(suffix);
        if (QFile::exists(source))
            QFile::copy(source, folder + QLatin1Char('/') + storeName + QLatin1String(suffix));
    }
    importer()(folder + QLatin1Char('/') + storeName, folder);
}

} // namespace LegacyImport

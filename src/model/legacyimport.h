#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Defaults;

// One-time steps that bring over what an older build of this product, or the maker's earlier product, left
// behind. Each is guarded by its own flag and never runs twice.
namespace LegacyImport {

inline const QString kPrefsFlag = QStringLiteral("legacyPrefsMigrated2");
inline const QString kClipsFlag = QStringLiteral("legacyClipsImported2");
inline const QStringList kPrefDomains = {QStringLiteral("com.brannock.snipvale"),
                                         QStringLiteral("com.brannock.notewhirl")};
inline const QStringList kStoreNames = {QStringLiteral("Snipvale.store"), QStringLiteral("Notewhirl.store")};

// Copies the first older settings domain that exists into defaults, never over a value that is set.
void migrateLegacyPrefs(Defaults *defaults);

// Opens the copied older store, exports it and merges it into the live store; given the path of the copy
// and the temporary folder to remove when done. Installed by the backup service.
using ClipImporter = std::function<void(const QString &copiedStorePath, const QString &temporaryFolder)>;
void setClipImporter(ClipImporter importer);

// Looks for an older store in dataFolder, copies it (with its -wal and -shm files) into a fresh folder
// inside temporaryFolder and hands the copy to the importer. The source files are never changed.
void importLegacyClips(Defaults *defaults, const QString &dataFolder, const QString &temporaryFolder);

} // namespace LegacyImport

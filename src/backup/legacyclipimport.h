#pragma once

#include <QString>

#include <functional>

class BackupService;

namespace LegacyClipImport {

// The screen message that reports the result: a symbol name and the sentence.
using ScreenMessage = std::function<void(const QString &symbol, const QString &text)>;

// Installs the importer that the one-time import of the older store hands its copy to: the copy is opened
// and exported in the background, the copied files are removed, and what the export holds is merged into
// the live store through service. A store without clips and boards is not merged. Call on the main thread
// at start-up, before the launch looks for the older store.
void installLegacyClipImporter(BackupService *service, ScreenMessage showMessage = {});

} // namespace LegacyClipImport

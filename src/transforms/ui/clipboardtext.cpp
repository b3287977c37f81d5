/*
 * Tells whether a snippet needs the clipboard and fetches its text asynchronously, so a caller can
 * test first and expand the snippet inside done.
 */
#include "transforms/ui/clipboardtext.h"

#include "platform/pasteboard.h"
#include "platform/platformlayers.h"
#include "transforms/snippets.h"

namespace ClipboardText {

bool isUsedBy(const QString &text)
{
    bool used = false;
    forEachSnippetPlaceholder(text, [&used](const SnippetPlaceholder &placeholder) {
        // Once one placeholder matches, the flag stays set and later names are not compared.
        used = used || placeholder.name.toString().toLower() == QLatin1String("clipboard");
    });
    return used;
}

void read(QObject *context, std::function<void(const QString &text)> done)
{
    PlatformLayers::pasteboard()->requestData(PasteboardType::string, kLimitBytes, context,
                                              [done = std::move(done)](std::optional<QByteArray> bytes) {
                                                  // Missing bytes still call done, so a waiting
                                                  // expansion goes on.
                                                  done(bytes ? QString::fromUtf8(*bytes) : QString());
                                              });
}

} // namespace ClipboardText

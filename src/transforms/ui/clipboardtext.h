#pragma once

#include <QString>

#include <functional>

class QObject;

// The clipboard's text for {{clipboard}}. The pasteboard layer hands another program's text over only
// through a transfer that answers later, so the snippet views read it that way before they expand.
namespace ClipboardText {

// More than this is left out of a snippet (nothing is inserted).
constexpr qint64 kLimitBytes = qint64(64) << 20;

// Whether the text holds a {{clipboard}} placeholder, in any letter case.
bool isUsedBy(const QString &text);
// Reads the text on the clipboard now and answers on the main thread in a later turn: "" when the clipboard
// holds no text or it could not be read. Nothing is answered once context is gone.
void read(QObject *context, std::function<void(const QString &text)> done);

} // namespace ClipboardText

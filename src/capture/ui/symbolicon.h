#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The icon for one of the symbol names the messages use ("checkmark.circle.fill", "tray" …); the shell's
// one symbol table (app/symbols.h) decides.
QIcon symbolIcon(const QString &symbol, const QColor &color);

#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The icon for one of the symbol names the messages use ("checkmark.circle.fill", "tray" …): the desktop
// theme's nearest icon, or a plain dot in the given colour when the theme has none.
QIcon symbolIcon(const QString &symbol, const QColor &color);

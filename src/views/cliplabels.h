#pragma once

#include "model/clipitem.h"

#include <QColor>
#include <QString>

// The facts about a clip that its badges, cards, rows and the detail view all show the same way.

// The clip's kind; a kind text that names no kind counts as text.
ClipKind clipKindOf(const ClipItem &clip);
// The source app's shown name, else the kind's title.
QString sourceTitle(const ClipItem &clip);
// The source app's icon colour, else the kind's tint.
QColor badgeTint(const ClipItem &clip);
// "ipad", "iphone" or "laptopcomputer" for a device name, whatever its letter case.
QString deviceSymbol(const QString &deviceName);
// The symbol of the device mark, or empty when the clip was copied here or names no device.
QString deviceMarkSymbol(const ClipItem &clip);

#pragma once

#include <QColor>

// The desktop-independent named colours that tiles, status dots, notes and state marks use everywhere.
namespace SystemColors {

inline QColor gray()
{
    return QColor(142, 142, 147);
}
inline QColor mint()
{
    return QColor(0, 199, 190);
}
inline QColor orange()
{
    return QColor(255, 149, 0);
}
inline QColor blue()
{
    return QColor(0, 122, 255);
}
inline QColor yellow()
{
    return QColor(255, 204, 0);
}
inline QColor purple()
{
    return QColor(175, 82, 222);
}
inline QColor pink()
{
    return QColor(255, 45, 85);
}
inline QColor teal()
{
    return QColor(48, 176, 199);
}
inline QColor cyan()
{
    return QColor(50, 173, 230);
}
inline QColor red()
{
    return QColor(255, 59, 48);
}
inline QColor green()
{
    return QColor(52, 199, 89);
}

} // namespace SystemColors

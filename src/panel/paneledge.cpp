/*
 * Converts the panel's edge between its enum value, its stored lower-case name and its translated
 * label. The enum value is the index into both name tables, so the enum, the tables and the loop
 * bound in fromRaw have to change together.
 */
#include "panel/paneledge.h"

#include "model/defaults.h"

#include <QCoreApplication>

namespace {
const char *const kRaw[] = {"bottom", "top", "left", "right"};
const char *const kLabels[] = {
    QT_TRANSLATE_NOOP("PanelEdge", "Bottom"),
    QT_TRANSLATE_NOOP("PanelEdge", "Top"),
    QT_TRANSLATE_NOOP("PanelEdge", "Left"),
    QT_TRANSLATE_NOOP("PanelEdge", "Right"),
};
} // namespace

namespace PanelEdges {

QList<PanelEdge> all()
{
    return {PanelEdge::Bottom, PanelEdge::Top, PanelEdge::Left, PanelEdge::Right};
}

QString raw(PanelEdge edge)
{
    return QString::fromLatin1(kRaw[int(edge)]);
}

std::optional<PanelEdge> fromRaw(const QString &raw)
{
    for (int i = 0; i < 4; ++i) {
        if (raw == QLatin1String(kRaw[i]))
            return PanelEdge(i);
    }
    return std::nullopt;
}

QString label(PanelEdge edge)
{
    return QCoreApplication::translate("PanelEdge", kLabels[int(edge)]);
}

bool isHorizontal(PanelEdge edge)
{
    return edge == PanelEdge::Bottom || edge == PanelEdge::Top;
}

PanelEdge current(const Defaults *defaults)
{
    const Defaults *d = defaults ? defaults : Defaults::standard();
    // A missing value becomes a null string, which equals none of the four names, so one fallback
    // serves both cases.
    return fromRaw(d->string(QStringLiteral("panelEdge")).value_or(QString())).value_or(PanelEdge::Bottom);
}

} // namespace PanelEdges

#pragma once

#include <QList>
#include <QString>

#include <optional>

class Defaults;

// The screen edge the history panel slides in from; the raw value is the stored form of "panelEdge".
enum class PanelEdge { Bottom, Top, Left, Right };

namespace PanelEdges {

QList<PanelEdge> all();
QString raw(PanelEdge edge);
// Exact, case-sensitive match: "Bottom" names no edge.
std::optional<PanelEdge> fromRaw(const QString &raw);
QString label(PanelEdge edge);
// Bottom and top run as a wide strip, left and right stand as a tall column.
bool isHorizontal(PanelEdge edge);
// "panelEdge" read at each call; missing or unrecognised means the bottom edge.
PanelEdge current(const Defaults *defaults = nullptr);

} // namespace PanelEdges

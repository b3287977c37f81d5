/*
 * Holds the state the panel's parts share and signals its changes. Most setters drop an equal
 * value without a signal, which stops parts that both write and listen from calling each other
 * endlessly. Moves and filter steps work on the plain lists visible and cycle, so they are only as
 * current as those.
 */
#include "panel/panelmodel.h"

#include <algorithm>

PanelModel::PanelModel(QObject *parent)
    : QObject(parent)
{ }

PanelModel::~PanelModel() = default;

void PanelModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged(query);
}

void PanelModel::setFilter(const LibraryFilter &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged(filter);
}

void PanelModel::setSelectedID(const std::optional<QUuid> &id)
{
    if (id == m_selectedID)
        return;
    m_selectedID = id;
    Q_EMIT selectedIDChanged(id);
}

void PanelModel::setPreviewing(bool previewing)
{
    if (previewing == m_previewing)
        return;
    m_previewing = previewing;
    Q_EMIT previewingChanged(previewing);
}

void PanelModel::requestFocus()
{
    // A flag would look unchanged at a second request; a growing number makes each request a
    // change.
    ++m_focusToken;
    Q_EMIT focusTokenChanged(m_focusToken);
}

void PanelModel::setEdge(PanelEdge edge)
{
    if (edge == m_edge)
        return;
    m_edge = edge;
    Q_EMIT edgeChanged(edge);
}

void PanelModel::setPendingDelete(const std::optional<ClipItem> &clip)
{
    // Every request counts, even for the clip already waiting: the root view takes it and clears it.
    m_pendingDelete = clip;
    Q_EMIT pendingDeleteChanged(clip);
}

void PanelModel::reset()
{
    setQuery(QString());
    setFilter(LibraryFilter::all());
    setPreviewing(false);
    // Comes after the query and the filter, because the root view clears the selection when either
    // changes.
    setSelectedID(visible.isEmpty() ? std::nullopt : std::optional<QUuid>(visible.first().id));
    requestFocus();
}

void PanelModel::move(int step)
{
    if (visible.isEmpty())
        return;
    const qsizetype count = visible.size();
    // Stays -1 also when the selected clip is no longer listed. Step 1 then gives target 0, step 3
    // gives 2, and step -1 gives -1, which the clamp turns into 0.
    qsizetype position = -1;
    if (m_selectedID) {
        for (qsizetype i = 0; i < count; ++i) {
            if (visible.at(i).id == *m_selectedID) {
                position = i;
                break;
            }
        }
    }
    // Nothing selected: the first step either way lands on the first clip.
    const qsizetype target = position >= 0 ? position + step : (step > 0 ? step - 1 : step);
    // With 50 clips a target of 44 or more asks for further clips, 43 does not.
    if (target >= count - kNearEnd && onNearEnd)
        onNearEnd();
    // onNearEnd may have appended clips; the clamp uses the list as it is now.
    if (visible.isEmpty())
        return;
    const qsizetype clamped = std::clamp<qsizetype>(target, 0, visible.size() - 1);
    setSelectedID(visible.at(clamped).id);
}

void PanelModel::cycleFilter(int step)
{
    // The fallback keeps length above zero, which the remainder below divides by.
    const QList<LibraryFilter> list = cycle.isEmpty() ? QList<LibraryFilter>{LibraryFilter::all()} : cycle;
    const qsizetype length = list.size();
    const qsizetype found = list.indexOf(m_filter);
    const qsizetype position = found < 0 ? 0 : found;
    // The C++ remainder keeps the sign of a negative number, hence the added length: from position
    // 0 in a list of 4, step -1 gives -1, then 3, the last filter.
    const qsizetype next = ((position + step) % length + length) % length;
    setFilter(list.at(next));
}

std::optional<ClipItem> PanelModel::selected() const
{
    if (!m_selectedID)
        return std::nullopt;
    for (const ClipItem &clip : visible) {
        if (clip.id == *m_selectedID)
            return clip;
    }
    return std::nullopt;
}

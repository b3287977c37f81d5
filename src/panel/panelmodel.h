#pragma once

#include "library/libraryfilter.h"
#include "model/clipitem.h"
#include "panel/paneledge.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// What the history panel's controller and its views share: the search text, the filter, the selection, the
// preview flag, requests to focus the search field, the edge the panel stands on and a delete waiting for
// its confirmation. The root view keeps the three plain members current for the keyboard handling: the
// clips listed, the filters Tab steps through and how to load more clips. Main thread.
class PanelModel : public QObject
{
    Q_OBJECT
public:
    // A move whose target lies this close to the end of the list asks for more clips.
    static constexpr int kNearEnd = 6;

    explicit PanelModel(QObject *parent = nullptr);
    ~PanelModel() override;

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    LibraryFilter filter() const { return m_filter; }
    void setFilter(const LibraryFilter &filter);
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    void setSelectedID(const std::optional<QUuid> &id);
    bool previewing() const { return m_previewing; }
    void setPreviewing(bool previewing);
    int focusToken() const { return m_focusToken; }
    void requestFocus();
    PanelEdge edge() const { return m_edge; }
    void setEdge(PanelEdge edge);
    std::optional<ClipItem> pendingDelete() const { return m_pendingDelete; }
    void setPendingDelete(const std::optional<ClipItem> &clip);

    // Plain members: setting them notifies nobody.
    QList<ClipItem> visible;
    QList<LibraryFilter> cycle{LibraryFilter::all(), LibraryFilter::pinned()};
    std::function<void()> onNearEnd;

    // At each showing: no search, all clips, no preview, the first listed clip selected, the search focused.
    void reset();
    void move(int step);
    void cycleFilter(int step);
    // The listed clip with the selected id; none when nothing is selected or the clip is not listed.
    std::optional<ClipItem> selected() const;

Q_SIGNALS:
    void queryChanged(const QString &query);
    void filterChanged(const LibraryFilter &filter);
    void selectedIDChanged(const std::optional<QUuid> &id);
    void previewingChanged(bool previewing);
    void focusTokenChanged(int token);
    void edgeChanged(PanelEdge edge);
    void pendingDeleteChanged(const std::optional<ClipItem> &clip);

private:
    QString m_query;
    LibraryFilter m_filter = LibraryFilter::all();
    std::optional<QUuid> m_selectedID;
    bool m_previewing = false;
    int m_focusToken = 0;
    PanelEdge m_edge = PanelEdge::Bottom;
    std::optional<ClipItem> m_pendingDelete;
};

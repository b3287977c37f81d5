#pragma once

#include "library/groupby.h"
#include "views/cliplistmodel.h"

#include <QHash>
#include <QUuid>

#include <memory>

class Clock;
class ModelStore;

// The rows of the panel's clip list: the shared clip list model over the clips the panel's store lists,
// grouped as the panel's arrangement groups them (a header row for each titled section), plus what the
// panel adds: each clip's Ctrl-number follows the position of its id in the whole list (the first one when
// an id occurs twice), a header row knows how many clips its section holds, and a clip row hands its
// content to a drag.
class PanelListModel : public ClipListModel
{
    Q_OBJECT
public:
    enum PanelRole {
        SectionCountRole = PicturesRole + 100, // int, on header rows
    };
    static constexpr int kShortcutCount = 9;

    explicit PanelListModel(QObject *parent = nullptr, Clock *clock = nullptr);
    ~PanelListModel() override;

    // The store a dragged picture is read from.
    void setStore(std::shared_ptr<ModelStore> store) { m_store = std::move(store); }
    // The clips in the store's order and the arrangement; the rows follow the sections it builds.
    void setItems(const QList<ClipItem> &clips, GroupBy groupBy);

    // Each clip id's first index in clips().
    const QHash<QUuid, int> &positions() const { return m_positions; }
    // 1 to 9 for a clip whose first index is 0 to 8, else 0; a clip missing from the list counts as the
    // first.
    int shortcutIndex(const QUuid &id) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    QHash<QUuid, int> m_positions;
    QHash<QString, int> m_sectionCounts;
    std::shared_ptr<ModelStore> m_store;
};

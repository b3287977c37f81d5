#pragma once

#include "library/clipsection.h"

#include <QAbstractListModel>
#include <QHash>
#include <QUuid>

#include <memory>
#include <optional>

class ModelStore;

// The rows of the panel's clip list: for each section its header row (only while the arrangement groups the
// clips and the section has a title), then its clips. Each clip row knows whether it is selected and its
// Ctrl-number: the position of its id in the whole list (the first one when an id occurs twice) plus one,
// for the first nine.
class PanelListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ClipRole = Qt::UserRole + 1, // ClipItem
        IsHeaderRole, // bool
        SectionTitleRole, // QString
        SectionCountRole, // int
        SectionBundleRole, // QString
        SelectedRole, // bool
        ShortcutRole, // int, 0 for none
        PositionRole, // int: the clip's index in the whole list
    };
    static constexpr int kShortcutCount = 9;

    explicit PanelListModel(QObject *parent = nullptr);
    ~PanelListModel() override;

    // The store a dragged picture is read from.
    void setStore(std::shared_ptr<ModelStore> store) { m_store = std::move(store); }
    void setSections(const QList<ClipSection> &sections, bool headers);
    void setSelectedID(const std::optional<QUuid> &id);

    const QList<ClipItem> &items() const { return m_items; }
    const QHash<QUuid, int> &positions() const { return m_positions; }
    // The first row showing the clip; -1 when none does.
    int rowOfClip(const QUuid &id) const;
    std::optional<ClipItem> clipAt(int row) const;
    int shortcutIndex(const QUuid &id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    struct Row
    {
        int section = 0;
        int item = -1; // -1: the section's header
    };

    QList<ClipSection> m_sections;
    QList<Row> m_rows;
    QList<ClipItem> m_items;
    QHash<QUuid, int> m_positions;
    std::optional<QUuid> m_selected;
    std::shared_ptr<ModelStore> m_store;
};

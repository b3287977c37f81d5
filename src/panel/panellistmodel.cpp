#include "panel/panellistmodel.h"

#include "panel/paneldragdata.h"

PanelListModel::PanelListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

PanelListModel::~PanelListModel() = default;

void PanelListModel::setSections(const QList<ClipSection> &sections, bool headers)
{
    QList<Row> rows;
    QList<ClipItem> items;
    QHash<QUuid, int> positions;
    for (int s = 0; s < sections.size(); ++s) {
        const ClipSection &section = sections.at(s);
        if (headers && !section.title.isEmpty())
            rows.append({s, -1});
        for (int i = 0; i < section.items.size(); ++i) {
            rows.append({s, i});
            const ClipItem &clip = section.items.at(i);
            positions.insert(clip.id, positions.value(clip.id, int(items.size())));
            items.append(clip);
        }
    }
    // The same rows for the same clips: the cards are told to redraw, the list keeps where it was.
    bool sameShape = rows.size() == m_rows.size() && items.size() == m_items.size();
    for (qsizetype i = 0; sameShape && i < items.size(); ++i)
        sameShape = items.at(i).id == m_items.at(i).id;
    for (qsizetype i = 0; sameShape && i < rows.size(); ++i)
        sameShape = (rows.at(i).item < 0) == (m_rows.at(i).item < 0);
    if (sameShape) {
        m_sections = sections;
        m_rows = rows;
        m_items = items;
        m_positions = positions;
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_sections = sections;
    m_rows = rows;
    m_items = items;
    m_positions = positions;
    endResetModel();
}

void PanelListModel::setSelectedID(const std::optional<QUuid> &id)
{
    if (id == m_selected)
        return;
    const std::optional<QUuid> before = m_selected;
    m_selected = id;
    for (int row = 0; row < m_rows.size(); ++row) {
        const std::optional<ClipItem> clip = clipAt(row);
        if (clip && ((before && clip->id == *before) || (id && clip->id == *id))) {
            const QModelIndex changed = index(row);
            Q_EMIT dataChanged(changed, changed, {SelectedRole});
        }
    }
}

int PanelListModel::rowOfClip(const QUuid &id) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const Row &r = m_rows.at(row);
        if (r.item >= 0 && m_sections.at(r.section).items.at(r.item).id == id)
            return row;
    }
    return -1;
}

std::optional<ClipItem> PanelListModel::clipAt(int row) const
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).item < 0)
        return std::nullopt;
    const Row &r = m_rows.at(row);
    return m_sections.at(r.section).items.at(r.item);
}

int PanelListModel::shortcutIndex(const QUuid &id) const
{
    // A clip missing from the positions counts as the first.
    const int position = m_positions.value(id, 0);
    return position < kShortcutCount ? position + 1 : 0;
}

int PanelListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PanelListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows.at(index.row());
    const ClipSection &section = m_sections.at(r.section);
    if (role == IsHeaderRole)
        return r.item < 0;
    if (r.item < 0) {
        switch (role) {
        case SectionTitleRole:
        case Qt::DisplayRole:
            return section.title;
        case SectionCountRole:
            return int(section.items.size());
        case SectionBundleRole:
            return section.bundleID;
        default:
            return {};
        }
    }
    const ClipItem &clip = section.items.at(r.item);
    switch (role) {
    case ClipRole:
        return QVariant::fromValue(clip);
    case Qt::DisplayRole:
        return clip.displayTitle();
    case SelectedRole:
        return m_selected && *m_selected == clip.id;
    case ShortcutRole:
        return shortcutIndex(clip.id);
    case PositionRole:
        return m_positions.value(clip.id, 0);
    default:
        return {};
    }
}

Qt::ItemFlags PanelListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (m_rows.at(index.row()).item < 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

QStringList PanelListModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list"), PanelDragData::kPng, QStringLiteral("text/plain")};
}

QMimeData *PanelListModel::mimeData(const QModelIndexList &indexes) const
{
    for (const QModelIndex &index : indexes) {
        if (const std::optional<ClipItem> clip = clipAt(index.row()))
            return new PanelDragData(*clip, m_store);
    }
    return nullptr;
}

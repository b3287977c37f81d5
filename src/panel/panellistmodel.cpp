/*
 * Adds Ctrl-numbers, section counts and drag data to the shared clip list model. setItems works
 * out positions and counts once for the whole list, and data answers from those two hashes by clip
 * id and section id, leaving the remaining roles to the base class.
 */
#include "panel/panellistmodel.h"

#include "library/clipsection.h"
#include "panel/paneldragdata.h"

PanelListModel::PanelListModel(QObject *parent, Clock *clock)
    : ClipListModel(nullptr, parent, clock)
{
    setShortcutsShown(true);
}

PanelListModel::~PanelListModel() = default;

void PanelListModel::setItems(const QList<ClipItem> &clips, GroupBy groupBy)
{
    // The counts and positions are in place before any view hears of the new rows.
    QHash<QUuid, int> positions;
    QHash<QString, int> counts;
    if (groupBy == GroupBy::None) {
        // Looking up the id with i as the fallback keeps an earlier position: for the ids A, B, A
        // the result is A 0 and B 1.
        for (int i = 0; i < clips.size(); ++i)
            positions.insert(clips.at(i).id, positions.value(clips.at(i).id, i));
    } else {
        int index = 0;
        // The index runs on across sections and skips headers: after a section of 3 clips, the
        // next section's first clip has position 3 and Ctrl-number 4.
        for (const ClipSection &section : buildSections(clips, groupBy)) {
            counts.insert(section.id, int(section.items.size()));
            for (const ClipItem &clip : section.items) {
                positions.insert(clip.id, positions.value(clip.id, index));
                ++index;
            }
        }
    }
    m_positions = std::move(positions);
    m_sectionCounts = std::move(counts);
    setGroupBy(groupBy);
    setClips(clips);
}

int PanelListModel::shortcutIndex(const QUuid &id) const
{
    const int position = m_positions.value(id, 0);
    return position < kShortcutCount ? position + 1 : 0;
}

QVariant PanelListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case ShortcutIndexRole: {
        const ClipItem *clip = clipAt(index.row());
        const int shortcut = clip ? shortcutIndex(clip->id) : 0;
        // No number is returned as an invalid variant, so a view can tell it from a real value.
        return shortcut > 0 ? QVariant(shortcut) : QVariant();
    }
    case SectionCountRole:
        return isHeader(index.row())
            ? QVariant(m_sectionCounts.value(ClipListModel::data(index, SectionIdRole).toString()))
            : QVariant();
    default:
        return ClipListModel::data(index, role);
    }
}

Qt::ItemFlags PanelListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (isHeader(index.row()))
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
        // Header rows yield no clip and are passed over; the drag carries the first clip found and
        // ignores the others. The caller takes ownership of the object.
        if (const ClipItem *clip = clipAt(index.row()))
            return new PanelDragData(*clip, m_store);
    }
    return nullptr;
}

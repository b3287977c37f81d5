/*
 * Turns a flat list of clips into the rows that views show, with header rows when the list is
 * grouped. m_source holds the clips as they were handed in; arrange() derives m_clips, m_sections,
 * m_rows and m_rowsById from it, and those four must stay in step. New clips pass through
 * rebuild(), which looks for the smallest signal that describes the difference and falls back to a
 * model reset. Selection, shortcuts, pictures and the minute timer leave the rows alone and only
 * announce changed data.
 */
#include "views/cliplistmodel.h"

#include "library/clipsection.h"
#include "library/librarystore.h"
#include "lock/lockmanager.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"

ClipListModel::ClipListModel(LibraryStore *store, QObject *parent, Clock *clock)
    : QAbstractListModel(parent)
    , m_store(store)
    , m_clock(clock ? clock : PlatformLayers::clock())
{
    if (m_store) {
        connect(m_store, &LibraryStore::itemsChanged, this, [this] {
            // The new list goes to m_source only; m_clips keeps what the views were last told
            // about, so that rebuild() can compare the two.
            m_source = m_store->items();
            rebuild();
        });
        m_source = m_store->items();
    }
    m_minute = m_clock->createTimer(this);
    m_minute->setSingleShot(false);
    connect(m_minute, &ClockTimer::timeout, this, [this] { emitAllChanged({Qt::DisplayRole}); });
    m_minute->start(kMinuteMs);

    // What a sensitive clip shows depends on the settings and the lock.
    connect(SettingsStore::shared(), &SettingsStore::prefsChanged, this, [this] { emitAllChanged(); });
    LockManager *lock = LockManager::shared();
    connect(lock, &LockManager::unlockedUntilChanged, this, [this] { emitAllChanged(); });
    connect(lock, &LockManager::sensitiveUnlockedUntilChanged, this, [this] { emitAllChanged(); });
    connect(Defaults::standard(), &Defaults::changed, this, [this](const QString &key) {
        if (key == kLockEnabledKey || key == kLockHistoryKey || key == kLockSensitiveKey ||
            key == QLatin1String("cardStyle"))
            emitAllChanged();
    });
    // No reset signals are needed here, since no view can be attached while the constructor runs.
    arrange(m_source);
}

ClipListModel::~ClipListModel() = default;

void ClipListModel::setClips(const QList<ClipItem> &clips)
{
    m_source = clips;
    rebuild();
}

void ClipListModel::setGroupBy(GroupBy groupBy)
{
    if (m_groupBy == groupBy)
        return;
    m_groupBy = groupBy;
    beginResetModel();
    arrange(m_source);
    endResetModel();
}

// Replaces every row, so once views are attached it must run between beginResetModel() and
// endResetModel(). Ungrouped, m_rows stays empty and a single untitled section serves all clips.
// Grouped, m_clips is refilled in section order, which can differ from the order of m_source.
void ClipListModel::arrange(const QList<ClipItem> &clips)
{
    m_sections.clear();
    m_rows.clear();
    m_rowsById.clear();
    if (m_groupBy == GroupBy::None) {
        m_clips = clips;
        m_sections.append({QStringLiteral("all"), QString(), QString()});
    } else {
        m_clips.clear();
        m_clips.reserve(clips.size());
        const QList<ClipSection> sections = buildSections(clips, m_groupBy);
        for (const ClipSection &section : sections) {
            // The size before the append is the index this section is about to get. Two titled
            // sections with two clips and one clip give the rows {-1,0}, {0,0}, {1,0}, {-1,1},
            // {2,1}, each holding clip index and section number.
            const int number = int(m_sections.size());
            m_sections.append({section.id, section.title, section.bundleID});
            // A section without a title gets no header row; its clips follow the previous section
            // directly.
            if (!section.title.isEmpty())
                m_rows.append({-1, number});
            for (const ClipItem &clip : section.items) {
                m_rows.append({int(m_clips.size()), number});
                m_clips.append(clip);
            }
        }
    }
    // Built last, because clipAt() reads the finished rows. The hash takes several rows per id, so
    // a clip listed more than once is found at each of them.
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (const ClipItem *clip = clipAt(row))
            m_rowsById.insert(clip->id, row);
    }
}

// Both shortcuts below compare ids position by position and apply to ungrouped lists only. A
// grouped list is always reset, as its row positions come from buildSections().
void ClipListModel::rebuild()
{
    // The same clips in the same order (a clip edited, a picture fetched): the rows stay and only change.
    if (m_groupBy == GroupBy::None && m_source.size() == m_clips.size()) {
        bool same = true;
        for (qsizetype i = 0; i < m_source.size() && same; ++i)
            same = m_source.at(i).id == m_clips.at(i).id;
        if (same) {
            m_clips = m_source;
            // m_rowsById stays valid, since no id has moved. An empty list has no first or last
            // index to report.
            if (!m_clips.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_clips.size()) - 1));
            return;
        }
    }
    // More clips at the end of the same list (the next page scrolled in).
    if (m_groupBy == GroupBy::None && m_source.size() > m_clips.size()) {
        bool prefix = true;
        for (qsizetype i = 0; i < m_clips.size() && prefix; ++i)
            prefix = m_source.at(i).id == m_clips.at(i).id;
        if (prefix) {
            // The old clip count is also the first new row: going from 50 clips to 100 inserts
            // rows 50 to 99. An empty list passes the prefix test too, so its first clips arrive
            // as an insertion at row 0.
            const int first = int(m_clips.size());
            // Of the clips listed already only those whose records changed are drawn again.
            QList<std::pair<int, int>> changed;
            // The comparison needs the old records and so runs before m_clips is replaced.
            // Neighbouring rows are merged: changes in rows 2, 3 and 7 become the ranges (2,3) and
            // (7,7).
            for (int row = 0; row < first; ++row) {
                if (sameRecord(m_source.at(row), m_clips.at(row)))
                    continue;
                if (!changed.isEmpty() && changed.last().second == row - 1)
                    changed.last().second = row;
                else
                    changed.append({row, row});
            }
            beginInsertRows({}, first, int(m_source.size()) - 1);
            m_clips = m_source;
            for (int row = first; row < m_clips.size(); ++row)
                m_rowsById.insert(m_clips.at(row).id, row);
            endInsertRows();
            // Sent after endInsertRows(), when the row count and the records agree again and a
            // view may read them.
            for (const auto &[top, bottom] : std::as_const(changed))
                Q_EMIT dataChanged(index(top), index(bottom));
            return;
        }
    }
    // Removed or reordered clips end here, and so does a new clip at the front, because the ids
    // already differ at position 0.
    beginResetModel();
    arrange(m_source);
    endResetModel();
}

bool ClipListModel::sameRecord(const ClipItem &a, const ClipItem &b)
{
    return a.sameContentAs(b) && a.sameBookkeepingAs(b);
}

void ClipListModel::setSelectedID(const std::optional<QUuid> &id)
{
    if (m_selected == id)
        return;
    const std::optional<QUuid> previous = m_selected;
    m_selected = id;
    // m_selected is already the new value, so a view that reads SelectedRole on this signal gets
    // the right answer. Only the rows that lose or gain the mark are announced; an id that is not
    // listed has no rows and sends nothing.
    for (const std::optional<QUuid> &changed : {previous, id}) {
        if (!changed)
            continue;
        for (int row : m_rowsById.values(*changed))
            Q_EMIT dataChanged(index(row), index(row), {SelectedRole});
    }
}

void ClipListModel::setMultiSelectedIDs(const QSet<QUuid> &ids)
{
    if (m_multiSelected == ids)
        return;
    // The ids found in just one of the two sets: going from {a, b} to {b, c} announces a and c,
    // while b is not redrawn.
    const QSet<QUuid> changed = (m_multiSelected - ids) + (ids - m_multiSelected);
    m_multiSelected = ids;
    for (const QUuid &id : changed) {
        for (int row : m_rowsById.values(id))
            Q_EMIT dataChanged(index(row), index(row), {MultiSelectedRole});
    }
}

void ClipListModel::setShortcutsShown(bool shown)
{
    if (m_shortcuts == shown)
        return;
    m_shortcuts = shown;
    emitAllChanged({ShortcutIndexRole});
}

void ClipListModel::setAgesTicking(bool ticking)
{
    // A repeated request ends here, so it does not restart a minute that is already running.
    if (ticking == m_minute->isActive())
        return;
    if (ticking)
        m_minute->start(kMinuteMs);
    else
        m_minute->stop();
}

int ClipListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Empty m_rows means "row n is clip n" only while ungrouped; a grouped list without rows
    // really has none.
    return int(m_rows.isEmpty() && m_groupBy == GroupBy::None ? m_clips.size() : m_rows.size());
}

// The pointer leads into m_clips and must not be kept beyond the next change of the list.
const ClipItem *ClipListModel::clipAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    if (m_groupBy == GroupBy::None)
        return &m_clips.at(row);
    const Row &r = m_rows.at(row);
    return r.clip < 0 ? nullptr : &m_clips.at(r.clip);
}

bool ClipListModel::isHeader(int row) const
{
    // The grouping is tested before m_rows is read, because m_rows is empty in an ungrouped list.
    return row >= 0 && row < rowCount() && m_groupBy != GroupBy::None && m_rows.at(row).clip < 0;
}

int ClipListModel::rowOf(const QUuid &id) const
{
    const auto found = m_rowsById.constFind(id);
    if (found == m_rowsById.constEnd())
        return -1;
    int row = *found;
    // A multi hash promises no row order among equal keys, so all of them are visited and the
    // topmost row wins.
    for (auto it = found; it != m_rowsById.constEnd() && it.key() == id; ++it)
        row = std::min(row, *it);
    return row;
}

int ClipListModel::clipNumber(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    if (m_groupBy == GroupBy::None)
        return row;
    // Counts clips, not rows: after a header and two clips, a second header in row 3 gives -1 and
    // the clip in row 4 gives 2.
    return m_rows.at(row).clip;
}

PreviewPictures ClipListModel::pictures(int row) const
{
    const ClipItem *clip = clipAt(row);
    if (!clip)
        return {};
    std::shared_ptr<PreviewPictureState> state;
    if (auto kept = m_pictures.object(clip->id)) {
        state = *kept;
    } else {
        state = std::make_shared<PreviewPictureState>();
        // A state enters the cache at cost 0, since it holds no picture yet; pictureArrived()
        // enters it again with its real cost.
        m_pictures.insert(clip->id, state, 0);
    }
    auto *self = const_cast<ClipListModel *>(this);
    // The id is copied for the callback because the clip pointer may no longer be valid when a
    // picture arrives.
    const QUuid id = clip->id;
    return PreviewPictureState::pictures(state, *clip, false, self, [self, id] {
        // Never inside the paint or data() call that asked.
        QMetaObject::invokeMethod(
            self, [self, id] { self->pictureArrived(id); }, Qt::QueuedConnection);
    });
}

void ClipListModel::pictureArrived(const QUuid &id)
{
    // The state now holds a picture: it counts against the states' budget from here on.
    if (auto state = m_pictures.object(id)) {
        // Counted as four bytes per pixel: a 400 by 300 picture without an icon costs 480,000 of
        // kPictureStateBytes. The multiplication is done in 64 bits so that large pictures cannot
        // overflow an int.
        const PreviewPictures held = (*state)->held();
        m_pictures.insert(id, *state,
                          qint64(held.picture.width()) * held.picture.height() * 4 +
                              qint64(held.icon.width()) * held.icon.height() * 4);
    }
    // Sent even if the state has left the cache meanwhile; a view that asks again then gets a new
    // state from pictures().
    for (int row : m_rowsById.values(id))
        Q_EMIT dataChanged(index(row), index(row), {PicturesRole});
}

QVariant ClipListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const ClipItem *clip = clipAt(row);
    // Ungrouped rows have no entry in m_rows and share section 0, which arrange() always adds.
    const int sectionNumber = m_groupBy == GroupBy::None ? 0 : m_rows.at(row).section;
    const Section &section = m_sections.at(sectionNumber);
    switch (role) {
    case Qt::DisplayRole:
        return clip ? clip->displayTitle() : section.title;
    case ClipRole:
        return clip ? QVariant::fromValue(*clip) : QVariant();
    case IdRole:
        return clip ? QVariant::fromValue(clip->id) : QVariant();
    case IsHeaderRole:
        return clip == nullptr;
    case SectionIdRole:
        return section.id;
    case SectionTitleRole:
        return section.title;
    case SectionBundleIDRole:
        return section.bundleID;
    case SelectedRole:
        return clip && m_selected == clip->id;
    case MultiSelectedRole:
        return clip && m_multiSelected.contains(clip->id);
    case ShortcutIndexRole: {
        const int number = clipNumber(row);
        // A header's clip number is -1 and would come out as shortcut 0, hence the test for a
        // clip. Numbers run across sections and skip headers.
        if (!clip || !m_shortcuts || number >= 9)
            return {};
        return number + 1;
    }
    case PicturesRole:
        return QVariant::fromValue(pictures(row));
    default:
        return {};
    }
}

Qt::ItemFlags ClipListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Headers stay enabled but cannot be selected.
    if (isHeader(index.row()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QHash<int, QByteArray> ClipListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ClipRole, "clip");
    names.insert(IdRole, "clipId");
    names.insert(IsHeaderRole, "isHeader");
    names.insert(SectionIdRole, "sectionId");
    names.insert(SectionTitleRole, "sectionTitle");
    names.insert(SectionBundleIDRole, "sectionBundleId");
    names.insert(SelectedRole, "selected");
    names.insert(MultiSelectedRole, "multiSelected");
    names.insert(ShortcutIndexRole, "shortcutIndex");
    names.insert(PicturesRole, "pictures");
    return names;
}

void ClipListModel::emitAllChanged(const QList<int> &roles)
{
    const int rows = rowCount();
    // An empty role list tells views that any role may have changed.
    if (rows > 0)
        Q_EMIT dataChanged(index(0), index(rows - 1), roles);
}

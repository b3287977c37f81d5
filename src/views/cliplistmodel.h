#pragma once

#include "library/groupby.h"
#include "library/librarystore.h"
#include "model/clipitem.h"
#include "views/lrucache.h"
#include "views/previewpictures.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

class Clock;
class ClockTimer;

// The clip list behind the history panel and the Library: the clips of a LibraryStore in its order, grouped
// as buildSections groups them with a header row per titled section, plus the marks the cards and rows draw
// (the current and the multiple selection, the shortcut numbers). Pictures are looked for when a row first
// asks for them and arrive with dataChanged; every minute all rows change so that their ages are redrawn.
// Main thread.
class ClipListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        // The row's ClipItem (a QVariant holding it); invalid on a header row.
        ClipRole = Qt::UserRole + 1,
        IdRole,
        IsHeaderRole,
        // The section a row belongs to (header rows and clip rows alike).
        SectionIdRole,
        SectionTitleRole,
        SectionBundleIDRole,
        SelectedRole,
        MultiSelectedRole,
        // 1 to 9 for the first nine clips while shortcuts are shown, else invalid.
        ShortcutIndexRole,
        // The PreviewPictures of the row's small preview; asking starts the loads it needs.
        PicturesRole,
    };
    Q_ENUM(Role)

    static constexpr qint64 kMinuteMs = 60'000;
    // How many clips keep their picture state, more than any screen shows at once, and how much of their
    // pictures they may hold beyond what the shared caches hold anyway: the states of clips scrolled past
    // let go of their pictures first.
    static constexpr qsizetype kPictureStates = 512;
    static constexpr qint64 kPictureStateBytes = 48 * 1024 * 1024;

    // Follows store's items (store may be null: the host sets clips itself). clock drives the minute
    // refresh; null: the platform's.
    explicit ClipListModel(LibraryStore *store, QObject *parent = nullptr, Clock *clock = nullptr);
    ~ClipListModel() override;

    LibraryStore *store() const { return m_store; }
    // For hosts with a list of their own.
    void setClips(const QList<ClipItem> &clips);

    GroupBy groupBy() const { return m_groupBy; }
    void setGroupBy(GroupBy groupBy);

    void setSelectedID(const std::optional<QUuid> &id);
    std::optional<QUuid> selectedID() const { return m_selected; }
    void setMultiSelectedIDs(const QSet<QUuid> &ids);
    QSet<QUuid> multiSelectedIDs() const { return m_multiSelected; }
    void setShortcutsShown(bool shown);
    bool shortcutsShown() const { return m_shortcuts; }
    // The minute refresh of the ages, on from the start; a host whose rows are off screen stops it, so that
    // nothing wakes for them, and the repaint as they come back draws the ages of that moment.
    void setAgesTicking(bool ticking);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The clip of a row, without copying it; null on a header row or outside the list.
    const ClipItem *clipAt(int row) const;
    bool isHeader(int row) const;
    // The row showing a clip, or -1.
    int rowOf(const QUuid &id) const;
    // The clips in list order (headers left out).
    const QList<ClipItem> &clips() const { return m_clips; }
    // The position of a row's clip among the clips, or -1 on a header row.
    int clipNumber(int row) const;

    // What the small preview of a row can show now; starts its loads.
    PreviewPictures pictures(int row) const;

    // Whether two copies of a clip's record draw the same: its content and what of it was loaded.
    static bool sameRecord(const ClipItem &a, const ClipItem &b);

private:
    struct Row
    {
        int clip = -1; // index into m_clips; -1 on a header
        int section = 0;
    };
    struct Section
    {
        QString id;
        QString title;
        QString bundleID;
    };

    void rebuild();
    void arrange(const QList<ClipItem> &clips);
    void emitAllChanged(const QList<int> &roles = {});
    void pictureArrived(const QUuid &id);

    QPointer<LibraryStore> m_store;
    Clock *m_clock;
    ClockTimer *m_minute = nullptr;
    GroupBy m_groupBy = GroupBy::None;
    QList<ClipItem> m_source;
    QList<ClipItem> m_clips;
    QList<Section> m_sections;
    // Empty while the list has no headers: then row n is clip n.
    QList<Row> m_rows;
    QMultiHash<QUuid, int> m_rowsById;
    std::optional<QUuid> m_selected;
    QSet<QUuid> m_multiSelected;
    bool m_shortcuts = false;
    mutable LruCache<QUuid, std::shared_ptr<PreviewPictureState>> m_pictures{kPictureStates,
                                                                             kPictureStateBytes};
};

#pragma once

#include <QString>
#include <QUuid>
#include <QVariantList>

// A fetch of clips: a condition over the clip table's columns (named like the record's fields) with "?"
// placeholders, always filled through bindings, never by pasting values into the text.
struct ClipQuery
{
    // CreatedInStoreOrder keeps clips with equal dates in the order they were stored (by row), which a walk
    // that goes on from the last clip it saw can rely on.
    enum class Sort { None, RecentFirst, OldestUseFirst, CreatedFirst, CreatedLast, CreatedInStoreOrder };

    QString where;
    QVariantList bindings;
    Sort sort = Sort::None;
    qint64 limit = -1;
    qint64 offset = 0;
    // Lists and searches never read pictures; only a fetch that needs them asks.
    bool withLargeData = false;
    // A fetch that knows the text already (or does not need it) leaves it in the store: a clip's text may
    // be hundreds of megabytes.
    bool withText = true;

    static ClipQuery all(Sort sort = Sort::None)
    {
        ClipQuery q;
        q.sort = sort;
        return q;
    }
    static ClipQuery withId(const QUuid &id);
    static ClipQuery withIds(const QList<QUuid> &ids);

    ClipQuery &andWhere(const QString &condition, const QVariantList &values = {});
    ClipQuery &sorted(Sort s)
    {
        sort = s;
        return *this;
    }
    ClipQuery &limited(qint64 n, qint64 skip = 0)
    {
        limit = n;
        offset = skip;
        return *this;
    }
    ClipQuery &includingLargeData()
    {
        withLargeData = true;
        return *this;
    }
    ClipQuery &leavingOutText()
    {
        withText = false;
        return *this;
    }
};

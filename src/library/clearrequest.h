#pragma once

#include "library/libraryfilter.h"

#include <QString>
#include <QUuid>

// A pending deletion of every clip of one Library view: which view, its shown name, whether clips on boards
// go too, and how many clips were counted when it was raised. Every request has an id of its own, which is
// what tells a new request from the one already handled.
struct ClearRequest
{
    QUuid id;
    LibraryFilter filter;
    QString name;
    bool includePinned = false;
    qint64 count = 0;

    // A request with a fresh id.
    static ClearRequest make(const LibraryFilter &filter, const QString &name, bool includePinned,
                             qint64 count);

    // What the confirmation says below its title: whether pinned clips go, then that it can't be undone.
    QString message() const;

    friend bool operator==(const ClearRequest &, const ClearRequest &) = default;
};

/*
 * Makes a pending deletion and words its warning. Each request made gets a random id that equality
 * compares too, so two requests for the same view and count still differ. The warning's text
 * depends on includePinned alone; it names neither view nor count.
 */
#include "library/clearrequest.h"

#include <QCoreApplication>

ClearRequest ClearRequest::make(const LibraryFilter &filter, const QString &name, bool includePinned,
                                qint64 count)
{
    return ClearRequest{QUuid::createUuid(), filter, name, includePinned, count};
}

QString ClearRequest::message() const
{
    // Whole messages: a language that writes no space between sentences must not get one.
    return includePinned
        ? QCoreApplication::translate("ClearRequest",
                                      "Pinned clips in this view are deleted too. This also "
                                      "removes them from your other devices and can't be undone.")
        : QCoreApplication::translate("ClearRequest",
                                      "Pinned clips are kept. This also removes them from "
                                      "your other devices and can't be undone.");
}

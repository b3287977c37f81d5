#include "library/clearrequest.h"

#include <QCoreApplication>

ClearRequest ClearRequest::make(const LibraryFilter &filter, const QString &name, bool includePinned,
                                qint64 count)
{
    return ClearRequest{QUuid::createUuid(), filter, name, includePinned, count};
}

QString ClearRequest::message() const
{
    const QString first = includePinned
        ? QCoreApplication::translate("ClearRequest", "Pinned clips in this view are deleted too.")
        : QCoreApplication::translate("ClearRequest", "Pinned clips are kept.");
    return first + QLatin1Char(' ') +
        QCoreApplication::translate("ClearRequest",
                                    "This also removes them from your other devices and can't be undone.");
}

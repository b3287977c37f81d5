#pragma once

#include "platform/linkmetadata.h"

#include <QByteArray>
#include <QUrl>

// Reads the metadata a page announces in its head: the Open Graph title before <title>, the Open Graph
// picture, and the first icon link. Tolerates broken and cut-off markup; stops at the end of the head or the
// start of the body. Relative addresses are resolved against base.
class HtmlHeadReader
{
public:
    static LinkMetadata::Page read(const QByteArray &html, const QUrl &base,
                                   const QByteArray &contentType = {});
    // True once html holds the end of the head (or the start of the body): the rest need not be fetched.
    static bool headComplete(const QByteArray &html);
    static QString decodeEntities(const QString &text);
};

/*
 * Removes known tracking items from the query of an address and leaves the rest as text.
 * stripTracking cuts out the query, tests each item's decoded name with isTrackingParameter and
 * joins the kept items in their old order. An address with nothing to remove comes back unchanged.
 */
#include "clips/striptracking.h"

#include <QStringList>
#include <QUrl>

// Matched as whole names, so "si" does not touch "size". Entries must be in lower case, because
// the name is lowered before the lookup.
const QSet<QString> &trackingParameters()
{
    static const QSet<QString> names = {
        QStringLiteral("fbclid"),   QStringLiteral("gclid"),      QStringLiteral("gclsrc"),
        QStringLiteral("dclid"),    QStringLiteral("igshid"),     QStringLiteral("igsh"),
        QStringLiteral("mc_cid"),   QStringLiteral("mc_eid"),     QStringLiteral("msclkid"),
        QStringLiteral("yclid"),    QStringLiteral("_hsenc"),     QStringLiteral("_hsmi"),
        QStringLiteral("mkt_tok"),  QStringLiteral("ref_src"),    QStringLiteral("ref_url"),
        QStringLiteral("s_cid"),    QStringLiteral("spm"),        QStringLiteral("vero_id"),
        QStringLiteral("wickedid"), QStringLiteral("oly_enc_id"), QStringLiteral("oly_anon_id"),
        QStringLiteral("twclid"),   QStringLiteral("ttclid"),     QStringLiteral("li_fat_id"),
        QStringLiteral("srsltid"),  QStringLiteral("si"),         QStringLiteral("feature"),
        QStringLiteral("pp"),
    };
    return names;
}

// Three families go by prefix, the others by the list; "UTM_Source" is caught like "utm_source".
bool isTrackingParameter(const QString &name)
{
    const QString lowered = name.toLower();
    return lowered.startsWith(QLatin1String("utm_")) || lowered.startsWith(QLatin1String("pk_")) ||
        lowered.startsWith(QLatin1String("mtm_")) || trackingParameters().contains(lowered);
}

QString stripTracking(const QString &url)
{
    // The address is taken apart as text, not through QUrl, so that everything but the dropped items
    // (scheme, host, path, the kept items, the fragment) stays exactly as written.
    const qsizetype fragmentAt = url.indexOf(u'#');
    const qsizetype queryAt = url.indexOf(u'?');
    // A question mark behind the "#" belongs to the fragment and starts no query.
    if (queryAt < 0 || (fragmentAt >= 0 && fragmentAt < queryAt))
        return url;
    const qsizetype queryEnd = fragmentAt >= 0 ? fragmentAt : url.size();
    // In "/p?utm_source=x&id=7#top" the query runs from 3 up to the "#" at 20, 17 characters; the
    // result is "/p?id=7#top".
    const QStringView query = QStringView(url).sliced(queryAt + 1, queryEnd - queryAt - 1);
    if (query.isEmpty())
        return url;

    QList<QStringView> kept;
    bool removed = false;
    // Empty items, as in "a=1&&b=2", are kept, so doubled separators survive.
    for (QStringView item : query.split(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        const QStringView rawName = equals >= 0 ? item.first(equals) : item;
        // Query-item names are compared decoded, as URL components give them.
        const QString name = QUrl::fromPercentEncoding(rawName.toUtf8());
        if (isTrackingParameter(name))
            removed = true;
        else
            kept.append(item);
    }
    if (!removed)
        return url;

    QString out = url.first(queryAt);
    // With no item left the question mark goes too: "/p?gclid=1#top" becomes "/p#top".
    if (!kept.isEmpty()) {
        out += u'?';
        for (qsizetype i = 0; i < kept.size(); ++i) {
            if (i > 0)
                out += u'&';
            out += kept[i];
        }
    }
    out += QStringView(url).sliced(queryEnd);
    return out;
}

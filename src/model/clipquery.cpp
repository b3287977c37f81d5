/*
 * Builds clip conditions whose placeholders and bindings stay in the same order.
 */
#include "model/clipquery.h"

#include "model/uuidtext.h"

ClipQuery ClipQuery::withId(const QUuid &id)
{
    ClipQuery q;
    q.where = QStringLiteral("id = ?");
    q.bindings << uuidText(id);
    return q;
}

ClipQuery ClipQuery::withIds(const QList<QUuid> &ids)
{
    ClipQuery q;
    if (ids.isEmpty()) {
        // The constant 0 is false for every row, so an empty id list fetches nothing.
        q.where = QStringLiteral("0");
        return q;
    }
    QStringList marks;
    marks.reserve(ids.size());
    for (const QUuid &id : ids) {
        marks << QStringLiteral("?");
        q.bindings << uuidText(id);
    }
    q.where = QStringLiteral("id IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    return q;
}

// Parentheses keep an OR inside either condition from mixing with the AND. New values go last
// because their placeholders do.
ClipQuery &ClipQuery::andWhere(const QString &condition, const QVariantList &values)
{
    where = where.isEmpty()
        ? condition
        : QStringLiteral("(") + where + QStringLiteral(") AND (") + condition + QLatin1Char(')');
    bindings << values;
    return *this;
}

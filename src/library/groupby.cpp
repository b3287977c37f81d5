/*
 * Lists the ways to arrange a clip list and gives each a fixed raw text and a translated title.
 * The raw texts do not change with the language, so fromRaw can turn them back into values.
 */
#include "library/groupby.h"

#include <QCoreApplication>

namespace GroupBys {

QList<GroupBy> all()
{
    return {GroupBy::None, GroupBy::Date, GroupBy::App, GroupBy::Kind};
}

QString raw(GroupBy groupBy)
{
    switch (groupBy) {
    case GroupBy::None:
        return QStringLiteral("none");
    case GroupBy::Date:
        return QStringLiteral("date");
    case GroupBy::App:
        return QStringLiteral("app");
    case GroupBy::Kind:
        return QStringLiteral("kind");
    }
    return {};
}

std::optional<GroupBy> fromRaw(const QString &text)
{
    // Reads the texts back through raw, so the two cannot drift apart; a new value must be in
    // all() to be found. Case counts: "Date" gives nothing.
    for (GroupBy g : all()) {
        if (raw(g) == text)
            return g;
    }
    return std::nullopt;
}

QString title(GroupBy groupBy)
{
    switch (groupBy) {
    case GroupBy::None:
        //: Arrange option: one list, no sections
        return QCoreApplication::translate("GroupBy", "Newest First");
    case GroupBy::Date:
        return QCoreApplication::translate("GroupBy", "By Date");
    case GroupBy::App:
        return QCoreApplication::translate("GroupBy", "By App");
    case GroupBy::Kind:
        return QCoreApplication::translate("GroupBy", "By Type");
    }
    return {};
}

} // namespace GroupBys

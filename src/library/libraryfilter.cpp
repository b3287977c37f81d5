/*
 * Builds the filters that carry a payload, titles them, picks the starting one, and compares and
 * hashes them. The case decides which field counts: the group for Group, the text for App, Device
 * and Pinboard, neither for the rest. Equality and hash follow that same split, so filters that
 * compare equal also hash equal; a new case with a payload needs a branch in both.
 */
#include "library/libraryfilter.h"

#include "model/defaultnames.h"
#include "model/defaults.h"

#include <QCoreApplication>

LibraryFilter LibraryFilter::group(ClipGroup group)
{
    LibraryFilter f(Case::Group);
    f.m_group = group;
    return f;
}

LibraryFilter LibraryFilter::app(const QString &name)
{
    LibraryFilter f(Case::App);
    f.m_text = name;
    return f;
}

LibraryFilter LibraryFilter::device(const QString &name)
{
    LibraryFilter f(Case::Device);
    f.m_text = name;
    return f;
}

LibraryFilter LibraryFilter::pinboard(const QString &boardId)
{
    LibraryFilter f(Case::Pinboard);
    f.m_text = boardId;
    return f;
}

QString LibraryFilter::title() const
{
    switch (m_case) {
    case Case::All:
        return QCoreApplication::translate("LibraryFilter", "All Clips");
    case Case::Today:
        return QCoreApplication::translate("LibraryFilter", "Today");
    case Case::Pinned:
        return QCoreApplication::translate("LibraryFilter", "Pinned");
    case Case::Sensitive:
        return QCoreApplication::translate("LibraryFilter", "Sensitive");
    case Case::Snippets:
        return QCoreApplication::translate("LibraryFilter", "Snippets");
    case Case::Screenshots:
        return QCoreApplication::translate("LibraryFilter", "Screenshots");
    case Case::Group:
        return ClipGroups::title(m_group);
    case Case::App:
        return DefaultNames::display(m_text);
    case Case::Device:
        return m_text;
    case Case::Pinboard:
        // The filter holds the board's id but not its name, so every board gets this same title.
        return QCoreApplication::translate("LibraryFilter", "Board");
    }
    return {};
}

LibraryFilter LibraryFilter::defaultFilter(const Defaults *defaults)
{
    const Defaults *d = defaults ? defaults : Defaults::standard();
    // A missing value becomes an empty string and, like any text but the two below, gives all
    // clips; the match is exact, so "Today" does too.
    const QString value = d->string(QStringLiteral("libDefaultFilter")).value_or(QString());
    if (value == QLatin1String("today"))
        return today();
    if (value == QLatin1String("pinned"))
        return pinned();
    return all();
}

bool operator==(const LibraryFilter &a, const LibraryFilter &b)
{
    if (a.m_case != b.m_case)
        return false;
    switch (a.m_case) {
    case LibraryFilter::Case::Group:
        return a.m_group == b.m_group;
    case LibraryFilter::Case::App:
    case LibraryFilter::Case::Device:
    case LibraryFilter::Case::Pinboard:
        return a.m_text == b.m_text;
    default:
        return true;
    }
}

size_t qHash(const LibraryFilter &filter, size_t seed)
{
    QtPrivate::QHashCombine combine;
    // The case goes in first, so an app and a device of the same name, unequal above, feed
    // different values into the hash.
    seed = combine(seed, int(filter.filterCase()));
    switch (filter.filterCase()) {
    case LibraryFilter::Case::Group:
        return combine(seed, ClipGroups::raw(filter.clipGroup()));
    case LibraryFilter::Case::App:
    case LibraryFilter::Case::Device:
    case LibraryFilter::Case::Pinboard:
        return combine(seed, filter.payload());
    default:
        return seed;
    }
}

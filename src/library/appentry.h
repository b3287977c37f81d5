#pragma once

#include <QHashFunctions>
#include <QString>

// A source app with the number of its clips: a row of the statistics' app list.
struct AppEntry
{
    QString name;
    QString bundleID;
    qint64 count = 0;

    friend bool operator==(const AppEntry &a, const AppEntry &b)
    {
        return a.name == b.name && a.bundleID == b.bundleID && a.count == b.count;
    }
    friend bool operator!=(const AppEntry &a, const AppEntry &b) { return !(a == b); }
};

inline size_t qHash(const AppEntry &entry, size_t seed = 0)
{
    return qHashMulti(seed, entry.name, entry.bundleID, entry.count);
}

#pragma once

#include "model/clipkind.h"

#include <QHashFunctions>
#include <QString>

class Defaults;

// What a clip list shows: every clip, a fixed selection, or the clips of one group, app, device or board.
// A plain value, compared and hashed by case and payload; never stored.
class LibraryFilter
{
public:
    // In this order; the numbers take part in the hash.
    enum class Case { All, Today, Pinned, Sensitive, Snippets, Screenshots, Group, App, Device, Pinboard };

    LibraryFilter() = default;

    static LibraryFilter all() { return LibraryFilter(Case::All); }
    static LibraryFilter today() { return LibraryFilter(Case::Today); }
    static LibraryFilter pinned() { return LibraryFilter(Case::Pinned); }
    static LibraryFilter sensitive() { return LibraryFilter(Case::Sensitive); }
    static LibraryFilter snippets() { return LibraryFilter(Case::Snippets); }
    static LibraryFilter screenshots() { return LibraryFilter(Case::Screenshots); }
    static LibraryFilter group(ClipGroup group);
    // The name exactly as stored in a clip's sourceApp.
    static LibraryFilter app(const QString &name);
    // The name exactly as stored in a clip's deviceName.
    static LibraryFilter device(const QString &name);
    // The board's id as stored in a clip's pinboardID (upper-case UUID text).
    static LibraryFilter pinboard(const QString &boardId);

    Case filterCase() const { return m_case; }
    // The group of a Group filter (Text for the other cases).
    ClipGroup clipGroup() const { return m_group; }
    // The app name, device name or board id; empty for the other cases.
    QString payload() const { return m_text; }

    QString title() const;

    // The filter the Library window opens on, read from "libDefaultFilter" at each call.
    static LibraryFilter defaultFilter(const Defaults *defaults = nullptr);

    friend bool operator==(const LibraryFilter &a, const LibraryFilter &b);
    friend bool operator!=(const LibraryFilter &a, const LibraryFilter &b) { return !(a == b); }

private:
    explicit LibraryFilter(Case c)
        : m_case(c)
    { }

    Case m_case = Case::All;
    ClipGroup m_group = ClipGroup::Text;
    QString m_text;
};

size_t qHash(const LibraryFilter &filter, size_t seed = 0);

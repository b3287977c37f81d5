/*
 * Keeps a set of names per path, so setting one twice changes nothing and an unknown path has no
 * attributes.
 */
#pragma once

#include "platform/fileattributes.h"

#include <QHash>
#include <QSet>

// Attributes by path, set by the test.
class FakeFileAttributes final : public FileAttributes
{
public:
    void set(const QString &path, const QByteArray &name) { m_attributes[path].insert(name); }

    bool hasAttribute(const QString &path, const QByteArray &name) const override
    {
        return m_attributes.value(path).contains(name);
    }

private:
    QHash<QString, QSet<QByteArray>> m_attributes;
};

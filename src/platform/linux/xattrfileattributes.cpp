#include "platform/linux/xattrfileattributes.h"

#include <QFile>

#include <sys/xattr.h>

QByteArray XattrFileAttributes::linuxName(const QByteArray &name)
{
    for (const char *ns : {"user.", "trusted.", "security.", "system."}) {
        if (name.startsWith(ns))
            return name;
    }
    return "user." + name;
}

bool XattrFileAttributes::hasAttribute(const QString &path, const QByteArray &name) const
{
    if (path.isEmpty() || name.isEmpty())
        return false;
    // Size query only: any answer that is not an error means the attribute is there.
    return ::getxattr(QFile::encodeName(path).constData(), linuxName(name).constData(), nullptr, 0) >= 0;
}

#pragma once

#include "platform/fileattributes.h"

// Linux keeps attributes of other systems in its "user." namespace: that is where rsync -X, cp -a and
// Samba's xattr mapping put the macOS metadata of files carried over. A name that already names a Linux
// namespace ("user.", "trusted.", "security.", "system.") is asked for as it is.
class XattrFileAttributes final : public FileAttributes
{
public:
    bool hasAttribute(const QString &path, const QByteArray &name) const override;

    static QByteArray linuxName(const QByteArray &name);
};

#include "app/shelllock.h"

#include <QCoreApplication>

namespace {
ShellLock *g_lock = nullptr;
} // namespace

ShellLock *ShellLock::shared()
{
    if (g_lock)
        return g_lock;
    static NoShellLock standIn;
    return &standIn;
}

void ShellLock::setShared(ShellLock *lock)
{
    g_lock = lock;
}

QString NoShellLock::authenticationName() const
{
    return QCoreApplication::translate("ShellLock", "your password");
}

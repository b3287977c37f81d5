#pragma once

#include <QByteArray>

#include <unistd.h>

// Benchmarks of the real X11 roads start themselves again under the tests' private Xvfb (with-x11) when
// they are run without a display. True when there is a display; otherwise the process is replaced by the
// new start, and false means that starting it failed.
inline bool runUnderX11(const char *withX11, char *self)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return true;
    if (qEnvironmentVariableIsSet("SNIPVALE_BENCH_X11"))
        return false;
    qputenv("SNIPVALE_BENCH_X11", "1");
    qunsetenv("QT_QPA_PLATFORM");
    const QByteArray wrapper = withX11;
    char *args[] = {const_cast<char *>(wrapper.constData()), self, nullptr};
    execv(args[0], args);
    return false;
}

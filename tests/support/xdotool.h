#pragma once

// The user's hands and eyes for the tests that run on a real X server (tests/support/with-x11).

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

inline bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

inline bool clickAt(QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}) &&
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// With SNIPVALE_SCREENSHOTS set to a folder, the screen at each step, to look at. Runs the event loop for a
// moment first, so that what was just shown is painted.
inline void screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("SNIPVALE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    QTest::qWait(300);
    QProcess::execute(
        QStringLiteral("import"),
        {QStringLiteral("-window"), QStringLiteral("root"), folder + QLatin1Char('/') + name + ".png"});
}

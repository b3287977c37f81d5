#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QThread>

// Copies of another application, as the benchmarks of the running app give them: xclip owns the clipboard
// with text, and the app's store is asked (by sqlite3, outside the app) until the text is in it.

// Runs the event loop for ms.
inline void benchWait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

inline void copyByAnotherApp(const QString &text)
{
    QProcess copy;
    copy.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
    copy.waitForStarted();
    copy.write(text.toUtf8());
    copy.closeWriteChannel();
    copy.waitForFinished(5000);
}

// Whether a clip of text reached the store within timeoutMs; elapsedMs the time it took.
inline bool awaitStored(const QString &store, const QString &text, int timeoutMs = 10'000,
                        qint64 *elapsedMs = nullptr)
{
    QElapsedTimer since;
    since.start();
    bool found = false;
    while (!found && since.elapsed() < timeoutMs) {
        benchWait(50);
        QProcess query;
        query.start(QStringLiteral("sqlite3"),
                    {store, QStringLiteral("SELECT count(*) FROM clips WHERE text = '%1'").arg(text)});
        query.waitForFinished(5000);
        found = query.readAllStandardOutput().trimmed().toInt() > 0;
    }
    if (elapsedMs)
        *elapsedMs = since.elapsed();
    return found;
}

// trayer as the tray of the private display, docked at the top right.
inline void startTray(QProcess &tray)
{
    tray.start(QStringLiteral("trayer"),
               {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                "--SetDockType", "true", "--expand", "false"});
    tray.waitForStarted();
}

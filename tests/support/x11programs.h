#pragma once

// What the real-X11 tests need to drive other programs as a user's desktop would: run a tool (xdotool,
// xclip, xprop, import) and read what it prints, take the first window of a search, and end the programs a
// test started.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <initializer_list>

// Its standard output; empty when it does not end within the time. input, when given, is written to it.
inline QByteArray runProgram(const QStringList &command, const QByteArray &input = {}, int timeoutMs = 10000)
{
    QProcess p;
    p.start(command.first(), command.mid(1));
    if (!input.isNull()) {
        p.write(input);
        p.closeWriteChannel();
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.readAllStandardOutput();
}

// The first window id of what "xdotool search" printed.
inline QString firstWindow(const QByteArray &found)
{
    return QString::fromLatin1(found.split('\n').value(0).trimmed());
}

// Asks each program still running to end, and kills it when it does not.
inline void endPrograms(std::initializer_list<QProcess *> programs)
{
    for (QProcess *p : programs) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}

// The capture tests' line edit as the other application: it reports each change of its text on a line of
// its own, after a first line "ready" with its window id.
class LineEditProgram
{
public:
    LineEditProgram()
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                         [this] { m_output += m_process.readAllStandardOutput(); });
    }
    ~LineEditProgram() { endPrograms({&m_process}); }

    // Starts it and waits for its window; false when that does not come.
    bool start(const QString &program)
    {
        m_process.start(program, {});
        if (!m_process.waitForStarted())
            return false;
        QDeadlineTimer deadline(10000);
        while (!m_output.contains('\n') && !deadline.hasExpired())
            QTest::qWait(20);
        const QByteArray first = m_output.left(m_output.indexOf('\n'));
        if (!first.startsWith("ready "))
            return false;
        m_window = QString::fromLatin1(first.mid(6).trimmed());
        return true;
    }
    QString window() const { return m_window; }
    // All it reported so far.
    QByteArray output() const { return m_output; }
    // What its field holds now: its last report.
    QString field() const
    {
        const QList<QByteArray> lines = m_output.split('\n');
        for (qsizetype i = lines.size() - 1; i > 0; --i) {
            if (!lines.at(i).isEmpty())
                return QString::fromUtf8(lines.at(i));
        }
        return {};
    }

private:
    QProcess m_process;
    QByteArray m_output;
    QString m_window;
};

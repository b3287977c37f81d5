#pragma once

// An X server of its own (Xvfb with openbox) for a test that runs more than one desktop at a time, such as
// the two computers of the sync tests; tests/support/with-x11 serves a test that needs one. The server and
// its window manager end with the object, and with the test process when it dies.

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>
#include <sys/prctl.h>

#include <memory>

class PrivateDisplay
{
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;
    ~PrivateDisplay() { stop(); }

    static bool available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
            !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
    }

    // Empty on success, else what went wrong.
    QString start()
    {
        // -displayfd lets Xvfb pick a free display, so that parallel tests never collide; it writes the
        // number to its standard output.
        m_xvfb = std::make_unique<QProcess>();
        m_xvfb->setStandardErrorFile(QProcess::nullDevice());
        m_xvfb->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_xvfb->start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        QByteArray number;
        QDeadlineTimer deadline(20000);
        while (!number.contains('\n') && !deadline.hasExpired() && m_xvfb->state() != QProcess::NotRunning) {
            m_xvfb->waitForReadyRead(100);
            number += m_xvfb->readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return QStringLiteral("Xvfb did not start");
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

        m_wm = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_wm->setProcessEnvironment(env);
        m_wm->setStandardOutputFile(QProcess::nullDevice());
        m_wm->setStandardErrorFile(QProcess::nullDevice());
        m_wm->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_wm->start(QStringLiteral("openbox"), {});
        if (!m_wm->waitForStarted(10000))
            return QStringLiteral("openbox did not start");
        QTest::qWait(300);
        return {};
    }

    void stop()
    {
        for (std::unique_ptr<QProcess> *p : {&m_wm, &m_xvfb}) {
            if (!*p || (*p)->state() == QProcess::NotRunning)
                continue;
            (*p)->terminate();
            if (!(*p)->waitForFinished(5000)) {
                (*p)->kill();
                (*p)->waitForFinished(5000);
            }
        }
    }

    // ":N"
    QString display() const { return m_display; }

private:
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_wm;
    QString m_display;
};

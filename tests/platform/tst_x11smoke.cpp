#include "snipvaletest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>

// The real-X11 harness itself: a private display, a window manager, and the clipboard tools that the
// capture tests play the other application with.
class TestX11Smoke : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clipboardReachesAnotherClient()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        QGuiApplication::clipboard()->setText(QStringLiteral("from snipvale"));
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        // xclip asks us for the data, so our event loop has to keep running while it waits.
        QTRY_VERIFY_WITH_TIMEOUT(xclip.state() == QProcess::NotRunning, 10000);
        QCOMPARE(xclip.readAllStandardOutput(), QByteArray("from snipvale"));
    }
};

SNIPVALE_TEST_MAIN(TestX11Smoke)
#include "tst_x11smoke.moc"

#include "snipvalewidgettest.h"

#include "../platform/fakelogind.h"
#include "pamfolder.h"

#include "lock/lockmanager.h"
#include "lock/ui/lockcard.h"
#include "lock/ui/lockprotected.h"
#include "lock/ui/passworddialog.h"
#include "model/defaults.h"
#include "platform/linux/logindsessionevents.h"
#include "platform/linux/pamownerauth.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// With SNIPVALE_SCREENSHOTS set to a folder, the screen at each step, to look at.
void screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("SNIPVALE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    QTest::qWait(200);
    QProcess::execute(
        QStringLiteral("import"),
        {QStringLiteral("-window"), QStringLiteral("root"), folder + QLatin1Char('/') + name + ".png"});
}

} // namespace

// The whole road on a real X server: the cover asks, our password dialog takes the keyboard, xdotool types
// as the user would, PAM (on a configuration folder of the test's own) decides, and the screen saver turning
// on locks again.
class TestLockX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unlockAndRelock()
    {
        PamFolders pam;
        QVERIFY(pam.create("open sesame 42"));
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        defaults.setValue(kLockHistoryKey, true);

        FakeLogind logind;
        QVERIFY(logind.start());
        LogindSessionEvents events(QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        PasswordDialog dialog;
        PamOwnerAuth auth(&dialog, pam.folder(QStringLiteral("plain")));
        LockManager::Options options;
        options.auth = &auth;
        options.sessionEvents = &events;
        options.defaults = &defaults;
        LockManager lock(options);

        QWidget window;
        window.setWindowTitle(QStringLiteral("Library"));
        auto *list = new QListWidget;
        for (int i = 0; i < 50; ++i)
            list->addItem(QStringLiteral("clip %1").arg(i));
        auto *cover = new LockProtected(LockScope::History, list, &lock, &defaults);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cover);
        window.resize(520, 420);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(cover->isCovered());

        // A quarter of a second later the dialog is up and has the keyboard.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), 5000);
        QCOMPARE(dialog.reasonLabel()->text(), QStringLiteral("Unlock your clipboard history"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), dialog.passwordField(), 5000);
        screenshot(QStringLiteral("1-prompt"));

        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"),
                         QStringLiteral("not it")}));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.passwordField()->text(), QStringLiteral("not it"), 5000);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.messageLabel()->isVisible(), 10000);
        QCOMPARE(dialog.messageLabel()->text(), QStringLiteral("Authentication failure"));
        QVERIFY(dialog.passwordField()->text().isEmpty());
        QVERIFY(cover->isCovered());
        screenshot(QStringLiteral("2-wrong"));

        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"),
                         QString::fromUtf8(pam.password)}));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.passwordField()->text().size(), pam.password.size(), 5000);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(!cover->isCovered(), 10000);
        QVERIFY(!dialog.isVisible());
        QVERIFY(list->isVisible());
        screenshot(QStringLiteral("3-unlocked"));

        // Closing the dialog gave the window back its focus; it does not ask again.
        QTest::qWait(LockProtected::kAskDelayMs * 2);
        QVERIFY(!dialog.isVisible());

        QVERIFY(logind.screenSaverActive(true));
        QTRY_VERIFY_WITH_TIMEOUT(cover->isCovered(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), 5000);
        screenshot(QStringLiteral("4-relocked"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        QVERIFY(cover->isCovered());
        QVERIFY(lock.lastError().isEmpty()); // a cancel sets no message
        // The window that the closed dialog hands the focus back to does not ask again at once.
        QTest::qWait(LockProtected::kAskDelayMs * 3);
        QVERIFY(!dialog.isVisible());
        screenshot(QStringLiteral("5-card"));
        QTRY_COMPARE_WITH_TIMEOUT(PamOwnerAuth::checksRunning(), 0, 10000);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestLockX11)
#include "tst_lockx11.moc"

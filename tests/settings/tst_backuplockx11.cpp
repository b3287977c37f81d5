// Export Backup… on a real X server while the clipboard history is locked: the click brings our password
// window, which takes the keyboard; Escape there writes nothing and opens no place to save to; the right
// password, typed as the user would and checked by PAM (on a configuration folder of the test's own), lets
// the export go on to the place chosen.
#include "../lock/pamfolder.h"
#include "settingsfixture.h"
#include "snipvalewidgettest.h"

#include "backup/ui/backupsettingssection.h"
#include "lock/ui/passworddialog.h"
#include "platform/linux/pamownerauth.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

void clickOn(QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class TestBackupLockX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exportAsksForThePasswordFirst()
    {
        PamFolders pam;
        QVERIFY(pam.create("open sesame 42"));
        SettingsFixture f;
        f.clips.seed(QStringLiteral("ghp_0123456789abcdefghijklmnopqrstuvwxyz"));
        f.clips.service->saveNow();
        f.defaults()->setValue(kLockHistoryKey, true);

        PasswordDialog dialog;
        PamOwnerAuth auth(&dialog, pam.folder(QStringLiteral("plain")));
        LockManager::Options options;
        options.auth = &auth;
        options.defaults = f.defaults();
        options.clock = Clock::system();
        LockManager lock(options);

        QWidget window;
        window.setWindowTitle(QStringLiteral("Snipvale Settings"));
        auto *section = new BackupSettingsSection(f.backup.get(), &lock);
        const QString path = f.clips.dir.filePath(QStringLiteral("Backup.json"));
        int chosen = 0;
        section->setSaveChooser([&](QWidget *, const QString &) {
            ++chosen;
            return path;
        });
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(section);
        window.resize(560, 320);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        xdotool(
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window.winId())});

        // Cancelled: no place asked for, nothing written, nothing said.
        clickOn(section->exportButton());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), 10000);
        QCOMPARE(dialog.reasonLabel()->text(), QStringLiteral("Unlock your clipboard history"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), dialog.passwordField(), 5000);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        QTest::qWait(500);
        QCOMPARE(chosen, 0);
        QVERIFY(!section->isBusy());
        QVERIFY(section->message().isEmpty());
        QVERIFY(!QFile::exists(path));

        // The password: the export goes on.
        clickOn(section->exportButton());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), dialog.passwordField(), 5000);
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"),
                         QString::fromUtf8(pam.password)}));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.passwordField()->text().size(), pam.password.size(), 5000);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE_WITH_TIMEOUT(chosen, 1, 10000);
        QVERIFY(SettingsFixture::waitFor([&] { return !section->isBusy(); }, 60000));
        QCOMPARE(section->message(), QStringLiteral("Backup saved."));
        QVERIFY(QFile::exists(path));
        QTRY_COMPARE_WITH_TIMEOUT(PamOwnerAuth::checksRunning(), 0, 10000);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestBackupLockX11)
#include "tst_backuplockx11.moc"

// The backup export's save dialog on a real X server with a window manager, driven by xdotool as a user
// would: a name typed without its suffix beside a file of that name must bring the question about replacing
// it, and the dialog opens at home when there is no documents folder.
#include "settingsfixture.h"
#include "snipvalewidgettest.h"
#include "xdotool.h"

#include "backup/ui/backupsettingssection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestBackupX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The widget dialog, whatever desktop the machine has, so that the keys below reach it.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void exportAsksBeforeReplacing()
    {
        SettingsFixture f;
        f.clips.seed(QStringLiteral("first"));
        f.clips.service->saveNow();
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).removeRecursively();
        const QString notes = QDir::home().filePath(QStringLiteral("notes.json"));
        QFile mine(notes);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();

        QWidget window;
        window.setWindowTitle(QStringLiteral("Settings"));
        auto *section = new BackupSettingsSection(f.backup.get(), nullptr, &window);
        window.resize(600, 300);
        section->resize(600, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTest::qWait(200);

        // The dialog runs its own loop until it closes, so the user's steps are taken from a timer inside
        // it, each once what it needs is on the screen.
        // A step under way is marked as such first: the screenshots run the loop, and with it this timer.
        enum class Step { Dialog, Typing, Question, Answering, Closing, Done };
        Step step = Step::Dialog;
        QString openedIn, question;
        QTimer driver;
        driver.setInterval(100);
        QElapsedTimer sinceStart;
        sinceStart.start();
        connect(&driver, &QTimer::timeout, &window, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            // The wait below cannot end while a dialog runs its own loop: a step that never comes closes
            // the dialogs, so that the test fails instead of hanging.
            if (sinceStart.elapsed() > 30000) {
                if (modal)
                    modal->close();
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (step == Step::Dialog && dialog && dialog->isVisible()) {
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                if (!name || QApplication::focusWidget() != name)
                    return;
                openedIn = dialog->directory().absolutePath();
                step = Step::Typing;
                screenshot(QStringLiteral("backup-export-dialog"));
                xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
                xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"),
                         QStringLiteral("notes")});
                xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                step = Step::Question;
            } else if (step == Step::Question && box && box->isVisible() && QApplication::activeWindow() == box) {
                question = box->text();
                step = Step::Answering;
                screenshot(QStringLiteral("backup-export-replace"));
                // No is the box's default: Return keeps the file.
                xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                step = Step::Closing;
            } else if (step == Step::Closing && dialog && dialog->isVisible() && !box &&
                       QApplication::activeWindow() == dialog) {
                xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
                step = Step::Done;
            }
        });
        driver.start();
        QVERIFY(clickAt(section->exportButton()));
        QTRY_VERIFY_WITH_TIMEOUT(step == Step::Done && !QApplication::activeModalWidget(), 30000);
        driver.stop();

        QCOMPARE(openedIn, QDir::homePath());
        QCOMPARE(question, QStringLiteral("notes.json already exists.\nDo you want to replace it?"));
        QCOMPARE(fileBytes(notes), QByteArray("mine"));
        QVERIFY(!section->isBusy());
        QVERIFY(section->message().isEmpty());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestBackupX11)
#include "tst_backupx11.moc"

// The backup section: exporting to the place chosen, importing and merging, files that are no backup.
#include "lastdialogfolder.h"
#include "settingsfixture.h"
#include "snipvalewidgettest.h"

#include "backup/ui/backupsettingssection.h"
#include "lock/lockmanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

} // namespace

class TestBackupSection : public QObject
{
    Q_OBJECT

    static bool waitIdle(const BackupSettingsSection &section)
    {
        return SettingsFixture::waitFor([&] { return !section.isBusy(); }, 60000);
    }

    // Exports the fixture's store to path through the section.
    static void exportTo(SettingsFixture &f, const QString &path)
    {
        BackupSettingsSection section(f.backup.get());
        section.setSaveChooser([path](QWidget *, const QString &) { return path; });
        section.show();
        section.exportButton()->click();
        QVERIFY(waitIdle(section));
        QCOMPARE(section.message(), QStringLiteral("Backup saved."));
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A backup holds every clip in clear, and an import writes into the history: while the history is
    // locked both ask to unlock it first. Cancelled, no file is chosen, written or merged; unlocked, the
    // work goes on as it would have.
    void lockedHistoryAsksFirst_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("export, cancelled") << true << false;
        QTest::newRow("export, unlocked") << true << true;
        QTest::newRow("import, cancelled") << false << false;
        QTest::newRow("import, unlocked") << false << true;
    }
    void lockedHistoryAsksFirst()
    {
        QFETCH(bool, exporting);
        QFETCH(bool, unlocked);
        QTemporaryDir files;
        const QString imported = files.filePath(QStringLiteral("Imported.json"));
        {
            SettingsFixture source;
            source.clips.seed(QStringLiteral("from the backup"));
            source.clips.service->saveNow();
            exportTo(source, imported);
        }
        SettingsFixture f;
        f.clips.seed(QStringLiteral("a token"));
        f.clips.service->saveNow();
        f.defaults()->setValue(kLockHistoryKey, true);
        const QString exported = files.filePath(QStringLiteral("Exported.json"));
        int chosen = 0;
        BackupSettingsSection section(f.backup.get(), f.lock.get());
        section.setSaveChooser([&](QWidget *, const QString &) {
            ++chosen;
            return exported;
        });
        section.setOpenChooser([&](QWidget *) {
            ++chosen;
            return imported;
        });
        section.show();

        (exporting ? section.exportButton() : section.importButton())->click();
        QCOMPARE(f.auth.pendingReasons(), QStringList{QStringLiteral("Unlock your clipboard history")});
        QCOMPARE(chosen, 0);
        QVERIFY(f.auth.finish(unlocked ? OwnerAuth::Outcome::Success : OwnerAuth::Outcome::Cancelled));
        QCOMPARE(chosen, unlocked ? 1 : 0);
        QVERIFY(waitIdle(section));
        if (!unlocked)
            QVERIFY(section.message().isEmpty());
        else if (exporting)
            QCOMPARE(section.message(), QStringLiteral("Backup saved."));
        else
            QVERIFY2(section.message().startsWith(QStringLiteral("Imported 1 clip")),
                     qPrintable(section.message()));
        QCOMPARE(QFile::exists(exported), exporting && unlocked);
        QCOMPARE(f.clips.service->count(LibraryFilter::all(), true), !exporting && unlocked ? 2 : 1);

        // Once unlocked, the next export asks nothing more.
        if (unlocked) {
            section.exportButton()->click();
            QVERIFY(f.auth.pendingReasons().isEmpty());
            QVERIFY(waitIdle(section));
            QCOMPARE(chosen, 2);
        }
    }

    void exporting()
    {
        SettingsFixture f;
        f.clips.seed(QStringLiteral("first"));
        f.clips.seed(QStringLiteral("second"));
        f.clips.service->saveNow();
        const QString path = f.clips.dir.filePath(QStringLiteral("Backup.json"));
        QStringList suggested;
        BackupSettingsSection section(f.backup.get());
        section.setSaveChooser([&](QWidget *, const QString &name) {
            suggested << name;
            return suggested.size() == 1 ? QString() : path;
        });
        section.show();
        QVERIFY(section.imagesSwitch()->isChecked());

        // Cancelled: nothing written, nothing shown.
        section.exportButton()->click();
        QVERIFY(!section.isBusy());
        QVERIFY(section.message().isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(suggested.first().startsWith(QStringLiteral("Snipvale Backup ")));

        section.exportButton()->click();
        QVERIFY(section.isBusy());
        QCOMPARE(section.message(), QStringLiteral("Preparing backup…"));
        QVERIFY(!section.exportButton()->isEnabled());
        QVERIFY(!section.importButton()->isEnabled());
        QVERIFY(section.progress()->isVisible());
        // A press while busy starts nothing more.
        section.exportBackup();
        section.importBackup();
        QCOMPARE(suggested.size(), 2);

        QVERIFY(waitIdle(section));
        QCOMPARE(section.message(), QStringLiteral("Backup saved."));
        QVERIFY(section.exportButton()->isEnabled());
        QVERIFY(section.importButton()->isEnabled());
        QVERIFY(!section.progress()->isVisible());
        QCOMPARE(modeOf(path), mode_t(0600));
        QVERIFY(BackupService::load(path).backup);
    }

    void exportFailure()
    {
        SettingsFixture f;
        BackupSettingsSection section(f.backup.get());
        section.setSaveChooser([&](QWidget *, const QString &) {
            return f.clips.dir.filePath(QStringLiteral("no such folder/Backup.json"));
        });
        section.show();
        section.exportButton()->click();
        QVERIFY(waitIdle(section));
        QVERIFY2(section.message().startsWith(QStringLiteral("Export failed: ")),
                 qPrintable(section.message()));
        QVERIFY(section.exportButton()->isEnabled());
    }

    void importingTwice()
    {
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("Backup.json"));
        {
            SettingsFixture source;
            for (int i = 0; i < 1234; ++i)
                source.clips.seed(QStringLiteral("clip %1").arg(i), i);
            source.clips.service->saveNow();
            exportTo(source, path);
        }
        SettingsFixture f;
        f.clips.seed(QStringLiteral("already here before"));
        f.clips.service->saveNow();
        int asked = 0;
        BackupSettingsSection section(f.backup.get());
        section.setOpenChooser([&](QWidget *) {
            ++asked;
            return path;
        });
        section.show();

        section.importButton()->click();
        QVERIFY(section.isBusy());
        QCOMPARE(section.message(), QStringLiteral("Importing…"));
        section.importBackup();
        QCOMPARE(asked, 1);
        QVERIFY(waitIdle(section));
        QVERIFY2(section.message().startsWith(QStringLiteral("Imported 1,234 clips (0 already here)")),
                 qPrintable(section.message()));
        QCOMPARE(f.clips.service->count(LibraryFilter::all(), true), 1235);

        // The same file again adds nothing.
        section.importButton()->click();
        QVERIFY(waitIdle(section));
        QVERIFY2(section.message().startsWith(QStringLiteral("Imported 0 clips (1,234 already here)")),
                 qPrintable(section.message()));
        QCOMPARE(f.clips.service->count(LibraryFilter::all(), true), 1235);
    }

    void notABackup_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("plain text") << QByteArray("just some notes\n");
        QTest::newRow("other JSON") << QByteArray("{\"items\":[{\"text\":\"x\"}]}");
        QTest::newRow("truncated") << QByteArray(
            "{\"format\":\"snipvale-backup\",\"version\":1,\"clips\":[{\"te");
        QTest::newRow("missing file") << QByteArray();
    }
    void notABackup()
    {
        QFETCH(QByteArray, content);
        SettingsFixture f;
        f.clips.seed(QStringLiteral("kept"));
        f.clips.service->saveNow();
        const QString path = f.clips.dir.filePath(QStringLiteral("notes.json"));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        BackupSettingsSection section(f.backup.get());
        section.setOpenChooser([&](QWidget *) { return path; });
        section.show();
        section.importButton()->click();
        QVERIFY(waitIdle(section));
        QCOMPARE(section.message(), BackupService::load(path).message);
        QVERIFY(!section.message().isEmpty());
        QVERIFY(section.importButton()->isEnabled());
        QCOMPARE(f.clips.service->count(LibraryFilter::all(), true), 1);
    }

    // The section's own dialogs, driven as a user would: typing a name without its suffix beside a file of
    // that name must bring the dialog's question about replacing it.
    void exportDialogAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("withDocuments");
        QTest::addColumn<bool>("replace");
        QTest::newRow("no Documents folder, kept") << false << false;
        QTest::newRow("in Documents, replaced") << true << true;
    }
    void exportDialogAsksBeforeReplacing()
    {
        QFETCH(bool, withDocuments);
        QFETCH(bool, replace);
        SettingsFixture f;
        f.clips.seed(QStringLiteral("first"));
        f.clips.service->saveNow();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        if (withDocuments)
            QVERIFY(QDir().mkpath(documents));
        const QString folder = withDocuments ? documents : QDir::homePath();
        const QString notes = folder + QStringLiteral("/notes.json");
        QFile mine(notes);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();
        // Whatever folder a dialog used last is no place to start from.
        acceptDialogIn(QStringLiteral("/usr/share"));

        BackupSettingsSection section(f.backup.get());
        section.show();
        QString openedIn, question;
        QTimer::singleShot(0, &section, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return;
            openedIn = dialog->directory().absolutePath();
            name->setText(QStringLiteral("notes"));
            QTimer::singleShot(0, dialog, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                }
            });
            static_cast<QDialog *>(dialog)->accept();
            if (dialog->isVisible())
                dialog->reject();
        });
        section.exportButton()->click();
        QCOMPARE(openedIn, folder);
        QCOMPARE(question, QStringLiteral("notes.json already exists.\nDo you want to replace it?"));
        if (replace) {
            QVERIFY(waitIdle(section));
            QCOMPARE(section.message(), QStringLiteral("Backup saved."));
            QVERIFY(BackupService::load(notes).backup);
        } else {
            QVERIFY(!section.isBusy());
            QVERIFY(section.message().isEmpty());
            QVERIFY(mine.open(QIODevice::ReadOnly));
            QCOMPARE(mine.readAll(), QByteArray("mine"));
        }
        QDir(documents).removeRecursively();
        QFile::remove(notes);
    }

    void importDialogStartsAtHome()
    {
        SettingsFixture f;
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).removeRecursively();
        acceptDialogIn(QStringLiteral("/usr/share"));
        BackupSettingsSection section(f.backup.get());
        section.show();
        QString openedIn;
        QTimer::singleShot(0, &section, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                openedIn = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        section.importButton()->click();
        QCOMPARE(openedIn, QDir::homePath());
        QVERIFY(!section.isBusy());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestBackupSection)
#include "tst_backupsection.moc"

// The one-time import of an older store's clips, through the backup export and merge.
#include "backupfixture.h"

#include "backup/legacyclipimport.h"
#include "model/defaults.h"
#include "model/legacyimport.h"
#include "snipvaletest.h"

#include <QDir>

using namespace BackupFixture;

// The import finishes after importLegacyClips returns, so the tests poll with QTRY for what should
// appear and use a fixed wait for what should not.
class LegacyClipImportTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Numbers the folders and store files, because all the tests share m_dir and one run must not
    // find another's data.
    int m_runs = 0;

    // Lives on the heap behind a unique_ptr, so its address stays the same for the callbacks that
    // prepare installs.
    struct Run
    {
        QString dataFolder;
        QString temporaryFolder;
        std::shared_ptr<ModelStore> live;
        std::unique_ptr<Defaults> defaults;
        std::unique_ptr<BackupService> service;
        QStringList messages;
        int revisions = 0;
    };

    // A data folder with an older store holding what fill puts there, a live store and a service around it.
    std::unique_ptr<Run> prepare(const std::function<void(ModelContext &)> &fill)
    {
        auto run = std::make_unique<Run>();
        const QString base = m_dir.filePath(QString::number(++m_runs));
        run->dataFolder = base + QStringLiteral("/data");
        run->temporaryFolder = base + QStringLiteral("/tmp");
        QDir().mkpath(run->dataFolder);
        QDir().mkpath(run->temporaryFolder);
        {
            // This block ends the old store and its context before the live store opens, so the
            // import finds a saved store that nobody here still holds.
            QString error;
            auto old = ModelStore::openFile(run->dataFolder + QStringLiteral("/Snipvale.store"), &error);
            auto context = old->newContext();
            fill(*context);
            context->save();
        }
        run->live = openStore(m_dir, QStringLiteral("live-%1.sqlite").arg(m_runs));
        run->defaults = std::make_unique<Defaults>(base + QStringLiteral("/config"));
        run->service = std::make_unique<BackupService>(run->live);
        // The callbacks capture the plain pointer because the local run is moved out on return,
        // while the Run it points to stays in place.
        Run *raw = run.get();
        run->service->setRevisionBump([raw] { ++raw->revisions; });
        LegacyClipImport::installLegacyClipImporter(run->service.get(),
                                                    [raw](const QString &symbol, const QString &text) {
                                                        raw->messages << symbol + QLatin1Char('|') + text;
                                                    });
        return run;
    }

    // Names the temporary entries an import has not removed, hidden ones included. An empty list
    // means it cleaned up or never started.
    static QStringList leftovers(const Run &run)
    {
        return QDir(run.temporaryFolder)
            .entryList({QStringLiteral("snipvale-*")}, QDir::AllEntries | QDir::Hidden);
    }

private Q_SLOTS:
    void importedOnce()
    {
        auto run = prepare([](ModelContext &context) {
            Pinboard board;
            context.insert(board);
            for (int i = 0; i < 3; ++i) {
                ClipItem c = clip(QStringLiteral("old %1").arg(i), i);
                // Each image is 1000 bytes filled with its own index, so the three clips differ in
                // picture as well as in text.
                c.imageData = QByteArray(1000, char(i));
                context.insert(c);
            }
        });
        LegacyImport::importLegacyClips(run->defaults.get(), run->dataFolder, run->temporaryFolder);
        // Checked without waiting: the flag is already set when the call returns, before the
        // message arrives.
        QVERIFY(run->defaults->boolean(LegacyImport::kClipsFlag, false));
        QTRY_COMPARE(
            run->messages,
            QStringList{QStringLiteral("checkmark.circle.fill|Imported 3 clips from your earlier history")});
        QCOMPARE(clipCount(*run->live), 3);
        QCOMPARE(run->live->newContext()->fetchBoards()->size(), 1);
        // Three clips and a board make one revision, since the bump counts the merge and not its
        // items.
        QCOMPARE(run->revisions, 1);
        QTRY_VERIFY2(leftovers(*run).isEmpty(), qPrintable(leftovers(*run).join(u' ')));
        QVERIFY(QFile::exists(run->dataFolder + QStringLiteral("/Snipvale.store")));

        // A second launch does nothing.
        LegacyImport::importLegacyClips(run->defaults.get(), run->dataFolder, run->temporaryFolder);
        QVERIFY(leftovers(*run).isEmpty());
        // Something that must not happen cannot be polled for, so a late second import gets 50 ms
        // to show itself in the counts below.
        QTest::qWait(50);
        QCOMPARE(run->revisions, 1);
        QCOMPARE(run->messages.size(), 1);
    }

    void onlySnippetsAreNotMerged()
    {
        auto run = prepare([](ModelContext &context) {
            Snippet snippet;
            context.insert(snippet);
        });
        LegacyImport::importLegacyClips(run->defaults.get(), run->dataFolder, run->temporaryFolder);
        // With nothing but a snippet in the old store, no merge follows: no revision, no message,
        // and the snippet stays behind.
        QTRY_VERIFY(leftovers(*run).isEmpty());
        QTest::qWait(50);
        QCOMPARE(run->revisions, 0);
        QCOMPARE(run->live->newContext()->fetchSnippets()->size(), 0);
        QVERIFY(run->messages.isEmpty());
    }

    void nothingNewShowsNoMessage()
    {
        ClipItem known = clip(QStringLiteral("known"), 1, QStringLiteral("hash"));
        auto run = prepare([known](ModelContext &context) {
            // The captured clip is const inside the lambda, so insert gets a modifiable copy.
            ClipItem copy = known;
            context.insert(copy);
        });
        insertClips(*run->live, {known});
        LegacyImport::importLegacyClips(run->defaults.get(), run->dataFolder, run->temporaryFolder);
        // The merge still runs and counts one revision although it adds no clip. Waiting for it
        // keeps the checks below from passing merely because nothing had happened yet.
        QTRY_COMPARE(run->revisions, 1);
        QTRY_VERIFY(leftovers(*run).isEmpty());
        QVERIFY(run->messages.isEmpty());
        QCOMPARE(clipCount(*run->live), 1);
    }
};

SNIPVALE_TEST_MAIN(LegacyClipImportTest)
#include "tst_legacyclipimport.moc"

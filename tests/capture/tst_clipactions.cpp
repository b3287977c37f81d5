/*
 * Checks what the clip actions leave in the store, on the clipboard and in the toast text after a
 * pin, an ignored app, a copy or a transform. A Fixture puts a clip service on a database file in
 * a temporary directory, adds a fake clipboard and clock, and registers its objects process-wide,
 * which is how the static ClipActions calls find them. Tests about clips store one through the
 * service, run an action and read the results back through the fixture. As the registrations are
 * global, two fixtures must not be alive at once.
 */
#include "snipvaletest.h"

#include "capture/clipactions.h"
#include "capture/pasteboardwriter.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesearchindex.h"
#include "transforms/installscriptrunner.h"
#include "transforms/scriptrunner.h"

#include <QTemporaryDir>

namespace {

// The clip actions against a real store, a fake clipboard and an injected clock.
struct Fixture
{
    // Declared first, so it is destroyed last and the directory outlives the members that use it.
    QTemporaryDir dir;
    FakeClock clock;
    FakeKeyValueStore kvs;
    FakeSearchIndex index;
    FakePasteboard board;
    std::unique_ptr<Defaults> defaults;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ClipService> service;
    std::unique_ptr<PasteboardWriter> writer;
    std::unique_ptr<ToastCenter> toasts;
    std::unique_ptr<ScriptRunner> scripts;

    // The order follows the pointers: settings take the defaults, the service takes the settings,
    // the writer and toasts take the clock. Swapping steps would hand a null pointer to a later
    // object.
    Fixture()
    {
        defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("config")));
        Defaults::setStandard(defaults.get());
        settings = std::make_unique<SettingsStore>(defaults.get(), &kvs, &clock);
        SettingsStore::setShared(settings.get());
        Spotlight::setIndex(&index);
        ClipService::Options options;
        options.store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")),
                                             nullptr);
        options.settings = settings.get();
        options.clock = &clock;
        service = std::make_unique<ClipService>(options);
        ClipService::setShared(service.get());
        writer = std::make_unique<PasteboardWriter>(&board, nullptr, &clock);
        // No clipboard monitor runs here, so there is nobody to tell about the writer's own
        // changes.
        writer->setOwnChangeRecorder([] {});
        PasteboardWriter::setShared(writer.get());
        toasts = std::make_unique<ToastCenter>(&clock);
        ToastCenter::setShared(toasts.get());
        scripts = std::make_unique<ScriptRunner>(ScriptRunner::Options{defaults.get(), &clock});
        ClipActions::setTransformRunner(clipActionsTransformRunner(scripts.get()));
    }

    // Queued work runs first, while everything it may touch still exists. Then each global
    // registration is cleared before its object goes, and the service is destroyed while the
    // settings, clock and index it was set up with are alive.
    ~Fixture()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ClipActions::setTransformRunner({});
        scripts.reset();
        ToastCenter::setShared(nullptr);
        PasteboardWriter::setShared(nullptr);
        ClipService::setShared(nullptr);
        service.reset();
        SettingsStore::setShared(nullptr);
        Spotlight::setIndex(nullptr);
        Defaults::setStandard(nullptr);
    }

    // Ingest answers through a future, so the event loop is turned until it finishes. The
    // sensitive flag is then set by hand and written back, so it does not depend on what ingest
    // decides about the text.
    ClipItem stored(const QString &text, bool sensitive)
    {
        CapturedClip clip;
        clip.text = text;
        QFuture<std::optional<IngestResult>> future = service->ingest(clip);
        while (!future.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ClipItem item = future.result()->item;
        item.isSensitive = sensitive;
        service->updateItem(item);
        return item;
    }

    QString toast() const { return toasts->messageText(); }
    // Transforms run off the main thread; their toast comes back in a later turn.
    void waitForToast() { QTRY_VERIFY(!toasts->messageText().isEmpty()); }
};

} // namespace

class TestClipActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pinCreatesTheBoardAndUnpins()
    {
        Fixture f;
        ClipItem clip = f.stored(QStringLiteral("pin me"), false);
        ClipActions::togglePin(clip);
        const QList<Pinboard> boards = f.service->boards();
        QCOMPARE(boards.size(), 1);
        QCOMPARE(boards.first().name, QStringLiteral("Pinned"));
        QCOMPARE(boards.first().colorHex, QStringLiteral("#12A37F"));
        // togglePin() updates the caller's clip as well as the stored one. The board id is kept as
        // upper-case text without braces.
        QCOMPARE(clip.pinboardID, boards.first().id.toString(QUuid::WithoutBraces).toUpper());
        QCOMPARE(f.toast(), QStringLiteral("Pinned to Pinned"));
        ClipActions::togglePin(clip);
        QVERIFY(!clip.isPinned());
        QVERIFY(!f.service->item(clip.id)->isPinned());
        QCOMPARE(f.toast(), QStringLiteral("Unpinned"));
    }

    void ignoringTwiceKeepsOneEntry()
    {
        Fixture f;
        // Fresh settings may already ignore some apps, so the test compares against the starting
        // count.
        const int before = f.settings->prefs().ignoredBundleIDs.size();
        ClipActions::ignoreApp(QStringLiteral("org.example.Notes"), QStringLiteral("Notes"));
        ClipActions::ignoreApp(QStringLiteral("org.example.Notes"), QStringLiteral("Notes"));
        QCOMPARE(f.settings->prefs().ignoredBundleIDs.size(), before + 1);
        QCOMPARE(f.toast(), QStringLiteral("Notes is now ignored. Undo it in Settings › Privacy."));
    }

    void copyShowsItsToast_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("withToast");
        QTest::addColumn<QString>("toast");
        QTest::newRow("plain text") << true << true << QStringLiteral("Copied as plain text");
        QTest::newRow("normal") << false << true << QStringLiteral("Copied");
        QTest::newRow("no toast") << false << false << QString();
    }

    void copyShowsItsToast()
    {
        QFETCH(bool, plain);
        QFETCH(bool, withToast);
        QFETCH(QString, toast);
        Fixture f;
        const ClipItem clip = f.stored(QStringLiteral("copy me"), false);
        ClipActions::copyClipWithToast(clip, plain, withToast);
        QCOMPARE(QString::fromUtf8(*f.board.data(PasteboardType::string)), QStringLiteral("copy me"));
        QCOMPARE(f.toast(), toast);
        // The copy counts as a use with or without a toast.
        QCOMPARE(f.service->item(clip.id)->useCount, 1);
    }

    void transformOfSensitiveClipIsCopiedConcealed()
    {
        Fixture f;
        const ClipItem clip = f.stored(QStringLiteral("abc"), true);
        ClipActions::runTransformOnClip(clip, QStringLiteral("upper"), false);
        f.waitForToast();
        QCOMPARE(QString::fromUtf8(*f.board.data(PasteboardType::string)), QStringLiteral("ABC"));
        QVERIFY(f.board.isConcealed());
        QVERIFY(f.toast().endsWith(QStringLiteral(" copied")));
        // Moving the fake clock fires the writer's wipe, so no real time is spent waiting.
        f.clock.advance(PasteboardWriter::kConcealedClearMs);
        QVERIFY(f.board.types().isEmpty());
    }

    void failedTransformShowsTheError()
    {
        Fixture f;
        const ClipItem clip = f.stored(QStringLiteral("not json"), false);
        // An unchanged count shows that the failed transform wrote nothing, not even the same text
        // again.
        const qint64 before = f.board.changeCount();
        ClipActions::runTransformOnClip(clip, QStringLiteral("json-pretty"), false);
        f.waitForToast();
        QVERIFY(f.toasts->isError());
        QCOMPARE(f.board.changeCount(), before);
    }
};

SNIPVALE_TEST_MAIN(TestClipActions)
#include "tst_clipactions.moc"

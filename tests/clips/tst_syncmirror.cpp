/*
 * Runs several simulated computers in one process and checks that their stores agree once files
 * have moved between their sync folders. A test edits through a device's clip service, exportNow
 * writes that device's directory under its sync root, carry copies the directory to another
 * device's root, and importNow reads it there. Export delay and rescan interval start at a day, so
 * the test decides when files move unless it lowers one of them. The devices share the search
 * index, the worker pool and the standard defaults, so a device has to let the pool run dry before
 * it goes.
 */
#include "snipvaletest.h"

#include "carryfile.h"

#include "clips/clipservice.h"
#include "clips/imagerecognition.h"
#include "clips/spotlightindex.h"
#include "clips/syncfoldermirror.h"
#include "model/defaults.h"
#include "model/modelcontainer.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/syncmonitor.h"
#include "model/syncrecords.h"
#include "model/syncstate.h"
#include "model/uuidtext.h"
#include "platform/fake/fakebarcodereader.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesearchindex.h"
#include "platform/fake/fakesyncthing.h"
#include "platform/fake/faketextrecognizer.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Milliseconds, like the wall times it is added to: 24 * kHour is 86,400,000, and 5 * kHour sets a
// clock 18,000,000 ahead.
constexpr qint64 kHour = 3600 * 1000;

// Keeps this thread's event loop turning while it waits, so work that has to come back to this
// thread can still finish the future; a blocking wait would hold those events up.
template<typename T> T await(QFuture<T> future)
{
    QDeadlineTimer deadline(20000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // There is no T to hand back after the 20 seconds, so the run ends here instead of going on
    // with a made-up value.
    if (!future.isFinished())
        qFatal("a future never finished");
    // Decided at compile time: for a void future the return is dropped, and await can be used on
    // it just to wait.
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

// Counts what the capture's rules are asked to do; an import must ask nothing.
class CountingRules final : public CaptureRules
{
public:
    // Answers with a future that is already finished and an empty result, so a capture goes on at
    // once and the count is the only trace.
    QFuture<CaptureRulesResult> runAtCapture(const CapturedClip &, ClipKind, const QString &, bool,
                                             const SyncedPrefs &) override
    {
        ++calls;
        return QtFuture::makeReadyFuture(CaptureRulesResult{});
    }
    void applyNow(const CaptureRulesResult &, const ClipItem &) override { ++calls; }
    void resumeAfterOCR(const ClipItem &) override { ++calls; }
    // One total for the three calls above, so a test can compare a single number before and after
    // an import.
    int calls = 0;
};

// Built at first use and kept until the process ends, so it outlives the devices that point at it.
// What one test indexed is still there in the next, so look for a clip's own id in it and don't
// rely on how many entries it holds.
FakeSearchIndex &searchIndex()
{
    static FakeSearchIndex index;
    return index;
}

// One computer: its own store, clip service and sync folder, which the test keeps in step with the others'
// as the engine would.
struct Device
{
    // Declared first because members are destroyed in reverse order: the directory is removed
    // last, after the settings and the store that keep their files in it.
    QTemporaryDir dir;
    std::unique_ptr<Defaults> defaults;
    FakeKeyValueStore kvs;
    FakeClock clock;
    std::unique_ptr<SettingsStore> settings;
    std::shared_ptr<ModelStore> store;
    FakeTextRecognizer recognizer{QStringList{}};
    FakeBarcodeReader barcodes;
    std::unique_ptr<ImageRecognition> recognition;
    CountingRules rules;
    std::unique_ptr<ClipService> service;
    std::unique_ptr<SyncFolderMirror> mirror;
    // The wall time the stamps are made at; a test moves it, or sets a device's clock apart.
    qint64 wall = 1'800'000'000'000;

    // prepareFolder runs on the sync folder before the mirror opens it.
    explicit Device(const QString &name, const std::function<void(const QString &root)> &prepareFolder = {})
    {
        defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("config")));
        // The standard defaults are one slot for the process. With several devices alive the one
        // built last holds it, and the first to be destroyed empties it.
        Defaults::setStandard(defaults.get());
        settings = std::make_unique<SettingsStore>(defaults.get(), &kvs, &clock);
        // The store and openMirrored further down are given this same path, so the mirror works on
        // the database the service writes to.
        const QString path = dir.filePath(QStringLiteral("data/SnipvaleData.sqlite"));
        store = ModelStore::openFile(path, nullptr);
        Spotlight::setIndex(&searchIndex());
        recognition = std::make_unique<ImageRecognition>(&recognizer, &barcodes);
        // The folder has to exist before prepareFolder runs, which may put a file straight into
        // it, and before the mirror is pointed at it.
        QDir().mkpath(root());
        if (prepareFolder)
            prepareFolder(root());
        mirror = std::make_unique<SyncFolderMirror>(root());
        mirror->setDeviceName(name);
        // The test says when files go out and come in.
        mirror->setExportDelay(24 * kHour);
        mirror->setRescanInterval(24 * kHour);
        // Reads the member at each call, so a test that changes wall later moves the clock of a
        // mirror that is already running.
        mirror->setWallClock([this] { return wall; });
        // Kept rather than checked here, because a refused folder is a result one test expects;
        // the other tests can check opened themselves.
        opened = mirror->openMirrored(kCloudContainerIdentifier, path, &openError);
        // Apart from the shared store, the options carry plain pointers to this device's members,
        // so those have to live at least as long as the service.
        ClipService::Options options;
        options.store = store;
        options.settings = settings.get();
        options.clock = &clock;
        options.recognition = recognition.get();
        options.rules = &rules;
        service = std::make_unique<ClipService>(options);
        // With a refused folder the mirror is left unstarted and the service works on its own.
        // Otherwise the wait lets whatever the start set going finish before the test's first
        // step.
        if (opened) {
            mirror->start(service.get());
            waitIdle();
        }
    }
    ~Device()
    {
        // The mirror was started with a pointer to the service, so it has to go first.
        mirror.reset();
        // A job may post an event to this thread, and handling it may start another job, so the
        // two are drained in turns. An idle pool returns at once; a busy one can hold this up for
        // ten times two seconds.
        for (int i = 0; i < 10; ++i) {
            ClipService::utilityPool()->waitForDone(2000);
            QCoreApplication::processEvents();
        }
        // The service goes while its defaults are still in place; the slot is emptied only
        // afterwards.
        service.reset();
        Defaults::setStandard(nullptr);
    }

    QString root() const { return dir.filePath(QStringLiteral("Sync")); }
    // Relative to the sync root and built from the device's id, so the same text finds this
    // device's files in its own folder and in a peer's copy.
    QString ownDir() const { return QStringLiteral("devices/") + uuidText(mirror->device()); }
    ModelContext &context() { return *service->mainContext(); }

    // Events are handled before the first look at isIdle, so a pass that is only queued gets its
    // chance to begin. After 30 seconds it gives up without a word, and exportNow and importNow
    // then notice that no finished signal came.
    void waitIdle()
    {
        QDeadlineTimer deadline(30000);
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            ClipService::utilityPool()->waitForDone(10);
        } while (!mirror->isIdle() && !deadline.hasExpired());
        QCoreApplication::processEvents();
    }
    // Saves and writes the changes out; true when the export succeeded.
    bool exportNow()
    {
        // Edits still held in memory have to reach the store first, or the export would not find
        // them. The spy is connected before the pass is asked for, so even a very quick finish is
        // recorded.
        service->saveNow();
        QSignalSpy finished(mirror.get(), &SyncFolderMirror::exportFinished);
        mirror->exportNow();
        waitIdle();
        // No signal counts as a failure. When several passes ran during the wait, the last one
        // tells how things stand.
        return !finished.isEmpty() && finished.last().at(0).toBool();
    }
    // Reads the peers' files; the changes applied, or -1.
    int importNow()
    {
        QSignalSpy finished(mirror.get(), &SyncFolderMirror::importFinished);
        mirror->importNow();
        waitIdle();
        // The first signal belongs to the pass asked for here, so a further pass during the wait
        // doesn't change the count. A test for success should use >= 0, since 0 is a good pass
        // with nothing to apply.
        return finished.isEmpty() ? -1 : finished.first().at(0).toInt();
    }

    // Takes the same road as a real capture, capture rules included, and returns the stored item,
    // whose id the tests use to find the clip on other devices.
    ClipItem addText(const QString &text)
    {
        CapturedClip clip;
        clip.kind = ClipKind::Text;
        clip.text = text;
        const auto result = await(service->ingest(clip));
        if (!result)
            qFatal("clip was dropped");
        return result->item;
    }
    // For clips that have to be there; a test that expects a clip to be gone asks service->item
    // itself and looks at the empty answer.
    ClipItem clip(const QUuid &id) { return service->item(id).value(); }

    bool opened = false;
    QString openError;
};

// Every record of the store, as the folder would carry it, in one order: two stores that agree give the same.
QStringList contentsOf(Device &d)
{
    // Takes the place of the function that would store a large value as a file: it returns only
    // the SHA-256 of the bytes, so equal contents give equal lines and nothing is written to the
    // folder.
    const SyncRecords::PutBlob sum = [](const QByteArray &bytes) {
        return std::optional<QString>(SyncFolder::sha256(bytes));
    };
    QStringList lines;
    // A record that gives no fields still adds a line with an empty object, so it counts in the
    // comparison. QJsonObject keeps its keys sorted, so equal fields give the same text on both
    // sides.
    auto add = [&](const QString &type, const std::optional<QJsonObject> &fields) {
        lines << type + QLatin1Char(' ') +
                QString::fromUtf8(
                     QJsonDocument(fields.value_or(QJsonObject())).toJson(QJsonDocument::Compact));
    };
    ModelContext &c = d.context();
    // Large data is asked for explicitly, so that its bytes are at hand to be hashed and a
    // difference in them shows.
    const auto clips = c.fetchClips(ClipQuery::all().includingLargeData()).value();
    for (const ClipItem &clip : clips)
        add(QStringLiteral("clip"), SyncRecords::encode(clip, sum));
    const auto boards = c.fetchBoards().value();
    for (const Pinboard &board : boards)
        add(QStringLiteral("board"), SyncRecords::encode(board, sum));
    const auto transforms = c.fetchTransforms().value();
    for (const UserTransform &transform : transforms)
        add(QStringLiteral("transform"), SyncRecords::encode(transform, sum));
    const auto snippets = c.fetchSnippets().value();
    for (const Snippet &snippet : snippets)
        add(QStringLiteral("snippet"), SyncRecords::encode(snippet, sum));
    // Two stores may return the same records in different orders; sorting leaves only differences
    // in content.
    lines.sort();
    return lines;
}

// The engine's part: one device's directory as it is now, copied into another folder (deleted files go
// too). Reversed: the files arrive newest first; halfFirst: each arrives cut off before it arrives whole.
enum class Arrival { InOrder, Reversed, HalfFirst };

// Returns sorted paths relative to root, so lists from two devices can be compared directly. A
// directory that doesn't exist gives an empty list, as on a first carry.
QStringList filesBelow(const QString &root, const QString &sub)
{
    QStringList files;
    // Hidden files are listed too, so carry also removes a dot file that the sending side doesn't
    // have.
    QDirIterator it(root + QLatin1Char('/') + sub, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The /tmp/ test below needs the relative path: temporary directories often lie under /tmp
        // themselves, and with absolute paths every file would then be left out.
        const QString path = QDir(root).relativeFilePath(it.next());
        if (!path.contains(QStringLiteral("/tmp/")))
            files << path;
    }
    files.sort();
    return files;
}

// Mirrors one directory, by default the sender's own. Naming another device's directory in dir
// passes on the copy the sender holds, which is how one computer's files reach a second by way of
// a third.
void carry(const Device &from, Device &to, Arrival arrival = Arrival::InOrder, const QString &dir = {})
{
    const QString sub = dir.isEmpty() ? from.ownDir() : dir;
    QStringList files = filesBelow(from.root(), sub);
    // Deletions come first and go by relative path: what the receiver has below sub and the sender
    // lacks is removed.
    for (const QString &gone : filesBelow(to.root(), sub)) {
        if (!files.contains(gone))
            QFile::remove(to.root() + QLatin1Char('/') + gone);
    }
    // Names sort in ascending order, so of segments 1 and 2 the receiver now gets 2 first.
    if (arrival == Arrival::Reversed)
        std::reverse(files.begin(), files.end());
    for (const QString &path : std::as_const(files)) {
        if (arrival == Arrival::HalfFirst) {
            // Half is rounded down: of a 1001-byte file 500 bytes arrive, an import sees that
            // stump, and then the whole file is copied over it.
            carryFile(from.root(), to.root(), path,
                      QFileInfo(from.root() + QLatin1Char('/') + path).size() / 2);
            to.importNow();
        }
        carryFile(from.root(), to.root(), path);
        // The two awkward arrivals import after each file, so the receiver meets every state in
        // between. In order, the import is left to the caller.
        if (arrival != Arrival::InOrder)
            to.importNow();
    }
}

// Both sides export before anything is carried, so neither export has seen the other's new
// changes. The second round runs in order whatever arrival says, because it only has to settle
// what the first left over.
void exchange(Device &a, Device &b, Arrival arrival = Arrival::InOrder)
{
    // A failed QVERIFY leaves only this function. The failure is recorded, but the calling test
    // carries on with its next line.
    QVERIFY(a.exportNow());
    QVERIFY(b.exportNow());
    carry(a, b, arrival);
    carry(b, a, arrival);
    QVERIFY(a.importNow() >= 0);
    QVERIFY(b.importNow() >= 0);
    // What an import left to this device's own change goes out and comes back.
    a.waitIdle();
    b.waitIdle();
    carry(a, b);
    carry(b, a);
    QVERIFY(a.importNow() >= 0);
    QVERIFY(b.importNow() >= 0);
}

// Sixteen hexadecimal digits padded with zeros: 1 gives 0000000000000001.seg and 26 gives
// 000000000000001a.seg. The padding makes the order of names the order of numbers, which the
// sorted carry relies on.
QString segmentPath(const Device &d, qint64 seq)
{
    return d.ownDir() + QStringLiteral("/journal/%1.seg").arg(quint64(seq), 16, 16, QLatin1Char('0'));
}

} // namespace

// Lets these types travel through QVariant, as test data columns do. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Arrival)
Q_DECLARE_METATYPE(SyncthingStatus::State)
Q_DECLARE_METATYPE(CloudAccountStatus)

class TestSyncMirror : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRecordTypeConvergesBothWays_data()
    {
        QTest::addColumn<Arrival>("arrival");
        QTest::newRow("in order") << Arrival::InOrder;
        QTest::newRow("newest first") << Arrival::Reversed;
        QTest::newRow("cut off first") << Arrival::HalfFirst;
    }
    // Runs once for each arrival row. The first exchange moves one record of each type from A to
    // B; the second moves edits, deletes and a new clip in both directions at once.
    void everyRecordTypeConvergesBothWays()
    {
        QFETCH(Arrival, arrival);
        Device a(QStringLiteral("laptop"));
        Device b(QStringLiteral("desktop"));
        QVERIFY(a.opened && b.opened);

        ClipItem first = a.addText(QStringLiteral("first on A"));
        const ClipItem second = a.addText(QStringLiteral("second on A"));
        const Pinboard board = a.service->createBoard(QStringLiteral("Work"), QStringLiteral("star"),
                                                      QStringLiteral("#FF0000"));
        first.pinboardID = board.idText();
        a.service->updateItem(first);
        a.service->createSnippet(QStringLiteral("Sig"), QStringLiteral("Regards"), QStringLiteral("text"));
        UserTransform transform(QStringLiteral("Shout"), ScriptLanguage::JavaScript,
                                QStringLiteral("x => x.toUpperCase()"), QStringLiteral("wand"));
        a.context().insert(transform);
        // The transform went straight into the context, past the service, so the service has to be
        // told that there is something to save.
        a.service->markChanged(true);
        exchange(a, b, arrival);
        QCOMPARE(b.context().countClips(ClipQuery()).value(), 2);
        QCOMPARE(b.clip(first.id).pinboardID, board.idText());
        QCOMPARE(contentsOf(b), contentsOf(a));

        // Edits and deletes both ways, then a clip on each.
        a.wall += 1000;
        // Both clocks move on by a second, so the second batch of changes is stamped after the
        // first.
        b.wall += 1000;
        ClipItem onB = b.clip(first.id);
        b.service->updateText(onB, QStringLiteral("edited on B"));
        const Snippet snippet = b.context().fetchSnippets().value().first();
        b.context().remove(snippet);
        b.service->markChanged(true);
        const UserTransform gone = a.context().fetchTransforms().value().first();
        a.context().remove(gone);
        a.service->remove(a.clip(second.id));
        b.addText(QStringLiteral("new on B"));
        exchange(a, b, arrival);
        QCOMPARE(a.clip(first.id).text, QStringLiteral("edited on B"));
        QVERIFY(!a.service->item(second.id));
        QVERIFY(a.context().fetchSnippets().value().isEmpty());
        QVERIFY(b.context().fetchTransforms().value().isEmpty());
        // Two clips to begin with, less the second one deleted on A, plus the new one from B.
        QCOMPARE(a.context().countClips(ClipQuery()).value(), 2);
        QCOMPARE(contentsOf(b), contentsOf(a));
    }

    void offlineEditsOnThreeComputersConverge()
    {
        Device a(QStringLiteral("a"));
        Device b(QStringLiteral("b"));
        Device c(QStringLiteral("c"));
        const ClipItem shared = a.addText(QStringLiteral("shared"));
        QVERIFY(a.exportNow());
        carry(a, b);
        carry(a, c);
        // The shared clip is the only change so far, so exactly one is applied.
        QCOMPARE(b.importNow(), 1);
        QCOMPARE(c.importNow(), 1);

        // All three edit the same clip and add one of their own while apart; C's edit is the latest.
        auto edit = [&](Device &d, qint64 at, const QString &title) {
            d.wall = at;
            ClipItem clip = d.clip(shared.id);
            clip.title = title;
            d.service->updateItem(clip);
            d.addText(QStringLiteral("own clip of ") + title);
            QVERIFY(d.exportNow());
        };
        edit(a, 1'800'000'100'000, QStringLiteral("A"));
        edit(b, 1'800'000'200'000, QStringLiteral("B"));
        edit(c, 1'800'000'300'000, QStringLiteral("C"));

        // The engine brings each device's directory to the others, in its own order, C's by way of B.
        carry(c, b, Arrival::Reversed);
        carry(b, a, Arrival::InOrder);
        // Takes C's directory from B's folder, not from C's, so A learns of C's edit without any
        // direct copy.
        carry(b, a, Arrival::InOrder, c.ownDir());
        carry(a, c, Arrival::HalfFirst);
        carry(b, c, Arrival::InOrder);
        carry(a, b, Arrival::InOrder);
        // Only success is checked: the reversed and half-first carries have already imported along
        // the way, so the number left for this pass depends on the route.
        for (Device *d : {&a, &b, &c})
            QVERIFY(d->importNow() >= 0);
        for (Device *d : {&a, &b, &c}) {
            QCOMPARE(d->clip(shared.id).title, QStringLiteral("C"));
            // The shared clip and the one each of the three added. If the concurrent edits had
            // produced a second copy, the count would be higher.
            QCOMPARE(d->context().countClips(ClipQuery()).value(), 4);
        }
        QCOMPARE(contentsOf(b), contentsOf(a));
        QCOMPARE(contentsOf(c), contentsOf(a));
    }

    void aClockHoursAheadDoesNotWinLaterChanges()
    {
        Device a(QStringLiteral("fast"));
        Device b(QStringLiteral("right"));
        // A's clock runs 18,000,000 ms ahead. B's edit a minute later is still 17,940,000 ms
        // behind A's first stamp by wall time, so it can win only if B stamps past the changes it
        // has already seen.
        a.wall = b.wall + 5 * kHour;
        ClipItem clip = a.addText(QStringLiteral("from the fast clock"));
        exchange(a, b);

        // B edits after it has seen A's change: B's edit is the later one, whatever A's clock says.
        b.wall += 60'000;
        ClipItem onB = b.clip(clip.id);
        onB.title = QStringLiteral("B's edit");
        b.service->updateItem(onB);
        exchange(a, b);
        QCOMPARE(a.clip(clip.id).title, QStringLiteral("B's edit"));
        QCOMPARE(b.clip(clip.id).title, QStringLiteral("B's edit"));

        // And A, after seeing B's, wins again with the next one.
        a.wall += 60'000;
        ClipItem onA = a.clip(clip.id);
        onA.title = QStringLiteral("A's edit");
        a.service->updateItem(onA);
        exchange(a, b);
        QCOMPARE(b.clip(clip.id).title, QStringLiteral("A's edit"));
    }

    void aPeersDeleteSparesClipsChangedLaterHere_data()
    {
        QTest::addColumn<bool>("writtenOut");
        QTest::newRow("the edit waits in the outbox") << false;
        QTest::newRow("the edit was written out") << true;
    }
    // The same conflict with B's edit in two places: still waiting in the outbox, or already
    // written to a segment. The import has to find the later edit in both.
    void aPeersDeleteSparesClipsChangedLaterHere()
    {
        QFETCH(bool, writtenOut);
        Device a(QStringLiteral("a"));
        Device b(QStringLiteral("b"));
        const ClipItem kept = a.addText(QStringLiteral("edited on B later"));
        const ClipItem pruned = a.addText(QStringLiteral("pruned on A"));
        exchange(a, b);
        QCOMPARE(b.context().countClips(ClipQuery()).value(), 2);

        // A prunes both; B edits one after A's prune.
        a.wall += 1000;
        // The delete is stamped at +1000 and B's edit at +2000, so the edit is a second newer
        // although B hasn't heard of the delete yet.
        await(a.service->deleteItems({kept.id, pruned.id}));
        QVERIFY(a.exportNow());
        b.wall += 2000;
        ClipItem onB = b.clip(kept.id);
        onB.title = QStringLiteral("still wanted");
        b.service->updateItem(onB);
        if (writtenOut)
            QVERIFY(b.exportNow());
        else
            b.service->saveNow();
        // Only A's files move here, so B has to settle the conflict from its own store.
        carry(a, b);
        QVERIFY(b.importNow() >= 0);
        // Both clips went in one call on A, yet B weighs them one by one: the untouched clip goes
        // and the edited one stays.
        QVERIFY(!b.service->item(pruned.id));
        QCOMPARE(b.clip(kept.id).title, QStringLiteral("still wanted"));

        // The edit goes back to A, which has the clip again.
        exchange(a, b);
        // A had deleted this clip, so the newer edit has to bring it back whole, while the pruned
        // clip must not return with it.
        QCOMPARE(a.clip(kept.id).title, QStringLiteral("still wanted"));
        QVERIFY(!a.service->item(pruned.id));
    }

    void importsFollowTheViewsNotTheCaptureRules()
    {
        Device a(QStringLiteral("a"));
        Device b(QStringLiteral("b"));
        const int callsBefore = b.rules.calls;
        QSignalSpy noted(b.service.get(), &ClipService::captureNoted);
        QSignalSpy revision(b.service.get(), &ClipService::revisionChanged);
        const ClipItem clip = a.addText(QStringLiteral("copied on A"));
        // Shows that the counter does react to a capture, so the unchanged number on B below means
        // something.
        QVERIFY(a.rules.calls > 0);
        QVERIFY(a.exportNow());
        carry(a, b);
        QCOMPARE(b.importNow(), 1);
        QCOMPARE(b.rules.calls, callsBefore);
        QCOMPARE(noted.size(), 0);
        QCOMPARE(b.service->captureCount(), 0);
        // The views still have to hear of the new clip, though nothing counts as captured here.
        QVERIFY(!revision.isEmpty());
        QVERIFY(searchIndex().contains(uuidText(clip.id)));
        // The import is A's change, not B's: B writes nothing back.
        QVERIFY(b.exportNow());
        // The export succeeds with nothing to send, and the missing first segment shows that it
        // wrote none.
        QVERIFY(!QFileInfo::exists(b.root() + QLatin1Char('/') + segmentPath(b, 1)));
    }

    // A pass that finds nothing new writes nothing and moves no revision, so the views stay as they are;
    // the folder is looked at again by the clock only while a change waits for a blob that nobody
    // watches, and the pass that finds it brings the change in.
    void passesWithNothingNewLeaveTheStoreAndTheClockAlone()
    {
        Device a(QStringLiteral("a"));
        Device b(QStringLiteral("b"));
        exchange(a, b);
        QSignalSpy revision(b.service.get(), &ClipService::revisionChanged);
        QCOMPARE(b.importNow(), 0);
        QCOMPARE(revision.count(), 0);

        // At 20 ms about fifteen rescans would fit into the wait of 300 ms, so no pass at all
        // means that the timer is at rest while nothing is missing.
        b.mirror->setRescanInterval(20);
        QSignalSpy passes(b.mirror.get(), &SyncFolderMirror::importFinished);
        QTest::qWait(300);
        QCOMPARE(passes.count(), 0);

        // Long enough a text to travel as a blob; its first bytes arrive before the rest.
        const ClipItem clip = a.addText(QString(70'000, QChar(0x263A)));
        QVERIFY(a.exportNow());
        const QStringList files = filesBelow(a.root(), a.ownDir());
        QString blob;
        for (const QString &path : files) {
            if (path.contains(QStringLiteral("/blobs/")))
                blob = path;
        }
        QVERIFY(!blob.isEmpty());
        carry(a, b);
        // The carry has just brought the whole blob; this cuts B's copy back to 1000 bytes before
        // any import has run.
        carryFile(a.root(), b.root(), blob, 1000);
        QCOMPARE(b.importNow(), 0);
        // The whole blob lands where no watch looks, written in place.
        carryFile(a.root(), b.root(), blob);
        // No import is asked for here, so only the rescan timer can bring the clip in.
        QTRY_VERIFY_WITH_TIMEOUT(b.service->item(clip.id).has_value(), 20000);
        // The pass that found the blob has to be over before the spy is cleared, or its signal
        // would count against the quiet time that follows.
        b.waitIdle();
        passes.clear();
        QTest::qWait(300);
        QCOMPARE(passes.count(), 0);
    }

    void aChangeGoesOutShortlyAfterItsSave()
    {
        Device a(QStringLiteral("a"));
        // With no delay the export follows by itself: the test calls neither saveNow nor exportNow
        // and only lets events run.
        a.mirror->setExportDelay(0);
        QSignalSpy exported(a.mirror.get(), &SyncFolderMirror::exported);
        a.addText(QStringLiteral("goes out by itself"));
        QTRY_VERIFY_WITH_TIMEOUT(!exported.isEmpty(), 20000);
        QCOMPARE(exported.first().at(0).toInt(), 1);
        QVERIFY(QFileInfo::exists(a.root() + QLatin1Char('/') + segmentPath(a, 1)));
    }

    void damagedPeerFilesAreSkipped_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("status");
        QTest::newRow("cut off") << "truncate"
                                 << "is damaged or incomplete and was skipped";
        QTest::newRow("checksum") << "checksum"
                                  << "is damaged or incomplete and was skipped";
        QTest::newRow("foreign file") << "foreign"
                                      << "was not written by Snipvale";
        QTest::newRow("newer version") << "future"
                                       << "written by a newer version of Snipvale";
        QTest::newRow("only a conflict copy") << "conflict"
                                              << "";
        QTest::newRow("only the engine's temporary file") << "temporary"
                                                          << "";
    }
    // Each row spoils A's first segment in B's folder only, so A's whole file is still there to be
    // carried again at the end. An empty status means that the file is passed over without a
    // report.
    void damagedPeerFilesAreSkipped()
    {
        QFETCH(QString, damage);
        QFETCH(QString, status);
        Device a(QStringLiteral("laptop"));
        Device b(QStringLiteral("desktop"));
        // Listens from before the import, so it hears of the skipped file when that happens.
        SyncMonitor monitor(b.mirror.get(), SyncMonitor::StoreState{true, std::nullopt, true, {}});
        b.addText(QStringLiteral("B's own"));
        const QStringList before = contentsOf(b);
        a.addText(QStringLiteral("from A"));
        QVERIFY(a.exportNow());
        carry(a, b);
        const QString seg = b.root() + QLatin1Char('/') + segmentPath(a, 1);
        QFile file(seg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const QString journal = QFileInfo(seg).absolutePath();
        if (damage == QLatin1String("truncate")) {
            bytes.chop(bytes.size() / 3);
        } else if (damage == QLatin1String("checksum")) {
            // The replacement has the same length, so the file keeps its size and shape and only
            // the checksum gives the change away.
            bytes.replace("from A", "from Z");
        } else if (damage == QLatin1String("foreign")) {
            // Well-formed lines with another segment name, so the file has to be turned down for
            // its kind and not reported as damaged.
            bytes = "{\"segment\":\"other-journal\",\"version\":1}\n{\"end\":0,\"sha256\":\"\"}\n";
        } else if (damage == QLatin1String("future")) {
            bytes.replace("\"version\":1", "\"version\":2");
        } else if (damage == QLatin1String("conflict")) {
            // The segment's proper name is gone afterwards. A file that only resembles it must be
            // neither read nor reported.
            QFile::rename(
                seg, journal + QStringLiteral("/0000000000000001.sync-conflict-20261227-081500-ABC.seg"));
        } else {
            QFile::rename(seg, journal + QStringLiteral("/.syncthing.0000000000000001.seg.tmp"));
        }
        // The two renaming rows leave nothing under this name; writing the bytes anyway would put
        // the good segment back.
        if (QFileInfo::exists(seg)) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            file.close();
        }
        QCOMPARE(b.importNow(), 0);
        QCOMPARE(contentsOf(b), before);
        // Passes that find nothing to do leave the status as the skipped file left it.
        QVERIFY(b.exportNow());
        QCOMPARE(b.importNow(), 0);
        QCoreApplication::processEvents();
        if (status.isEmpty()) {
            QVERIFY(b.mirror->skipped().isEmpty());
            QVERIFY(!monitor.lastError());
        } else {
            QCOMPARE(b.mirror->skipped().size(), 1);
            QVERIFY2(monitor.lastError().value_or(QString()).contains(status),
                     qPrintable(monitor.lastError().value_or(QStringLiteral("no error"))));
            // The message names the device whose file was skipped, using the name given to A's
            // mirror.
            QVERIFY(monitor.lastError()->contains(QStringLiteral("laptop")));
        }

        // Once the whole file arrives, it is read.
        carry(a, b);
        // A skipped segment isn't ticked off as read. The carry replaces the spoiled file, or
        // removes the renamed one and brings the proper one, and the next pass applies its single
        // change.
        QCOMPARE(b.importNow(), 1);
        QCOMPARE(b.context().countClips(ClipQuery()).value(), 2);
    }

    void aFolderThatWentAwayIsReportedAndNothingLocalGoes_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("removed or not mounted") << true;
        QTest::newRow("not writable") << false;
    }
    void aFolderThatWentAwayIsReportedAndNothingLocalGoes()
    {
        QFETCH(bool, removed);
        Device a(QStringLiteral("a"));
        SyncMonitor monitor(a.mirror.get(), SyncMonitor::StoreState{true, std::nullopt, true, {}});
        a.addText(QStringLiteral("kept here"));
        // Permissions do not hold a test run as root back; a file where the journal's directory was does.
        const QString journal = a.root() + QLatin1Char('/') + a.ownDir() + QStringLiteral("/journal");
        const QString away = a.dir.filePath(QStringLiteral("away"));
        if (removed) {
            QVERIFY(QDir().rename(a.root(), away));
        } else {
            QVERIFY(QDir(journal).removeRecursively());
            QFile blocker(journal);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QVERIFY(!a.exportNow());
        QCoreApplication::processEvents();
        QVERIFY(
            monitor.lastError().value_or(QString()).startsWith(QStringLiteral("Uploading changes failed")));
        if (removed)
            QVERIFY(monitor.lastError()->contains(QStringLiteral("is not there any more")));
        // Importing reads the peers' directories, so a blocked journal of its own doesn't stop it;
        // only the missing folder does.
        QCOMPARE(a.importNow() < 0, removed);
        // Nothing was made in the folder's place.
        QCOMPARE(QFileInfo::exists(a.root()), !removed);
        QCOMPARE(a.context().countClips(ClipQuery()).value(), 1);

        // Back again, what waited goes out.
        if (removed)
            QVERIFY(QDir().rename(away, a.root()));
        else
            QVERIFY(QFile::remove(journal));
        // The failed export left the change in the outbox and used up no number, so it now goes
        // out as segment 1.
        QVERIFY(a.exportNow());
        QVERIFY(QFileInfo::exists(a.root() + QLatin1Char('/') + segmentPath(a, 1)));
    }

    void aFolderOfAnotherKindIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<QString>("error");
        QTest::newRow("another program's") << QByteArray("{\"format\":\"other\",\"version\":1}")
                                           << "The sync folder is not a Snipvale folder.";
        QTest::newRow("a newer version's") << QByteArray("{\"format\":\"snipvale-sync\",\"version\":2}")
                                           << "The sync folder was written by a newer version of Snipvale.";
    }
    void aFolderOfAnotherKindIsLeftAlone()
    {
        QFETCH(QByteArray, marker);
        QFETCH(QString, error);
        // Writes the marker before the mirror first looks at the folder, so the opening meets a
        // folder that is already claimed.
        Device a(QStringLiteral("a"), [&](const QString &root) {
            QFile file(root + QStringLiteral("/snipvale.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(marker);
        });
        QVERIFY(!a.opened);
        QCOMPARE(a.openError, error);
        // Capturing and saving have to work without a mirror, and must leave no trace in the
        // refused folder: the marker stays the only entry, byte for byte.
        a.addText(QStringLiteral("kept here"));
        a.service->saveNow();
        QCOMPARE(QDir(a.root()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("snipvale.json")});
        QFile file(a.root() + QStringLiteral("/snipvale.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), marker);
    }

    void accountIsTheUsersSyncthing_data()
    {
        QTest::addColumn<SyncthingStatus::State>("state");
        QTest::addColumn<CloudAccountStatus>("status");
        QTest::addColumn<QString>("account");
        using State = SyncthingStatus::State;
        QTest::newRow("running") << State::Running << CloudAccountStatus::Available
                                 << QStringLiteral("Syncthing is running");
        QTest::newRow("not installed")
            << State::NotInstalled << CloudAccountStatus::NoAccount
            << QStringLiteral("Syncthing isn't set up on this computer. See below how to start it.");
        QTest::newRow("not running") << State::NotRunning << CloudAccountStatus::TemporarilyUnavailable
                                     << QStringLiteral("Syncthing isn't running");
        QTest::newRow("unusable") << State::Unusable << CloudAccountStatus::Restricted
                                  << QStringLiteral("Syncthing refused the API key.");
    }
    // Whether anything carries the folder to the other computers is the user's Syncthing's to say, also
    // for a folder that is set up.
    void accountIsTheUsersSyncthing()
    {
        QFETCH(SyncthingStatus::State, state);
        QFETCH(CloudAccountStatus, status);
        QFETCH(QString, account);
        Device a(QStringLiteral("a"));
        QVERIFY(a.opened);
        FakeSyncthing syncthing;
        syncthing.status.state = state;
        // The refusal text comes from the status itself, and the monitor shows it as it is; the
        // other states have wording of their own.
        if (state == SyncthingStatus::State::Unusable)
            syncthing.status.problem = QStringLiteral("Syncthing refused the API key.");
        a.mirror->setSyncthing(&syncthing);

        // Empty until the callback has run, so an answer that hasn't come can't be mistaken for
        // one of the statuses.
        std::optional<CloudAccountStatus> answered;
        a.mirror->checkAccountStatus(kCloudContainerIdentifier,
                                     [&](CloudAccountStatus s, std::optional<CloudError>) { answered = s; });
        QTRY_VERIFY(answered);
        QCOMPARE(*answered, status);
        SyncMonitor monitor(a.mirror.get(), {true, std::nullopt, true, QString()});
        QTRY_COMPARE(monitor.account(), account);
        QCOMPARE(monitor.accountOK(), status == CloudAccountStatus::Available);
        // One check for the direct question and one for the monitor's, so each asks afresh.
        QCOMPARE(syncthing.statusChecks, 2);
    }

    void anExportCutOffBeforeTheStoreNotedItIsNotNumberedAgain()
    {
        Device a(QStringLiteral("a"));
        Device b(QStringLiteral("b"));
        a.addText(QStringLiteral("one"));
        QVERIFY(a.exportNow());
        const QString first = a.root() + QLatin1Char('/') + segmentPath(a, 1);
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();
        // As though the process died between the segment's rename and the store's commit.
        QVERIFY(a.context().execute(QStringLiteral("DELETE FROM sync_writer WHERE key <> 'device'")));
        // Puts the clip back into the outbox as it was before the export. The device row was kept
        // above, so A still writes to the same directory and meets its own segment 1 there.
        QVERIFY(a.context().execute(
            QStringLiteral("INSERT INTO sync_outbox (type, id) SELECT 0, id FROM clips")));
        a.service->saveNow();
        a.addText(QStringLiteral("two"));
        QVERIFY(a.exportNow());

        QVERIFY(file.open(QIODevice::ReadOnly));
        // Peers may have read segment 1 already, so its bytes must stay as they are. The next
        // export has to notice the file and take number 2, though the store no longer knows of it.
        QCOMPARE(file.readAll(), written);
        QVERIFY(QFileInfo::exists(a.root() + QLatin1Char('/') + segmentPath(a, 2)));
        carry(a, b);
        // Two changes for two clips, although the first clip was put up for export twice.
        QCOMPARE(b.importNow(), 2);
        QCOMPARE(contentsOf(b), contentsOf(a));
    }

    // A quit while the first export of a large store is running: the export lets the store go at its next
    // record, so that the store closes whole (no log left behind for the next start to read) and the pass
    // is over before the process ends; what it had not written waits in the outbox, none of it lost.
    void aQuitDuringAnExportStopsItAndKeepsTheRest()
    {
        Device a(QStringLiteral("a"));
        // Six batches' worth, so plenty is left to write when the first segment shows up.
        constexpr int kClips = 6 * SyncExchange::kExportBatch;
        {
            // Inserts through a context of its own, which spares thousands of clips the capture
            // path; each is a second older than the one before.
            auto context = a.store->newContext();
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (int i = 0; i < kClips; ++i) {
                ClipItem clip;
                clip.text = QStringLiteral("clip %1").arg(i);
                clip.createdAt = clip.lastUsedAt = now.addSecs(-i);
                context->insert(clip);
            }
            QVERIFY(context->save());
        }
        a.mirror->exportNow();
        // Waits for the first segment and no longer. waitIdle would let the whole export finish,
        // and there would be nothing left to interrupt.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(a.root() + QLatin1Char('/') + segmentPath(a, 1)), 60000);

        a.service->shutDown(60000);
        QVERIFY(SyncFolderMirror::waitForPasses(60000));
        const QString path = a.store->path();
        // SQLite removes the write-ahead log when the last connection closes properly, so a file
        // left here would mean that the export still held the store.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));

        QString error;
        const auto reopened = ModelStore::openFile(path, &error);
        QVERIFY2(reopened, qPrintable(error));
        auto context = reopened->newContext();
        // The limit is ten times what was inserted, so the list can't be cut short and spoil the
        // sum below.
        const auto waiting = SyncState::outbox(*context, 10 * kClips);
        const auto written = SyncState::winners(*context);
        QVERIFY(waiting && written);
        // If nothing were waiting, the export would have finished before the quit and the test
        // would have shown nothing.
        QVERIFY(!waiting->isEmpty());
        // Each clip is either written or waiting: after two batches, two sixths would be among the
        // winners and four sixths in the outbox. A smaller sum means lost clips, a larger one
        // clips counted on both sides.
        QCOMPARE(waiting->size() + written->size(), kClips);
    }
};

// The .moc include has to follow the class, because Q_OBJECT is used in a source file here and not
// in a header.
SNIPVALE_TEST_MAIN(TestSyncMirror)
#include "tst_syncmirror.moc"

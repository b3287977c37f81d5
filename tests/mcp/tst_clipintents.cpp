/*
 * Runs the intents of ClipIntents against a real clip service on a temporary store, with the
 * clock, the lock and the desktop faked. init() builds a fresh set for each test; run() invokes an
 * intent by its id on the fake desktop and keeps the event loop going until the answer is in.
 * Clips to be copied go to a callback that records them, so the tests can check what was handed
 * over. The last test wires things up through installAIAccess() instead and checks that tools and
 * intents obey the same lock.
 */
#include "snipvaletest.h"

#include "clipfixture.h"
#include "fakehistorylock.h"

#include "mcp/aiaccess.h"
#include "mcp/backgroundread.h"
#include "mcp/clipintents.h"
#include "mcp/clipmcphost.h"
#include "mcp/mcpservice.h"
#include "mcp/snipvaleshortcuts.h"
#include "platform/fake/fakeintentservice.h"
#include "platform/fake/fakepeercheck.h"

namespace {
// In milliseconds, the unit in which seed() takes a clip's age.
constexpr qint64 kMinute = 60'000;
const QString kLocked = QStringLiteral("Snipvale is locked. Unlock it first.");
} // namespace

class TestClipIntents : public QObject
{
    Q_OBJECT

    std::unique_ptr<ClipFixture> f;
    std::unique_ptr<FakeIntentService> desktop;
    std::unique_ptr<ClipIntents> intents;
    FakeHistoryLock lock;
    QList<ClipItem> copied;

    // Calls the intent as the desktop would and waits for its answer.
    IntentResult run(const QString &id, const QVariantMap &arguments = {})
    {
        // The callback writes into this local, so run() must not return before the answer has
        // come. awaitAnswer() ends the process after 20 s rather than come back without one.
        std::optional<IntentResult> answer;
        if (!desktop->invoke(id, arguments, [&](const IntentResult &r) { answer = r; }))
            qFatal("no such intent");
        return awaitAnswer(answer, "the intent");
    }
    // A failed count gives -1, which matches no expected count.
    qint64 clipCount() { return f->service->mainContext()->countClips(ClipQuery()).value_or(-1); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<ClipFixture>();
        desktop = std::make_unique<FakeIntentService>();
        intents = std::make_unique<ClipIntents>(f->service.get());
        intents->setHistoryLock(&lock);
        // The lock object outlives a single test, so one that failed while it was on must not
        // affect the next.
        lock.locked = false;
        copied.clear();
        intents->setCopyClip([this](const ClipItem &clip) { copied << clip; });
        QVERIFY(intents->registerOn(desktop.get()));
    }
    void cleanup()
    {
        // The intents were given a pointer to the service that f owns, so they go first and the
        // fixture last.
        intents.reset();
        desktop.reset();
        f.reset();
    }

    void offeredIntentsAndShortcuts()
    {
        // These ids are in alphabetical order; the shortcuts further down have an order of their
        // own, starting with the latest clip.
        QCOMPARE(desktop->registeredIds(),
                 (QStringList{"AddTextIntent", "CopyClipIntent", "LatestClipIntent", "SearchClipsIntent"}));
        const IntentDescription search = *desktop->description(ClipIntents::kSearchClips);
        QCOMPARE(search.title, QStringLiteral("Search Clips"));
        QCOMPARE(search.resultType, IntentDescription::ResultType::StringList);
        QCOMPARE(search.parameters.size(), 2);
        // A parameter without a valid default is required, so a search without a query is an
        // error. The query of the copy intent defaults to an empty string and may be left out.
        QVERIFY(!search.parameters[0].defaultValue.isValid());
        QCOMPARE(search.parameters[1].title, QStringLiteral("Number of clips"));
        QCOMPARE(search.parameters[1].defaultValue.toLongLong(), 5);
        QCOMPARE(*search.parameters[1].minimum, 1);
        QCOMPARE(*search.parameters[1].maximum, 50);
        const IntentDescription copy = *desktop->description(ClipIntents::kCopyClip);
        QCOMPARE(copy.title, QStringLiteral("Copy a Clip"));
        QCOMPARE(copy.parameters[0].defaultValue, QVariant(QString()));
        QCOMPARE(desktop->description(ClipIntents::kAddText)->title, QStringLiteral("Add Text to Snipvale"));
        QCOMPARE(desktop->description(ClipIntents::kLatestClip)->title, QStringLiteral("Get Latest Clip"));
        for (const IntentDescription &d : ClipIntents::descriptions())
            QVERIFY(d.requiresAuthentication);

        const QList<AppShortcut> shortcuts = desktop->shortcuts();
        QCOMPARE(shortcuts.size(), 4);
        // This list and the three after it run in step: entry i of each describes the shortcut at
        // position i.
        const QStringList order{"LatestClipIntent", "SearchClipsIntent", "CopyClipIntent", "AddTextIntent"};
        const QList<QStringList> phrases{{"Get latest clip from Snipvale"},
                                         {"Search Snipvale", "Find a clip in Snipvale"},
                                         {"Copy a clip from Snipvale"},
                                         {"Add text to Snipvale"}};
        const QStringList titles{"Latest Clip", "Search Clips", "Copy a Clip", "Add Text"};
        const QStringList symbols{"clock.arrow.circlepath", "magnifyingglass", "doc.on.doc",
                                  "text.badge.plus"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(shortcuts[i].intentId, order[i]);
            QStringList spoken;
            // A phrase holds a placeholder for the app's name; filling it in gives the words a
            // user would say.
            for (const QString &phrase : shortcuts[i].phrases)
                spoken.append(phrase.arg(QStringLiteral("Snipvale")));
            QCOMPARE(spoken, phrases[i]);
            QCOMPARE(shortcuts[i].shortTitle, titles[i]);
            QCOMPARE(shortcuts[i].symbol, symbols[i]);
        }
    }

    void theLockRefusesEveryIntent()
    {
        f->seed(QStringLiteral("hello"));
        lock.locked = true;
        for (const QString &id : {ClipIntents::kLatestClip, ClipIntents::kCopyClip})
            QCOMPARE(run(id).errorMessage, kLocked);
        QCOMPARE(run(ClipIntents::kSearchClips, {{"query", "hello"}}).errorMessage, kLocked);
        QCOMPARE(run(ClipIntents::kAddText, {{"text", "new"}}).errorMessage, kLocked);
        // The refused calls changed nothing: "new" was not stored and "hello" was not copied.
        QCOMPARE(clipCount(), 1);
        QVERIFY(copied.isEmpty());

        // The intents work again without being registered anew, so the lock is asked on each call
        // and not remembered.
        lock.locked = false;
        const IntentResult r = run(ClipIntents::kLatestClip);
        QVERIFY(!r.isError());
        QCOMPARE(r.value.toString(), QStringLiteral("hello"));
    }

    void latestClipSkipsWhatIsNeverHandedOut()
    {
        // An empty store is no error: the answer is an empty string.
        QCOMPARE(run(ClipIntents::kLatestClip).value, QVariant(QString()));
        f->seed(QStringLiteral("older text"), 30 * kMinute);
        // Twenty clips aged 0 to 19 minutes, all newer than the text at 30. Numbers 0, 3, 6 and so
        // on are images, 1, 4, 7 files and 2, 5, 8 sensitive, so none of them may be handed out.
        for (int i = 0; i < 20; ++i) {
            f->seed(QStringLiteral("x%1").arg(i), i * kMinute, [i](ClipItem &c) {
                if (i % 3 == 0)
                    c.kindRaw = QStringLiteral("image");
                else if (i % 3 == 1)
                    c.kindRaw = QStringLiteral("file");
                else
                    c.isSensitive = true;
            });
        }
        // The older text is usable, yet the answer is empty: the search for a usable clip ends
        // before it gets past the twenty newer ones.
        QCOMPARE(run(ClipIntents::kLatestClip).value.toString(), QString());
        // Only certain kinds are held back. A clip of an unknown kind still has its text handed
        // out.
        f->seed(QStringLiteral("odd kind"), 0, [](ClipItem &c) { c.kindRaw = QStringLiteral("hologram"); });
        QCOMPARE(run(ClipIntents::kLatestClip).value.toString(), QStringLiteral("odd kind"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");
        // The sensitive clip, one minute old, lies between these two in age. It is passed over,
        // and gamma at two minutes still fills the second place.
        QTest::newRow("blank is the recent list") << "   " << 2 << QStringList{"alpha beta", "gamma"};
        QTest::newRow("term") << "gamma" << 5 << QStringList{"gamma"};
        QTest::newRow("pinned too") << "pinned" << 5 << QStringList{"pinned delta"};
        // No clip contains "gamna", so the match can only come from the tolerant pass, one letter
        // off.
        QTest::newRow("misspelt finds tolerantly") << "gamna" << 5 << QStringList{"gamma"};
        // Two letters are too few for a tolerant pass, so the seeded "aa" is not offered instead.
        QTest::newRow("short terms get no tolerant pass") << "qq" << 5 << QStringList();
        // Asking outright for what is held back does not bring it out: a picture and a sensitive
        // clip are in the store for this row and the next, yet both lists are empty.
        QTest::newRow("images never") << "kind:image" << 5 << QStringList();
        QTest::newRow("sensitive never") << "is:sensitive" << 5 << QStringList();
        // Several clips contain an "a"; the limit of one keeps the newest.
        QTest::newRow("limit") << "a" << 1 << QStringList{"alpha beta"};
    }
    void search()
    {
        QFETCH(QString, query);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        // init() runs before each data row as well, so these six clips are all the store holds.
        // Their ages rise from 0 to 5 minutes, which fixes the order of the results.
        f->seed(QStringLiteral("alpha beta"), 0);
        f->seed(QStringLiteral("secret alpha"), kMinute, [](ClipItem &c) { c.isSensitive = true; });
        f->seed(QStringLiteral("gamma"), 2 * kMinute);
        f->seed(QStringLiteral("picture"), 3 * kMinute,
                [](ClipItem &c) { c.kindRaw = QStringLiteral("image"); });
        f->seed(QStringLiteral("pinned delta"), 4 * kMinute,
                [](ClipItem &c) { c.pinboardID = QStringLiteral("B0A2D3C4-0000-0000-0000-000000000000"); });
        f->seed(QStringLiteral("aa"), 5 * kMinute);
        const IntentResult r = run(ClipIntents::kSearchClips, {{"query", query}, {"limit", limit}});
        QVERIFY(!r.isError());
        QCOMPARE(r.value.toStringList(), expected);
    }

    // The four newest matches are sensitive: they take up the places a limit of one looks at.
    void unusableMatchesTakeTheirPlaces()
    {
        for (int i = 0; i < 4; ++i)
            f->seed(QStringLiteral("match %1").arg(i), i * kMinute,
                    [](ClipItem &c) { c.isSensitive = true; });
        f->seed(QStringLiteral("match usable"), 10 * kMinute);
        // The usable clip is the fifth match, at 10 minutes behind four aged 0 to 3, and a limit
        // of one does not look that far.
        QCOMPARE(run(ClipIntents::kSearchClips, {{"query", "match"}, {"limit", 1}}).value.toStringList(),
                 QStringList());
        // A limit of two looks past the first four matches and so reaches the fifth.
        QCOMPARE(run(ClipIntents::kSearchClips, {{"query", "match"}, {"limit", 2}}).value.toStringList(),
                 QStringList{"match usable"});
        // Without a limit the default of 5 applies, which also reaches far enough.
        QCOMPARE(run(ClipIntents::kSearchClips, {{"query", "match"}}).value.toStringList(),
                 QStringList{"match usable"});
        // One above the maximum of 50 is refused, not cut down to 50.
        QVERIFY(run(ClipIntents::kSearchClips, {{"query", "match"}, {"limit", 51}}).isError());
        QVERIFY(run(ClipIntents::kSearchClips, {}).isError());
    }

    // The intents read the store off the main thread, as the AI tools do.
    void readsOffTheMainThread()
    {
        f->seed(QStringLiteral("hello"));
        // With every thread of the read pool held, a read queued there cannot start before
        // gate.open().
        PoolGate gate(BackgroundRead::pool());
        std::optional<IntentResult> latest;
        std::optional<IntentResult> found;
        desktop->invoke(ClipIntents::kLatestClip, {}, [&](const IntentResult &r) { latest = r; });
        desktop->invoke(ClipIntents::kSearchClips, {{"query", "hell"}},
                        [&](const IntentResult &r) { found = r; });
        // Time enough for an answer from the main thread to arrive. That both are still missing
        // shows that the reads wait in the held pool.
        QTest::qWait(50);
        QVERIFY(!latest && !found);
        gate.open();
        QTRY_VERIFY(latest && found);
        QCOMPARE(latest->value.toString(), QStringLiteral("hello"));
        QCOMPARE(found->value.toStringList(), QStringList{"hello"});
    }

    void copyClip()
    {
        f->seed(QStringLiteral("older"), kMinute);
        f->seed(QStringLiteral("a secret"), 0, [](ClipItem &c) { c.isSensitive = true; });
        // Without a query the newest usable clip is taken: the secret is newer but is skipped.
        IntentResult r = run(ClipIntents::kCopyClip);
        QCOMPARE(r.value.toString(), QStringLiteral("older"));
        QCOMPARE(copied.size(), 1);
        QCOMPARE(copied.first().text, QStringLiteral("older"));

        // A query that matches nothing gives an empty answer, not an error, and no clip reaches
        // the callback, so the count stays at one.
        r = run(ClipIntents::kCopyClip, {{"query", "nothing matches this"}});
        QVERIFY(!r.isError());
        QCOMPARE(r.value.toString(), QString());
        QCOMPARE(copied.size(), 1);

        // Without a way to copy, the intent says so rather than report a copy it never made.
        intents->setCopyClip({});
        QVERIFY(run(ClipIntents::kCopyClip).isError());
    }

    void addText()
    {
        QVERIFY(!run(ClipIntents::kAddText, {{"text", "already here"}}).isError());
        // Kept for its id: adding the same text again must bring this clip back to the top instead
        // of storing a second one.
        const ClipItem existing = f->service->recent(1).first();
        // The clock is moved by hand, so that the next clip is newer than the first and comes
        // first in recent().
        f->clock.setNow(f->clock.now().addSecs(60));
        QVERIFY(!run(ClipIntents::kAddText, {{"text", "  from a shortcut "}}).isError());
        QList<ClipItem> recent = f->service->recent(5);
        // The spaces at both ends are kept as they were given.
        QCOMPARE(recent.first().text, QStringLiteral("  from a shortcut "));
        QCOMPARE(recent.first().sourceApp, QStringLiteral("Shortcuts"));
        QCOMPARE(recent.first().sourceBundleID, QString());

        f->clock.setNow(f->clock.now().addSecs(120));
        QVERIFY(!run(ClipIntents::kAddText, {{"text", "already here"}}).isError());
        // Three additions so far but two clips, since the repeated text went to the existing one.
        QCOMPARE(clipCount(), 2);
        QCOMPARE(f->service->recent(1).first().id, existing.id);

        // Text of white space alone is accepted and adds nothing, whereas leaving the text out
        // altogether is an error.
        QVERIFY(!run(ClipIntents::kAddText, {{"text", " \n "}}).isError());
        QCOMPARE(clipCount(), 2);
        QVERIFY(run(ClipIntents::kAddText, {}).isError());
    }

    // The one call start-up makes: tools behind the host, intents offered, one lock for both.
    void installAIAccessWiresBoth()
    {
        f->defaults->setValue(MCPService::kEnabledKey, true);
        FakePeerCheck peers;
        MCPService mcp(f->defaults.get(), &f->clock, &peers, f->dir.filePath(QStringLiteral("s/mcp.sock")));
        // A second desktop that starts out empty; the one from init() already has the intents
        // registered directly.
        FakeIntentService offered;
        AIAccess *access = installAIAccess(f->service.get(), &mcp, &offered, &f->clock);
        QVERIFY(access->intentsOffered());
        QCOMPARE(offered.registeredIds().size(), 4);
        QCOMPARE(offered.shortcuts().size(), 4);

        // Seeded through the fixture, so finding it shows that the host's tools read this same
        // store.
        f->seed(QStringLiteral("hello"));
        std::optional<MCPToolOutcome> latest;
        mcp.host()->runTool(QStringLiteral("get_latest_clip"), {},
                            [&](const MCPToolOutcome &o) { latest = o; });
        QTRY_VERIFY(latest);
        QVERIFY(latest->ok);
        QCOMPARE(latest->payload[QStringLiteral("clip")][QStringLiteral("text")].toString(),
                 QStringLiteral("hello"));

        FakeHistoryLock shared;
        shared.locked = true;
        // This one call has to reach both the host and the intents, which are asked in turn below.
        access->setHistoryLock(&shared);
        std::optional<QString> refusal;
        // A refusal is given within the call, here and for the intent below, so both are compared
        // without waiting.
        mcp.host()->checkAccess(MCPClientInfo{}, [&](const std::optional<QString> &r) { refusal = r; });
        QCOMPARE(refusal, std::optional<QString>(ClipMCPHost::kLocked));
        std::optional<IntentResult> answer;
        offered.invoke(ClipIntents::kLatestClip, {}, [&](const IntentResult &r) { answer = r; });
        QCOMPARE(answer->errorMessage, kLocked);
        // The lock is a local declared after mcp and offered and is destroyed before them, so the
        // pointer to it is withdrawn first.
        access->setHistoryLock(nullptr);
    }
};

SNIPVALE_TEST_MAIN(TestClipIntents)
#include "tst_clipintents.moc"

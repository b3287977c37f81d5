/*
 * Pins down how the in-memory fakes of the platform services behave, so that tests built on them
 * can rely on it. No state is shared: a test that needs a fake makes its own, drives it through
 * the service interface and the fake's own controls, and compares what comes back. Where answers
 * travel through the event loop, several tests first check that none has come and then call
 * processEvents(). The functions ending in _data supply the rows that Qt Test feeds to their
 * namesakes.
 */
#include "snipvaletest.h"

#include "platform/fake/fakehotkeys.h"
#include "platform/fake/fakeintentservice.h"
#include "platform/fake/fakenotifier.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakepeercheck.h"
#include "platform/fake/fakesearchindex.h"
#include "platform/fake/fakesecretstore.h"

#include <QSignalSpy>

// A process chain above the peer: parent first, each entry the child of the next.
using ProcessChain = QList<QPair<qint64, QString>>;

class TestFakes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pasteboardCountsEveryChange()
    {
        FakePasteboard board;
        QSignalSpy changed(&board, &Pasteboard::changed);
        const qint64 start = board.changeCount();

        PasteboardContent content;
        content.setData(PasteboardType::string, "one");
        board.write(content);
        QCOMPARE(board.changeCount(), start + 1);
        board.simulateCopyText(QStringLiteral("two"));
        board.clear();
        QCOMPARE(board.changeCount(), start + 3);
        QCOMPARE(changed.count(), 3);
        // write() and clear() count as own changes, the simulated copy does not, though all three
        // raise changeCount() and emit changed.
        QCOMPARE(board.ownWriteCount(), 2);
        QVERIFY(board.types().isEmpty());
        QVERIFY(!board.data(PasteboardType::string));
    }

    void pasteboardProvidesLazyDataOnReadOnce()
    {
        FakePasteboard board;
        int runs = 0;
        PasteboardContent content;
        content.setData(PasteboardType::png, "png-bytes");
        // The counter shows when the provider runs: not at the write and not for types(), only at
        // the first read.
        content.setLazyData(PasteboardType::tiff, [&runs] {
            ++runs;
            return QByteArray("tiff-bytes");
        });
        content.setLazyData(QStringLiteral("application/x-broken"), [] { return QByteArray(); });
        content.setData(PasteboardType::concealed, {});
        board.write(content);

        QCOMPARE(runs, 0);
        QCOMPARE(board.types(),
                 (QStringList{PasteboardType::png, PasteboardType::tiff,
                              QStringLiteral("application/x-broken"), PasteboardType::concealed}));
        QCOMPARE(board.data(PasteboardType::tiff), QByteArray("tiff-bytes"));
        // The second read gets the bytes kept from the first, so runs stays at 1.
        QCOMPARE(board.data(PasteboardType::tiff), QByteArray("tiff-bytes"));
        QCOMPARE(runs, 1);
        // A provider that cannot make its data leaves the type listed but offers nothing.
        QVERIFY(!board.data(QStringLiteral("application/x-broken")));
        // A marker's empty data is still data.
        QCOMPARE(board.data(PasteboardType::concealed), QByteArray());

        // A new write drops the old provider unrun.
        int staleRuns = 0;
        PasteboardContent lazyOnly;
        lazyOnly.setLazyData(PasteboardType::tiff, [&staleRuns] {
            ++staleRuns;
            return QByteArray("stale");
        });
        board.write(lazyOnly);
        board.simulateCopyText(QStringLiteral("next"));
        QVERIFY(!board.data(PasteboardType::tiff));
        QCOMPARE(staleRuns, 0);
    }

    void pasteboardLargeReadHonoursLimit()
    {
        FakePasteboard board;
        PasteboardContent content;
        content.setData(PasteboardType::png, QByteArray(100, 'p'));
        board.simulateCopy(content);
        QList<std::optional<QByteArray>> answers;
        auto keep = [&](std::optional<QByteArray> bytes) {
            answers.append(bytes);
        };
        // The limit is inclusive: 100 bytes pass at 100 and give no data at 99. A type that is not
        // on the board gives no data even with a limit of 1000.
        board.requestData(PasteboardType::png, 100, &board, keep);
        board.requestData(PasteboardType::png, 99, &board, keep);
        board.requestData(PasteboardType::tiff, 1000, &board, keep);
        // The callbacks wait for the event loop, so a caller can finish its own work first; they
        // then come in the order of the requests.
        QVERIFY(answers.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers.at(0), QByteArray(100, 'p'));
        QVERIFY(!answers.at(1));
        QVERIFY(!answers.at(2));
    }

    void pasteboardConcealedMarkers_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QByteArray>("hint");
        QTest::addColumn<bool>("concealed");
        QTest::newRow("plain") << QStringList{PasteboardType::string} << QByteArray() << false;
        QTest::newRow("nspasteboard marker")
            << QStringList{PasteboardType::string, PasteboardType::concealed} << QByteArray() << true;
        // The concealed type counts by its presence, this hint by its value: "secret" with a
        // trailing newline conceals, "public" does not.
        QTest::newRow("kde hint secret")
            << QStringList{PasteboardType::kdePasswordManagerHint} << QByteArray("secret\n") << true;
        QTest::newRow("kde hint other")
            << QStringList{PasteboardType::kdePasswordManagerHint} << QByteArray("public") << false;
    }

    void pasteboardConcealedMarkers()
    {
        QFETCH(QStringList, types);
        QFETCH(QByteArray, hint);
        QFETCH(bool, concealed);
        PasteboardContent content;
        // Only the hint type takes the row's bytes; the others get a filler, so the concealed
        // marker must work by being there.
        for (const QString &type : types)
            content.setData(type, type == PasteboardType::kdePasswordManagerHint ? hint : QByteArray("x"));
        FakePasteboard board;
        board.simulateCopy(content);
        QCOMPARE(board.isConcealed(), concealed);

        PasteboardContent secret;
        // What the program itself marks as secret must be recognised by the same check as copies
        // from others.
        secret.addConcealedMarkers();
        board.write(secret);
        QVERIFY(board.isConcealed());
    }

    void pasteboardTypeNames()
    {
        QCOMPARE(PasteboardType::toMime(QStringLiteral("public.utf8-plain-text")),
                 QStringLiteral("text/plain;charset=utf-8"));
        QCOMPARE(PasteboardType::toMime(QStringLiteral("public.file-url")), QStringLiteral("text/uri-list"));
        QCOMPARE(PasteboardType::fromMime(QStringLiteral("image/png")), QStringLiteral("public.png"));
        // Names without a counterpart pass through unchanged, here and in the other direction
        // below, so an unfamiliar type is kept rather than lost.
        QCOMPARE(PasteboardType::toMime(PasteboardType::transient), QString(PasteboardType::transient));
        QCOMPARE(PasteboardType::fromMime(QStringLiteral("text/x-unknown")),
                 QStringLiteral("text/x-unknown"));
    }

    void hotKeysRefuseTakenCombination()
    {
        FakeHotKeys keys;
        QSignalSpy pressed(&keys, &HotKeys::pressed);
        QVERIFY(keys.registerHotKey(1, 9, HotKeys::Command | HotKeys::Shift));
        // Two ids may hold the same combination: the one press below reports both, id 1 first. A
        // refusal comes from setTaken(), not from a second id.
        QVERIFY(keys.registerHotKey(100, 9, HotKeys::Command | HotKeys::Shift));
        QVERIFY(keys.press(9, HotKeys::Command | HotKeys::Shift));
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(pressed.at(0).at(0).value<quint32>(), 1u);

        // Re-registering id 1 with a taken combination drops its earlier registration too.
        keys.setTaken(37, HotKeys::Command | HotKeys::Option);
        QVERIFY(!keys.registerHotKey(1, 37, HotKeys::Command | HotKeys::Option));
        QVERIFY(!keys.isRegistered(1));
        QVERIFY(!keys.press(37, HotKeys::Command | HotKeys::Option));

        keys.unregisterHotKey(100);
        // Id 1 lost this combination in the refused registration and id 100 has just given it up,
        // so nothing is left to report and the count stays at 2.
        QVERIFY(!keys.press(9, HotKeys::Command | HotKeys::Shift));
        QCOMPARE(pressed.count(), 2);
    }

    void secretStoreAnswersLaterInCallOrder()
    {
        FakeSecretStore store;
        const QString service = QStringLiteral("com.quillmark.snipvale.rules");
        // An entry is the letter of the call (w, r, d) followed by its success flag, the secret
        // read or, in the last read, whether NotFound came back.
        QStringList log;
        store.writePassword(service, QStringLiteral("a.x-key"), "t", &store,
                            [&](bool ok) { log << QStringLiteral("w%1").arg(ok); });
        // A write to an existing account replaces the secret and still reports success; the read
        // that follows yields "to", not "t".
        store.writePassword(service, QStringLiteral("a.x-key"), "to", &store,
                            [&](bool ok) { log << QStringLiteral("w%1").arg(ok); });
        store.readPassword(service, QStringLiteral("a.x-key"), &store, [&](SecretStore::ReadResult r) {
            log << QStringLiteral("r") + QString::fromUtf8(r.secret);
        });
        store.deletePassword(service, QStringLiteral("a.x-key"), &store,
                             [&](bool ok) { log << QStringLiteral("d%1").arg(ok); });
        store.readPassword(service, QStringLiteral("a.x-key"), &store, [&](SecretStore::ReadResult r) {
            log << QStringLiteral("r%1").arg(r.status == SecretStore::Status::NotFound);
        });
        QVERIFY(log.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(log, (QStringList{"w1", "w1", "rto", "d1", "r1"}));

        // Unavailable: nothing changes, every call fails; a gone context gets no answer.
        store.setAvailable(false);
        log.clear();
        store.writePassword(service, QStringLiteral("b"), "s", &store,
                            [&](bool ok) { log << QStringLiteral("w%1").arg(ok); });
        {
            // This context dies before the event loop runs, so its queued answer must be dropped;
            // "late" in the log would show otherwise.
            QObject gone;
            store.readPassword(service, QStringLiteral("b"), &gone,
                               [&](SecretStore::ReadResult) { log << "late"; });
        }
        QCoreApplication::processEvents();
        QCOMPARE(log, QStringList{"w0"});
        QCOMPARE(store.itemCount(), 0);
    }

    void ownerAuthWaitsForTheTest()
    {
        FakeOwnerAuth auth;
        QList<OwnerAuth::Outcome> outcomes;
        QObject context;
        auth.evaluate(QStringLiteral("Unlock Snipvale"), &context,
                      [&](OwnerAuth::Result r) { outcomes << r.outcome; });
        auto *doomed = new QObject;
        auth.evaluate(QStringLiteral("Show this sensitive clip"), doomed,
                      [&](OwnerAuth::Result r) { outcomes << r.outcome; });
        QCOMPARE(auth.pendingReasons(), (QStringList{"Unlock Snipvale", "Show this sensitive clip"}));
        QVERIFY(outcomes.isEmpty());

        // finish() settles the oldest open request, here the one for context, and runs its
        // callback before returning.
        QVERIFY(auth.finish(OwnerAuth::Outcome::Cancelled));
        delete doomed;
        // The request of the deleted context is still in the queue, so finish() returns true, but
        // its callback is skipped. The third call finds nothing open and returns false.
        QVERIFY(auth.finish(OwnerAuth::Outcome::Success));
        QVERIFY(!auth.finish(OwnerAuth::Outcome::Success));
        QCOMPARE(outcomes, QList<OwnerAuth::Outcome>{OwnerAuth::Outcome::Cancelled});
    }

    void notifierReplacesByIdAndSettlesPermissionOnce()
    {
        FakeNotifier notifier;
        notifier.setGrantOnRequest(false);
        QList<bool> answers;
        notifier.requestAuthorization(&notifier, [&](bool granted) { answers << granted; });
        // The first answer was fixed at its request, before this change, so it stays false. The
        // second request finds the permission already given and is answered true, although
        // granting on request is still switched off.
        notifier.setStatus(Notifier::AuthorizationStatus::Authorized);
        notifier.requestAuthorization(&notifier, [&](bool granted) { answers << granted; });
        QCoreApplication::processEvents();
        QCOMPARE(answers, (QList<bool>{false, true}));
        QCOMPARE(notifier.authorizationRequests(), 2);

        notifier.post(
            {QStringLiteral("snipvale.feedback"), QStringLiteral("Copied"), {}, QStringLiteral("a")});
        notifier.post(
            {QStringLiteral("snipvale.feedback"), QStringLiteral("Pasted"), {}, QStringLiteral("b")});
        QCOMPARE(notifier.shown().size(), 1);
        QCOMPARE(notifier.shown().first().title, QStringLiteral("Pasted"));
        notifier.remove(QStringLiteral("snipvale.feedback"));
        QVERIFY(notifier.shown().isEmpty());
        // shown() holds what is visible now, posted() the full history: neither the replacement
        // nor the removal shortens it.
        QCOMPARE(notifier.posted().size(), 2);
    }

    void searchIndexReplacesAndDeletesByDomain()
    {
        FakeSearchIndex index;
        SearchableItem a;
        a.uniqueId = QStringLiteral("A");
        a.domainId = QStringLiteral("clips");
        a.title = QStringLiteral("old");
        SearchableItem b;
        b.uniqueId = QStringLiteral("B");
        b.domainId = QStringLiteral("other");
        index.indexItems({a, b});
        a.title = QStringLiteral("new");
        // The uniqueId is the same, so the new title takes the place of the old entry instead of
        // adding a second; the batch is still counted on its own, giving sizes 2 and 1.
        index.indexItems({a});
        QCOMPARE(index.items().value(QStringLiteral("A")).title, QStringLiteral("new"));
        QCOMPARE(index.indexBatchSizes(), (QList<int>{2, 1}));
        index.deleteDomain(QStringLiteral("clips"));
        QCOMPARE(index.items().keys(), QStringList{"B"});
    }

    void intentArguments_data()
    {
        QTest::addColumn<QVariantMap>("given");
        QTest::addColumn<bool>("accepted");
        // What the handler must see for limit after defaults and conversion; left invalid in the
        // refused rows, where no handler runs and nothing is compared.
        QTest::addColumn<QVariant>("limit");
        QTest::newRow("default limit") << QVariantMap{{"query", "abc"}} << true << QVariant(qint64(5));
        QTest::newRow("upper bound") << QVariantMap{{"query", "abc"}, {"limit", 50}} << true
                                     << QVariant(qint64(50));
        QTest::newRow("number as text")
            << QVariantMap{{"query", "abc"}, {"limit", "7"}} << true << QVariant(qint64(7));
        QTest::newRow("missing query") << QVariantMap{{"limit", 3}} << false << QVariant();
        QTest::newRow("below range") << QVariantMap{{"query", "abc"}, {"limit", 0}} << false << QVariant();
        QTest::newRow("above range") << QVariantMap{{"query", "abc"}, {"limit", 51}} << false << QVariant();
        QTest::newRow("fraction") << QVariantMap{{"query", "abc"}, {"limit", 2.5}} << false << QVariant();
        QTest::newRow("not a number")
            << QVariantMap{{"query", "abc"}, {"limit", "five"}} << false << QVariant();
    }

    void intentArguments()
    {
        QFETCH(QVariantMap, given);
        QFETCH(bool, accepted);
        QFETCH(QVariant, limit);

        IntentDescription search;
        search.id = QStringLiteral("SearchClipsIntent");
        search.resultType = IntentDescription::ResultType::StringList;
        // The last three values of a parameter are its default, lowest and highest; empty ones set
        // none. So limit falls back to 5 and accepts 1 to 50 inclusive, while query, without a
        // default, must be given.
        search.parameters = {
            {QStringLiteral("query"),
             QStringLiteral("Search for"),
             IntentParameter::Type::String,
             {},
             {},
             {}},
            {QStringLiteral("limit"), QStringLiteral("Number of clips"), IntentParameter::Type::Integer, 5, 1,
             50},
        };

        FakeIntentService service;
        int handled = 0;
        QVariantMap seen;
        QVERIFY(service.registerIntent(search, [&](const QVariantMap &args, IntentService::Reply reply) {
            ++handled;
            seen = args;
            reply(IntentResult{QStringList{}, {}});
        }));
        IntentResult result;
        // invoke() returns true for a known intent even when the arguments are refused; the
        // refusal reaches the caller as an error result, and the handler is not run.
        QVERIFY(service.invoke(search.id, given, [&](const IntentResult &r) { result = r; }));
        QCOMPARE(handled, accepted ? 1 : 0);
        QCOMPARE(result.isError(), !accepted);
        if (accepted)
            QCOMPARE(seen.value(QStringLiteral("limit")), limit);
        QVERIFY(!service.invoke(QStringLiteral("NoSuchIntent"), {}, {}));
    }

    void peerWalk_data()
    {
        QTest::addColumn<ProcessChain>("ancestors");
        QTest::addColumn<QString>("identity");
        // The identity is the first ancestor that is neither a shell nor env, here pid 22.
        QTest::newRow("past zsh and env")
            << ProcessChain{{20, "/usr/bin/env"}, {21, "/bin/zsh"}, {22, "/opt/ai/bin/assistant"}}
            << QStringLiteral("/opt/ai/bin/assistant");
        QTest::newRow("started by init") << ProcessChain{} << QString();
        // The whole file name is compared: "fishsh" is no shell, so the walk stops at it.
        QTest::newRow("name merely ends in sh")
            << ProcessChain{{20, "/usr/bin/fishsh"}} << QStringLiteral("/usr/bin/fishsh");
        ProcessChain nine;
        for (int i = 0; i < 9; ++i)
            nine.append({20 + i, "/bin/bash"});
        // The app comes tenth here; mid(1) and mid(2) below drop one or two shells from the front
        // to move it to ninth and eighth place.
        nine.append({40, "/opt/ai/bin/assistant"});
        QTest::newRow("nine shells") << nine << QString();
        // The app is the ninth ancestor: the walk gives up after eight.
        QTest::newRow("eight shells") << nine.mid(1) << QString();
        QTest::newRow("seven shells") << nine.mid(2) << QStringLiteral("/opt/ai/bin/assistant");
    }

    void peerWalk()
    {
        QFETCH(ProcessChain, ancestors);
        QFETCH(QString, identity);
        FakePeerCheck check;
        const int fd = 7;
        check.setPeer(fd, {10, check.ownUid(), 100});
        // The rows list only pid and path, so the links are made here: each entry's parent is the
        // next one, and the last hangs from pid 1. The first row gives 10, 20, 21, 22, 1; an empty
        // chain gives 10, 1.
        const qint64 first = ancestors.isEmpty() ? 1 : ancestors.first().first;
        check.addProcess(10, first, QStringLiteral("/usr/bin/snipvale"));
        for (int i = 0; i < ancestors.size(); ++i) {
            const qint64 parent = i + 1 < ancestors.size() ? ancestors.at(i + 1).first : 1;
            check.addProcess(ancestors.at(i).first, parent, ancestors.at(i).second);
        }
        const PeerCheck::Verdict verdict = check.identifyPeer(fd);
        // Acceptance does not depend on the walk: a peer whose ancestors give no identity is still
        // accepted, with an empty string.
        QVERIFY(verdict.accepted);
        QCOMPARE(verdict.identity, identity);
    }

    void peerRefusals()
    {
        FakePeerCheck check;
        check.addProcess(10, 1, QStringLiteral("/usr/bin/snipvale"));
        check.addProcess(11, 1, QStringLiteral("/usr/bin/python3"));
        check.setPeer(1, {10, check.ownUid() + 1, 0}); // another user, our executable
        check.setPeer(2, {11, check.ownUid(), 0}); // our user, another program
        check.setPeer(3, {0, check.ownUid(), 0}); // no pid
        QVERIFY(!check.identifyPeer(1).accepted);
        QVERIFY(!check.isSameUser(1));
        QVERIFY(!check.identifyPeer(2).accepted);
        // isSameUser() looks at the user alone, so fd 2 passes it although identifyPeer() refuses
        // its program.
        QVERIFY(check.isSameUser(2));
        QVERIFY(!check.identifyPeer(3).accepted);
        QVERIFY(!check.identifyPeer(4).accepted); // unreadable credentials
    }
};

SNIPVALE_TEST_MAIN(TestFakes)
#include "tst_fakes.moc"

/*
 * Checks what the user is told after a copy or paste, as banners and as sounds, at two levels.
 * Some tests run the real notifier over D-Bus against a small service that this process registers
 * itself and that records each call; the others use an in-memory notifier to look at the feedback
 * rules alone. Each rig has its own defaults folder and a fake clock, so switches start unset and
 * time moves only when a test advances it. Calls to the service arrive through the event loop, so
 * tests wait for them, and a check that nothing came first lets pending calls finish.
 */
#include "snipvaletest.h"

#include "capture/feedbackcenter.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakenotifier.h"
#include "platform/fake/fakesounds.h"
#include "platform/linux/canberrasounds.h"
#include "platform/linux/freedesktopnotifier.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

// Keeps the id the caller asked to replace beside the id it was given back, so a test can tell a
// replaced banner from a new one.
struct NotifyCall
{
    quint32 replacesId = 0;
    QString summary;
    QString body;
    quint32 returned = 0;
};

// The desktop's notification service, played by the test on the private session bus.
class FakeNotificationService : public QObject
{
    Q_OBJECT
public:
    QList<NotifyCall> notifies;
    QList<quint32> closes;
    // Read afresh on every GetCapabilities call, so a test can change it after the service has
    // started.
    QStringList capabilities{QStringLiteral("body")};
    // Starts above zero because 0 in a Notify call means that nothing is to be replaced, so it
    // must never be handed out as an id.
    quint32 nextId = 41;
};

// Qt exports the slots of an adaptor under the interface named in its class info, which lets the
// service object itself stay a plain record. The adaptor is a child of that object and is deleted
// with it.
class FakeNotificationsAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit FakeNotificationsAdaptor(FakeNotificationService *service)
        : QDBusAbstractAdaptor(service)
        , m_service(service)
    { }

public Q_SLOTS:
    // The parameter types form the D-Bus signature of the method, so even the unnamed ones must
    // stay, in this order, for calls to match.
    quint32 Notify(const QString &, quint32 replacesId, const QString &, const QString &summary,
                   const QString &body, const QStringList &, const QVariantMap &, int)
    {
        // With replacesId 0 the first banner gets 41 and the counter moves to 42. A later call
        // that replaces 41 gets 41 back and uses up no new id.
        const quint32 id = replacesId ? replacesId : m_service->nextId++;
        m_service->notifies.append({replacesId, summary, body, id});
        return id;
    }
    // Only records the request and sends no closed signal back, so a test may see the same id
    // closed more than once.
    void CloseNotification(quint32 id) { m_service->closes.append(id); }
    QStringList GetCapabilities() { return m_service->capabilities; }

private:
    FakeNotificationService *m_service;
};

// A feedback centre on a fresh defaults file, a stopped clock and the given notifier.
template<typename N> struct Rig
{
    explicit Rig(const QString &folder)
        : defaults(folder)
    { }
    // Kept on the folder given by the caller. A folder not used before means that every switch is
    // still at its default.
    Defaults defaults;
    FakeClock clock;
    N notifier;
    FakeSounds sounds;
    // Holds pointers to the four members above, so it must stay last: it is then built after them
    // and destroyed before them.
    FeedbackCenter feedback{&notifier, &sounds, &defaults, &clock};
};

// Without a source app the banner body is the text alone; with one, a "from ..." line comes first.
ClipItem textClip(const QString &text, const QString &sourceApp = {})
{
    ClipItem clip;
    clip.text = text;
    clip.sourceApp = sourceApp;
    return clip;
}

} // namespace

class TestFeedback : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_folder = 0;
    // A QDBusConnection cannot be made without a name, so this is a placeholder until startService
    // assigns the real connection.
    QDBusConnection m_serviceBus{QString()};
    FakeNotificationService *m_service = nullptr;

    // Counts up through 1, 2, 3 and so on inside one temporary directory, so no test or data row
    // sees settings stored by another.
    QString freshFolder() { return m_dir.filePath(QString::number(++m_folder)); }

    // Uses a named connection of its own, so that service and notifier are separate peers on the
    // bus even though they share a process. The name is claimed last: once a client can see it,
    // the object is already there to answer.
    void startService()
    {
        m_service = new FakeNotificationService;
        new FakeNotificationsAdaptor(m_service);
        m_serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                     QStringLiteral("fake-notifications"));
        QVERIFY(m_serviceBus.isConnected());
        QVERIFY(m_serviceBus.registerObject(FreedesktopNotifier::kPath, m_service));
        QVERIFY(m_serviceBus.registerService(FreedesktopNotifier::kService));
    }

    // Does nothing if the test never started a service. Otherwise it undoes startService in
    // reverse and gives up the name first, so the next test begins with no owner on the bus.
    void stopService()
    {
        if (!m_service)
            return;
        m_serviceBus.unregisterService(FreedesktopNotifier::kService);
        m_serviceBus.unregisterObject(FreedesktopNotifier::kPath);
        delete m_service;
        m_service = nullptr;
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    }

    // Messages from one connection arrive in order: once this call is answered, every earlier one was
    // handled.
    void syncWithService()
    {
        // The service's name also serves as the interface name here, because the notification
        // service uses the same string for both.
        const QDBusMessage call = QDBusMessage::createMethodCall(
            FreedesktopNotifier::kService, FreedesktopNotifier::kPath, FreedesktopNotifier::kService,
            QStringLiteral("GetCapabilities"));
        // The service answers from this same thread, so a blocking call would stop the event loop
        // that has to deliver the request. The call is sent without waiting, and the loop runs
        // until the reply is in.
        QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(call));
        QTRY_VERIFY(watcher.isFinished());
    }

    // The in-memory notifier answers in later turns of the loop; a few turns settle every chain of them.
    static void drainQueuedCalls()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Turns the callback answer into a return value by running the event loop for up to five
    // seconds. A timeout gives NotDetermined, which no caller here expects, so a lost answer shows
    // up as a failed comparison.
    static Notifier::AuthorizationStatus statusOf(Notifier &notifier)
    {
        std::optional<Notifier::AuthorizationStatus> status;
        notifier.authorizationStatus(nullptr, [&](Notifier::AuthorizationStatus s) { status = s; });
        if (!QTest::qWaitFor([&] { return status.has_value(); }, 5000))
            return Notifier::AuthorizationStatus::NotDetermined;
        return *status;
    }

private Q_SLOTS:
    // Qt Test runs this after every test function and every data row, including failed ones, so a
    // service cannot leak into the next one.
    void cleanup() { stopService(); }

    // The desktop's notification service
    // ---------------------------------------------------------------------

    void authorizedWhileAServiceOwnsTheName()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        FreedesktopNotifier notifier;
        // No one owns the name yet. The same notifier is asked again once the service is up, which
        // shows that the first answer is not kept.
        QCOMPARE(statusOf(notifier), Notifier::AuthorizationStatus::Denied);
        startService();
        QCOMPARE(statusOf(notifier), Notifier::AuthorizationStatus::Authorized);
        bool granted = false;
        notifier.requestAuthorization(nullptr, [&](bool g) { granted = g; });
        QTRY_VERIFY(granted);

        // A connection name that was never opened gives a disconnected bus. The answer must be
        // Denied even though the service is running at this point.
        FreedesktopNotifier noBus(QDBusConnection(QStringLiteral("never-connected")));
        QCOMPARE(statusOf(noBus), Notifier::AuthorizationStatus::Denied);
    }

    // On the test's clock the copy comes at 0 ms and the paste at 1000 ms. Nothing is closed at
    // 5999 ms, the shared id is closed at 6000 ms, and it is closed again at 7000 ms when the
    // paste's own six seconds are over.
    void oneBannerReplacedInPlaceAndClosedAfterSixSeconds()
    {
        startService();
        Rig<FreedesktopNotifier> r(freshFolder());
        r.defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        r.defaults.setValue(FeedbackCenter::kNotifyPaste, true);

        r.feedback.didCopy(textClip(QStringLiteral("first"), QStringLiteral("Terminal")));
        // Waits for the first banner to arrive before time moves on, since the id recorded for it
        // is what the later checks compare with.
        QTRY_COMPARE(m_service->notifies.size(), 1);
        const NotifyCall first = m_service->notifies.at(0);
        QCOMPARE(first.replacesId, 0u);
        QCOMPARE(first.summary, QStringLiteral("Copied"));
        QCOMPARE(first.body, QStringLiteral("from Terminal\nfirst"));

        r.clock.advance(1000);
        r.feedback.didPaste(textClip(QStringLiteral("second"), QStringLiteral("Terminal")));
        QTRY_COMPARE(m_service->notifies.size(), 2);
        QCOMPARE(m_service->notifies.at(1).replacesId, first.returned);
        QCOMPARE(m_service->notifies.at(1).returned, first.returned);
        QCOMPARE(m_service->notifies.at(1).summary, QStringLiteral("Pasted"));
        QCOMPARE(m_service->notifies.at(1).body, QStringLiteral("second")); // a paste names no source

        // The first banner's six seconds take down whatever shows under the id, the replacement included.
        r.clock.advance(4999);
        // A close that was sent too early might still be on its way, so the empty list means
        // something only after this round trip.
        syncWithService();
        QVERIFY(m_service->closes.isEmpty());
        r.clock.advance(1);
        QTRY_COMPARE(m_service->closes, (QList<quint32>{first.returned}));
        r.clock.advance(1000);
        QTRY_COMPARE(m_service->closes.size(), 2);
    }

    // Events fall at 0, 200, 300, 400 and 410 ms. Dropped ones do not restart the interval, so "e"
    // is measured from "a" at 0 ms and not from "d" ten milliseconds before it.
    void throttleSharedByCopiesAndPastes()
    {
        startService();
        Rig<FreedesktopNotifier> r(freshFolder());
        r.defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        r.defaults.setValue(FeedbackCenter::kNotifyPaste, true);
        r.defaults.setValue(FeedbackCenter::kPlaySound, true);

        r.feedback.didCopy(textClip(QStringLiteral("a")));
        r.clock.advance(200);
        r.feedback.didPaste(textClip(QStringLiteral("b"))); // dropped: 0.2 s
        r.clock.advance(100);
        r.feedback.didCopy(textClip(QStringLiteral("c"))); // dropped: 0.3 s, but its sound plays
        r.clock.advance(100);
        r.feedback.didCopy(textClip(QStringLiteral("d"))); // dropped: exactly 0.4 s
        r.clock.advance(10);
        r.feedback.didCopy(textClip(QStringLiteral("e"))); // 0.41 s: shown
        QTRY_COMPARE(m_service->notifies.size(), 2);
        QCOMPARE(m_service->notifies.at(0).body, QStringLiteral("a"));
        QCOMPARE(m_service->notifies.at(1).body, QStringLiteral("e"));
        // One sound for each of the four copies, whether or not its banner was dropped. The paste
        // is silent because kPlaySound covers copies only and the paste switch is not set.
        QCOMPARE(r.sounds.played(), (QStringList{"Pop", "Pop", "Pop", "Pop"}));
    }

    void maskedBodiesReachTheService()
    {
        startService();
        Rig<FreedesktopNotifier> r(freshFolder());
        r.defaults.setValue(FeedbackCenter::kNotifyCopy, true);

        ClipItem secret = textClip(QStringLiteral("hunter2"));
        secret.isSensitive = true;
        r.feedback.didCopy(secret);
        QTRY_COMPARE(m_service->notifies.size(), 1);
        QCOMPARE(m_service->notifies.at(0).body, QStringLiteral("Sensitive clip (hidden)"));

        // The lock now hides an ordinary clip too. No unlocked probe has been installed in this
        // rig, and without one the history counts as locked.
        r.defaults.setValue(QStringLiteral("lockEnabled"), true);
        // Moves well past the 0.4 s throttle; otherwise the second banner would be dropped and the
        // wait below would fail.
        r.clock.advance(1000);
        r.feedback.didCopy(textClip(QStringLiteral("private note")));
        QTRY_COMPARE(m_service->notifies.size(), 2);
        QCOMPARE(m_service->notifies.at(1).body, QStringLiteral("Snipvale is locked"));
        for (const NotifyCall &call : std::as_const(m_service->notifies)) {
            QVERIFY(!call.body.contains(QStringLiteral("hunter2")));
            QVERIFY(!call.body.contains(QStringLiteral("private")));
        }
    }

    // A service that lists "body-markup" would read < and & as markup, so they must be escaped for
    // it; one without it would show the escapes literally. The app name goes through the same
    // step, as "A&B" shows.
    void clipTextIsEscapedForServicesThatReadMarkup_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("markup") << QStringList{"body", "body-markup"} << "from A&amp;B\na &lt;b&gt; &amp; c";
        QTest::newRow("plain") << QStringList{"body"} << "from A&B\na <b> & c";
    }

    void clipTextIsEscapedForServicesThatReadMarkup()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        startService();
        // Set before the notifier exists, so it gets this row's list whenever it asks.
        m_service->capabilities = capabilities;
        Rig<FreedesktopNotifier> r(freshFolder());
        r.defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        r.feedback.didCopy(textClip(QStringLiteral("a <b> & c"), QStringLiteral("A&B")));
        QTRY_COMPARE(m_service->notifies.size(), 1);
        QCOMPARE(m_service->notifies.at(0).body, body);
        QCOMPARE(m_service->notifies.at(0).summary, QStringLiteral("Copied"));
    }

    void testBannerBypassesTheThrottle()
    {
        startService();
        Rig<FreedesktopNotifier> r(freshFolder());
        r.defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        r.feedback.didCopy(textClip(QStringLiteral("a")));
        r.clock.advance(100);
        // Only 100 ms after the copy, when another copy would be dropped. The test banner still
        // goes out, and it takes over the copy's id instead of opening a second banner.
        r.feedback.sendTest();
        QTRY_COMPARE(m_service->notifies.size(), 2);
        QCOMPARE(m_service->notifies.at(1).summary, QStringLiteral("Snipvale"));
        QCOMPARE(m_service->notifies.at(1).replacesId, m_service->notifies.at(0).returned);
        // The test banner did not move the throttle: 0.41 s after the copy is 0.31 s after the test.
        r.clock.advance(310);
        r.feedback.didCopy(textClip(QStringLiteral("b")));
        QTRY_COMPARE(m_service->notifies.size(), 3);
    }

    // The feedback logic, on the in-memory notifier
    // -----------------------------------------------------------

    void previewBody_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<bool>("sensitive");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("body");
        QTest::newRow("three files") << "file"
                                     << "/a/one.txt\n/b/two.txt\n/c/three.txt" << 0LL << false << false
                                     << "one.txt and 2 more";
        QTest::newRow("one file") << "file"
                                  << "/a/one.txt" << 0LL << false << false << "one.txt";
        QTest::newRow("no file") << "file"
                                 << "" << 0LL << false << false << "File";
        QTest::newRow("image width 0") << "image"
                                       << "" << 0LL << false << false << "Image";
        QTest::newRow("image 1920") << "image"
                                    << "" << 1920LL << false << false << "Image 1920×1080";
        QTest::newRow("empty text") << "text"
                                    << "  " << 0LL << false << false << "Text";
        QTest::newRow("unknown kind") << "hologram"
                                      << "" << 0LL << false << false << "Text";
        QTest::newRow("text") << "link"
                              << "https://example.org\nmore" << 0LL << false << false
                              << "https://example.org more";
        QTest::newRow("sensitive while locked") << "text"
                                                << "pw" << 0LL << true << true << "Sensitive clip (hidden)";
        QTest::newRow("locked") << "image"
                                << "" << 1920LL << false << true << "Snipvale is locked";
    }

    void previewBody()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(qint64, width);
        QFETCH(bool, sensitive);
        QFETCH(bool, locked);
        QFETCH(QString, body);
        Rig<FakeNotifier> r(freshFolder());
        // This key masks on its own, just as lockEnabled does in other tests. It is written in
        // every row, so the unlocked rows have it stored as false and not merely absent.
        r.defaults.setValue(QStringLiteral("lockHistory"), locked);
        ClipItem clip;
        clip.kindRaw = kind;
        clip.text = text;
        clip.imageWidth = width;
        // The height is the same in every row, so a width of 0 alone is enough to leave the size
        // out of an image's label.
        clip.imageHeight = 1080;
        clip.isSensitive = sensitive;
        QCOMPARE(r.feedback.previewBody(clip), body);
    }

    void openLockShowsContent()
    {
        Rig<FakeNotifier> r(freshFolder());
        r.defaults.setValue(QStringLiteral("lockEnabled"), true);
        bool unlocked = true;
        // The probe reads a local by reference, so flipping that variable changes the answer. The
        // second preview follows the change, which shows that the probe is asked each time and its
        // result is not remembered.
        r.feedback.setUnlockedProbe([&] { return unlocked; });
        QCOMPARE(r.feedback.previewBody(textClip(QStringLiteral("note"))), QStringLiteral("note"));
        unlocked = false;
        QCOMPARE(r.feedback.previewBody(textClip(QStringLiteral("note"))),
                 QStringLiteral("Snipvale is locked"));
    }

    // A stored name counts only if it matches a listed one exactly, case included. Anything else,
    // such as a number or no value, falls back to the default.
    void soundNameInEffect_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("copy");
        QTest::newRow("Sosumi") << QVariant(QStringLiteral("Sosumi")) << "Sosumi";
        QTest::newRow("case differs") << QVariant(QStringLiteral("sosumi")) << "Pop";
        QTest::newRow("not in the list") << QVariant(QStringLiteral("Beep")) << "Pop";
        QTest::newRow("absent") << QVariant() << "Pop";
        QTest::newRow("not a string") << QVariant(3) << "Pop";
    }

    void soundNameInEffect()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, copy);
        Rig<FakeNotifier> r(freshFolder());
        // An invalid variant stands for a key that was never written, so nothing is stored in that
        // row.
        if (stored.isValid()) {
            r.defaults.setValue(FeedbackCenter::kSoundCopyName, stored);
            r.defaults.setValue(FeedbackCenter::kSoundPasteName, stored);
        }
        r.defaults.setValue(FeedbackCenter::kPlaySound, true);
        r.defaults.setValue(FeedbackCenter::kSoundPaste, true);
        r.feedback.didCopy(textClip(QStringLiteral("x")));
        r.feedback.didPaste(textClip(QStringLiteral("x")));
        // Copy and paste have different defaults. The "Sosumi" row expects Sosumi twice, and each
        // fallback row expects Pop and then Tink.
        const QString paste = copy == QLatin1String("Pop") ? QStringLiteral("Tink") : copy;
        QCOMPARE(r.sounds.played(), (QStringList{copy, paste}));
    }

    // Provisional is listed with the refusals: anything short of Authorized keeps banners back.
    void bannersNeedPermissionSoundsDoNot_data()
    {
        QTest::addColumn<Notifier::AuthorizationStatus>("status");
        QTest::newRow("denied") << Notifier::AuthorizationStatus::Denied;
        QTest::newRow("not determined") << Notifier::AuthorizationStatus::NotDetermined;
        QTest::newRow("provisional") << Notifier::AuthorizationStatus::Provisional;
    }

    void bannersNeedPermissionSoundsDoNot()
    {
        QFETCH(Notifier::AuthorizationStatus, status);
        Rig<FakeNotifier> r(freshFolder());
        r.defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        // With both copy switches on, the status is the only thing left that can hold back the
        // banner.
        r.defaults.setValue(FeedbackCenter::kPlaySound, true);
        r.notifier.setStatus(status);
        r.feedback.didCopy(textClip(QStringLiteral("x")));
        r.feedback.sendTest();
        drainQueuedCalls();
        QVERIFY(r.notifier.posted().isEmpty());
        // Neither a copy nor the test banner may ask for permission by itself, even while the
        // status is still undetermined.
        QCOMPARE(r.notifier.authorizationRequests(), 0);
        QCOMPARE(r.sounds.played(), QStringList{"Pop"});
    }

    void switchesOffByDefault()
    {
        Rig<FakeNotifier> r(freshFolder());
        // Permission is granted, so the silence can come only from the switches that were never
        // set.
        r.notifier.setStatus(Notifier::AuthorizationStatus::Authorized);
        r.feedback.didCopy(textClip(QStringLiteral("x")));
        r.feedback.didPaste(textClip(QStringLiteral("x")));
        drainQueuedCalls();
        QVERIFY(r.notifier.posted().isEmpty());
        QVERIFY(r.sounds.played().isEmpty());
    }

    // The sound theme
    // ------------------------------------------------------------------------------------------

    void everyNameHasAThemeSound()
    {
        QSet<QString> events;
        for (const QString &name : FeedbackCenter::soundNames()) {
            const QString event = CanberraSounds::eventId(name);
            QVERIFY2(QFileInfo::exists(QStringLiteral("/usr/share/sounds/freedesktop/stereo/") + event +
                                       QStringLiteral(".oga")),
                     qPrintable(name));
            events.insert(event);
        }
        QCOMPARE(events.size(), 14);
        CanberraSounds sounds;
        // Unknown names are refused with false, and the match is case-sensitive, as it is for
        // stored names.
        QVERIFY(!sounds.play(QStringLiteral("sosumi")));
        QVERIFY(!sounds.play(QStringLiteral("Beep")));
        // With or without a sound device, playing returns at once and never fails the caller.
        QVERIFY(sounds.play(QStringLiteral("Pop")));
        QVERIFY(sounds.play(QStringLiteral("Tink")));
        // Lets work still running in the global thread pool finish before `sounds` goes out of
        // scope.
        QThreadPool::globalInstance()->waitForDone();
    }
};

SNIPVALE_TEST_MAIN(TestFeedback)
#include "tst_feedback.moc"

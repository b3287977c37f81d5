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
#include <QTemporaryDir>

namespace {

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
    quint32 nextId = 41;
};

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
    quint32 Notify(const QString &, quint32 replacesId, const QString &, const QString &summary, const QString &body,
                   const QStringList &, const QVariantMap &, int)
    {
        const quint32 id = replacesId ? replacesId : m_service->nextId++;
        m_service->notifies.append({replacesId, summary, body, id});
        return id;
    }
    void CloseNotification(quint32 id) { m_service->closes.append(id); }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }

private:
    FakeNotificationService *m_service;
};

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
    QDBusConnection m_serviceBus {QString()};
    FakeNotificationService *m_service = nullptr;

    QString freshFolder() { return m_dir.filePath(QString::number(++m_folder)); }

    void startService()
    {
        m_service = new FakeNotificationService;
        new FakeNotificationsAdaptor(m_service);
        m_serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notifications"));
        QVERIFY(m_serviceBus.isConnected());
        QVERIFY(m_serviceBus.registerObject(FreedesktopNotifier::kPath, m_service));
        QVERIFY(m_serviceBus.registerService(FreedesktopNotifier::kService));
    }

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

    static Notifier::AuthorizationStatus statusOf(Notifier &notifier)
    {
        std::optional<Notifier::AuthorizationStatus> status;
        notifier.authorizationStatus(nullptr, [&](Notifier::AuthorizationStatus s) { status = s; });
        if (!QTest::qWaitFor([&] { return status.has_value(); }, 5000))
            return Notifier::AuthorizationStatus::NotDetermined;
        return *status;
    }

private Q_SLOTS:
    void cleanup() { stopService(); }

    // The desktop's notification service ---------------------------------------------------------------------

    void authorizedWhileAServiceOwnsTheName()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        FreedesktopNotifier notifier;
        QCOMPARE(statusOf(notifier), Notifier::AuthorizationStatus::Denied);
        startService();
        QCOMPARE(statusOf(notifier), Notifier::AuthorizationStatus::Authorized);
        bool granted = false;
        notifier.requestAuthorization(nullptr, [&](bool g) { granted = g; });
        QTRY_VERIFY(granted);

        FreedesktopNotifier noBus(QDBusConnection(QStringLiteral("never-connected")));
        QCOMPARE(statusOf(noBus), Notifier::AuthorizationStatus::Denied);
    }

    void oneBannerReplacedInPlaceAndClosedAfterSixSeconds()
    {
        startService();
        Defaults defaults(freshFolder());
        defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        defaults.setValue(FeedbackCenter::kNotifyPaste, true);
        FakeClock clock;
        FreedesktopNotifier notifier;
        FakeSounds sounds;
        FeedbackCenter feedback(&notifier, &sounds, &defaults, &clock);

        feedback.didCopy(textClip(QStringLiteral("first"), QStringLiteral("Terminal")));
        QTRY_COMPARE(m_service->notifies.size(), 1);
        const NotifyCall first = m_service->notifies.at(0);
        QCOMPARE(first.replacesId, 0u);
        QCOMPARE(first.summary, QStringLiteral("Copied"));
        QCOMPARE(first.body, QStringLiteral("from Terminal\nfirst"));

        clock.advance(1000);
        feedback.didPaste(textClip(QStringLiteral("second"), QStringLiteral("Terminal")));
        QTRY_COMPARE(m_service->notifies.size(), 2);
        QCOMPARE(m_service->notifies.at(1).replacesId, first.returned);
        QCOMPARE(m_service->notifies.at(1).returned, first.returned);
        QCOMPARE(m_service->notifies.at(1).summary, QStringLiteral("Pasted"));
        QCOMPARE(m_service->notifies.at(1).body, QStringLiteral("second")); // a paste names no source

        // The first banner's six seconds take down whatever shows under the id, the replacement included.
        clock.advance(4999);
        QTest::qWait(50);
        QVERIFY(m_service->closes.isEmpty());
        clock.advance(1);
        QTRY_COMPARE(m_service->closes, (QList<quint32> {first.returned}));
        clock.advance(1000);
        QTRY_COMPARE(m_service->closes.size(), 2);
    }

    void throttleSharedByCopiesAndPastes()
    {
        startService();
        Defaults defaults(freshFolder());
        defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        defaults.setValue(FeedbackCenter::kNotifyPaste, true);
        defaults.setValue(FeedbackCenter::kPlaySound, true);
        FakeClock clock;
        FreedesktopNotifier notifier;
        FakeSounds sounds;
        FeedbackCenter feedback(&notifier, &sounds, &defaults, &clock);

        feedback.didCopy(textClip(QStringLiteral("a")));
        clock.advance(200);
        feedback.didPaste(textClip(QStringLiteral("b"))); // dropped: 0.2 s
        clock.advance(100);
        feedback.didCopy(textClip(QStringLiteral("c"))); // dropped: 0.3 s, but its sound plays
        clock.advance(100);
        feedback.didCopy(textClip(QStringLiteral("d"))); // dropped: exactly 0.4 s
        clock.advance(10);
        feedback.didCopy(textClip(QStringLiteral("e"))); // 0.41 s: shown
        QTRY_COMPARE(m_service->notifies.size(), 2);
        QCOMPARE(m_service->notifies.at(0).body, QStringLiteral("a"));
        QCOMPARE(m_service->notifies.at(1).body, QStringLiteral("e"));
        QCOMPARE(sounds.played(), (QStringList {"Pop", "Pop", "Pop", "Pop"}));
    }

    void maskedBodiesReachTheService()
    {
        startService();
        Defaults defaults(freshFolder());
        defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        FakeClock clock;
        FreedesktopNotifier notifier;
        FeedbackCenter feedback(&notifier, nullptr, &defaults, &clock);

        ClipItem secret = textClip(QStringLiteral("hunter2"));
        secret.isSensitive = true;
        feedback.didCopy(secret);
        QTRY_COMPARE(m_service->notifies.size(), 1);
        QCOMPARE(m_service->notifies.at(0).body, QStringLiteral("Sensitive clip (hidden)"));

        defaults.setValue(QStringLiteral("lockEnabled"), true);
        clock.advance(1000);
        feedback.didCopy(textClip(QStringLiteral("private note")));
        QTRY_COMPARE(m_service->notifies.size(), 2);
        QCOMPARE(m_service->notifies.at(1).body, QStringLiteral("Snipvale is locked"));
        for (const NotifyCall &call : std::as_const(m_service->notifies)) {
            QVERIFY(!call.body.contains(QStringLiteral("hunter2")));
            QVERIFY(!call.body.contains(QStringLiteral("private")));
        }
    }

    void testBannerBypassesTheThrottle()
    {
        startService();
        Defaults defaults(freshFolder());
        defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        FakeClock clock;
        FreedesktopNotifier notifier;
        FeedbackCenter feedback(&notifier, nullptr, &defaults, &clock);
        feedback.didCopy(textClip(QStringLiteral("a")));
        clock.advance(100);
        feedback.sendTest();
        QTRY_COMPARE(m_service->notifies.size(), 2);
        QCOMPARE(m_service->notifies.at(1).summary, QStringLiteral("Snipvale"));
        QCOMPARE(m_service->notifies.at(1).replacesId, m_service->notifies.at(0).returned);
        // The test banner did not move the throttle: 0.41 s after the copy is 0.31 s after the test.
        clock.advance(310);
        feedback.didCopy(textClip(QStringLiteral("b")));
        QTRY_COMPARE(m_service->notifies.size(), 3);
    }

    // The feedback logic, on the in-memory notifier -----------------------------------------------------------

    void previewBody_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<bool>("sensitive");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("body");
        QTest::newRow("three files") << "file" << "/a/one.txt\n/b/two.txt\n/c/three.txt" << 0LL << false << false
                                     << "one.txt and 2 more";
        QTest::newRow("one file") << "file" << "/a/one.txt" << 0LL << false << false << "one.txt";
        QTest::newRow("no file") << "file" << "" << 0LL << false << false << "File";
        QTest::newRow("image width 0") << "image" << "" << 0LL << false << false << "Image";
        QTest::newRow("image 1920") << "image" << "" << 1920LL << false << false << "Image 1920×1080";
        QTest::newRow("empty text") << "text" << "  " << 0LL << false << false << "Text";
        QTest::newRow("unknown kind") << "hologram" << "" << 0LL << false << false << "Text";
        QTest::newRow("text") << "link" << "https://example.org\nmore" << 0LL << false << false
                              << "https://example.org more";
        QTest::newRow("sensitive while locked") << "text" << "pw" << 0LL << true << true << "Sensitive clip (hidden)";
        QTest::newRow("locked") << "image" << "" << 1920LL << false << true << "Snipvale is locked";
    }

    void previewBody()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(qint64, width);
        QFETCH(bool, sensitive);
        QFETCH(bool, locked);
        QFETCH(QString, body);
        Defaults defaults(freshFolder());
        defaults.setValue(QStringLiteral("lockHistory"), locked);
        FakeClock clock;
        FakeNotifier notifier;
        FeedbackCenter feedback(&notifier, nullptr, &defaults, &clock);
        ClipItem clip;
        clip.kindRaw = kind;
        clip.text = text;
        clip.imageWidth = width;
        clip.imageHeight = 1080;
        clip.isSensitive = sensitive;
        QCOMPARE(feedback.previewBody(clip), body);
    }

    void openLockShowsContent()
    {
        Defaults defaults(freshFolder());
        defaults.setValue(QStringLiteral("lockEnabled"), true);
        FakeClock clock;
        FakeNotifier notifier;
        FeedbackCenter feedback(&notifier, nullptr, &defaults, &clock);
        bool unlocked = true;
        feedback.setUnlockedProbe([&] { return unlocked; });
        QCOMPARE(feedback.previewBody(textClip(QStringLiteral("note"))), QStringLiteral("note"));
        unlocked = false;
        QCOMPARE(feedback.previewBody(textClip(QStringLiteral("note"))), QStringLiteral("Snipvale is locked"));
    }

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
        Defaults defaults(freshFolder());
        if (stored.isValid()) {
            defaults.setValue(FeedbackCenter::kSoundCopyName, stored);
            defaults.setValue(FeedbackCenter::kSoundPasteName, stored);
        }
        defaults.setValue(FeedbackCenter::kPlaySound, true);
        defaults.setValue(FeedbackCenter::kSoundPaste, true);
        FakeClock clock;
        FakeNotifier notifier;
        FakeSounds sounds;
        FeedbackCenter feedback(&notifier, &sounds, &defaults, &clock);
        feedback.didCopy(textClip(QStringLiteral("x")));
        feedback.didPaste(textClip(QStringLiteral("x")));
        const QString paste = copy == QLatin1String("Pop") ? QStringLiteral("Tink") : copy;
        QCOMPARE(sounds.played(), (QStringList {copy, paste}));
    }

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
        Defaults defaults(freshFolder());
        defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        defaults.setValue(FeedbackCenter::kPlaySound, true);
        FakeClock clock;
        FakeNotifier notifier;
        notifier.setStatus(status);
        FakeSounds sounds;
        FeedbackCenter feedback(&notifier, &sounds, &defaults, &clock);
        feedback.didCopy(textClip(QStringLiteral("x")));
        feedback.sendTest();
        QTest::qWait(20);
        QVERIFY(notifier.posted().isEmpty());
        QCOMPARE(notifier.authorizationRequests(), 0);
        QCOMPARE(sounds.played(), QStringList {"Pop"});
    }

    void switchesOffByDefault()
    {
        Defaults defaults(freshFolder());
        FakeClock clock;
        FakeNotifier notifier;
        notifier.setStatus(Notifier::AuthorizationStatus::Authorized);
        FakeSounds sounds;
        FeedbackCenter feedback(&notifier, &sounds, &defaults, &clock);
        feedback.didCopy(textClip(QStringLiteral("x")));
        feedback.didPaste(textClip(QStringLiteral("x")));
        QTest::qWait(20);
        QVERIFY(notifier.posted().isEmpty());
        QVERIFY(sounds.played().isEmpty());
    }

    // The sound theme ------------------------------------------------------------------------------------------

    void everyNameHasAThemeSound()
    {
        QSet<QString> events;
        for (const QString &name : FeedbackCenter::soundNames()) {
            const QString event = CanberraSounds::eventId(name);
            QVERIFY2(QFileInfo::exists(QStringLiteral("/usr/share/sounds/freedesktop/stereo/") + event
                                       + QStringLiteral(".oga")),
                     qPrintable(name));
            events.insert(event);
        }
        QCOMPARE(events.size(), 14);
        CanberraSounds sounds;
        QVERIFY(!sounds.play(QStringLiteral("sosumi")));
        QVERIFY(!sounds.play(QStringLiteral("Beep")));
    }
};

SNIPVALE_TEST_MAIN(TestFeedback)
#include "tst_feedback.moc"

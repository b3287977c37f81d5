/*
 * Checks LockManager's decisions through a LockFixture, whose fake clock, prompts and session
 * events let a test choose the time, the answers and the causes of a relock. The rows of table()
 * are small scripts: their settings are stored, their steps played in order, and the outcome
 * compared at the end. The other tests look closer at the deadlines and prompt reasons, at an
 * answer whose context is gone, and at the session events that relock. Requests answer through
 * callbacks, so one that opens a prompt stays unanswered until a later step finishes it.
 */
#include "snipvaletest.h"

#include "lockfixture.h"

#include "model/clipitem.h"

#include <QSignalSpy>

#include <memory>

namespace {

// Which scopes are locked now, as letters: a(pp), h(istory), s(ensitive).
QString lockedScopes(const LockManager &lock)
{
    // The letters are appended in the fixed order a, h, s, so an expected value has to keep it, as
    // in "ahs".
    QString scopes;
    if (lock.isLocked(LockScope::App))
        scopes += QLatin1Char('a');
    if (lock.isLocked(LockScope::History))
        scopes += QLatin1Char('h');
    if (lock.isLocked(LockScope::Sensitive))
        scopes += QLatin1Char('s');
    return scopes;
}

} // namespace

class TestLockManager : public QObject
{
    Q_OBJECT
private:
    // QtTest calls init() and cleanup() around each data row too, so no unlock, stored setting or
    // clock time passes from one row to the next.
    std::unique_ptr<LockFixture> m_f;

private Q_SLOTS:
    void init() { m_f = std::make_unique<LockFixture>(); }
    void cleanup() { m_f.reset(); }

    // switches: the settings stored ("history" a Boolean true, "history=text" the text "true");
    // grace: the stored lockGraceSeconds (invalid: absent);
    // steps: unlock / unlockSensitive / confirm / confirmClip / confirmPlain start requests; ok, cancel,
    //   unavailable and fail[:text] answer the oldest prompt; +ms advances the clock; lockNow; noPassword
    //   makes the account passwordless; expect:scopes checks the locked scopes at that moment;
    // then the locked scopes, the prompts shown, lastError, the answers in the order they came (y/n), and how
    // often unlockedUntil was published.
    void table_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QVariant>("grace");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QString>("lastError");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("published");

        // An invalid QVariant tells table() to leave lockGraceSeconds unset; 0 would not do, as it
        // is a grace of its own.
        const QVariant absent;
        const QString noPassword = LockManager::noPasswordMessage();

        // The three confirm steps are answered yes without a prompt, but unlock calls
        // authenticate(), which asks even with no lock on: hence one prompt for four answers.
        QTest::newRow("all off: nothing locked, nothing asked")
            << QStringList{} << absent
            << QStringList{"confirm", "confirmClip", "confirmPlain", "unlock", "ok"} << "" << 1 << ""
            << "yyyy" << 1;
        QTest::newRow("a lock switch that is not a Boolean is off")
            << QStringList{"app=text", "history=text", "sensitive=text"} << absent
            << QStringList{"confirmClip"} << "" << 0 << ""
            << "y" << 0;
        QTest::newRow("only sensitive: locked while the app is unlocked")
            << QStringList{"sensitive"} << absent << QStringList{"expect:s", "unlock", "ok"} << "s" << 1 << ""
            << "y" << 1;
        QTest::newRow("only sensitive: its own check opens it")
            << QStringList{"sensitive"} << absent
            << QStringList{"unlock", "ok", "confirmClip", "ok", "confirm"} << "" << 2 << ""
            << "yyy" << 2;
        QTest::newRow("only history: sensitive follows the app")
            << QStringList{"history"} << absent << QStringList{"expect:hs", "unlock", "ok", "confirmClip"}
            << "" << 1 << ""
            << "yy" << 1;
        QTest::newRow("app lock locks the history too")
            << QStringList{"app"} << absent << QStringList{} << "ahs" << 0 << ""
            << "" << 0;
        // The second success publishes unlockedUntil again although no step has moved the clock,
        // so the count of 2 is of successful prompts and not of differing deadlines.
        QTest::newRow("for sensitive always prompts and opens both")
            << QStringList{"history", "sensitive"} << absent
            << QStringList{"unlock", "ok", "expect:s", "unlockSensitive", "ok"} << "" << 2 << ""
            << "yy" << 2;
        // The second unlock and confirmClip are refused at once, while the first prompt is still
        // open, so their two n come before its y.
        QTest::newRow("a request during a prompt is refused")
            << QStringList{"history"} << absent << QStringList{"unlock", "unlock", "confirmClip", "ok"} << ""
            << 1 << ""
            << "nny" << 1;
        // With the sensitive prompt open, the plain unlock gets its y because the app's deadline
        // still stands, while the second unlockSensitive would need a prompt and gets n. The
        // cancel then gives the last n.
        QTest::newRow("while unlocked, plain requests pass a running prompt")
            << QStringList{"history", "sensitive"} << absent
            << QStringList{"unlock", "ok", "unlockSensitive", "unlock", "unlockSensitive", "cancel"} << "s"
            << 2 << ""
            << "yynn" << 1;
        // The deadline itself already counts as locked: 59999 ms is open, and the next row's 60000
        // ms is locked, with a second publication that no request caused.
        QTest::newRow("60 s grace: open just before")
            << QStringList{"history"} << QVariant(60) << QStringList{"unlock", "ok", "+59999"} << "" << 1
            << ""
            << "y" << 1;
        QTest::newRow("60 s grace: closed at 60 s")
            << QStringList{"history"} << QVariant(60) << QStringList{"unlock", "ok", "+60000"} << "hs" << 1
            << ""
            << "y" << 2;
        // A grace of 0 means no timed relock: after 172800000 ms, two days, nothing is locked
        // until lockNow.
        QTest::newRow("every time: past a day, until lockNow")
            << QStringList{"history"} << QVariant(0)
            << QStringList{"unlock", "ok", "+172800000", "expect:", "lockNow"} << "hs" << 1 << ""
            << "y" << 2;
        // The first deadline is at 60 s, and the second unlock at 30 s moves it to 90 s. At 75 s
        // all must still be open, which fails if the first expiry still acts; at 90 s it closes.
        // Two unlocks and one relock make three publications.
        QTest::newRow("two quick unlocks: the second deadline holds")
            << QStringList{"history", "sensitive"} << QVariant(60)
            << QStringList{"unlockSensitive", "ok",      "+30000", "unlockSensitive", "ok",
                           "+45000",          "expect:", "+15000"}
            << "hs" << 2 << ""
            << "yy" << 3;
        // The first and the last lockNow find nothing open; only the unlock and the lockNow after
        // it count.
        QTest::newRow("lockNow while locked publishes nothing")
            << QStringList{"history"} << absent
            << QStringList{"lockNow", "unlock", "ok", "lockNow", "lockNow"} << "hs" << 1 << ""
            << "y" << 2;
        // 120 is not used as it stands: the scopes are open at 299999 ms and locked at 300000 ms,
        // just as in the next two rows.
        QTest::newRow("grace 120 gives five minutes")
            << QStringList{"history"} << QVariant(120)
            << QStringList{"unlock", "ok", "+299999", "expect:", "+1"} << "hs" << 1 << ""
            << "y" << 2;
        QTest::newRow("grace absent gives five minutes")
            << QStringList{"history"} << absent << QStringList{"unlock", "ok", "+299999", "expect:", "+1"}
            << "hs" << 1 << ""
            << "y" << 2;
        QTest::newRow("grace \"abc\" gives five minutes")
            << QStringList{"history"} << QVariant(QStringLiteral("abc"))
            << QStringList{"unlock", "ok", "+299999", "expect:", "+1"} << "hs" << 1 << ""
            << "y" << 2;
        QTest::newRow("a cancel keeps the last error")
            << QStringList{"history"} << absent
            << QStringList{"unlock", "fail:Authentication failure", "unlock", "cancel"} << "hs" << 2
            << "Authentication failure"
            << "nn" << 0;
        QTest::newRow("a failure without text keeps it too")
            << QStringList{"history"} << absent << QStringList{"unlock", "fail:Wrong", "unlock", "fail"}
            << "hs" << 2 << "Wrong"
            << "nn" << 0;
        QTest::newRow("success clears the error")
            << QStringList{"history"} << absent << QStringList{"unlock", "fail:Wrong", "unlock", "ok"} << ""
            << 2 << ""
            << "ny" << 1;
        // Here both requests are refused before a prompt opens, and that alone sets lastError; in
        // the next row the prompt opens first and its Unavailable outcome brings the same message.
        QTest::newRow("no password: its message, no prompt")
            << QStringList{"history"} << absent << QStringList{"noPassword", "unlock", "confirmClip"} << "hs"
            << 0 << noPassword << "nn" << 0;
        QTest::newRow("unavailable found while asking: its message")
            << QStringList{"app"} << absent << QStringList{"unlock", "unavailable"} << "ahs" << 1
            << noPassword << "n" << 0;
    }

    void table()
    {
        QFETCH(QStringList, switches);
        QFETCH(QVariant, grace);
        QFETCH(QStringList, steps);
        QFETCH(QString, locked);
        QFETCH(int, prompts);
        QFETCH(QString, lastError);
        QFETCH(QString, answers);
        QFETCH(int, published);

        for (const QString &entry : switches) {
            // "history=text" is cut at the equals sign to "history" and gives the key
            // "lockHistory"; the ending only decides whether a text or a Boolean is stored.
            const QString key = QStringLiteral("lock") +
                QHash<QString, QString>{
                    {"app", "Enabled"}, {"history", "History"}, {"sensitive", "Sensitive"}}
                    .value(entry.section(QLatin1Char('='), 0, 0));
            if (entry.endsWith(QStringLiteral("=text")))
                m_f->defaults.setValue(key, QStringLiteral("true"));
            else
                m_f->defaults.setValue(key, true);
        }
        if (grace.isValid())
            m_f->defaults.setValue(QStringLiteral("lockGraceSeconds"), grace);

        // Created after the settings are stored, so that it counts only what the steps publish.
        QSignalSpy publishedSpy(m_f->lock.get(), &LockManager::unlockedUntilChanged);
        QString got;
        auto record = [&got](bool granted) {
            got += granted ? QLatin1Char('y') : QLatin1Char('n');
        };
        ClipItem sensitiveClip;
        sensitiveClip.isSensitive = true;
        const ClipItem plainClip;

        for (const QString &step : steps) {
            if (step == "unlock") {
                m_f->lock->authenticate(LockManager::unlockHistoryReason(), false, this, record);
            } else if (step == "unlockSensitive") {
                m_f->lock->authenticate(LockManager::sensitiveReason(), true, this, record);
            } else if (step == "confirm") {
                m_f->lock->confirmSensitive(this, record);
            } else if (step == "confirmClip") {
                m_f->lock->confirmIfSensitive(sensitiveClip, this, record);
            } else if (step == "confirmPlain") {
                m_f->lock->confirmIfSensitive(plainClip, this, record);
            } else if (step == "ok") {
                QVERIFY(m_f->auth.finish(OwnerAuth::Outcome::Success));
            } else if (step == "cancel") {
                QVERIFY(m_f->auth.finish(OwnerAuth::Outcome::Cancelled));
            } else if (step == "unavailable") {
                QVERIFY(m_f->auth.finish(OwnerAuth::Outcome::Unavailable));
            } else if (step.startsWith("fail")) {
                // section() takes what follows the first colon: "fail:Wrong" gives "Wrong", and a
                // bare "fail" gives an empty text, which must not replace an earlier error.
                QVERIFY(m_f->auth.finish(OwnerAuth::Outcome::Failed, step.section(QLatin1Char(':'), 1)));
            } else if (step.startsWith(QLatin1Char('+'))) {
                m_f->clock.advance(step.mid(1).toLongLong());
            } else if (step == "lockNow") {
                m_f->lock->lockNow();
            } else if (step == "noPassword") {
                m_f->auth.setAvailable(false);
            } else if (step.startsWith("expect:")) {
                // The prefix is seven characters long, so "expect:s" asks for "s" and a bare
                // "expect:" for nothing locked.
                QVERIFY2(lockedScopes(*m_f->lock) == step.mid(7),
                         qPrintable(step + " got " + lockedScopes(*m_f->lock)));
            } else {
                // Without this a misspelt step would be passed over and the row could still
                // succeed.
                QFAIL(qPrintable("unknown step " + step));
            }
        }
        QCOMPARE(lockedScopes(*m_f->lock), locked);
        QCOMPARE(m_f->auth.evaluations(), prompts);
        QCOMPARE(m_f->lock->lastError(), lastError);
        QCOMPARE(got, answers);
        QCOMPARE(publishedSpy.size(), published);
        // The manager must count as busy only while a prompt is open; a refusal without a prompt
        // must not leave it busy.
        QCOMPARE(m_f->lock->isAuthenticating(), !m_f->auth.pendingReasons().isEmpty());
    }

    // A sensitive unlock sets both deadlines, a plain one only the app's; each prompt shows its reason.
    void deadlinesAndReasons()
    {
        m_f->defaults.setValue(kLockHistoryKey, true);
        m_f->defaults.setValue(kLockSensitiveKey, true);
        m_f->lock->authenticate(LockManager::unlockHistoryReason(), false, this, {});
        QCOMPARE(m_f->auth.pendingReasons(), QStringList{"Unlock your clipboard history"});
        QVERIFY(m_f->lock->isAuthenticating());
        m_f->auth.finish(OwnerAuth::Outcome::Success);
        // No grace is stored, so the default of 300 s applies, counted from the fake clock's
        // present time.
        QCOMPARE(m_f->lock->unlockedUntil(), m_f->clock.now().addSecs(300));
        QVERIFY(!m_f->lock->sensitiveUnlockedUntil().isValid());
        QCOMPARE(m_f->lock->lastAuthFinished(), m_f->clock.now());

        // Moves the clock so that old and new deadlines differ: unlockedUntil has to go from 300 s
        // to 301 s after the start, which shows that the sensitive success renews it too.
        m_f->clock.advance(1000);
        m_f->lock->confirmSensitive(this, {});
        QCOMPARE(m_f->auth.pendingReasons(), QStringList{"Show this sensitive clip"});
        m_f->auth.finish(OwnerAuth::Outcome::Success);
        QCOMPARE(m_f->lock->sensitiveUnlockedUntil(), m_f->clock.now().addSecs(300));
        QCOMPARE(m_f->lock->unlockedUntil(), m_f->clock.now().addSecs(300));

        // An answer given without a prompt leaves the end of the last authentication alone.
        m_f->clock.advance(1000);
        m_f->lock->authenticate(LockManager::unlockAppReason(), false, this, {});
        QCOMPARE(m_f->lock->lastAuthFinished().msecsTo(m_f->clock.now()), 1000);

        m_f->defaults.setValue(LockGraces::kSettingKey, 0);
        // Without this the app would still be unlocked, and the next request would be answered
        // without a prompt and set no new deadline.
        m_f->lock->lockNow();
        m_f->lock->authenticate(LockManager::unlockAppReason(), false, this, {});
        m_f->auth.finish(OwnerAuth::Outcome::Success);
        QCOMPARE(m_f->lock->unlockedUntil(), LockManager::distantFuture());
    }

    // An answer for a context that is gone is dropped.
    void answerDroppedWithItsContext()
    {
        m_f->defaults.setValue(kLockHistoryKey, true);
        bool answered = false;
        auto *context = new QObject;
        m_f->lock->authenticate(LockManager::unlockHistoryReason(), false, context,
                                [&](bool) { answered = true; });
        // Destroyed between the request and its answer, while the prompt is still open.
        delete context;
        m_f->auth.finish(OwnerAuth::Outcome::Success);
        QVERIFY(!answered);
        // Only the callback depends on the context: the authentication did succeed, so the unlock
        // holds and the manager is free for the next request.
        QVERIFY(m_f->lock->isUnlocked());
        QVERIFY(!m_f->lock->isAuthenticating());
    }

    void relockOnSessionEvents_data()
    {
        // An index into the emitters list of relockOnSessionEvents(), so the rows and that list
        // must keep the same order.
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("relocks");
        QTest::newRow("sleep") << 0 << true;
        QTest::newRow("screens slept") << 1 << true;
        QTest::newRow("screen locked") << 2 << true;
        QTest::newRow("user switched out") << 3 << true;
        QTest::newRow("woke") << 4 << false;
        QTest::newRow("screen unlocked") << 5 << false;
        QTest::newRow("session back") << 6 << false;
    }

    void relockOnSessionEvents()
    {
        QFETCH(int, event);
        QFETCH(bool, relocks);
        m_f->defaults.setValue(kLockHistoryKey, true);
        m_f->defaults.setValue(kLockSensitiveKey, true);
        m_f->defaults.setValue(LockGraces::kSettingKey, 0); // relocks whatever the grace
        // One sensitive success opens both deadlines, so nothing is locked before the event and
        // any letter seen afterwards comes from it.
        m_f->lock->authenticate(LockManager::sensitiveReason(), true, this, {});
        m_f->auth.finish(OwnerAuth::Outcome::Success);
        QCOMPARE(lockedScopes(*m_f->lock), QString());
        FakeSessionEvents *e = &m_f->events;
        const QList<std::function<void()>> emitters{
            [e] { Q_EMIT e->aboutToSleep(); },
            [e] { Q_EMIT e->screensSlept(); },
            [e] { Q_EMIT e->screenLocked(); },
            [e] { Q_EMIT e->sessionResignedActive(); },
            [e] { Q_EMIT e->wokeUp(); },
            [e] { Q_EMIT e->screenUnlocked(); },
            [e] { Q_EMIT e->sessionBecameActive(); },
        };
        // The scopes are compared straight after the emission with no event loop in between, so
        // the relock has to happen within the signal itself.
        emitters.at(event)();
        QCOMPARE(lockedScopes(*m_f->lock), relocks ? QStringLiteral("hs") : QString());
    }
};

SNIPVALE_TEST_MAIN(TestLockManager)
#include "tst_lockmanager.moc"

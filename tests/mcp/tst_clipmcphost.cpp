/*
 * Exercises the gate that decides whether a connected client may read the history, using a fake
 * clock, a fake prompt and a settable lock in place of the real ones. Each test builds its own
 * Fixture, changes a setting or the time, then asks either authorize, for a new connection, or
 * checkAccess, for a call on an open one. Verdicts arrive through a callback, at once or when the
 * prompt is answered, and an Outcome holds whichever text has come so far. The later tests cover
 * the activity list, the tool runner and how stored settings of the wrong type are read.
 */
#include "fakeconsentprompt.h"
#include "mcp/clipmcphost.h"
#include "mcp/historylock.h"
#include "mcp/mcpservice.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepeercheck.h"

#include "snipvaletest.h"

namespace {

// A lock the test flips by hand. It starts unlocked, so tests that do not touch it never meet the
// locked refusal.
class SwitchLock final : public HistoryLock
{
public:
    bool isHistoryLocked() const override { return locked; }
    bool locked = false;
};

// The verdict a gate gave: "ok", a refusal text, or "<pending>" while the prompt is up.
// The verdict may come after the gate returned, so it is kept where both can reach it.
struct Outcome
{
    // Shared because an Outcome may be gone before the prompt is answered, as in
    // Fixture::authorize. The callback then still writes to a live string.
    std::shared_ptr<QString> result = std::make_shared<QString>(QStringLiteral("<pending>"));
    // A live view: read again after prompt.answer(), it shows the new verdict. It must stay below
    // result, since members are initialised in the order they are declared.
    const QString &value = *result;
    MCPHost::Verdict verdict()
    {
        // Captures a copy of the pointer and not this, so the callback does not depend on the
        // Outcome. An empty optional means admitted.
        return [result = result](const std::optional<QString> &refusal) {
            *result = refusal.value_or(QStringLiteral("ok"));
        };
    }
};

// The identity is part of who the client is: with the default one, the name Claude is stored as
// "Claude [/usr/bin/claude]", and with an empty one as plain "Claude".
MCPClientInfo client(const QString &name, const QString &identity = QStringLiteral("/usr/bin/claude"))
{
    return MCPClientInfo{name, QStringLiteral("1.0"), identity};
}

} // namespace

class TestClipMCPHost : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // The order of these members matters: defaults needs the folder's path, and service takes
        // the addresses of defaults, clock and peers, so each must be declared before its user.
        QTemporaryDir folder;
        Defaults defaults{folder.path()};
        FakeClock clock;
        FakePeerCheck peers;
        MCPService service{&defaults, &clock, &peers, folder.path() + QStringLiteral("/s/mcp.sock")};
        FakeConsentPrompt prompt;
        SwitchLock lock;
        ClipMCPHost *host = service.host();

        Fixture()
        {
            // Access counts as off while this key is missing, so without this line every verdict
            // would be kAccessOff.
            defaults.setValue(MCPService::kEnabledKey, true);
            host->setConsentPrompt(&prompt);
            host->setHistoryLock(&lock);
        }
        // Returns a copy of the verdict as it stands now. A test that answers the prompt
        // afterwards and wants the result must keep an Outcome of its own.
        QString authorize(const MCPClientInfo &info)
        {
            Outcome outcome;
            host->authorize(info, outcome.verdict());
            return outcome.value;
        }
        // The default client is never authorized first. It still gets "ok", because checkAccess
        // asks only about clients that were taken off the list.
        QString check(const MCPClientInfo &info = client(QStringLiteral("Claude")))
        {
            Outcome outcome;
            host->checkAccess(info, outcome.verdict());
            return outcome.value;
        }
    };

private Q_SLOTS:
    // A missing value, a value that is not a Boolean and false all count as off, both at
    // connection and at each call.
    void accessOff()
    {
        Fixture f;
        f.defaults.remove(MCPService::kEnabledKey);
        QCOMPARE(f.authorize(client(QStringLiteral("Claude"))), ClipMCPHost::kAccessOff);
        f.defaults.setValue(MCPService::kEnabledKey, QStringLiteral("yes")); // not a Boolean
        QCOMPARE(f.check(), ClipMCPHost::kAccessOff);
        // The refusal comes before the consent step, so the user is not asked about a client that
        // could not get in anyway.
        QVERIFY(f.prompt.asked.isEmpty());
        f.defaults.setValue(MCPService::kEnabledKey, true);
        QCOMPARE(f.check(), QStringLiteral("ok"));
        // Switched off after the client was admitted.
        f.defaults.setValue(MCPService::kEnabledKey, false);
        QCOMPARE(f.check(), ClipMCPHost::kAccessOff);
    }

    void askingOff()
    {
        Fixture f;
        f.defaults.setValue(MCPService::kAskKey, false);
        QCOMPARE(f.authorize(client(QStringLiteral("Cursor"))), QStringLiteral("ok"));
        QVERIFY(f.prompt.asked.isEmpty());
        // Admission without a question leaves no entry in the list, which is why the same client
        // is asked about once asking is back on.
        QVERIFY(!f.defaults.contains(MCPService::kAllowedKey));
        // Asking on again: the stored list counts.
        f.defaults.setValue(MCPService::kAskKey, true);
        QCOMPARE(f.authorize(client(QStringLiteral("Cursor"))), QStringLiteral("<pending>"));
    }

    // Follows one client through a shared question, a remembered refusal, its expiry and a stored
    // consent.
    void consent()
    {
        Fixture f;
        const MCPClientInfo claude = client(QStringLiteral("Claude"));
        QCOMPARE(f.authorize(claude), QStringLiteral("<pending>"));
        QCOMPARE(f.prompt.asked.size(), 1);
        QCOMPARE(f.prompt.asked.first(), claude);

        Outcome refused;
        f.host->authorize(claude,
                          refused.verdict()); // a second connection of the same client waits for that answer
        QCOMPARE(f.prompt.asked.size(), 1);
        f.prompt.answer(false);
        QCOMPARE(refused.value, QStringLiteral("You did not allow Claude to read Snipvale."));

        // Remembered for 30 s: refused at once without asking.
        f.clock.advance(10'000);
        QCOMPARE(f.authorize(claude), QStringLiteral("You did not allow Claude to read Snipvale."));
        // 10,000 + 19,999 = 29,999 ms after the refusal, still inside the memory. The attempt at
        // 10 s did not restart the count.
        f.clock.advance(19'999);
        QCOMPARE(f.authorize(claude), QStringLiteral("You did not allow Claude to read Snipvale."));
        QCOMPARE(f.prompt.asked.size(), 1);
        // Now exactly 30,000 ms have passed, and the refusal no longer holds at the limit itself.
        f.clock.advance(1);
        Outcome allowed;
        f.host->authorize(claude, allowed.verdict());
        QCOMPARE(f.prompt.asked.size(), 2);
        f.prompt.answer(true);
        QCOMPARE(allowed.value, QStringLiteral("ok"));
        QCOMPARE(f.service.allowedClients(), QStringList{QStringLiteral("Claude [/usr/bin/claude]")});

        // Stored: no question again, whatever the refusal memory holds.
        QCOMPARE(f.authorize(claude), QStringLiteral("ok"));
        QCOMPARE(f.prompt.asked.size(), 2);

        // The same name from another app is another client.
        const MCPClientInfo other = client(QStringLiteral("Claude"), QString());
        QCOMPARE(f.authorize(other), QStringLiteral("<pending>"));
        QCOMPARE(f.prompt.asked.last().allowKey(), QStringLiteral("Claude"));
        f.prompt.answer(true);
        // The list is sorted, not kept in order of consent: plain "Claude" was added last but
        // comes first.
        QCOMPARE(f.service.allowedClients(),
                 (QStringList{QStringLiteral("Claude"), QStringLiteral("Claude [/usr/bin/claude]")}));
    }

    // Without a prompt nobody could ever answer, so the verdict is an immediate refusal, in the
    // words of a user's own, and not a wait without end.
    void noPromptRefuses()
    {
        Fixture f;
        f.host->setConsentPrompt(nullptr);
        QCOMPARE(f.authorize(client(QStringLiteral("Zed"))),
                 QStringLiteral("You did not allow Zed to read Snipvale."));
    }

    void removalTakesEffectAtOnce()
    {
        Fixture f;
        const MCPClientInfo claude = client(QStringLiteral("Claude"));
        f.authorize(claude);
        f.prompt.answer(true);
        QCOMPARE(f.check(claude), QStringLiteral("ok"));

        // Taken off the list while its connection stays open: asked again on the next call.
        f.service.removeAllowedClient(claude.allowKey());
        QCOMPARE(f.service.allowedClients(), QStringList());
        QCOMPARE(f.check(claude), QStringLiteral("<pending>"));
        QCOMPARE(f.prompt.asked.size(), 2);
        // The Outcome of the check above is already gone. What counts here is that the refusal is
        // remembered, so the next check gets it without a third question.
        f.prompt.answer(false);
        QCOMPARE(f.check(claude), QStringLiteral("You did not allow Claude to read Snipvale."));

        f.clock.advance(30'000);
        Outcome again;
        f.host->checkAccess(claude, again.verdict());
        f.prompt.answer(true);
        QCOMPARE(again.value, QStringLiteral("ok"));
        QCOMPARE(f.check(claude), QStringLiteral("ok"));
        // One question at connection, one after the removal and one after the refusal ran out. The
        // last check adds none, as consent is stored again.
        QCOMPARE(f.prompt.asked.size(), 3);

        // Other clients, never removed, are never asked at a call.
        f.defaults.setValue(MCPService::kAllowedKey, QVariantList{QStringLiteral("Other")});
        QCOMPARE(f.check(client(QStringLiteral("Fresh"))), QStringLiteral("ok"));
    }

    // The lock stops calls, not connections: a client is admitted while the history is locked and
    // is refused only when it wants to read.
    void locked()
    {
        Fixture f;
        f.lock.locked = true;
        f.defaults.setValue(MCPService::kAskKey, false);
        QCOMPARE(f.authorize(client(QStringLiteral("Claude"))), QStringLiteral("ok"));
        QCOMPARE(f.check(), ClipMCPHost::kLocked);
        f.lock.locked = false;
        QCOMPARE(f.check(), QStringLiteral("ok"));
        // With no lock set, the history counts as unlocked.
        f.host->setHistoryLock(nullptr);
        QCOMPARE(f.check(), QStringLiteral("ok"));
    }

    // At most 60 accepted calls fit in any 60 s, counted over a sliding window and not per
    // calendar minute. The loop accepts calls at 0, 500, ... 29,500 ms.
    void rateLimit()
    {
        Fixture f;
        const QDateTime first = f.clock.now();
        for (int i = 0; i < 60; ++i) {
            QCOMPARE(f.check(), QStringLiteral("ok"));
            f.clock.advance(500);
        }
        // 30 s after the first call: the 61st is refused, and refusals do not count.
        QCOMPARE(f.check(), ClipMCPHost::kTooMany);
        // At 59,999 ms the first call still counts. At 60,000 ms it drops out and frees a single
        // place, since the second call, made at 500 ms, stays until 60,500 ms. Hence one "ok" and
        // then a refusal.
        f.clock.setNow(first.addMSecs(59'999));
        QCOMPARE(f.check(), ClipMCPHost::kTooMany);
        f.clock.setNow(first.addMSecs(60'000));
        QCOMPARE(f.check(), QStringLiteral("ok"));
        QCOMPARE(f.check(), ClipMCPHost::kTooMany);
        // The limit is shared by every client.
        QCOMPARE(f.check(client(QStringLiteral("Another"), QString())), ClipMCPHost::kTooMany);
        f.clock.advance(60'000);
        QCOMPARE(f.check(), QStringLiteral("ok"));
    }

    // The list keeps the 30 latest entries, newest first, so of the summaries 0 to 30 the "0"
    // falls off. The clock stands still meanwhile, so the dates are equal and the ids must tell
    // entries apart.
    void activity()
    {
        Fixture f;
        for (int i = 0; i < 31; ++i)
            f.host->recordActivity(QStringLiteral("Claude"), QStringLiteral("list_clips"), QString::number(i),
                                   true);
        const MCPActivityList list = f.service.activity();
        QCOMPARE(list.size(), 30);
        QCOMPARE(list.first().summary, QStringLiteral("30"));
        QCOMPARE(list.last().summary, QStringLiteral("1"));
        QCOMPARE(list.first().client, QStringLiteral("Claude"));
        QCOMPARE(list.first().date, f.clock.now());
        QVERIFY(list.first().id != list.last().id);

        f.host->recordActivity(QStringLiteral("Claude"), QStringLiteral("overview"), ClipMCPHost::kTooMany,
                               false);
        // A refusal is not listed in its raw wording but as displayedSummary() gives it.
        QCOMPARE(f.service.activity().first().summary, ClipMCPHost::displayedSummary(ClipMCPHost::kTooMany));
        QCOMPARE(f.service.activity().first().ok, false);
        f.service.setActivity({});
        QVERIFY(f.service.activity().isEmpty());
    }

    void toolRunner()
    {
        Fixture f;
        std::optional<MCPToolOutcome> outcome;
        // Writes to the local outcome by reference, which works because both runs below answer
        // before runTool returns.
        const auto keep = [&](const MCPToolOutcome &o) {
            outcome = o;
        };
        f.host->runTool(QStringLiteral("overview"), {}, keep);
        // Without a runner the caller still gets an answer, a failed one, so it is not left
        // waiting.
        QVERIFY(outcome && !outcome->ok);
        f.host->setToolRunner([](const QString &tool, const QJsonObject &, const MCPHost::ToolDone &done) {
            done(MCPToolOutcome::success({{QStringLiteral("tool"), tool}}, QStringLiteral("done")));
        });
        f.host->runTool(QStringLiteral("overview"), {}, keep);
        QVERIFY(outcome->ok);
        QCOMPARE(outcome->payload.value(QStringLiteral("tool")).toString(), QStringLiteral("overview"));
    }

    // Values of the wrong type are not converted; they fall back to the default.
    void settings()
    {
        Fixture f;
        QCOMPARE(f.service.askNewClients(), true);
        // The number 0 is not a Boolean, so it does not switch asking off.
        f.defaults.setValue(MCPService::kAskKey, 0);
        QCOMPARE(f.service.askNewClients(), true);
        QCOMPARE(f.service.windowDays(), 30);
        f.defaults.setValue(MCPService::kWindowDaysKey, QStringLiteral("7"));
        QCOMPARE(f.service.windowDays(), 30);
        // Zero is a valid window and not a missing value: it means no limit, as the label below
        // shows.
        f.defaults.setValue(MCPService::kWindowDaysKey, 0);
        QCOMPARE(f.service.windowDays(), 0);

        f.defaults.setValue(MCPService::kAllowedKey, QStringLiteral("Claude"));
        QCOMPARE(f.service.allowedClients(), QStringList());
        // Saving sorts the names and drops exact duplicates: seven go in with "b" twice, six come
        // out. "B" and "b" differ and both stay.
        f.service.saveAllowedClients({QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"),
                                      QStringLiteral("b"), QStringLiteral("\u00e9"),
                                      QStringLiteral("\U0001F600"), QStringLiteral("\uFF21")});
        // Scalar order: an astral character sorts after U+FF21, unlike UTF-16 order.
        QCOMPARE(
            f.service.allowedClients(),
            (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b"),
                         QStringLiteral("\u00e9"), QStringLiteral("\uFF21"), QStringLiteral("\U0001F600")}));
        // Reading skips entries that are not text but leaves duplicates alone; only saving removes
        // those. Removing a name must therefore drop every copy of it.
        f.defaults.setValue(MCPService::kAllowedKey,
                            QVariantList{QStringLiteral("x"), 3, QStringLiteral("x")});
        QCOMPARE(f.service.allowedClients(), (QStringList{QStringLiteral("x"), QStringLiteral("x")}));
        f.service.removeAllowedClient(QStringLiteral("x"));
        QCOMPARE(f.service.allowedClients(), QStringList());

        QCOMPARE(MCPService::windowLabel(0), QStringLiteral("Everything in my history"));
        QCOMPARE(MCPService::windowLabel(1), QStringLiteral("Last 24 hours"));
        QCOMPARE(MCPService::windowLabel(90), QStringLiteral("Last 90 days"));
    }
};

SNIPVALE_TEST_MAIN(TestClipMCPHost)
#include "tst_clipmcphost.moc"

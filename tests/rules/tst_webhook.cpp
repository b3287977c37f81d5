/*
 * Checks which webhook calls WebhookSender makes, what they contain and how their results are
 * worded. The address and template rules are tried directly on WebhookText; the other tests go
 * through the sender, with a loopback server that records requests and sets the reply. A send
 * returns a future, and the recorded requests are read after it has finished. Tests that need a
 * sender build a Fixture of their own, so call counts, secrets and recorded requests do not carry
 * over. Time comes from a fake clock, which lets the rate limit be tested without waiting.
 */
#include "snipvaletest.h"

#include "awaitfuture.h"
#include "loopbackserver.h"

#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakesecretstore.h"
#include "rules/webhooksender.h"
#include "rules/webhooktext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The date is fixed so that bodies can be compared exactly, and its 300 ms show that fractions are
// dropped from the message. The id is new on each call, so expected text has to take it from the
// clip.
RuleClip clip(const QString &text, const QString &kind = QStringLiteral("text"))
{
    RuleClip c;
    c.id = QUuid::createUuid();
    c.text = text;
    c.kind = kind;
    c.appName = QStringLiteral("Editor");
    c.title = QStringLiteral("T");
    c.date = QDateTime(QDate(2026, 6, 1), QTime(12, 0, 5, 300), Qt::UTC);
    return c;
}

// The tests for the rate limit and for stored secrets rely on each call giving an action that
// counts as separate from the others.
RuleAction hook(const QString &url, const QString &method = QStringLiteral("POST"))
{
    RuleAction a = RuleAction::ofKind(RuleActionKind::Webhook);
    a.url = url;
    a.method = method;
    return a;
}

struct Fixture
{
    FakeSecretStore secrets;
    FakeClock clock;
    // The sender receives pointers to the two members above, so they have to be declared first; it
    // is then also destroyed before them.
    WebhookSender sender{&secrets, &clock};
    LoopbackServer server;
};

} // namespace

class TestWebhook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty problem means that the address is accepted.
    void validateURL_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("problem");
        const QString invalid = QStringLiteral("This is not a valid address.");
        const QString user = QStringLiteral(
            "Don't put a username or password in the address. Use a header instead.");
        const QString plain = QStringLiteral("Use https:// so the clip is encrypted on its way. Plain http "
                                             "is only allowed for this computer.");
        // Blanks are trimmed before the check, so this counts as no address and not as an invalid
        // one.
        QTest::newRow("blank") << " \n "
                               << "Enter the address (URL).";
        QTest::newRow("bare host") << "example.com" << invalid;
        QTest::newRow("scheme only") << "https://" << invalid;
        QTest::newRow("ftp") << "ftp://example.com"
                             << "The address must start with https://.";
        QTest::newRow("HTTPS capitals") << "HTTPS://example.com/x"
                                        << "";
        QTest::newRow("spaces around") << "  https://example.com/x \n"
                                       << "";
        QTest::newRow("localhost") << "http://localhost:8080/x"
                                   << "";
        QTest::newRow("127.0.0.1") << "http://127.0.0.1/x"
                                   << "";
        // The whole 127.x.x.x range is this computer, not just 127.0.0.1.
        QTest::newRow("127.8.9.10") << "http://127.8.9.10:9/x"
                                    << "";
        QTest::newRow("::1") << "http://[::1]:8080/x"
                             << "";
        // Names and addresses on the local network are still other machines, so plain http is
        // refused for them.
        QTest::newRow(".local not loopback") << "http://printer.local/x" << plain;
        QTest::newRow("private range") << "http://192.168.1.2/x" << plain;
        QTest::newRow("other host") << "http://example.com" << plain;
        // The host begins like a loopback address but is an ordinary name; comparing only the
        // start of the text would let it through.
        QTest::newRow("looks like loopback") << "http://127.0.0.1.example.com/" << plain;
        QTest::newRow("user") << "https://me@example.com" << user;
        QTest::newRow("user and password") << "https://me:pw@example.com" << user;
        // An @ with nothing before it is still refused, so testing for a non-empty user name would
        // not be enough.
        QTest::newRow("empty user") << "https://@example.com" << user;
        // Here both complaints apply, and the one about the user name is the one reported.
        QTest::newRow("user plain http") << "http://me@example.com" << user;
        // After the question mark an @ is plain data and names no user.
        QTest::newRow("@ in query is fine") << "https://example.com/?to=a@b"
                                            << "";
    }
    void validateURL()
    {
        QFETCH(QString, address);
        QFETCH(QString, problem);
        QCOMPARE(WebhookText::validateURL(address).value_or(QString()), problem);
    }

    void jsonEscapeAndTemplates()
    {
        QCOMPARE(WebhookText::jsonEscape(QString::fromUtf8("\"\\\t\n\r\x1b/é")),
                 QString::fromUtf8("\\\"\\\\\\t\\n\\r\\u001b/é"));
        const QHash<QString, QString> v{{QStringLiteral("text"), QStringLiteral("say \"hi\"\n")},
                                        {QStringLiteral("rule"), QStringLiteral("{{text}}")}};
        // The value has quotes and a line break, so the filled text parses as JSON only if values
        // are escaped as they are inserted.
        const QString filled = WebhookText::fillTemplate(QStringLiteral("{\"t\":\"{{text}}\"}"), v);
        QCOMPARE(QJsonDocument::fromJson(filled.toUtf8()).object().value(QLatin1String("t")).toString(),
                 QStringLiteral("say \"hi\"\n"));
        // Filling is a single pass: the value of rule is itself {{text}} and is not filled again.
        // Unknown names, names with blanks inside, empty braces and an unclosed start stay as
        // written.
        QCOMPARE(WebhookText::fillTemplate(QStringLiteral("{{nope}} {{ text }} {{}} {{rule}} {{text"), v),
                 QStringLiteral("{{nope}} {{ text }} {{}} {{text}} {{text"));
        // The inner two pairs of braces form the placeholder. The outer brace on each side stays,
        // so { and } end up around the inserted {{text}}.
        QCOMPARE(WebhookText::fillTemplate(QStringLiteral("{{{rule}}}"), v), QStringLiteral("{{{text}}}"));
        QCOMPARE(WebhookText::fillTemplate(QStringLiteral("plain"), v), QStringLiteral("plain"));
    }

    void postSendsTheStandardMessage()
    {
        Fixture f;
        f.server.status = 204;
        const RuleClip c = clip(QStringLiteral("https://example.com/a/b more words"));
        const RuleOutcome outcome = awaitFuture(
            f.sender.send(hook(f.server.url()), QStringLiteral("My rule"), c, false));
        QCOMPARE(outcome, RuleOutcome::succeeded(QStringLiteral("HTTP 204")));
        QCOMPARE(f.server.requests.size(), 1);
        const Request r = f.server.requests.first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/json"));
        // The project's version, not a placeholder.
        QCOMPARE(r.headers.value("user-agent"), QByteArray("Snipvale/" SNIPVALE_VERSION));
        QVERIFY(QByteArray(SNIPVALE_VERSION).contains('.'));
        // The comparison is byte for byte, which works because QJsonObject writes its keys in
        // sorted order. The url is the address at the start of the text, without the words after
        // it, and the domain is that address's host.
        const QByteArray expected =
            "{\"clip\":{\"copied_at\":\"2026-06-01T12:00:05Z\",\"domain\":\"example.com\",\"id\":\"" +
            uuidText(c.id).toLatin1() +
            "\",\"source_app\":\"Editor\",\"text\":\"https://example.com/a/b more "
            "words\",\"title\":\"T\",\"type\":\"text\","
            "\"url\":\"https://example.com/a/b\"},\"event\":\"clip\",\"rule\":\"My rule\"}";
        QCOMPARE(r.body, expected);
        // The same clip sent with the last argument true is marked as a test event.
        const RuleOutcome test = awaitFuture(
            f.sender.send(hook(f.server.url()), QStringLiteral("My rule"), c, true));
        QVERIFY(test.success);
        QVERIFY(f.server.requests.last().body.contains("\"event\":\"test\""));
    }

    void getKeepsQueryOrderAndEncodesPlus()
    {
        Fixture f;
        // Ten characters that need encoding, then 2000 more, make 2010, which is above the limit
        // checked below.
        RuleClip c = clip(QStringLiteral("a+b & c=d ") + QString(2000, QLatin1Char('x')));
        // The address already has a query with an encoded plus, which must arrive unchanged and
        // ahead of the added items. The lower-case method is sent as GET.
        const RuleAction a = hook(f.server.url(QStringLiteral("/hook?first=1&second=x%2By")),
                                  QStringLiteral("get"));
        QVERIFY(awaitFuture(f.sender.send(a, QStringLiteral("R+"), c, true)).success);
        const Request r = f.server.requests.first();
        QCOMPARE(r.method, QByteArray("GET"));
        QVERIFY(r.body.isEmpty());
        // The raw target is split before anything is decoded; an & from the clip text arrives
        // encoded and so does not split an item.
        const QList<QByteArray> items = r.target.mid(r.target.indexOf('?') + 1).split('&');
        QStringList names;
        for (const QByteArray &item : items)
            names.append(QString::fromLatin1(item.left(item.indexOf('='))));
        QCOMPARE(names,
                 (QStringList{"first", "second", "type", "app", "title", "url", "domain", "id", "date",
                              "rule", "text", "test"}));
        QCOMPARE(items.at(1), QByteArray("second=x%2By"));
        // Many servers read a bare plus in a query as a blank, so it has to be sent as %2B.
        QCOMPARE(items.at(9), QByteArray("rule=R%2B"));
        // Skips the five characters of "text=" and decodes the rest. This decoding leaves a bare
        // plus alone.
        const QByteArray text = QByteArray::fromPercentEncoding(items.at(10).mid(5));
        QVERIFY(text.startsWith("a+b & c=d "));
        // The 2010 characters are cut to 1500. All are ASCII, so bytes and characters count the
        // same.
        QCOMPARE(text.size(), 1500);
        QCOMPARE(items.at(11), QByteArray("test=true"));
    }

    void templateIsFilledAndEscaped()
    {
        Fixture f;
        RuleAction a = hook(f.server.url());
        a.bodyTemplate = QStringLiteral("{\"msg\":\"{{text}}\",\"from\":\"{{app}}\"}");
        // The quotes and the line break in the text would break the JSON around the placeholder if
        // they went in unescaped.
        QVERIFY(awaitFuture(
                    f.sender.send(a, QStringLiteral("R"), clip(QStringLiteral("he said \"no\"\n")), false))
                    .success);
        const QJsonObject o = QJsonDocument::fromJson(f.server.requests.first().body).object();
        QCOMPARE(o.value(QLatin1String("msg")).toString(), QStringLiteral("he said \"no\"\n"));
        QCOMPARE(f.server.requests.first().headers.value("content-type"), QByteArray("application/json"));
        // Only blanks: the standard message.
        a.bodyTemplate = QStringLiteral(" \n ");
        QVERIFY(awaitFuture(f.sender.send(a, QStringLiteral("R"), clip(QStringLiteral("x")), false)).success);
        QVERIFY(f.server.requests.last().body.startsWith("{\"clip\":"));
    }

    void headersComeFromTheSecretStore()
    {
        Fixture f;
        RuleAction a = hook(f.server.url());
        // One name for each case: a stored value, no stored value, a name that is no valid header,
        // a value with a line break, and a header the sender otherwise fills itself.
        a.headerNames = {QStringLiteral("X-Key"), QStringLiteral("X-Missing"), QStringLiteral("Bad Name"),
                         QStringLiteral("X-Split"), QStringLiteral("user-agent")};
        bool stored = false;
        // The value is stored under another spelling than the action's X-Key, so looking it up has
        // to ignore case.
        f.sender.setHeaderValue(QStringLiteral("s3cret"), a.id, QStringLiteral("x-KEY"), this,
                                [&](bool ok) { stored = ok; });
        // Sent as it stands, this value would start a second header line of its own.
        f.sender.setHeaderValue(QStringLiteral("v\r\nX-Evil: 1"), a.id, QStringLiteral("X-Split"), this, {});
        f.sender.setHeaderValue(QStringLiteral("Mine/2"), a.id, QStringLiteral("User-Agent"), this, {});
        QTRY_VERIFY(stored);
        // The account is the action's id, a dot and the header name in lower case, which keeps
        // equal names in different actions apart.
        QVERIFY(f.secrets.contains(WebhookSender::kService, uuidText(a.id) + QStringLiteral(".x-key")));
        const RuleOutcome outcome = awaitFuture(
            f.sender.send(a, QStringLiteral("R"), clip(QStringLiteral("x")), false));
        // Headers without a usable value are named in the order of the action's list, but the
        // message still goes out and counts as a success.
        QCOMPARE(outcome.text,
                 QStringLiteral("HTTP 200 (header X-Missing, Bad Name, X-Split is not set on this device)"));
        QVERIFY(outcome.success);
        const Request r = f.server.requests.first();
        QCOMPARE(r.headers.value("x-key"), QByteArray("s3cret"));
        QVERIFY(!r.headers.contains("x-evil"));
        QCOMPARE(r.headers.value("user-agent"), QByteArray("Mine/2"));
        // The outcome text must not give away a stored value.
        QVERIFY(!outcome.text.contains(QStringLiteral("s3cret")));

        // Removing a header, or the whole action, removes what was stored for it.
        f.sender.setHeaderValue(QString(), a.id, QStringLiteral("X-Key"), this, {});
        bool read = false;
        // Starts with a value, so that an empty result can only come from the callback.
        std::optional<QString> value = QStringLiteral("?");
        f.sender.headerValue(a.id, QStringLiteral("X-Key"), this, [&](std::optional<QString> v) {
            value = v;
            read = true;
        });
        QTRY_VERIFY(read);
        QVERIFY(!value);
        // X-Key is already gone, so this has to clear what is left under the action, such as the
        // user agent.
        f.sender.forgetAction(a);
        QTRY_COMPARE(f.secrets.itemCount(), 0);
    }

    void removedHeadersAndActionsLoseTheirSecrets()
    {
        Fixture f;
        AutomationRule rule;
        RuleAction a = hook(f.server.url());
        a.headerNames = {QStringLiteral("X-One"), QStringLiteral("X-Two")};
        RuleAction b = hook(f.server.url());
        b.headerNames = {QStringLiteral("X-Other")};
        rule.actions = {a, b};
        for (const auto &[action, name] :
             {std::pair{a, QStringLiteral("X-One")}, std::pair{a, QStringLiteral("X-Two")},
              std::pair{b, QStringLiteral("X-Other")}})
            f.sender.setHeaderValue(QStringLiteral("v"), action.id, name, this, {});
        QTRY_COMPARE(f.secrets.itemCount(), 3);
        const QJsonArray before = AutomationRule::listToJson({rule});

        // A list that no longer reads costs nothing.
        QJsonArray damaged = before;
        // A number is not a rule, so the list as a whole cannot be read. That must not be taken to
        // mean that all rules were removed, or their secrets would be lost.
        damaged.append(QJsonValue(3));
        f.sender.forgetRemovedHeaders(before, damaged);
        // Gives a wrong removal time to happen; checking at once could pass too early.
        QTest::qWait(20);
        QCOMPARE(f.secrets.itemCount(), 3);

        AutomationRule edited = rule;
        edited.actions[0].headerNames = {QStringLiteral("x-one")}; // same item: case is ignored
        // With X-Two gone from the first action and the second action removed, two of the three
        // items lose their owner and one stays.
        edited.actions.removeAt(1);
        f.sender.forgetRemovedHeaders(before, AutomationRule::listToJson({edited}));
        QTRY_COMPARE(f.secrets.itemCount(), 1);
        QVERIFY(f.secrets.contains(WebhookSender::kService,
                                   WebhookSender::account(a.id, QStringLiteral("X-One"))));
    }

    void aSecretThatCouldNotBeStoredIsReported()
    {
        Fixture f;
        f.secrets.setAvailable(false);
        // Starts without a value, so that "no answer yet" can be told from the answer "not
        // stored".
        std::optional<bool> stored;
        f.sender.setHeaderValue(QStringLiteral("v"), QUuid::createUuid(), QStringLiteral("X-Key"), this,
                                [&](bool ok) { stored = ok; });
        QTRY_VERIFY(stored.has_value());
        QVERIFY(!*stored);
    }

    void statusMapping_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text");
        QTest::newRow("204") << 204 << true << "HTTP 204";
        QTest::newRow("301") << 301 << false << "HTTP 301: redirects are not followed.";
        QTest::newRow("404") << 404 << false << "HTTP 404";
        QTest::newRow("500") << 500 << false << "HTTP 500";
    }
    void statusMapping()
    {
        QFETCH(int, status);
        QFETCH(bool, success);
        QFETCH(QString, text);
        Fixture f;
        f.server.status = status;
        // The Location points back to the same server, so a followed redirect would be recorded as
        // a second request.
        f.server.extraHeaders = "Location: " + f.server.url(QStringLiteral("/elsewhere")).toLatin1() + "\r\n";
        const RuleOutcome outcome = awaitFuture(
            f.sender.send(hook(f.server.url()), QStringLiteral("R"), clip(QStringLiteral("x")), false));
        QCOMPARE(outcome.success, success);
        QCOMPARE(outcome.text, text);
        // A request made after the outcome was reported would still arrive within this time.
        QTest::qWait(50);
        QCOMPARE(f.server.requests.size(), 1); // no redirect followed
    }

    void rateLimitIsTwentyAMinute()
    {
        Fixture f;
        const RuleAction a = hook(f.server.url());
        // The fake clock is not moved in this loop, so all twenty calls fall within the same
        // minute however long they really take.
        for (int i = 0; i < 20; ++i)
            QVERIFY(
                awaitFuture(f.sender.send(a, QStringLiteral("R"), clip(QStringLiteral("x")), false)).success);
        const RuleOutcome refused = awaitFuture(
            f.sender.send(a, QStringLiteral("R"), clip(QStringLiteral("x")), false));
        QCOMPARE(refused, RuleOutcome::failed(QStringLiteral("Skipped: more than 20 calls in a minute.")));
        // A test send is let through although the action has used up its calls.
        QVERIFY(awaitFuture(f.sender.send(a, QStringLiteral("R"), clip(QStringLiteral("x")), true)).success);
        // Calls are counted for each action, so a new action to the same address starts at zero.
        QVERIFY(awaitFuture(f.sender.send(hook(f.server.url()), QStringLiteral("R"),
                                          clip(QStringLiteral("x")), false))
                    .success);
        // Twenty normal calls, one test and one from the other action make 22; the refused call
        // never reached the server.
        QCOMPARE(f.server.requests.size(), 22);
        // One full minute later the earlier calls no longer count.
        f.clock.advance(60'000);
        QVERIFY(awaitFuture(f.sender.send(a, QStringLiteral("R"), clip(QStringLiteral("x")), false)).success);
    }

    void refusalsBeforeAnyRequest()
    {
        Fixture f;
        RuleClip secret = clip(QStringLiteral("x"));
        secret.isSensitive = true;
        QCOMPARE(awaitFuture(f.sender.send(hook(f.server.url()), QStringLiteral("R"), secret, false)),
                 RuleOutcome::failed(QStringLiteral("Skipped: sensitive clips are never sent.")));
        // The reason is the text of the address check with "Not sent: " in front, so an address is
        // also checked when sending.
        QCOMPARE(awaitFuture(f.sender.send(hook(QStringLiteral("http://example.com/x")), QStringLiteral("R"),
                                           clip(QStringLiteral("x")), false))
                     .text,
                 QStringLiteral("Not sent: Use https:// so the clip is encrypted on its way. Plain http is "
                                "only allowed for this computer."));
        RuleAction big = hook(f.server.url());
        // The template is just 88 characters long, but filled with 100,000 letters eleven times it
        // makes 1,100,000 bytes. The limit therefore applies to the finished message.
        big.bodyTemplate = QStringLiteral("{{text}}").repeated(11);
        const QString text(100'000, QLatin1Char('y'));
        QCOMPARE(awaitFuture(f.sender.send(big, QStringLiteral("R"), clip(text), false)),
                 RuleOutcome::failed(QStringLiteral("Not sent: the message is bigger than 1 MB.")));
        // Ten times 100,000 is 1,000,000 bytes, which is still accepted.
        big.bodyTemplate = QStringLiteral("{{text}}").repeated(10);
        QVERIFY(awaitFuture(f.sender.send(big, QStringLiteral("R"), clip(text), false)).success);
        // The one request is the last send; the three refusals above made none.
        QCOMPARE(f.server.requests.size(), 1);
    }

    void aServerThatNeverAnswersEndsAtTheDeadline()
    {
        Fixture f;
        f.server.answer = false;
        // This is the one send whose result depends on time passing, so the wait is given the
        // fixture's clock as well.
        const RuleOutcome outcome = awaitFuture(
            f.sender.send(hook(f.server.url()), QStringLiteral("R"), clip(QStringLiteral("x")), false),
            &f.clock);
        QVERIFY(!outcome.success);
        QCOMPARE(outcome.text, QStringLiteral("The server did not answer within 10 seconds."));
    }
};

SNIPVALE_TEST_MAIN(TestWebhook)
#include "tst_webhook.moc"

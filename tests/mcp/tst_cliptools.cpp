/*
 * Runs the clip tools against a seeded store and compares the JSON they answer with. Before each
 * test, init() builds a fresh ClipFixture and a ClipMCPTools over its service and clock; a test
 * seeds clips by age, then goes through call(), which waits for the answer from the background
 * read. The tests cover paging limits, filters, regular-expression searches with their budgets,
 * dates, the history window, the shape of each kind of record and the overview counts. Sensitive
 * clips and clips outside the window are seeded among the others to show that they are left out.
 */
#include "snipvaletest.h"

#include "clipfixture.h"

#include "mcp/backgroundread.h"
#include "mcp/clipmcptools.h"
#include "model/uuidtext.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <atomic>

namespace {
// Ages are in milliseconds and 64 bits wide: 40 * kDay is 3,456,000,000, more than a 32-bit int
// can hold.
constexpr qint64 kMinute = 60'000;
constexpr qint64 kDay = 86'400'000;

// JSON written with single quotes, which read better in a C++ string.
QJsonObject json(QByteArray text)
{
    // The text is taken by value, so replacing in place leaves the caller's bytes alone. Every
    // single quote is turned, so a value cannot contain an apostrophe, and text that does not
    // parse gives an empty object.
    return QJsonDocument::fromJson(text.replace('\'', '"')).object();
}
QJsonObject args(const char *text)
{
    return json(QByteArray(text));
}
} // namespace

class TestClipTools : public QObject
{
    Q_OBJECT

    std::unique_ptr<ClipFixture> f;
    // The tools read this through a lambda at the time of use, so a test can change the window
    // between two calls.
    qint64 windowDays = 30;
    // Declared after f because it holds pointers into it, so it is also destroyed first.
    std::unique_ptr<ClipMCPTools> tools;

    // Asks as the host does and waits for the answer, which comes from the background read.
    MCPToolOutcome call(const QString &tool, const QJsonObject &a = {})
    {
        // The callback fills this local by reference, so call() must not return before the answer
        // is in.
        std::optional<MCPToolOutcome> outcome;
        tools->run(tool, a, [&](const MCPToolOutcome &o) { outcome = o; });
        return awaitAnswer(outcome, "the tool");
    }
    // The texts in the order of the answer, which is newest first. A record without a text, such
    // as an image, gives an empty string and keeps its place.
    QStringList texts(const MCPToolOutcome &o)
    {
        QStringList out;
        for (const QJsonValue &v : o.payload.value(QStringLiteral("clips")).toArray())
            out << v[QStringLiteral("text")].toString();
        return out;
    }

private Q_SLOTS:
    // Runs before each test and each data row, so no clips or settings carry over. The window is
    // reset because some tests change it.
    void init()
    {
        f = std::make_unique<ClipFixture>();
        windowDays = 30;
        tools = std::make_unique<ClipMCPTools>(f->service.get(), &f->clock, [this] { return windowDays; });
    }
    // The tools go first, since they point to the fixture's service and clock.
    void cleanup()
    {
        tools.reset();
        f.reset();
    }

    // The limit is 20 by default and is held between 1 and 50, and a negative offset becomes 0. A
    // limit of the wrong type, or with a fraction, does not fail the call but counts as not given.
    void limitsAndOffsets_data()
    {
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("first");
        QTest::newRow("default") << QByteArray("{}") << 20 << 0 << "c0";
        QTest::newRow("limit 0 gives one") << QByteArray("{'limit':0}") << 1 << 0 << "c0";
        QTest::newRow("limit 500 gives 50") << QByteArray("{'limit':500}") << 50 << 0 << "c0";
        QTest::newRow("limit as text is ignored") << QByteArray("{'limit':'10'}") << 20 << 0 << "c0";
        QTest::newRow("fractional limit is ignored") << QByteArray("{'limit':2.5}") << 20 << 0 << "c0";
        QTest::newRow("negative offset") << QByteArray("{'offset':-5,'limit':3}") << 3 << 0 << "c0";
        QTest::newRow("offset") << QByteArray("{'offset':7,'limit':3}") << 3 << 7 << "c7";
    }
    void limitsAndOffsets()
    {
        QFETCH(QByteArray, arguments);
        QFETCH(int, count);
        QFETCH(int, offset);
        QFETCH(QString, first);
        // Clip c0 is the newest and each next one is a minute older, so the number in a text is
        // also its offset. Sixty clips exceed the cap of 50, so the limit decides the count, not
        // the store.
        for (int i = 0; i < 60; ++i)
            f->seed(QStringLiteral("c%1").arg(i), i * kMinute);
        const MCPToolOutcome o = call(QStringLiteral("list_clips"), args(arguments.constData()));
        QVERIFY(o.ok);
        QCOMPARE(o.payload[QStringLiteral("count")].toInt(), count);
        QCOMPARE(o.payload[QStringLiteral("clips")].toArray().size(), count);
        QCOMPARE(o.payload[QStringLiteral("offset")].toInt(), offset);
        QCOMPARE(texts(o).first(), first);
        // The summary counts the clips in this answer, not all that match.
        QCOMPARE(o.summary, QStringLiteral("%1 clips listed").arg(count));
    }

    // With ten clips, offset 5 and limit 5 end exactly at the last one, so nothing more is
    // announced. Offset 4 ends at 9 with one clip left, and next_offset is 4 + 5 = 9.
    void hasMoreAndNextOffset()
    {
        for (int i = 0; i < 10; ++i)
            f->seed(QStringLiteral("c%1").arg(i), i * kMinute);
        MCPToolOutcome o = call(QStringLiteral("list_clips"), args("{'offset':5,'limit':5}"));
        QCOMPARE(o.payload[QStringLiteral("count")].toInt(), 5);
        QCOMPARE(o.payload[QStringLiteral("has_more")].toBool(), false);
        QVERIFY(!o.payload.contains(QStringLiteral("next_offset")));

        o = call(QStringLiteral("list_clips"), args("{'offset':4,'limit':5}"));
        QCOMPARE(o.payload[QStringLiteral("has_more")].toBool(), true);
        QCOMPARE(o.payload[QStringLiteral("next_offset")].toInt(), 9);
    }

    // A client that follows next_offset must come to an end at the scan bound.
    void pagingStopsAtTheScanBound()
    {
        // At one second apart, all 8000 clips are a few hours old at most and well inside the
        // window, so only the scan bound of 6000 can end the paging.
        for (int i = 0; i < 8000; ++i)
            f->seed(QStringLiteral("c%1").arg(i), i * 1000);
        MCPToolOutcome o = call(QStringLiteral("list_clips"), args("{'offset':5990,'limit':20}"));
        // From 5990 only ten places are left below 6000. The 2000 clips beyond are not announced,
        // since a client could not reach them.
        QCOMPARE(o.payload[QStringLiteral("count")].toInt(), 10);
        QCOMPARE(texts(o).first(), QStringLiteral("c5990"));
        QCOMPARE(o.payload[QStringLiteral("has_more")].toBool(), false);
        QVERIFY(!o.payload.contains(QStringLiteral("next_offset")));

        o = call(QStringLiteral("list_clips"), args("{'offset':6000,'limit':20}"));
        QCOMPARE(o.payload[QStringLiteral("count")].toInt(), 0);
        QCOMPARE(o.payload[QStringLiteral("has_more")].toBool(), false);
        QVERIFY(!o.payload.contains(QStringLiteral("next_offset")));

        // 5970 + 20 = 5990 is still below the bound, so the client is sent on to the very offset
        // that the first call showed to be the last page.
        o = call(QStringLiteral("list_clips"), args("{'offset':5970,'limit':20}"));
        QCOMPARE(o.payload[QStringLiteral("has_more")].toBool(), true);
        QCOMPARE(o.payload[QStringLiteral("next_offset")].toInt(), 5990);
    }

    // The rows share the store that filters() seeds. An empty failure means the call must succeed,
    // even if it finds nothing, and "shot" stands for the image, which has no text.
    void filters_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("failure");
        // The message lists the accepted values, among them screenshot, which is not a stored kind
        // but an image whose language is "screenshot".
        const QString typeText = QStringLiteral(
            "type must be one of: text, richText, link, image, file, code, color, email, phone, screenshot.");
        const QString list = QStringLiteral("list_clips");
        const QString search = QStringLiteral("search_clips");
        QTest::newRow("kind") << list << QByteArray("{'type':'link'}") << QStringList{"https://a.example"}
                              << QString();
        QTest::newRow("kind is case-sensitive")
            << list << QByteArray("{'type':'Text'}") << QStringList() << typeText;
        QTest::newRow("screenshot") << list << QByteArray("{'type':'screenshot'}") << QStringList{"shot"}
                                    << QString();
        // The argument is trimmed and compared without regard to case, so it finds clips from both
        // "Safari" and "safari".
        QTest::newRow("app contains") << list << QByteArray("{'app':' saf\t'}")
                                      << QStringList{"https://a.example", "safari words"} << QString();
        QTest::newRow("board ignoring case")
            << list << QByteArray("{'board':' work '}") << QStringList{"pinned work"} << QString();
        // The message names the boards that exist, so the client can correct itself.
        QTest::newRow("no such board") << list << QByteArray("{'board':'Home'}") << QStringList()
                                       << QStringLiteral("No board named Home. Boards: Links, Work.");
        QTest::newRow("pinned") << list << QByteArray("{'pinned':true}") << QStringList{"pinned work"}
                                << QString();
        QTest::newRow("since a word") << list << QByteArray("{'since':'yesterday'}") << QStringList()
                                      << QStringLiteral("since must be an ISO 8601 date such as 2026-11-30.");
        QTest::newRow("until a word") << list << QByteArray("{'until':'soon'}") << QStringList()
                                      << QStringLiteral("until must be an ISO 8601 date such as 2026-11-30.");
        // Both arguments are wrong, but the type is checked first and only its message comes back.
        QTest::newRow("first failure wins")
            << list << QByteArray("{'type':'x','since':'y'}") << QStringList() << typeText;
        QTest::newRow("search trims its query")
            << search << QByteArray("{'query':'  words \n'}") << QStringList{"safari words"} << QString();
        // Two clips contain "work": the pinned one is dropped by the filter and the sensitive one
        // is not shared. The result is an empty success, not a failure.
        QTest::newRow("search with filter")
            << search << QByteArray("{'query':'work','pinned':false}") << QStringList() << QString();
        QTest::newRow("blank query") << search << QByteArray("{'query':'   '}") << QStringList()
                                     << QStringLiteral("query is required.");
        QTest::newRow("query not text")
            << search << QByteArray("{'query':5}") << QStringList() << QStringLiteral("query is required.");
        // Even a query that asks for sensitive clips outright gets none, although the store holds
        // one.
        QTest::newRow("sensitive never found")
            << search << QByteArray("{'query':'is:sensitive'}") << QStringList() << QString();
        QTest::newRow("list ignores a query")
            << list << QByteArray("{'query':'nothing like it'}")
            << QStringList{"pinned work", "https://a.example", "safari words", "shot"} << QString();
    }
    void filters()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, arguments);
        QFETCH(QStringList, expected);
        QFETCH(QString, failure);
        // Newest first, the store is: secret work, pinned work, the link, safari words, and the
        // image at four minutes. Expected lists follow that order.
        f->board(QStringLiteral("Links"), 0);
        const Pinboard work = f->board(QStringLiteral("Work"), 1);
        f->seed(QStringLiteral("safari words"), 3 * kMinute,
                [](ClipItem &c) { c.sourceApp = QStringLiteral("Safari"); });
        f->seed(QStringLiteral("https://a.example"), 2 * kMinute, [](ClipItem &c) {
            c.kindRaw = QStringLiteral("link");
            c.sourceApp = QStringLiteral("safari");
        });
        f->seed(QStringLiteral("pinned work"), kMinute, [&](ClipItem &c) { c.pinboardID = work.idText(); });
        f->seed(QStringLiteral("secret work"), 0, [](ClipItem &c) { c.isSensitive = true; });
        f->seed(QString(), 4 * kMinute, [](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.language = QStringLiteral("screenshot");
        });

        const MCPToolOutcome o = call(tool, json(arguments));
        // A failure row ends here, as a failed outcome has no clips to compare.
        if (!failure.isEmpty()) {
            QVERIFY(!o.ok);
            QCOMPARE(o.message, failure);
            return;
        }
        QVERIFY2(o.ok, qPrintable(o.message));
        QStringList found;
        for (const QJsonValue &v : o.payload[QStringLiteral("clips")].toArray())
            found << (v[QStringLiteral("type")] == QStringLiteral("image")
                          ? QStringLiteral("shot")
                          : v[QStringLiteral("text")].toString());
        QCOMPARE(found, expected);
    }

    // The search reads on a background connection with the library's matcher: until that has run, the tool
    // has not answered, and the app goes on meanwhile.
    void searchRunsOffTheMainThread()
    {
        // Every fourth clip ends its run of letters in "c", that is numbers 0, 4, ... 36, so ten
        // of the forty match and c36 is the oldest of them.
        for (int i = 0; i < 40; ++i)
            f->seed(QString(200, QLatin1Char('a')) + (i % 4 ? QStringLiteral("b") : QStringLiteral("c")) +
                        QString::number(i),
                    i * kMinute);
        // Holds up the pool on which the read runs. As long as the gate is closed, the search
        // cannot finish.
        PoolGate gate(BackgroundRead::pool());
        std::optional<MCPToolOutcome> outcome;
        tools->run(QStringLiteral("search_clips"), args("{'query':'re:a+c','limit':50}"),
                   [&](const MCPToolOutcome &o) { outcome = o; });
        // Keeps the event loop turning, so an answer that did not need the pool would have arrived
        // by now and failed the next check.
        QTest::qWait(50);
        QVERIFY(!outcome);
        gate.open();
        QTRY_VERIFY_WITH_TIMEOUT(outcome, 20000);
        QVERIFY(outcome->ok);
        QCOMPARE(outcome->payload[QStringLiteral("count")].toInt(), 10);
        QVERIFY(texts(*outcome).first().endsWith(QStringLiteral("c0")));
        QVERIFY(texts(*outcome).last().endsWith(QStringLiteral("c36")));
    }

    // A clip on which the pattern backtracks costs only its own step limit: the clips after it still match.
    void slowClipKeepsTheOtherMatches()
    {
        for (int i = 0; i < 12; ++i)
            f->seed(QStringLiteral("aab %1").arg(i), (i + 1) * kMinute);
        // Without a "b" the pattern cannot match, but it tries the ways to split the run into "a"
        // and "aa" before giving up. Four letters already split in 5 ways, and the number grows
        // like the Fibonacci series.
        f->seed(QString(20'000, QLatin1Char('a')));
        const MCPToolOutcome o = call(QStringLiteral("search_clips"), args("{'query':'re:(a|aa)+b'}"));
        QVERIFY2(o.ok, qPrintable(o.message));
        QCOMPARE(o.payload[QStringLiteral("count")].toInt(), 12);
        // Giving up on one clip is not the same as cutting the search short, so the flag stays
        // away.
        QVERIFY(!o.payload.contains(QStringLiteral("search_truncated")));
    }

    // When the call's budget for the regular expression ends, the answer holds the clips found by then and
    // says that the search was cut short; a search that ends in time says nothing of the kind.
    void cutShortSearchSaysSo()
    {
        for (int i = 0; i < 12; ++i)
            f->seed(QStringLiteral("aab %1").arg(i), i * kMinute);
        // Atomic because the budget is asked from the background read while the test resets it on
        // the main thread.
        std::atomic<int> asked{0};
        // True means the budget is spent: the first five questions get false and the sixth ends
        // the search.
        tools->setRegexBudget([&asked] { return ++asked > 5; });
        // Three clips fill the answer and a fourth match settles has_more. That stays within the
        // five questions, so nothing is cut short.
        MCPToolOutcome o = call(QStringLiteral("search_clips"), args("{'query':'re:a+b','limit':3}"));
        QVERIFY2(o.ok, qPrintable(o.message));
        QCOMPARE(texts(o), (QStringList{"aab 0", "aab 1", "aab 2"}));
        QVERIFY(o.payload[QStringLiteral("has_more")].toBool());
        QVERIFY(!o.payload.contains(QStringLiteral("search_truncated")));

        // The count carries over between calls, so it starts again here. Five clips are then read
        // before the sixth question stops the search.
        asked = 0;
        o = call(QStringLiteral("search_clips"), args("{'query':'re:a+b','limit':50}"));
        QCOMPARE(texts(o), (QStringList{"aab 0", "aab 1", "aab 2", "aab 3", "aab 4"}));
        QCOMPARE(o.payload[QStringLiteral("search_truncated")], QJsonValue(true));
        // Seven matching clips were left unread, yet has_more stays false; search_truncated is
        // what tells the client that the answer is incomplete.
        QVERIFY(!o.payload[QStringLiteral("has_more")].toBool());
        QCOMPARE(o.payload[QStringLiteral("count")].toInt(), 5);

        // An empty function takes the test's budget away, and all twelve clips are found again.
        tools->setRegexBudget({});
        o = call(QStringLiteral("search_clips"), args("{'query':'re:a+b','limit':50}"));
        QCOMPARE(o.payload[QStringLiteral("count")].toInt(), 12);
        QVERIFY(!o.payload.contains(QStringLiteral("search_truncated")));
    }

    // With no boards to name, the list in the message reads "none" and is not left blank.
    void noBoardsListsNone()
    {
        const MCPToolOutcome o = call(QStringLiteral("list_clips"), args("{'board':'Home'}"));
        QCOMPARE(o.message, QStringLiteral("No board named Home. Boards: none."));
    }

    void searchSummary()
    {
        f->seed(QStringLiteral("alpha"));
        // 6 + 50 = 56 characters. The summary quotes the first 40 of them, while the search itself
        // uses the whole query and so does not find "alpha".
        const QString longQuery = QStringLiteral("alpha ") + QString(50, QLatin1Char('b'));
        MCPToolOutcome o = call(QStringLiteral("search_clips"),
                                {{QStringLiteral("query"), QStringLiteral("alpha")}});
        QCOMPARE(o.summary, QStringLiteral("1 clips for “alpha”"));
        o = call(QStringLiteral("search_clips"), {{QStringLiteral("query"), longQuery}});
        QCOMPARE(o.summary, QStringLiteral("0 clips for “%1”").arg(longQuery.left(40)));
    }

    void dates()
    {
        // Clips at local times on one day; the store compares instants, so this holds in any time zone.
        const QDate day(2026, 5, 20);
        // An instant the given number of hours after the day starts in local time. seed() wants an
        // age, hence msecsTo(now) below.
        auto at = [&](int h) {
            return day.startOfDay().addSecs(h * 3600);
        };
        for (int h : {1, 12, 23})
            f->seed(QStringLiteral("h%1").arg(h), at(h).msecsTo(f->clock.now()));
        // One minute past the end of the day, and one minute before its start below: the nearest
        // neighbours that a date-only range must leave out.
        f->seed(QStringLiteral("next day"), day.addDays(1).startOfDay().addSecs(60).msecsTo(f->clock.now()));
        f->seed(QStringLiteral("day before"), day.startOfDay().addSecs(-60).msecsTo(f->clock.now()));

        // A date without a time covers the whole local day: since takes its start and until its
        // end, so h23 is included.
        MCPToolOutcome o = call(QStringLiteral("list_clips"),
                                args("{'since':'2026-05-20','until':'2026-05-20'}"));
        QCOMPARE(texts(o), (QStringList{"h23", "h12", "h1"}));

        // Both bounds include their own instant, which is why h12 appears in both answers.
        const QString noon = ClipMCPTools::isoText(at(12));
        o = call(QStringLiteral("list_clips"), {{QStringLiteral("until"), noon}});
        QCOMPARE(texts(o), (QStringList{"h12", "h1", "day before"}));
        o = call(QStringLiteral("list_clips"), {{QStringLiteral("since"), noon}});
        QCOMPARE(texts(o), (QStringList{"next day", "h23", "h12"}));

        // A since before the window is raised to it.
        o = call(QStringLiteral("list_clips"), args("{'since':'2000-01-01T00:00:00Z'}"));
        QCOMPARE(o.payload[QStringLiteral("count")].toInt(), 5);
        // Older than the 30 days of the window, so the count stays at 5 although the asked date
        // reaches back much further.
        f->seed(QStringLiteral("too old"), 31 * kDay);
        o = call(QStringLiteral("list_clips"), args("{'since':'2000-01-01T00:00:00Z'}"));
        QCOMPARE(o.payload[QStringLiteral("count")].toInt(), 5);

        QCOMPARE(ClipMCPTools::parseDate(QStringLiteral("2026-11-30T09:00:00+01:00"))->toUTC(),
                 QDateTime(QDate(2026, 11, 30), QTime(8, 0), Qt::UTC));
        // A time without a zone is refused, as it names no definite instant. A plain date is
        // accepted, but not one with a month 13.
        QVERIFY(!ClipMCPTools::parseDate(QStringLiteral("2026-11-30T09:00:00")));
        QVERIFY(!ClipMCPTools::parseDate(QStringLiteral("2026-13-30")));
        // Fractions of a second are dropped, not rounded: 15:00.700 stays 15:00.
        QCOMPARE(ClipMCPTools::isoText(QDateTime(QDate(2026, 11, 30), QTime(8, 15, 0, 700), Qt::UTC)),
                 QStringLiteral("2026-11-30T08:15:00Z"));
    }

    // The window goes by last use and not by creation: a clip made 40 days ago but used 10 days
    // ago is shared, while one last used 31 days ago is not.
    void historyWindow()
    {
        const ClipItem reused = f->seed(QStringLiteral("reused"), 10 * kDay, [&](ClipItem &c) {
            c.createdAt = f->clock.now().addMSecs(-40 * kDay);
        });
        const ClipItem old = f->seed(QStringLiteral("old"), 31 * kDay);
        QCOMPARE(texts(call(QStringLiteral("list_clips"))), QStringList{"reused"});
        QVERIFY(call(QStringLiteral("get_clip"), {{QStringLiteral("id"), uuidText(reused.id)}}).ok);
        // An id from outside the window gets the same message as an unknown one, so get_clip does
        // not reach further back than the lists.
        MCPToolOutcome o = call(QStringLiteral("get_clip"), {{QStringLiteral("id"), uuidText(old.id)}});
        QCOMPARE(o.message, QStringLiteral("No shareable clip with that id."));

        // Zero lifts the limit, and the existing tools take it up at the next call. The id below
        // is also given in lower case, which must match as well.
        windowDays = 0;
        QCOMPARE(texts(call(QStringLiteral("list_clips"))), (QStringList{"reused", "old"}));
        QVERIFY(call(QStringLiteral("get_clip"), {{QStringLiteral("id"), uuidText(old.id).toLower()}}).ok);
    }

    void getClipAndLatest()
    {
        MCPToolOutcome o = call(QStringLiteral("get_latest_clip"));
        QCOMPARE(o.message, QStringLiteral("There is no shareable clip yet."));

        const ClipItem older = f->seed(QStringLiteral("older"), kMinute);
        // Newer than the other clip, so the latest clip must be found by passing over it.
        const ClipItem secret = f->seed(QStringLiteral("secret"), 0,
                                        [](ClipItem &c) { c.isSensitive = true; });
        o = call(QStringLiteral("get_latest_clip"));
        QVERIFY(o.ok);
        QCOMPARE(o.payload[QStringLiteral("clip")][QStringLiteral("text")].toString(),
                 QStringLiteral("older"));
        QCOMPARE(o.summary, QStringLiteral("Opened the latest clip"));

        const QString idText = QStringLiteral("id must be a clip id from list_clips or search_clips.");
        // Ids must have the exact form the tools give out. A leading space or braces around a
        // valid id are refused, not tidied, and a missing id below gets the same message.
        for (const QJsonValue &bad :
             {QJsonValue(QStringLiteral("nope")), QJsonValue(5),
              QJsonValue(QString(QLatin1Char(' ') + uuidText(older.id))),
              QJsonValue(QString(QLatin1Char('{') + uuidText(older.id) + QLatin1Char('}')))}) {
            o = call(QStringLiteral("get_clip"), {{QStringLiteral("id"), bad}});
            QCOMPARE(o.message, idText);
        }
        QCOMPARE(call(QStringLiteral("get_clip")).message, idText);
        // A sensitive clip and an id that was never used get the same answer, so the reply does
        // not tell them apart.
        o = call(QStringLiteral("get_clip"), {{QStringLiteral("id"), uuidText(secret.id)}});
        QCOMPARE(o.message, QStringLiteral("No shareable clip with that id."));
        o = call(QStringLiteral("get_clip"), {{QStringLiteral("id"), uuidText(QUuid::createUuid())}});
        QCOMPARE(o.message, QStringLiteral("No shareable clip with that id."));
        o = call(QStringLiteral("get_clip"), {{QStringLiteral("id"), uuidText(older.id)}});
        QVERIFY(o.ok);
        QCOMPARE(o.summary, QStringLiteral("Opened 1 clip"));
    }

    // Shows a complete text record and how a long text is cut in a list but not by get_clip.
    void textRecords()
    {
        // 401 user-perceived characters, each of two code points.
        QString text;
        // Each round adds two UTF-16 units, so the text is 802 units long. The cut falls after 400
        // characters, which is left(800), and text_length still reports 401.
        for (int i = 0; i < 401; ++i)
            text += QStringLiteral("e\u0301");
        const Pinboard work = f->board(QStringLiteral("Work"), 0);
        const ClipItem clip = f->seed(text, 0, [&](ClipItem &c) {
            c.sourceApp = QStringLiteral("Editor");
            c.sourceBundleID = QStringLiteral("org.example.editor");
            c.deviceName = QStringLiteral("desk");
            c.pinboardID = work.idText();
            c.useCount = 3;
            c.title = QStringLiteral("A title");
            // The half second must be gone from copied_at in the record.
            c.createdAt = QDateTime(QDate(2026, 5, 30), QTime(8, 15, 2, 500), Qt::UTC);
        });
        const MCPToolOutcome list = call(QStringLiteral("list_clips"));
        const QJsonObject r = list.payload[QStringLiteral("clips")].toArray().first().toObject();
        // Compared as a whole, so a member too many fails the test just as a missing one does.
        const QJsonObject expected{
            {"id", uuidText(clip.id)},
            {"type", "text"},
            {"type_title", "Text"},
            {"category", "Text"},
            {"is_screenshot", false},
            {"source_app", "Editor"},
            {"device", "desk"},
            {"pinned", true},
            {"copied_at", "2026-05-30T08:15:02Z"},
            {"last_used_at", "2026-06-01T12:00:00Z"},
            {"use_count", 3},
            {"board", "Work"},
            {"source_bundle_id", "org.example.editor"},
            {"title", "A title"},
            {"text", text.left(800)},
            {"text_length", 401},
            {"truncated", true},
        };
        QCOMPARE(r, expected);

        // Asked for by its id, the same clip comes back uncut.
        const MCPToolOutcome full = call(QStringLiteral("get_clip"),
                                         {{QStringLiteral("id"), uuidText(clip.id)}});
        const QJsonObject whole = full.payload[QStringLiteral("clip")].toObject();
        QCOMPARE(whole[QStringLiteral("text")].toString(), text);
        QCOMPARE(whole[QStringLiteral("truncated")].toBool(), false);
    }

    // What a record holds beyond its common members depends on the kind: code adds its language,
    // images replace the text with their measures, and an unknown kind is treated as text.
    void kindRecords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ocr");
        QTest::addColumn<QByteArray>("expected"); // the members past the twelve that are always there
        QTest::newRow("code") << "code"
                              << "python" << QString()
                              << QByteArray(
                                     "{'language':'python','text':'x','text_length':1,'truncated':false}");
        QTest::newRow("code without language")
            << "code" << QString() << QString()
            << QByteArray("{'text':'x','text_length':1,'truncated':false}");
        // The language is stored but left out, since only code records show it.
        QTest::newRow("text keeps its language to itself")
            << "text"
            << "python" << QString() << QByteArray("{'text':'x','text_length':1,'truncated':false}");
        QTest::newRow("unknown kind") << "hologram" << QString() << QString()
                                      << QByteArray("{'text':'x','text_length':1,'truncated':false}");
        QTest::newRow("image") << "image" << QString() << QString()
                               << QByteArray("{'image':{'width':4,'height':3,'bytes':99}}");
        QTest::newRow("image with text")
            << "image" << QString() << QStringLiteral("Total")
            << QByteArray("{'image':{'width':4,'height':3,'bytes':99,'ocr_text':'Total'}}");
        // Recognised text is cut after 400 characters, like a clip's own text. The flag sits
        // inside the image object, next to the text it is about.
        QTest::newRow("image with long text")
            << "image" << QString() << QString(401, QLatin1Char('o'))
            << (QByteArray("{'image':{'width':4,'height':3,'bytes':99,'ocr_text':'") + QByteArray(400, 'o') +
                "','ocr_truncated':true}}");
    }
    void kindRecords()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(QString, ocr);
        QFETCH(QByteArray, expected);
        // Every row gets image measures and a byte count, so the text rows also show that these
        // stay out of their records.
        f->seed(QStringLiteral("x"), 0, [&](ClipItem &c) {
            c.kindRaw = kind;
            c.language = language;
            c.ocrText = ocr;
            c.imageWidth = 4;
            c.imageHeight = 3;
            c.byteCount = 99;
        });
        QJsonObject r = call(QStringLiteral("list_clips")).payload[QStringLiteral("clips")][0].toObject();
        // Must come before the loop, which erases the members that are not expected and would hide
        // a surplus one.
        QCOMPARE(r.size(), 12 + json(expected).size());
        // erase() already returns the next position, so the iterator moves on by itself only when
        // a member is kept.
        for (auto it = r.begin(); it != r.end();) {
            if (json(expected).contains(it.key()))
                ++it;
            else
                it = r.erase(it);
        }
        QCOMPARE(r, json(expected));
    }

    // A file record gives names without their folders, and a clip pinned to a board that no longer
    // exists stays pinned.
    void fileRecordsAndLostBoards()
    {
        QStringList paths;
        // 120 paths, one per line. The record counts them all but names only the first 50, f0 to
        // f49.
        for (int i = 0; i < 120; ++i)
            paths << QStringLiteral("/home/u/docs/f%1.txt").arg(i);
        f->seed(paths.join(QLatin1Char('\n')), kMinute, [](ClipItem &c) {
            c.kindRaw = QStringLiteral("file");
            c.language = QStringLiteral("screenshot");
        });
        f->seed(QStringLiteral("orphan"), 0,
                [](ClipItem &c) { c.pinboardID = uuidText(QUuid::createUuid()); });
        const QJsonArray clips =
            call(QStringLiteral("list_clips")).payload[QStringLiteral("clips")].toArray();
        const QJsonObject orphan = clips[0].toObject();
        QCOMPARE(orphan[QStringLiteral("pinned")].toBool(), true);
        // The member must be there with the value null: a missing one would read as undefined, for
        // which isNull() is false.
        QVERIFY(orphan[QStringLiteral("board")].isNull());
        const QJsonObject file = clips[1].toObject();
        QCOMPARE(file[QStringLiteral("file_count")].toInt(), 120);
        const QJsonArray names = file[QStringLiteral("file_names")].toArray();
        QCOMPARE(names.size(), 50);
        QCOMPARE(names[49].toString(), QStringLiteral("f49.txt"));
        // The flag follows the stored language "screenshot" even though this clip is a file and
        // not an image.
        QCOMPARE(file[QStringLiteral("is_screenshot")].toBool(), true);
        QCOMPARE(file[QStringLiteral("category")].toString(), QStringLiteral("Files"));
        QVERIFY(!file.contains(QStringLiteral("text")));
        // Searches the whole record, so the folder must not slip out through any other member
        // either.
        QVERIFY(!QJsonDocument(file).toJson().contains("/home/u/docs"));
    }

    // The empty board is still listed. As the payload is compared whole, newest_clip_at must be
    // absent when there is no clip.
    void overviewOfAnEmptyStore()
    {
        f->board(QStringLiteral("Work"), 0);
        const MCPToolOutcome o = call(QStringLiteral("overview"));
        QVERIFY(o.ok);
        const QJsonObject expected{
            {"shareable_clips", 0},
            {"hidden_sensitive_clips", 0},
            {"types", QJsonArray()},
            {"screenshots", 0},
            {"top_apps", QJsonArray()},
            {"boards", QJsonArray{QJsonObject{{"name", "Work"}, {"clips", 0}}}},
            {"history_window", "last 30 days"},
            {"type_values",
             QJsonArray{"text", "richText", "link", "image", "file", "code", "color", "email", "phone",
                        "screenshot"}},
        };
        QCOMPARE(o.payload, expected);
        QCOMPARE(o.summary, QStringLiteral("Overview (0 clips)"));
    }

    // Checks the overview counts over a store that mixes shared, sensitive and outdated clips.
    void overview()
    {
        const Pinboard work = f->board(QStringLiteral("Work"), 0);
        f->board(QStringLiteral("Empty"), 1);
        // App number k gets k + 1 clips, so the eleven apps add up to 1 + 2 + ... + 11 = 66, and
        // App10 leads with 11.
        for (int app = 0; app < 11; ++app) {
            for (int n = 0; n <= app; ++n)
                f->seed(QStringLiteral("a%1-%2").arg(app).arg(n), kMinute * (n + 1),
                        [&](ClipItem &c) { c.sourceApp = QStringLiteral("App%1").arg(app); });
        }
        f->seed(QStringLiteral("no app"), 2 * kMinute);
        f->seed(QStringLiteral("https://x"), 30 * kMinute,
                [](ClipItem &c) { c.kindRaw = QStringLiteral("link"); });
        f->seed(QString(), 40 * kMinute, [](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.language = QStringLiteral("screenshot");
        });
        f->seed(QStringLiteral("secret"), 0, [](ClipItem &c) { c.isSensitive = true; });
        f->seed(QStringLiteral("secret pinned"), 0, [&](ClipItem &c) {
            c.isSensitive = true;
            c.pinboardID = work.idText();
        });
        // Sensitive but outside the window, so it is not among the hidden clips: only the two
        // recent ones are counted.
        f->seed(QStringLiteral("old secret"), 40 * kDay, [](ClipItem &c) { c.isSensitive = true; });
        f->seed(QStringLiteral("old pinned"), 40 * kDay, [&](ClipItem &c) { c.pinboardID = work.idText(); });
        // Only 10 ms old, so newest_clip_at is 11:59:59.990, which is written as 11:59:59.
        f->seed(QStringLiteral("newest"), 10, [&](ClipItem &c) { c.sourceApp = QStringLiteral("app0"); });

        const MCPToolOutcome o = call(QStringLiteral("overview"));
        const QJsonObject p = o.payload;
        // The 66 clips from the apps, then the one without an app, the link, the image and the
        // newest. The text count of 68 is the same sum without the link and the image.
        const int shareable = 66 + 1 + 1 + 1 + 1;
        QCOMPARE(p[QStringLiteral("shareable_clips")].toInt(), shareable);
        QCOMPARE(o.summary, QStringLiteral("Overview (%1 clips)").arg(shareable));
        QCOMPARE(p[QStringLiteral("hidden_sensitive_clips")].toInt(), 2);
        QCOMPARE(
            p[QStringLiteral("types")].toArray(),
            (QJsonArray{
                QJsonObject{{"type", "text"}, {"title", "Text"}, {"category", "Text"}, {"count", 68}},
                QJsonObject{{"type", "link"}, {"title", "Link"}, {"category", "Links"}, {"count", 1}},
                QJsonObject{{"type", "image"}, {"title", "Image"}, {"category", "Images"}, {"count", 1}}}));
        QCOMPARE(p[QStringLiteral("screenshots")].toInt(), 1);
        const QJsonArray top = p[QStringLiteral("top_apps")].toArray();
        // The list stops at ten apps, and the clip without an app must not appear as a nameless
        // entry.
        QCOMPARE(top.size(), 10);
        QCOMPARE(top[0].toObject(), (QJsonObject{{"app", "App10"}, {"clips", 11}}));
        for (const QJsonValue &v : top)
            QVERIFY(!v[QStringLiteral("app")].toString().isEmpty());
        // Two clips are pinned to Work, one sensitive and one older than the window, and exactly
        // one of them counts here, although neither is among the shareable clips above.
        QCOMPARE(p[QStringLiteral("boards")].toArray(),
                 (QJsonArray{QJsonObject{{"name", "Work"}, {"clips", 1}},
                             QJsonObject{{"name", "Empty"}, {"clips", 0}}}));
        QCOMPARE(p[QStringLiteral("newest_clip_at")].toString(), QStringLiteral("2026-06-01T11:59:59Z"));
        // Seeded clips do not count as captures, so the member is missing until ingest() has taken
        // one in.
        QVERIFY(!p.contains(QStringLiteral("last_capture_at")));

        // A capture since launch shows.
        f->clock.setNow(f->clock.now().addSecs(5));
        CapturedClip captured;
        captured.text = QStringLiteral("fresh capture");
        // Waits until the clip is stored; otherwise the overview could be read before the capture
        // is in.
        awaitFuture(f->service->ingest(captured));
        QCOMPARE(call(QStringLiteral("overview")).payload[QStringLiteral("last_capture_at")].toString(),
                 QStringLiteral("2026-06-01T12:00:05Z"));
    }

    // Zero and negative windows both mean everything. One day has no wording of its own here,
    // unlike in MCPService::windowLabel, which says "Last 24 hours".
    void historyWindowLabel_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << 0 << "everything";
        QTest::newRow("-3") << -3 << "everything";
        QTest::newRow("1") << 1 << "last 1 days";
        QTest::newRow("30") << 30 << "last 30 days";
    }
    void historyWindowLabel()
    {
        QFETCH(int, days);
        QFETCH(QString, label);
        // Set after init(), which shows again that the tools ask for the window at each call.
        windowDays = days;
        QCOMPARE(call(QStringLiteral("overview")).payload[QStringLiteral("history_window")].toString(),
                 label);
    }
};

SNIPVALE_TEST_MAIN(TestClipTools)
#include "tst_cliptools.moc"

/*
 * Checks the library's queries against real rows in a temporary store: which clips a filter
 * selects, in what order, how many are counted, and how clips are looked up by id. One set of
 * clips is seeded before the tests and only read afterwards; tests that need other rows build a
 * store of their own. A filter becomes a query through fetchDescriptor, which the context then
 * runs, and the results are compared as lists of texts. The current time is a fixed moment handed
 * in, so the outcome doesn't depend on the day of the run.
 */
#include "library/clipfetch.h"
#include "library/libraryfilter.h"
#include "library/librarystore.h"
#include "library/pagingmode.h"
#include "libraryseed.h"
#include "model/defaults.h"
#include "model/uuidtext.h"
#include "snipvaletest.h"

#include <QTemporaryDir>

// The test table keeps its cells by metatype, so a filter can be a column only once its type is
// declared.
Q_DECLARE_METATYPE(LibraryFilter)

class TestLibraryFetch : public QObject
{
    Q_OBJECT

    LibrarySeed m_seed;
    // Made once per run, so the clip seeded with it and the table rows that ask for it agree on
    // the same id.
    const QString m_board = uuidText(QUuid::createUuid());
    // The moment the descriptors are built at: noon, local time.
    const QDateTime m_now = QDateTime(QDate(2026, 6, 10), QTime(12, 0));

    // Keeps the order of the clips, so comparing two such lists checks the sorting as well as the
    // selection.
    QStringList texts(const QList<ClipItem> &clips)
    {
        QStringList out;
        for (const ClipItem &c : clips)
            out << c.text;
        return out;
    }

private Q_SLOTS:
    // The offsets fix the expected order. Today's clips stand at 11:00:00 (pinned), 10:59:50
    // (plain) and 10:59:40 (reused); the others begin three days earlier and lie one second apart,
    // so no two clips tie.
    void initTestCase()
    {
        // Without a store the seed has no context, and the first add would go through a null
        // pointer. A failure here also makes Qt Test skip the tests that follow.
        QVERIFY(m_seed.store);
        const QDateTime today = m_now.addSecs(-3600);
        const QDateTime earlier = m_now.addDays(-3);
        m_seed.add(QStringLiteral("plain"), today.addSecs(-10));
        m_seed.add(QStringLiteral("rich"), earlier,
                   [](ClipItem &c) { c.kindRaw = QStringLiteral("richText"); });
        m_seed.add(QStringLiteral("mail"), earlier.addSecs(-1), [](ClipItem &c) {
            c.kindRaw = QStringLiteral("email");
            c.sourceApp = QStringLiteral("Mail");
        });
        // The counterpart of the clip above: its app differs from "Mail" only in case, and "Mail"
        // is its device instead. A filter that ignores case or reads the wrong field would return
        // both clips or the wrong one.
        m_seed.add(QStringLiteral("phone"), earlier.addSecs(-2), [](ClipItem &c) {
            c.kindRaw = QStringLiteral("phone");
            c.sourceApp = QStringLiteral("mail");
            c.deviceName = QStringLiteral("Mail");
        });
        m_seed.add(QStringLiteral("pinned"), today, [this](ClipItem &c) { c.pinboardID = m_board; });
        // Its kind is left at the default, which is why the text group is expected to hold it too.
        m_seed.add(QStringLiteral("secret"), earlier.addSecs(-3), [](ClipItem &c) { c.isSensitive = true; });
        m_seed.add(QStringLiteral("shot"), earlier.addSecs(-4), [](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.language = QStringLiteral("screenshot");
        });
        // Captured long ago but used again today: today's by lastUsedAt.
        m_seed.add(QStringLiteral("reused"), today.addSecs(-20),
                   [&](ClipItem &c) { c.createdAt = earlier.addDays(-30); });
        QVERIFY(m_seed.save());
    }

    void filterPredicates_data()
    {
        QTest::addColumn<LibraryFilter>("filter");
        QTest::addColumn<bool>("includePinned");
        QTest::addColumn<QStringList>("expected");
        // Newest lastUsedAt first, which is the order the fetch must return.
        const QStringList everything{"pinned", "plain", "reused", "rich", "mail", "phone", "secret", "shot"};
        QStringList unpinned = everything;
        unpinned.removeAll(QStringLiteral("pinned"));
        QTest::newRow("all") << LibraryFilter::all() << true << everything;
        QTest::newRow("snippets is the window alone") << LibraryFilter::snippets() << true << everything;
        QTest::newRow("all without pinned") << LibraryFilter::all() << false << unpinned;
        QTest::newRow("today by lastUsedAt")
            << LibraryFilter::today() << true << QStringList{"pinned", "plain", "reused"};
        QTest::newRow("pinned") << LibraryFilter::pinned() << true << QStringList{"pinned"};
        // The two conditions exclude each other, so the answer is an empty list; the filter
        // doesn't override the flag.
        QTest::newRow("pinned, pins left out") << LibraryFilter::pinned() << false << QStringList{};
        QTest::newRow("board") << LibraryFilter::pinboard(m_board) << true << QStringList{"pinned"};
        QTest::newRow("board, pins left out") << LibraryFilter::pinboard(m_board) << false << QStringList{};
        QTest::newRow("sensitive") << LibraryFilter::sensitive() << true << QStringList{"secret"};
        QTest::newRow("screenshots") << LibraryFilter::screenshots() << true << QStringList{"shot"};
        // Pins are left out here, otherwise "pinned", which also has the default kind, would be
        // expected as well.
        QTest::newRow("text group holds rich text") << LibraryFilter::group(ClipGroup::Text) << false
                                                    << QStringList{"plain", "reused", "rich", "secret"};
        QTest::newRow("contacts") << LibraryFilter::group(ClipGroup::Contacts) << true
                                  << QStringList{"mail", "phone"};
        QTest::newRow("app is case-sensitive")
            << LibraryFilter::app(QStringLiteral("Mail")) << true << QStringList{"mail"};
        QTest::newRow("device is not app")
            << LibraryFilter::device(QStringLiteral("Mail")) << true << QStringList{"phone"};
        // The quote must be matched as part of the name: the fetch still succeeds and finds
        // nothing.
        QTest::newRow("app of no clip")
            << LibraryFilter::app(QStringLiteral("'; DROP TABLE clips; --")) << true << QStringList{};
    }
    void filterPredicates()
    {
        QFETCH(LibraryFilter, filter);
        QFETCH(bool, includePinned);
        QFETCH(QStringList, expected);
        const ClipQuery q = LibraryStore::fetchDescriptor(filter, std::nullopt, includePinned, m_now);
        const auto clips = m_seed.context->fetchClips(q);
        // Tells a failed fetch from an empty one before the result is dereferenced; several rows
        // expect an empty list.
        QVERIFY(clips);
        QCOMPARE(texts(*clips), expected);
        // A failed count becomes -1, which can't equal the size of a list.
        QCOMPARE(m_seed.context->countClips(q).value_or(-1), expected.size());
        // The count has a path of its own beside the query, so both must agree with the list for
        // each filter in the table.
        QCOMPARE(countClipsOf(m_seed.context.get(), filter, std::nullopt, includePinned, m_now).value_or(-1),
                 expected.size());
    }

    // The count of all clips comes from the store's row count, less the rows outside the date window: it
    // still counts exactly what the list shows.
    void countOfAllLeavesOutTheWindow()
    {
        LibrarySeed seed;
        seed.add(QStringLiteral("now"), m_now);
        seed.add(QStringLiteral("pinned"), m_now, [](ClipItem &c) { c.pinboardID = QStringLiteral("B"); });
        // One millisecond outside the window, and unpinned; the clip after it is just past the
        // other end, and pinned. So with pins or without, there is a row to leave out.
        seed.add(QStringLiteral("before"),
                 QDateTime::fromMSecsSinceEpoch(ClipFetch::kDistantPastMs - 1, Qt::UTC));
        seed.add(QStringLiteral("after"),
                 QDateTime::fromMSecsSinceEpoch(ClipFetch::kDistantFutureMs + 1, Qt::UTC),
                 [](ClipItem &c) { c.pinboardID = QStringLiteral("B"); });
        QVERIFY(seed.save());
        for (bool includePinned : {true, false}) {
            for (const LibraryFilter &filter : {LibraryFilter::all(), LibraryFilter::snippets()}) {
                const ClipQuery q = LibraryStore::fetchDescriptor(filter, std::nullopt, includePinned, m_now);
                QCOMPARE(countClipsOf(seed.context.get(), filter, std::nullopt, includePinned, m_now),
                         seed.context->countClips(q));
            }
        }
        // An absolute number, since the comparisons above would also pass if both counts were
        // wrong alike or both failed. Of four rows, "now" and "pinned" lie inside the window.
        QCOMPARE(countClipsOf(seed.context.get(), LibraryFilter::all(), std::nullopt, true, m_now), 2);
    }

    void dateRangeIsInclusive()
    {
        // The exact time of "pinned", so a range that starts and ends there finds it only if both
        // ends are included.
        const QDateTime at = m_now.addSecs(-3600);
        auto fetch = [&](const QDateTime &lo, const QDateTime &hi) {
            return texts(*m_seed.context->fetchClips(
                LibraryStore::fetchDescriptor(LibraryFilter::all(), ClipDateRange{lo, hi}, true, m_now)));
        };
        QCOMPARE(fetch(at, at), QStringList{"pinned"});
        // The ends are the times of "reused" and "plain" themselves.
        QCOMPARE(fetch(at.addSecs(-20), at.addSecs(-10)), (QStringList{"plain", "reused"}));
        QCOMPARE(fetch(at.addSecs(1), m_now), QStringList{});
    }

    void equalDatesKeepOneOrderAcrossPages()
    {
        LibrarySeed seed;
        const QDateTime at = m_now;
        // With every date the same, only a further, stable sort key can keep the pages consistent.
        for (int i = 0; i < 25; ++i)
            seed.add(QString::number(i), at);
        QVERIFY(seed.save());
        const ClipQuery q = LibraryStore::fetchDescriptor(LibraryFilter::all(), std::nullopt, true, m_now);
        const QStringList whole = texts(*seed.context->fetchClips(q));
        QStringList paged;
        // Offsets 0, 7, 14 and 21 give pages of 7, 7, 7 and 4 clips.
        for (int offset = 0; offset < 25; offset += 7)
            paged << texts(*seed.context->fetchClips(ClipQuery(q).limited(7, offset)));
        QCOMPARE(paged, whole);
        // Counts distinct texts, so a clip repeated on one page and lost from another would show.
        QCOMPARE(QSet<QString>(paged.begin(), paged.end()).size(), 25);
    }

    void fetchByIdsKeepsListOrder()
    {
        LibrarySeed seed;
        QList<QUuid> ids;
        for (int i = 0; i < 401; ++i)
            ids << seed.add(QString::number(i), m_now.addSecs(i)).id;
        QVERIFY(seed.save());
        QList<QUuid> asked = ids;
        // The reverse of the order of insertion, so the result can match only by following the ids
        // asked for.
        std::reverse(asked.begin(), asked.end());
        asked.insert(200, QUuid::createUuid()); // no such clip
        asked << ids.first(); // twice
        const auto clips = fetchClipsByIDs(asked, seed.context.get());
        // Of 403 ids asked for, the unknown one gives no clip and leaves no gap, while the
        // repeated one gives its clip twice: 402.
        QCOMPARE(clips.size(), 402);
        QCOMPARE(clips.first().text, QStringLiteral("400"));
        QCOMPARE(clips.at(399).text, QStringLiteral("1"));
        QCOMPARE(clips.at(400).text, QStringLiteral("0"));
        QCOMPARE(clips.last().text, QStringLiteral("0"));
        QCOMPARE(uniqueByID(clips).size(), 401);
        QVERIFY(fetchClipsByIDs({}, seed.context.get()).isEmpty());
    }

    void duplicateIdsGiveOneClip()
    {
        LibrarySeed seed;
        const ClipItem first = seed.add(QStringLiteral("a"), m_now);
        // The callback runs before the insert, so the second row is stored under the id of the
        // first.
        seed.add(QStringLiteral("b"), m_now, [&](ClipItem &c) { c.id = first.id; });
        QVERIFY(seed.save());
        QCOMPARE(fetchClipsByIDs({first.id}, seed.context.get()).size(), 1);
        // One clip for each time an id is asked for, not for each row that has it.
        QCOMPARE(fetchClipsByIDs({first.id, first.id}, seed.context.get()).size(), 2);
    }

    void preferences()
    {
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        QCOMPARE(PagingModes::current(&defaults), PagingMode::Pages);
        QCOMPARE(LibraryFilter::defaultFilter(&defaults), LibraryFilter::all());
        // Stored values are matched exactly: "Scroll" with a capital, and a filter that can't be a
        // default, both fall back to what an empty store gives.
        defaults.setValue(QStringLiteral("libPagingMode"), QStringLiteral("Scroll"));
        defaults.setValue(QStringLiteral("libDefaultFilter"), QStringLiteral("sensitive"));
        QCOMPARE(PagingModes::current(&defaults), PagingMode::Pages);
        QCOMPARE(LibraryFilter::defaultFilter(&defaults), LibraryFilter::all());
        defaults.setValue(QStringLiteral("libPagingMode"), QStringLiteral("scroll"));
        defaults.setValue(QStringLiteral("libDefaultFilter"), QStringLiteral("pinned"));
        QCOMPARE(PagingModes::current(&defaults), PagingMode::Scroll);
        QCOMPARE(LibraryFilter::defaultFilter(&defaults), LibraryFilter::pinned());
        defaults.setValue(QStringLiteral("libDefaultFilter"), QStringLiteral("today"));
        QCOMPARE(LibraryFilter::defaultFilter(&defaults), LibraryFilter::today());
    }

    void filterEqualityAndHash()
    {
        const auto app = LibraryFilter::app(QStringLiteral("Notes"));
        QVERIFY(app == LibraryFilter::app(QStringLiteral("Notes")));
        // Equal filters must hash alike, or a lookup in a hash would miss them.
        QCOMPARE(qHash(app), qHash(LibraryFilter::app(QStringLiteral("Notes"))));
        QVERIFY(app != LibraryFilter::app(QStringLiteral("notes")));
        QVERIFY(app != LibraryFilter::device(QStringLiteral("Notes")));
        QVERIFY(LibraryFilter::group(ClipGroup::Code) != LibraryFilter::group(ClipGroup::Colors));
        // The title is a general word, not the board's id.
        QCOMPARE(LibraryFilter::pinboard(m_board).title(), QStringLiteral("Board"));
        QCOMPARE(LibraryFilter::group(ClipGroup::Contacts).title(), QStringLiteral("Contacts"));
        QCOMPARE(LibraryFilter::all().title(), QStringLiteral("All Clips"));
    }
};

SNIPVALE_TEST_MAIN(TestLibraryFetch)
#include "tst_libraryfetch.moc"

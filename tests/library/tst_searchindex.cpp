#include "library/librarystore.h"
#include "library/parsedsearch.h"
#include "library/searchindexstatus.h"
#include "library/searchscan.h"
#include "libraryseed.h"
#include "model/clipsearchindex.h"
#include "model/uuidtext.h"
#include "snipvaletest.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

Q_DECLARE_METATYPE(LibraryFilter)

namespace {

const QString kBoard = QStringLiteral("6F1A4F52-3C2B-4C55-9C8D-0E1F2A3B4C5D");

// Words that fold, compose and split in every way the matcher knows: final sigma, sharp s, dotted capital
// I, ligatures, the Kelvin sign, decomposed accents, emoji with modifiers and joiners, CJK, tabs.
const QStringList kWords{
    QStringLiteral("alpha"),       QStringLiteral("Budget"),
    QStringLiteral("REPORT"),      QStringLiteral("ΟΔΟΣ"),
    QStringLiteral("οδος"),        QStringLiteral("Σοφός"),
    QStringLiteral("Straße"),      QStringLiteral("STRASSE"),
    QStringLiteral("İstanbul"),    QStringLiteral("ﬁnal"),
    QStringLiteral("\u212Aelvin"), QStringLiteral("café"),
    QStringLiteral("cafe\u0301"),  QStringLiteral("naïve"),
    QStringLiteral("👍🏽"),    QStringLiteral("👨‍👩‍👧"),
    QStringLiteral("東京都"),      QStringLiteral("tab\there"),
    QStringLiteral("x'; DROP --"), QStringLiteral("50%_off"),
    QStringLiteral("\"quoted\""),  QStringLiteral("receive"),
    QStringLiteral("document"),    QStringLiteral("ǰ"),
    QStringLiteral("ΣΑΣ"),         QStringLiteral("ab"),
    QStringLiteral("ŉ"),
};
const QStringList kKinds{"text", "text",  "richText", "link",  "image",
                         "file", "color", "code",     "email", "phone"};
const QStringList kApps{"Safari", "Mail", "ΟΔΟΣ Notes", "", "Straße App"};

QString randomText(QRandomGenerator &rng, int words)
{
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i)
            text += rng.bounded(8) == 0 ? QStringLiteral("\n") : QStringLiteral(" ");
        text += kWords.at(int(rng.bounded(qsizetype(kWords.size()))));
    }
    return text;
}

struct Store
{
    LibrarySeed seed;
    QDateTime now = QDateTime(QDate(2026, 6, 10), QTime(12, 0));

    void fill(int count, quint32 seedValue)
    {
        QRandomGenerator rng(seedValue);
        for (int i = 0; i < count; ++i) {
            ClipItem clip;
            if (i % 400 == 1)
                clip.text = QString(300'000, QLatin1Char('y')) +
                    QStringLiteral(" needle ΟΔΟΣ"); // past the index
            else if (i % 50 == 2)
                clip.text = QString(3'000 + int(rng.bounded(3'000)), QLatin1Char('z')) + randomText(rng, 3);
            else if (i % 50 == 3)
                clip.text = QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" surrogate");
            else
                clip.text = randomText(rng, 1 + int(rng.bounded(12)));
            if (rng.bounded(4) == 0)
                clip.title = randomText(rng, 2);
            if (rng.bounded(6) == 0)
                clip.ocrText = randomText(rng, 3);
            clip.kindRaw = kKinds.at(int(rng.bounded(qsizetype(kKinds.size()))));
            clip.sourceApp = kApps.at(int(rng.bounded(qsizetype(kApps.size()))));
            clip.deviceName = rng.bounded(3) ? QStringLiteral("desk") : QStringLiteral("laptop");
            clip.pinboardID = rng.bounded(9) == 0 ? kBoard : QString();
            clip.isSensitive = rng.bounded(11) == 0;
            clip.language = rng.bounded(13) == 0 ? QStringLiteral("screenshot") : QString();
            // Many equal dates, and some today.
            clip.lastUsedAt = now.addSecs(-qint64(rng.bounded(40)) * (rng.bounded(3) ? 3600 : 60));
            clip.createdAt = clip.lastUsedAt;
            seed.context->insert(clip);
        }
        QVERIFY(seed.save());
    }

    // What the plain scan finds: today's matcher over every clip of the list, in list order.
    QHash<size_t, QList<ClipItem>> listed;
    QList<QUuid> reference(const LibraryFilter &filter, const QString &query)
    {
        if (!listed.contains(qHash(filter)))
            listed.insert(
                qHash(filter),
                *seed.context->fetchClips(LibraryStore::fetchDescriptor(filter, std::nullopt, true, now)));
        const QList<ClipItem> &clips = listed[qHash(filter)];
        const ParsedSearch parsed = ParsedSearch::parse(query);
        QList<QUuid> ids;
        for (const ClipItem &clip : clips) {
            if (parsed.matches(clip, false))
                ids << clip.id;
        }
        if (ids.isEmpty() && parsed.wantsTolerantPass()) {
            for (const ClipItem &clip : clips) {
                if (parsed.matches(clip, true))
                    ids << clip.id;
            }
        }
        return ids;
    }

    std::optional<SearchScanResult> scan(const LibraryFilter &filter, const QString &query, bool useIndex,
                                         qint64 spanRows = 0)
    {
        CancelFlag flag;
        SearchScanOptions options;
        options.useIndex = useIndex;
        options.spanRows = spanRows;
        return scanSearch(seed.store, filter, std::nullopt, query, flag, now, options);
    }

    bool indexReady()
    {
        SearchIndexStatus::ensure(seed.store);
        return SearchIndexStatus::waitForIdle(60'000) && SearchIndexStatus::isReady(*seed.store);
    }
};

QList<QUuid> idsOf(const SearchScanResult &result)
{
    QList<QUuid> ids;
    for (const SearchHit &hit : result.hits)
        ids << hit.id();
    return ids;
}

QList<LibraryFilter> everyFilter()
{
    QList<LibraryFilter> filters{LibraryFilter::all(),
                                 LibraryFilter::today(),
                                 LibraryFilter::pinned(),
                                 LibraryFilter::sensitive(),
                                 LibraryFilter::snippets(),
                                 LibraryFilter::screenshots(),
                                 LibraryFilter::app(QStringLiteral("Mail")),
                                 LibraryFilter::device(QStringLiteral("laptop")),
                                 LibraryFilter::pinboard(kBoard)};
    for (ClipGroup group : ClipGroups::all())
        filters << LibraryFilter::group(group);
    return filters;
}

QSqlDatabase openRaw(const QString &path, const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.open();
    return db;
}

void onRawConnection(const QString &path, const std::function<void(QSqlQuery &)> &work)
{
    {
        QSqlDatabase db = openRaw(path, QStringLiteral("raw"));
        QSqlQuery q(db);
        work(q);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

} // namespace

class TestSearchIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The one property that matters: with the index, a search finds exactly the clips the plain scan finds,
    // in the same order, for every filter and every kind of query.
    void indexedSearchEqualsThePlainScan()
    {
        Store s;
        s.fill(1'000, 7);
        // ASCII clips, which the scan matches without widening them: capitals, a term across the line
        // break between two fields, the app's name, and terms that fold to ASCII from other letters.
        const QDateTime tied = s.now.addSecs(-3600);
        s.seed.add(QStringLiteral("Alpha BETA strasse"), tied, [](ClipItem &c) {
            c.title = QStringLiteral("Gamma");
            c.sourceApp = QStringLiteral("Mail");
        });
        s.seed.add(QStringLiteral("KELVIN scale"), tied, [](ClipItem &c) {
            c.ocrText = QStringLiteral("Delta");
            c.kindRaw = QStringLiteral("code");
            c.pinboardID = kBoard;
        });
        s.seed.add(QStringLiteral("cafe"), tied, [](ClipItem &c) { c.isSensitive = true; });
        QVERIFY(s.seed.save());
        // Ids stored in other forms than the standard one (written by other versions or by hand), among
        // clips of equal dates: they order by their text, which the scan keeps beside the hit.
        onRawConnection(s.seed.store->path(), [](QSqlQuery &q) {
            QVERIFY(q.exec(
                QStringLiteral("UPDATE clips SET id = lower(id) WHERE rowid % 37 = 0 OR text = 'cafe'")));
            QVERIFY(q.exec(QStringLiteral("UPDATE clips SET id = '{' || id || '}' WHERE rowid % 53 = 0")));
            QVERIFY(q.exec(QStringLiteral("UPDATE clips SET id = '' WHERE rowid = 5")));
        });
        QVERIFY(s.indexReady());

        QRandomGenerator rng(11);
        QStringList queries{QStringLiteral("οδος"),
                            QStringLiteral("ΟΔΟΣ notes"),
                            QStringLiteral("strasse"),
                            QStringLiteral("STRAßE"),
                            QStringLiteral("\"ß app\""),
                            QStringLiteral("kelvin"),
                            QStringLiteral("fin"),
                            QStringLiteral("i̇stan"),
                            QStringLiteral("café"),
                            QStringLiteral("cafe"),
                            QStringLiteral("👍"),
                            QStringLiteral("京都"),
                            QStringLiteral("needle"),
                            QStringLiteral("surrogate"),
                            QStringLiteral("is:pinned report"),
                            QStringLiteral("kind:code budget"),
                            QStringLiteral("from:mail alpha"),
                            QStringLiteral("app:οδος σοφ"),
                            QStringLiteral("ab"),
                            QStringLiteral("a b"),
                            QStringLiteral("re:bud+get"),
                            QStringLiteral("/ΣΟΦ/"),
                            QStringLiteral("re:(a+)+"),
                            QStringLiteral("recieve"),
                            QStringLiteral("documnet zzz"),
                            QStringLiteral("\"tab\there\""),
                            QStringLiteral("'; drop"),
                            QStringLiteral("50%_"),
                            QStringLiteral("ǰ"),
                            QStringLiteral("ʼn"),
                            QStringLiteral("σας"),
                            QStringLiteral("has:ocr alpha"),
                            QStringLiteral("beta\ngamma"),
                            QStringLiteral("gamma\nmail"),
                            QStringLiteral("\"alpha beta\""),
                            QStringLiteral("is:pinned scale"),
                            QStringLiteral("kind:code kelvin delta"),
                            QStringLiteral("is:sensitive CAFE")};
        // And pieces cut from the words at random, in random letter case.
        for (int i = 0; i < 6; ++i) {
            const QString word = kWords.at(int(rng.bounded(qsizetype(kWords.size()))));
            const int from = int(rng.bounded(qsizetype(word.size())));
            const QString piece = word.mid(from, 1 + int(rng.bounded(6)));
            queries << (rng.bounded(2) ? piece.toUpper() : piece);
        }
        // Phrases across the joins of words, starting and ending inside a word: the index asks for the
        // pieces around each join.
        queries << QStringLiteral("\"alpha budget\"") << QStringLiteral("\"Σοφός οδος\"")
                << QStringLiteral("\"café naïve\"") << QStringLiteral("\"straße STRASSE\"");
        for (int i = 0; i < 8; ++i) {
            QString words;
            for (int w = 0; w < 3; ++w)
                words += (w ? QStringLiteral(" ") : QString()) +
                    kWords.at(int(rng.bounded(qsizetype(kWords.size()))));
            const int from = int(rng.bounded(qsizetype(words.size()) / 2));
            const QString piece = words.mid(from, 7 + int(rng.bounded(10)));
            queries << QLatin1Char('"') + (rng.bounded(2) ? piece.toUpper() : piece) + QLatin1Char('"');
        }

        int indexed = 0;
        const QList<LibraryFilter> filters = everyFilter();
        for (qsizetype f = 0; f < filters.size(); ++f) {
            for (qsizetype q = 0; q < queries.size(); ++q) {
                const QString &query = queries.at(q);
                const QList<QUuid> expected = s.reference(filters.at(f), query);
                const auto withIndex = s.scan(filters.at(f), query, true);
                QVERIFY2(withIndex, qPrintable(query));
                QCOMPARE(idsOf(*withIndex), expected);
                indexed += withIndex->usedIndex ? 1 : 0;
                // The store's own scan without the index, for a share of the pairs.
                if ((f + q) % 4 == 0) {
                    const auto without = s.scan(filters.at(f), query, false);
                    QVERIFY(without && !without->usedIndex);
                    QCOMPARE(idsOf(*without), expected);
                }
                // Read in many short spans, the index as well, whose hits are merged into one order: the
                // same clips in the same order, ties of equal dates included.
                if ((f + q) % 4 == 1) {
                    const auto spans = s.scan(filters.at(f), query, (f + q) % 8 == 1, 90);
                    QVERIFY2(spans, qPrintable(query));
                    QCOMPARE(idsOf(*spans), expected);
                }
            }
        }
        // Most of these queries have a term the index can answer.
        QVERIFY(indexed > int(queries.size() * filters.size() / 2));
    }

    // Row order is not list order, and the filters read through indexes of their own: every match of every
    // filter is found however the rows are spread.
    void everyFilterFindsEveryMatch()
    {
        Store s;
        QRandomGenerator rng(3);
        for (int i = 0; i < 2'600; ++i) {
            s.seed.add(i % 5 ? QStringLiteral("match %1").arg(i) : QStringLiteral("other"),
                       s.now.addSecs(-qint64(rng.bounded(5'000))), [&](ClipItem &c) {
                           c.kindRaw = kKinds.at(int(rng.bounded(qsizetype(kKinds.size()))));
                           c.sourceApp = kApps.at(int(rng.bounded(qsizetype(kApps.size()))));
                           c.deviceName = i % 2 ? QStringLiteral("desk") : QStringLiteral("laptop");
                           c.pinboardID = i % 7 ? QString() : kBoard;
                       });
        }
        QVERIFY(s.seed.save());
        for (bool ready : {false, true}) {
            if (ready)
                QVERIFY(s.indexReady());
            for (const LibraryFilter &filter : everyFilter()) {
                const QList<QUuid> expected = s.reference(filter, QStringLiteral("match"));
                const auto found = s.scan(filter, QStringLiteral("match"), true);
                QVERIFY(found);
                QCOMPARE(idsOf(*found).size(), expected.size());
                QCOMPARE(idsOf(*found), expected);
            }
        }
    }

    // A store made before the index gets it: searched by reading every clip until the index is built in
    // the background, then through the index, with the same answers.
    void migrationBuildsTheIndex()
    {
        Store s;
        s.fill(1'200, 5);
        const QString path = s.seed.store->path();
        const QList<QUuid> expected = s.reference(LibraryFilter::all(), QStringLiteral("οδος"));
        QVERIFY(!expected.isEmpty());
        s.seed.context.reset();
        s.seed.store.reset();
        // Back to the first version of the store: no index, no change log, no list indexes.
        onRawConnection(path, [](QSqlQuery &q) {
            for (const char *sql :
                 {"DROP TRIGGER clip_search_insert", "DROP TRIGGER clip_search_delete",
                  "DROP TRIGGER clip_search_update", "DROP TRIGGER clip_changes_insert",
                  "DROP TRIGGER clip_changes_update", "DROP TRIGGER clip_changes_delete",
                  "DROP TRIGGER clip_changes_trim", "DROP TABLE clip_search", "DROP TABLE clip_index_state",
                  "DROP TABLE clip_changes", "DROP TABLE clip_search_gone", "DROP INDEX clips_group",
                  "DROP INDEX clips_device", "DROP INDEX clips_board", "DROP INDEX clips_screenshots",
                  "PRAGMA user_version = 1"})
                QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
        });

        QString error;
        s.seed.store = ModelStore::openFile(path, &error);
        QVERIFY2(s.seed.store, qPrintable(error));
        s.seed.context = s.seed.store->newContext();
        // Before it is built, a search reads every clip.
        const auto early = s.scan(LibraryFilter::all(), QStringLiteral("οδος"), true);
        QVERIFY(early);
        QCOMPARE(idsOf(*early), expected);
        QVERIFY(s.indexReady());
        auto indexedUpToTheLastRow = [&] {
            bool caughtUp = false;
            onRawConnection(path, [&](QSqlQuery &q) {
                QVERIFY(q.exec(QStringLiteral("SELECT (SELECT value FROM clip_index_state WHERE name = "
                                              "'indexedThrough') >= (SELECT max(rowid) FROM clips)")));
                QVERIFY(q.next());
                caughtUp = q.value(0).toBool();
            });
            return caughtUp;
        };
        QVERIFY(indexedUpToTheLastRow());
        const auto late = s.scan(LibraryFilter::all(), QStringLiteral("οδος"), true);
        QVERIFY(late && late->usedIndex);
        QCOMPARE(idsOf(*late), expected);
        // A clip written since is found before it is indexed, and indexed a moment later.
        const ClipItem added = s.seed.add(QStringLiteral("ΟΔΟΣ later"), s.now.addSecs(5));
        QVERIFY(s.seed.save());
        QVERIFY(!indexedUpToTheLastRow());
        const auto after = s.scan(LibraryFilter::all(), QStringLiteral("οδος"), true);
        QVERIFY(after && after->usedIndex);
        QCOMPARE(idsOf(*after).first(), added.id);
        SearchIndexStatus::poke(s.seed.store);
        QVERIFY(SearchIndexStatus::waitForIdle(60'000));
        QVERIFY(indexedUpToTheLastRow());
        QCOMPARE(idsOf(*s.scan(LibraryFilter::all(), QStringLiteral("οδος"), true)), idsOf(*after));
    }

    // A deleted clip leaves the index a moment later, off the writer's thread; meanwhile it is never found,
    // its row number may be given to a new clip, and the index stays trusted. Taken out, it leaves no
    // entry behind; its waiting removals lost, the index is built again.
    void deletedClipsLeaveTheIndexLater()
    {
        Store s;
        s.fill(600, 13);
        QVERIFY(s.indexReady());
        const QString path = s.seed.store->path();
        const QString query = QStringLiteral("οδος");
        auto check = [&] {
            for (const QString &q : {query, QStringLiteral("\"ΟΔΟΣ gone\""), QStringLiteral("budget")}) {
                const auto found = s.scan(LibraryFilter::all(), q, true);
                QVERIFY(found && found->usedIndex);
                QCOMPARE(idsOf(*found), s.reference(LibraryFilter::all(), q));
            }
        };
        auto rawCount = [&](const QString &sql) {
            qint64 n = -1;
            onRawConnection(path, [&](QSqlQuery &q) {
                QVERIFY2(q.exec(sql) && q.next(), qPrintable(q.lastError().text()));
                n = q.value(0).toLongLong();
            });
            return n;
        };

        // Every third clip, and the newest, whose row number the next new clip gets.
        QList<qint64> doomed;
        const QList<ClipItem> clips = *s.seed.context->fetchClips(ClipQuery());
        for (const ClipItem &clip : clips) {
            if (clip.rowId % 3 == 0)
                doomed << clip.rowId;
        }
        const qint64 newest = rawCount(QStringLiteral("SELECT max(rowid) FROM clips"));
        doomed << newest;
        QVERIFY(s.seed.context->removeClipRows(doomed));
        QVERIFY(s.seed.save());
        QVERIFY(rawCount(QStringLiteral("SELECT count(*) FROM clip_search_gone")) > 0);
        s.listed.clear();
        check();
        for (int round = 0; round < 2; ++round) {
            const ClipItem reused = s.seed.add(QStringLiteral("ΟΔΟΣ gone budget %1").arg(round), s.now);
            QVERIFY(s.seed.save());
            QCOMPARE(reused.rowId, newest);
            s.listed.clear();
            check();
            if (round == 0) {
                QVERIFY(s.seed.context->remove(reused));
                QVERIFY(s.seed.save());
            }
        }

        SearchIndexStatus::poke(s.seed.store);
        QVERIFY(SearchIndexStatus::waitForIdle(60'000));
        QCOMPARE(rawCount(QStringLiteral("SELECT count(*) FROM clip_search_gone")), 0);
        // No entry is left of a deleted clip, and none is missing of a kept one.
        QCOMPARE(rawCount(QStringLiteral("SELECT count(*) FROM clip_search_docsize")),
                 rawCount(QStringLiteral("SELECT count(*) FROM clips")));
        QCOMPARE(rawCount(QStringLiteral("SELECT count(*) FROM clip_search WHERE clip_search MATCH 'gon'")),
                 rawCount(QStringLiteral("SELECT count(*) FROM clips WHERE text LIKE '%gon%'")));
        s.listed.clear();
        check();

        // Removals waiting when their list is lost: the index no longer knows which entries are stale.
        const ClipItem last =
            s.seed.context->fetchClips(ClipQuery::all(ClipQuery::Sort::RecentFirst).limited(1))->first();
        QVERIFY(s.seed.context->remove(last));
        QVERIFY(s.seed.save());
        s.seed.context.reset();
        s.seed.store.reset();
        onRawConnection(
            path, [](QSqlQuery &q) { QVERIFY(q.exec(QStringLiteral("DELETE FROM clip_search_gone"))); });
        s.seed.store = ModelStore::openFile(path, nullptr);
        QVERIFY(s.seed.store);
        s.seed.context = s.seed.store->newContext();
        const auto before = s.scan(LibraryFilter::all(), query, true);
        QVERIFY(before && !before->usedIndex);
        QVERIFY(s.indexReady());
        s.listed.clear();
        check();
        QCOMPARE(rawCount(QStringLiteral("SELECT count(*) FROM clip_search_docsize")),
                 rawCount(QStringLiteral("SELECT count(*) FROM clips")));
    }

    // However the index was damaged, it is never trusted: searches read every clip and give the right
    // answer, the index is built again, and writing clips goes on working throughout.
    void damagedIndexIsRebuilt_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("atOpen");
        QTest::newRow("a trigger dropped") << "DROP TRIGGER clip_search_update" << true;
        QTest::newRow("the table dropped") << "DROP TABLE clip_search" << true;
        QTest::newRow("another splitter")
            << "UPDATE clip_index_state SET value = 'other' WHERE name = 'splitter'" << true;
        QTest::newRow("entries lost") << "DELETE FROM clip_search_docsize WHERE id % 3 = 0" << false;
        QTest::newRow("blocks garbled") << "UPDATE clip_search_data SET block = randomblob(length(block)) "
                                           "WHERE id > 10"
                                        << false;
        QTest::newRow("emptied behind the mark")
            << "INSERT INTO clip_search(clip_search) VALUES ('delete-all')" << false;
    }
    void damagedIndexIsRebuilt()
    {
        QFETCH(QString, damage);
        QFETCH(bool, atOpen);
        Store s;
        s.fill(1'200, 9);
        QVERIFY(s.indexReady());
        const QString path = s.seed.store->path();
        const QString query = QStringLiteral("straße");
        const QList<QUuid> expected = s.reference(LibraryFilter::all(), query);
        QVERIFY(!expected.isEmpty());
        s.seed.context.reset();
        s.seed.store.reset();
        onRawConnection(path,
                        [&](QSqlQuery &q) { QVERIFY2(q.exec(damage), qPrintable(q.lastError().text())); });

        QString error;
        s.seed.store = ModelStore::openFile(path, &error);
        QVERIFY2(s.seed.store, qPrintable(error));
        s.seed.context = s.seed.store->newContext();
        if (!atOpen) {
            // Damage inside the index is found by the check this process makes before trusting it.
            const auto before = s.scan(LibraryFilter::all(), query, true);
            QVERIFY(before && !before->usedIndex);
            QCOMPARE(idsOf(*before), expected);
        }
        QVERIFY(s.indexReady());
        const auto rebuilt = s.scan(LibraryFilter::all(), query, true);
        QVERIFY(rebuilt && rebuilt->usedIndex);
        QCOMPARE(idsOf(*rebuilt), expected);
        s.seed.add(QStringLiteral("STRASSE new"), s.now.addSecs(5));
        QVERIFY(s.seed.save());
        QCOMPARE(idsOf(*s.scan(LibraryFilter::all(), query, true)).size(), expected.size() + 1);
    }

    // A search whose matches are common hands over its first page before it ends; that page is the start
    // of the whole result. So does a tolerant search, once the plain pass found nothing.
    void firstPageIsTheStartOfTheResult_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("tolerant");
        QTest::newRow("plain") << QStringLiteral("match") << false;
        QTest::newRow("tolerant") << QStringLiteral("mtach") << true;
    }

    void firstPageIsTheStartOfTheResult()
    {
        QFETCH(QString, query);
        QFETCH(bool, tolerant);
        Store s;
        for (int i = 0; i < 3'000; ++i)
            s.seed.add(i % 4 ? QStringLiteral("match %1").arg(i) : QStringLiteral("other"),
                       s.now.addSecs(-i / 3));
        QVERIFY(s.seed.save());
        QVERIFY(s.indexReady());
        bool shown = false;
        for (int attempt = 0; attempt < 5 && !shown; ++attempt) {
            QList<SearchHit> head;
            SearchScanOptions options;
            options.headSize = 40;
            options.onHead = [&](const QList<SearchHit> &h) {
                head = h;
            };
            CancelFlag flag;
            const auto result = scanSearch(s.seed.store, LibraryFilter::all(), std::nullopt, query, flag,
                                           s.now, options);
            QVERIFY(result);
            QCOMPARE(result->tolerant, tolerant);
            QCOMPARE(result->hits.size(), 2'250);
            if (head.isEmpty())
                continue;
            shown = true;
            QCOMPARE(head.size(), 40);
            for (qsizetype i = 0; i < head.size(); ++i)
                QCOMPARE(head.at(i).key, result->hits.at(i).key);
        }
        QVERIFY(shown);
    }
};

SNIPVALE_TEST_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"

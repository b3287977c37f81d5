// A search result's hits kept as their places in the list of every clip: the same ids, slices and keys as
// the hits themselves, and kept so only when every hit stands in that list.
#include "library/keptsearchhits.h"
#include "snipvaletest.h"

namespace {

ListKey keyAt(int i)
{
    // Equal times in pairs, so that the ids order them as well.
    return ListKey::of(1'000'000 - i / 2, QUuid::createUuidV5(QUuid(), QString::number(i)), i + 1);
}

} // namespace

class TestKeptSearchHits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesAnswerAsTheHits_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("placed");
        QTest::newRow("every hit listed") << QString() << true;
        QTest::newRow("a hit not listed") << QStringLiteral("missing") << false;
        QTest::newRow("a hit listed with another time") << QStringLiteral("moved") << false;
        QTest::newRow("a hit of an odd id") << QStringLiteral("odd") << false;
    }
    void placesAnswerAsTheHits()
    {
        QFETCH(QString, change);
        QFETCH(bool, placed);
        auto list = std::make_shared<std::vector<ListKey>>();
        for (int i = 0; i < 40; ++i)
            list->push_back(keyAt(i));
        std::sort(list->begin(), list->end(), listedBefore);
        QList<SearchHit> hits;
        for (size_t i = 0; i < list->size(); i += 3)
            hits.append(SearchHit{(*list)[i], {}});
        if (change == QLatin1String("missing"))
            hits.insert(4, SearchHit{ListKey::of(hits.at(3).key.lastUsedAt, QUuid::createUuid(), 999), {}});
        if (change == QLatin1String("moved"))
            hits[4].key.lastUsedAt = hits.at(3).key.lastUsedAt;
        if (change == QLatin1String("odd")) {
            auto odd = QExplicitlySharedDataPointer<SearchHitOddId>(new SearchHitOddId);
            odd->text = "not-a-standard-id";
            hits[5].oddId = odd;
        }
        QList<QUuid> ids;
        for (const SearchHit &hit : std::as_const(hits))
            ids << hit.id();

        KeptSearchHits kept(hits);
        kept.placeIn(list);
        QCOMPARE(kept.placed(), placed);
        QCOMPARE(kept.placedIn(list.get()), placed);
        QCOMPARE(kept.size(), hits.size());
        QCOMPARE(kept.ids(0, kept.size()), ids);
        QCOMPARE(kept.ids(3, 4), ids.mid(3, 4));
        // A slice past the end is cut at the end.
        QCOMPARE(kept.ids(kept.size() - 2, 10), ids.mid(ids.size() - 2));
        QCOMPARE(kept.ids(kept.size() + 5, 3), QList<QUuid>());
        const QList<SearchHit> back = kept.hits();
        QCOMPARE(back.size(), hits.size());
        for (qsizetype i = 0; i < hits.size(); ++i) {
            QVERIFY(back.at(i).key == hits.at(i).key);
            QCOMPARE(back.at(i).id(), hits.at(i).id());
        }

        // Back to keys of their own: the list is let go, the answers stay.
        kept.unplace();
        QVERIFY(!kept.placed());
        QCOMPARE(list.use_count(), 1);
        QCOMPARE(kept.ids(0, kept.size()), ids);
    }
};

SNIPVALE_TEST_MAIN(TestKeptSearchHits)
#include "tst_keptsearchhits.moc"

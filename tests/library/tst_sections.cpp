/*
 * Checks how a list of clips is split into titled sections by date, source app or kind, and how
 * the raw grouping names are parsed. Each sectioning test builds clips in memory, passes them to
 * buildSections with a fixed time and week start, and compares a compact digest of the result. No
 * test reads the real clock, so the expected buckets don't depend on the day of the run.
 */
#include "library/clipsection.h"
#include "library/groupby.h"
#include "snipvaletest.h"

namespace {

ClipItem clip(const QString &text, const QDateTime &used, const QString &app = {}, const QString &bundle = {},
              const QString &kind = QStringLiteral("text"))
{
    ClipItem c;
    c.text = text;
    c.lastUsedAt = used;
    c.sourceApp = app;
    c.sourceBundleID = bundle;
    c.kindRaw = kind;
    return c;
}

// Flattens sections to "id:count", so one comparison covers order, identity and size: two clips
// from today give "d0:2".
QStringList ids(const QList<ClipSection> &sections)
{
    QStringList out;
    for (const ClipSection &s : sections)
        out << s.id + QLatin1Char(':') + QString::number(s.items.size());
    return out;
}

} // namespace

class TestSections : public QObject
{
    Q_OBJECT

    // Wednesday noon; weeks start on Monday.
    const QDateTime m_now = QDateTime(QDate(2026, 6, 10), QTime(12, 0));
    const Qt::DayOfWeek m_monday = Qt::Monday;

private Q_SLOTS:
    void emptyList()
    {
        for (GroupBy g : {GroupBy::Date, GroupBy::App, GroupBy::Kind})
            QVERIFY(buildSections({}, g, m_now, m_monday).isEmpty());
        // Without grouping, an empty list still yields one untitled section, while the other
        // groupings yield none.
        const auto none = buildSections({}, GroupBy::None, m_now, m_monday);
        QCOMPARE(ids(none), QStringList{"all:0"});
        QVERIFY(none.first().title.isEmpty());
    }

    void dateBuckets_data()
    {
        QTest::addColumn<QDateTime>("used");
        QTest::addColumn<int>("bucket");
        // Must stay equal to m_now: the rows are built from this value but judged against the
        // member.
        const QDateTime now(QDate(2026, 6, 10), QTime(12, 0));
        QTest::newRow("today") << now.addSecs(-60) << 0;
        QTest::newRow("yesterday in this week") << now.addDays(-1) << 1;
        QTest::newRow("first day of the week") << QDate(2026, 6, 8).startOfDay() << 2;
        // One millisecond before Monday 8 June is Sunday the 7th, which leaves the week but not
        // the month, hence 3.
        QTest::newRow("just before the week") << QDate(2026, 6, 8).startOfDay().addMSecs(-1) << 3;
        QTest::newRow("this month") << QDate(2026, 6, 1).startOfDay() << 3;
        QTest::newRow("earlier") << QDate(2026, 5, 31).startOfDay() << 4;
        // Friday 12 June lies ahead of now but in the same week, so it lands in bucket 2.
        QTest::newRow("future day") << now.addDays(2) << 2;
    }
    void dateBuckets()
    {
        QFETCH(QDateTime, used);
        QFETCH(int, bucket);
        QCOMPARE(dateSectionTitle(used, m_now, m_now, m_monday).number, bucket);
    }

    void dateSectionsComeInBucketOrder()
    {
        // The oldest clip goes in first, so the result shows that sections follow bucket order,
        // not input order. Buckets 2 and 3 get no clips and no section.
        const QList<ClipItem> clips{clip("old", m_now.addDays(-60)), clip("now", m_now),
                                    clip("yday", m_now.addDays(-1)), clip("now2", m_now.addSecs(-5))};
        const auto sections = buildSections(clips, GroupBy::Date, m_now, m_monday);
        QCOMPARE(ids(sections), (QStringList{"d0:2", "d1:1", "d4:1"}));
        QCOMPARE(sections.first().title, QStringLiteral("Today"));
        QCOMPARE(sections.first().items.at(0).text, QStringLiteral("now"));
    }

    void appSections()
    {
        // Clips 2 and 4 have no app name and join clip 5, whose app is literally "Other". A
        // section takes the bundle ID of its first clip, so differing IDs under one name don't
        // split it.
        const QList<ClipItem> clips{clip("1", m_now, "Notes", "org.notes"), clip("2", m_now, "", "a.first"),
                                    clip("3", m_now, "Notes", "org.other"), clip("4", m_now, "", "b.second"),
                                    clip("5", m_now, "Other", "c.third")};
        const auto sections = buildSections(clips, GroupBy::App, m_now, m_monday);
        QCOMPARE(ids(sections), (QStringList{"aNotes:2", "aOther:3"}));
        QCOMPARE(sections.at(0).bundleID, QStringLiteral("org.notes"));
        QCOMPARE(sections.at(1).bundleID, QStringLiteral("a.first"));
    }

    void kindSections()
    {
        // Email and phone share the contacts section; the unknown kind "nonsense" falls back to
        // text beside richText.
        const QList<ClipItem> clips{clip("1", m_now, {}, {}, "email"), clip("2", m_now, {}, {}, "richText"),
                                    clip("3", m_now, {}, {}, "phone"), clip("4", m_now, {}, {}, "nonsense"),
                                    clip("5", m_now, {}, {}, "link")};
        const auto sections = buildSections(clips, GroupBy::Kind, m_now, m_monday);
        QCOMPARE(ids(sections), (QStringList{"kcontacts:2", "ktext:2", "klinks:1"}));
        QCOMPARE(sections.at(0).title, QStringLiteral("Contacts"));
    }

    void groupByValues()
    {
        QCOMPARE(GroupBys::fromRaw(QStringLiteral("kind")), GroupBy::Kind);
        // Raw names are case-sensitive, and an unknown one gives an empty result rather than a
        // default.
        QVERIFY(!GroupBys::fromRaw(QStringLiteral("Kind")));
        QCOMPARE(GroupBys::title(GroupBy::None), QStringLiteral("Newest First"));
        QCOMPARE(GroupBys::title(GroupBy::Kind), QStringLiteral("By Type"));
    }
};

SNIPVALE_TEST_MAIN(TestSections)
#include "tst_sections.moc"

// Counts read in their number: with the English catalogue the application installs, one of anything is
// singular, wherever the count is shown; the German catalogue picks its own singular and plural the same way.
#include "snipvalewidgettest.h"

#include "backup/backupservice.h"
#include "capture/capturelimits.h"
#include "capture/toastcenter.h"
#include "library/clearrequest.h"
#include "library/ui/clearconfirmation.h"
#include "mcp/ui/aiaccesstab.h"
#include "model/clipitem.h"
#include "model/relativeage.h"
#include "rules/rulechecks.h"
#include "transforms/ui/scriptapprovalbox.h"
#include "views/summaryline.h"

#include <QTranslator>

namespace {

// The empty second argument is enough here, as this action's summary needs only its minutes, which
// are worded in the largest fitting unit: 180 reads as 3 hours.
QString deleteAfter(int minutes)
{
    RuleAction action = RuleAction::ofKind(RuleActionKind::DeleteAfter);
    action.minutes = minutes;
    return RuleChecks::actionSummary(action, {});
}

// Two counts in one sentence, each of which has to pick its own singular or plural.
QString sizeText(int lines, int characters)
{
    ScriptApprovalRequest script;
    script.lineCount = lines;
    script.characterCount = characters;
    return ScriptApprovalBox::sizeText(script);
}

// Builds the same request as clearButton, so title and button can be checked for one count.
QString clearTitle(int count)
{
    return ClearConfirmation::titleFor(ClearRequest::make(LibraryFilter::all(), "Work", false, count));
}

QString clearButton(int count)
{
    return ClearConfirmation::buttonFor(ClearRequest::make(LibraryFilter::all(), "Work", false, count));
}

// Only the kind and the two sides are set; the summary of an image is worded from these.
QString imageLine(int width, int height)
{
    ClipItem picture;
    picture.kindRaw = QStringLiteral("image");
    picture.imageWidth = width;
    picture.imageHeight = height;
    return summaryLine(picture);
}

// The clips added and the other items each choose their own noun form; the skipped ones are worded
// without a noun.
QString importText(int added, int skipped, int other)
{
    BackupService::ImportResult imported;
    imported.added = added;
    imported.skipped = skipped;
    imported.other = other;
    return BackupService::resultText(imported);
}

} // namespace

// The translator is a member because installing it does not hand over ownership: it has to live as
// long as the rows that are worded with it.
class TestPlurals : public QObject
{
    Q_OBJECT

    QTranslator m_english;

private Q_SLOTS:
    // Qt Test runs this before any data function, so the English catalogue is in place when the
    // rows are worded. If loading fails, none of the tests run.
    void initTestCase()
    {
        QVERIFY(m_english.load(QStringLiteral("snipvale_en"), QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&m_english);
    }

    // The texts are worded here, while the rows are built, and not in counts(). What counts is
    // therefore the catalogue installed at the moment a row is added.
    void counts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a minute") << deleteAfter(1) << "delete after 1 minute";
        QTest::newRow("minutes") << deleteAfter(2) << "delete after 2 minutes";
        QTest::newRow("an hour") << deleteAfter(60) << "delete after 1 hour";
        // 1440 minutes are 24 × 60, exactly one day, so the text moves up from hours to days.
        QTest::newRow("a day") << deleteAfter(1440) << "delete after 1 day";
        QTest::newRow("script size") << sizeText(1, 1) << "1 line, 1 character";
        QTest::newRow("clear") << clearTitle(1) << "Delete 1 clip from “Work”?";
        QTest::newRow("AI apps") << AIAccessTab::statusText(true, 1) << "On. 1 AI app connected";
        // Three counts at once: one clip and one other item in the singular around two skipped.
        QTest::newRow("import") << importText(1, 2, 1)
                                << "Imported 1 clip (2 already here) and 1 other item.";
        QTest::newRow("clear button, one") << clearButton(1) << "Delete 1 Clip";
        QTest::newRow("clear button, several") << clearButton(2) << "Delete 2 Clips";
        // A fixed moment is passed as the present, so the ages do not depend on when the test
        // runs.
        const QDateTime then(QDate(2026, 3, 10), QTime(12, 0));
        QTest::newRow("a day ago") << relativeDateText(then.addDays(-1), then) << "1 day ago";
        QTest::newRow("days ago") << relativeDateText(then.addDays(-3), then) << "3 days ago";

        // The German rows are worded while the German catalogue is installed, over the English one.
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("snipvale_de"), QStringLiteral(":/i18n")));
        // The translator installed last is asked first, so German wins while both are installed.
        QCoreApplication::installTranslator(&german);
        QTest::newRow("de: a minute") << deleteAfter(1) << "löschen nach 1 Minute";
        QTest::newRow("de: hours") << deleteAfter(180) << "löschen nach 3 Stunden";
        // "Zeichen" is the same for one and for many, so here it is "Zeile" that shows the
        // singular.
        QTest::newRow("de: script size") << sizeText(1, 2) << "1 Zeile, 2 Zeichen";
        QTest::newRow("de: clear one") << clearTitle(1) << "1 Eintrag aus „Work“ löschen?";
        QTest::newRow("de: clear several") << clearTitle(3) << "3 Einträge aus „Work“ löschen?";
        QTest::newRow("de: AI apps") << AIAccessTab::statusText(true, 2) << "An. 2 KI-Apps verbunden";
        QTest::newRow("de: import") << importText(1, 2, 3)
                                    << "Importiert: 1 Eintrag (2 schon vorhanden) und 3 weitere Elemente.";
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
        QTest::newRow("de: clear button, one") << clearButton(1) << "1 Eintrag löschen";
        QTest::newRow("de: clear button, several") << clearButton(4) << "4 Einträge löschen";
        QTest::newRow("de: a day ago") << relativeDateText(now.addDays(-1), now) << "vor 1 Tag";
        QTest::newRow("de: days ago") << relativeDateText(now.addDays(-3), now) << "vor 3 Tagen";
        // Taken out before the local translator is destroyed, and so that the rows of
        // digits_data() are worded in English again.
        QCoreApplication::removeTranslator(&german);
    }
    // Only compares: both texts were fixed when the row was made, so no catalogue matters any
    // more.
    void counts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // Every number in a text is written in the digits of the chosen language, counts and measures alike (an
    // Arabic locale writes Arabic-Indic digits), while a measure keeps no group separator.
    void digits_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // Only the number format changes: the English catalogue stays installed, which is why the
        // words around the digits remain English. It is set before the rows because they are
        // worded on the spot.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
        // 180 seconds back are 3 minutes.
        QTest::newRow("minutes ago") << relativeDateText(now.addSecs(-180), now) << "٣ min ago";
        QTest::newRow("days ago") << relativeDateText(now.addDays(-3), now) << "٣ days ago";
        // 90,000 seconds are 25 hours; the hour past the first full day is dropped.
        QTest::newRow("age") << relativeAge(90000) << "١ d ago";
        QTest::newRow("delete after") << deleteAfter(180) << "delete after ٣ hours";
        QTest::newRow("clear") << clearTitle(12) << "Delete ١٢ clips from “Work”?";
        QTest::newRow("clear button") << clearButton(5) << "Delete ٥ Clips";
        QTest::newRow("size limit") << CaptureLimits::sizeLimitLabel(5) << "٥ MB";
        // A measure of four digits, where a group separator would show if one were used.
        QTest::newRow("image size") << imageLine(1920, 1080) << "١٩٢٠ × ١٠٨٠";
        // The default locale holds for the whole process, so it is set back to English once the
        // rows are worded.
        QLocale::setDefault(QLocale(QLocale::English));
    }
    void digits()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestPlurals)
#include "tst_plurals.moc"

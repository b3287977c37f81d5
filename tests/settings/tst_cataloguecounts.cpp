// Counts in the translated catalogues read in their number: each catalogue is installed over the English one the
// application installs, and the texts that carry a count are worded in it. French counts zero as singular, so its
// zero rows guard the order of the two plural forms; Japanese, Korean and Chinese have one form only, so their rows
// show that a count of one gets no English singular left over; Russian has three forms (one, few, many) chosen by
// the last digits, so its rows take 1, 2–4, 5, 11 and 21; Arabic has six forms, and its rows take each one the
// texts reach.
#include "snipvalewidgettest.h"

#include "backup/backupservice.h"
#include "capture/toastcenter.h"
#include "library/clearrequest.h"
#include "library/ui/clearconfirmation.h"
#include "mcp/ui/aiaccesstab.h"
#include "rules/rulechecks.h"
#include "transforms/ui/scriptapprovalbox.h"

#include <QTranslator>

namespace {

// The text named by what, worded with the counts a, b and c.
QString worded(const QString &what, int a, int b, int c)
{
    // The action holds minutes, and the summary picks the unit itself: 1 stays a minute, 60
    // becomes 1 hour and 180 becomes 3 hours. The count that chooses the plural form is then the
    // converted one, not a.
    if (what == QLatin1String("delete after")) {
        RuleAction action = RuleAction::ofKind(RuleActionKind::DeleteAfter);
        action.minutes = a;
        return RuleChecks::actionSummary(action, {});
    }
    // Two counts stand in one text, and each needs its own plural form: the Russian row with 2
    // lines and 5 characters gets the few form for the first and the many form for the second.
    if (what == QLatin1String("script size")) {
        ScriptApprovalRequest script;
        script.lineCount = a;
        script.characterCount = b;
        return ScriptApprovalBox::sizeText(script);
    }
    if (what == QLatin1String("clear"))
        return ClearConfirmation::titleFor(ClearRequest::make(LibraryFilter::all(), "Work", false, a));
    if (what == QLatin1String("clear button"))
        return ClearConfirmation::buttonFor(ClearRequest::make(LibraryFilter::all(), "Work", false, a));
    if (what == QLatin1String("AI apps"))
        return AIAccessTab::statusText(true, a);
    // The rows with 1, 2 and 3 also show that each number lands in its own place, since a swap of
    // added, skipped and other would change the text.
    if (what == QLatin1String("import")) {
        BackupService::ImportResult imported;
        imported.added = a;
        imported.skipped = b;
        imported.other = c;
        return BackupService::resultText(imported);
    }
    // A fixed moment, handed over as now, keeps the ages independent of the day and hour the test
    // runs.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    if (what == QLatin1String("days ago"))
        return relativeDateText(now.addDays(-a), now);
    // The extra day makes up for a leap day in the span. With a = 5 it goes back 1826 days to 10
    // March 2021, exactly five calendar years across 29 February 2024; without it the date would
    // be 11 March 2021, still short of five. With a = 2 it lands on 9 March 2024, just over two
    // years.
    if (what == QLatin1String("years ago"))
        return relativeDateText(now.addDays(-365 * a - 1), now);
    // A mistyped name gives an empty text, which matches no row, as each one expects some wording.
    return {};
}

} // namespace

// Each row takes the same path: counts() puts the row's catalogue over the English one, lets
// worded() build the text with the application's own functions, takes the catalogue off again and
// compares. A form missing or misplaced in a catalogue therefore shows as a different text.
class TestCatalogueCounts : public QObject
{
    Q_OBJECT

    QTranslator m_english;

private Q_SLOTS:
    // English is installed once and stays for all rows. Qt asks the translator installed last
    // first, so a row's catalogue answers before this one, and English answers only for texts the
    // catalogue lacks.
    void initTestCase()
    {
        QVERIFY(m_english.load(QStringLiteral("snipvale_en"), QStringLiteral(":/i18n")));
        // The application keeps only a pointer to the translator, which is why it is a member that
        // lives as long as the test object and not a local of this method.
        QCoreApplication::installTranslator(&m_english);
    }

    // A row gives its counts in the order worded() takes them, with 0 for those its text does not
    // use: only script size and import read b, and only import reads c.
    void counts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("expected");
        // The French text has a no-break space before its colon. Built from its code, it cannot be
        // mistaken in the source for a plain space, which would fail the comparison.
        const QString nbsp(QChar(0x00a0));

        QTest::newRow("es: clear one") << "es" << "clear" << 1 << 0 << 0 << "¿Eliminar 1 recorte de «Work»?";
        QTest::newRow("es: clear several") << "es" << "clear" << 3 << 0 << 0 << "¿Eliminar 3 recortes de «Work»?";
        QTest::newRow("es: hours") << "es" << "delete after" << 180 << 0 << 0 << "eliminar tras 3 horas";
        QTest::newRow("es: days ago") << "es" << "days ago" << 3 << 0 << 0 << "hace 3 días";

        QTest::newRow("fr: zero is singular") << "fr" << "script size" << 0 << 2 << 0 << "0 ligne, 2 caractères";
        QTest::newRow("fr: one and zero") << "fr" << "import" << 1 << 0 << 0
                                          << QString("Importé" + nbsp + ": 1 élément (0 déjà présents) et 0 autre objet.");
        QTest::newRow("fr: AI apps") << "fr" << "AI apps" << 2 << 0 << 0 << "Activé. 2 applications d’IA connectées";
        QTest::newRow("fr: clear button, zero") << "fr" << "clear button" << 0 << 0 << 0 << "Supprimer 0 élément";
        QTest::newRow("fr: a minute") << "fr" << "delete after" << 1 << 0 << 0 << "supprimer après 1 minute";

        QTest::newRow("it: a minute") << "it" << "delete after" << 1 << 0 << 0 << "elimina dopo 1 minuto";
        QTest::newRow("it: hours") << "it" << "delete after" << 180 << 0 << 0 << "elimina dopo 3 ore";
        QTest::newRow("it: script size") << "it" << "script size" << 1 << 2 << 0 << "1 riga, 2 caratteri";
        QTest::newRow("it: a day ago") << "it" << "days ago" << 1 << 0 << 0 << "1 giorno fa";

        QTest::newRow("pt_BR: import") << "pt_BR" << "import" << 1 << 2 << 3
                                       << "Importado: 1 recorte (2 já estavam aqui) e 3 outros itens.";
        QTest::newRow("pt_BR: clear one") << "pt_BR" << "clear" << 1 << 0 << 0 << "Excluir 1 recorte de “Work”?";
        QTest::newRow("pt_BR: AI apps") << "pt_BR" << "AI apps" << 1 << 0 << 0 << "Ativado. 1 aplicativo de IA conectado";
        QTest::newRow("pt_BR: days ago") << "pt_BR" << "days ago" << 3 << 0 << 0 << "há 3 dias";

        QTest::newRow("ja: import") << "ja" << "import" << 1 << 2 << 3
                                    << "1 件のクリップ (2 件は既存) とその他 3 件の項目をインポートしました。";
        QTest::newRow("ja: clear one") << "ja" << "clear" << 1 << 0 << 0 << "「Work」から 1 件のクリップを削除しますか?";
        QTest::newRow("ja: script size") << "ja" << "script size" << 1 << 2 << 0 << "1 行、2 文字";
        QTest::newRow("ja: a day ago") << "ja" << "days ago" << 1 << 0 << 0 << "1 日前";

        QTest::newRow("ko: import") << "ko" << "import" << 1 << 2 << 3
                                    << "클립 1개(2개는 이미 있음)와 기타 항목 3개를 가져왔습니다.";
        QTest::newRow("ko: clear one") << "ko" << "clear" << 1 << 0 << 0 << "“Work”에서 클립 1개를 삭제하시겠습니까?";
        QTest::newRow("ko: AI apps") << "ko" << "AI apps" << 1 << 0 << 0 << "켜짐. AI 앱 1개 연결됨";
        QTest::newRow("ko: a day ago") << "ko" << "days ago" << 1 << 0 << 0 << "1일 전";

        // Chinese has a single form, so the one form must carry the count and read for one and for many.
        QTest::newRow("zh_Hans: clear several") << "zh_Hans" << "clear" << 3 << 0 << 0 << "从“Work”中删除 3 个条目？";
        QTest::newRow("zh_Hans: hours") << "zh_Hans" << "delete after" << 180 << 0 << 0 << "3 小时后删除";
        QTest::newRow("zh_Hans: script size") << "zh_Hans" << "script size" << 1 << 2 << 0 << "1 行，2 个字符";
        QTest::newRow("zh_Hans: AI apps") << "zh_Hans" << "AI apps" << 1 << 0 << 0 << "已开启。已连接 1 个 AI 应用";
        QTest::newRow("zh_Hans: import") << "zh_Hans" << "import" << 1 << 2 << 3
                                         << "已导入 1 个条目（另有 2 个已存在）以及 3 个其他项目。";

        QTest::newRow("ru: a minute") << "ru" << "delete after" << 1 << 0 << 0 << "удалить через 1 минуту";
        // 180 minutes are 3 hours, so it is the 3 that chooses the few form; 180 itself would ask
        // for the many form.
        QTest::newRow("ru: few hours") << "ru" << "delete after" << 180 << 0 << 0 << "удалить через 3 часа";
        QTest::newRow("ru: few and many") << "ru" << "script size" << 2 << 5 << 0 << "2 строки, 5 символов";
        // 11 ends in 1 but belongs to the many form, while 21 in the next row takes the form for
        // one: the last two digits decide, not the last alone.
        QTest::newRow("ru: eleven is many") << "ru" << "AI apps" << 11 << 0 << 0 << "Включено. Подключено 11 приложений ИИ";
        QTest::newRow("ru: twenty-one is one") << "ru" << "clear" << 21 << 0 << 0 << "Удалить 21 запись из «Work»?";
        QTest::newRow("ru: few days ago") << "ru" << "days ago" << 3 << 0 << 0 << "3 дня назад";
        QTest::newRow("ru: clear button, twenty-one") << "ru" << "clear button" << 21 << 0 << 0 << "Удалить 21 запись";
        QTest::newRow("ru: clear button, few") << "ru" << "clear button" << 3 << 0 << 0 << "Удалить 3 записи";
        QTest::newRow("ru: clear button, many") << "ru" << "clear button" << 5 << 0 << 0 << "Удалить 5 записей";
        QTest::newRow("ru: few years ago") << "ru" << "years ago" << 2 << 0 << 0 << "2 г. назад";
        QTest::newRow("ru: many years ago") << "ru" << "years ago" << 5 << 0 << 0 << "5 л. назад";
        QTest::newRow("ru: import") << "ru" << "import" << 1 << 2 << 3
                                    << "Импортировано: 1 запись (2 уже были здесь) и 3 других элемента.";

        // Arabic has six forms (0, 1, 2, 3–10, 11–99, 100–102…): one row for each form the texts reach, so a
        // swapped pair of forms shows.
        QTest::newRow("ar: one minute") << "ar" << "delete after" << 1 << 0 << 0 << "الحذف بعد دقيقة واحدة";
        // For two, the dual form of the noun carries the number, so the text has no digit, unlike
        // the rows for 3 and 11.
        QTest::newRow("ar: clear two") << "ar" << "clear" << 2 << 0 << 0 << "أتريد حذف قصاصتين من «Work»؟";
        QTest::newRow("ar: clear three") << "ar" << "clear" << 3 << 0 << 0 << "أتريد حذف 3 قصاصات من «Work»؟";
        QTest::newRow("ar: clear eleven") << "ar" << "clear" << 11 << 0 << 0 << "أتريد حذف 11 قصاصة من «Work»؟";
        // 100 leads to a form of its own, which neither 11 nor the smaller counts reach.
        QTest::newRow("ar: AI apps hundred") << "ar" << "AI apps" << 100 << 0 << 0 << "مفعّل. 100 تطبيق ذكاء اصطناعي متصل";
        QTest::newRow("ar: script size") << "ar" << "script size" << 1 << 2 << 0 << "سطر واحد، حرفان";
        QTest::newRow("ar: days ago") << "ar" << "days ago" << 4 << 0 << 0 << "منذ 4 أيام";

        // Urdu counts zero as plural, like English.
        QTest::newRow("ur: clear one") << "ur" << "clear" << 1 << 0 << 0 << "“Work” سے 1 کلپ حذف کریں؟";
        QTest::newRow("ur: clear several") << "ur" << "clear" << 3 << 0 << 0 << "“Work” سے 3 کلپس حذف کریں؟";
        QTest::newRow("ur: zero is plural") << "ur" << "script size" << 0 << 1 << 0 << "0 سطریں، 1 حرف";
        QTest::newRow("ur: hours") << "ur" << "delete after" << 120 << 0 << 0 << "2 گھنٹے بعد حذف کریں";

        // The verb agrees with the count too and differs between this row and the next, so the
        // plural choice must cover the sentence and not just the noun.
        QTest::newRow("hi: AI apps one") << "hi" << "AI apps" << 1 << 0 << 0 << "चालू। 1 AI ऐप जुड़ा है";
        QTest::newRow("hi: AI apps several") << "hi" << "AI apps" << 2 << 0 << 0 << "चालू। 2 AI ऐप जुड़े हैं";
        QTest::newRow("hi: an hour") << "hi" << "delete after" << 60 << 0 << 0 << "1 घंटा बाद मिटाएँ";
        QTest::newRow("hi: script size") << "hi" << "script size" << 3 << 1 << 0 << "3 पंक्तियाँ, 1 वर्ण";
        QTest::newRow("hi: import") << "hi" << "import" << 1 << 2 << 3
                                    << "आयात किए गए: 1 क्लिप (2 पहले से मौजूद) और 3 अन्य आइटम।";

        QTest::newRow("nl: clear one") << "nl" << "clear" << 1 << 0 << 0 << "1 knipsel uit “Work” verwijderen?";
        QTest::newRow("nl: clear several") << "nl" << "clear" << 3 << 0 << 0 << "3 knipsels uit “Work” verwijderen?";
        QTest::newRow("nl: a minute") << "nl" << "delete after" << 1 << 0 << 0 << "verwijderen na 1 minuut";
        QTest::newRow("nl: import") << "nl" << "import" << 1 << 0 << 2
                                    << "Geïmporteerd: 1 knipsel (0 al aanwezig) en 2 andere items.";
        QTest::newRow("nl: clear button, one") << "nl" << "clear button" << 1 << 0 << 0 << "1 knipsel verwijderen";
        QTest::newRow("nl: days ago") << "nl" << "days ago" << 1 << 0 << 0 << "1 dag geleden";
    }
    void counts()
    {
        QFETCH(QString, language);
        QFETCH(QString, what);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QString, expected);
        QTranslator catalogue;
        // load() also tries shorter names when the full one is not found, for pt_BR also
        // snipvale_pt, so its success alone does not prove which catalogue was read; the
        // comparison does.
        QVERIFY(catalogue.load(QStringLiteral("snipvale_") + language, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&catalogue);
        const QString shown = worded(what, a, b, c);
        // The text is finished at this point, so the catalogue can go before the comparison:
        // QCOMPARE leaves the method on failure, and the next row must start from English alone.
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(shown, expected);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestCatalogueCounts)
#include "tst_cataloguecounts.moc"

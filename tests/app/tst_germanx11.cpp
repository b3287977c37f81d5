// The application started in German through its own language setting ("AppleLanguages" in the settings file),
// on a desktop whose own language is not German, under Xvfb and openbox: the first-run window, the Library of
// a second start and the Settings window opened by the global shortcut carry German titles, so the catalogue
// is built in, chosen at start and installed before the first window is made. The tray menu as a tray host
// reads it, the panel's chips and every Settings page show German and no English text that the catalogue
// words otherwise.
#include "../i18n/x11languages.h"
#include "privatehome.h"
#include "snipvaletest.h"
#include "x11programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString visibleWindow(const QString &title)
{
    return firstWindow(runProgram({"xdotool", "search", "--onlyvisible", "--name", title}));
}

} // namespace

class TestGermanX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_app;
    X11Languages::TrayHost m_trayHost;
    X11Languages::Catalogue m_german{QStringLiteral(SNIPVALE_GERMAN_CATALOGUE)};

    // Texts that escaped the catalogue, and how many the catalogue translated or keeps as they are (a name).
    QStringList escaped(const QStringList &texts, int *translated) const
    {
        QStringList english;
        *translated = 0;
        for (const QString &text : texts) {
            if (m_german.isEscapedEnglish(text))
                english << text;
            else if (m_german.isTranslated(text) || m_german.isKeptAsItIs(text))
                ++*translated;
        }
        return english;
    }

    void start(QProcess &process)
    {
        process.setProcessEnvironment(m_env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = privateHomeEnvironment(m_home.path());
        // The desktop speaks English; only the application's own setting asks for German.
        desktopSpeaks(m_env, QStringLiteral("C.UTF-8"));
        m_env.insert(QStringLiteral("SNIPVALE_TEST_PROBE"), QStringLiteral("1"));
        QVERIFY(!m_german.isEmpty());
        // The desktop's tray host, there before the application looks for one.
        QVERIFY(m_trayHost.registerOnBus());
        QVERIFY(writeAppSettings(m_home.path(), R"({"AppleLanguages": ["de"]})"));

        start(m_app);
        QVERIFY(m_app.waitForStarted());
    }

    void theFirstRunWindowIsGerman()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Willkommen bei Snipvale$")).isEmpty(),
                                 20000);
        QVERIFY(visibleWindow(QStringLiteral("^Welcome to Snipvale$")).isEmpty());
    }

    void theLibraryAndSettingsAreGerman()
    {
        const QString welcome = visibleWindow(QStringLiteral("^Willkommen bei Snipvale$"));
        QVERIFY(!welcome.isEmpty());
        runProgram({"xdotool", "windowactivate", "--sync", welcome});
        QTRY_COMPARE_WITH_TIMEOUT(firstWindow(runProgram({"xdotool", "getactivewindow"})), welcome, 10000);
        runProgram({"xdotool", "key", "--clearmodifiers", "alt+F4"});
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindow(QStringLiteral("^Willkommen bei Snipvale$")).isEmpty(), 10000);

        // A second start opens the first one's Library, on its default view.
        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Alle Einträge — ")).isEmpty(), 10000);

        // The global Settings shortcut (Alt+Super+comma).
        runProgram({"xdotool", "key", "--clearmodifiers", "alt+super+comma"});
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Snipvale-Einstellungen")).isEmpty(), 10000);
    }

    void theTrayMenuIsGerman()
    {
        QStringList labels;
        QTRY_VERIFY_WITH_TIMEOUT(!(labels = m_trayHost.menuLabels()).isEmpty(), 10000);
        // A tray menu shows an item's hot key after a tab, in the label itself.
        for (QString &label : labels)
            label = label.section(u'\t', 0, 0);
        int translated = 0;
        const QStringList english = escaped(labels, &translated);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
        QVERIFY2(translated == labels.size(), qPrintable(labels.join(u", ")));
        QVERIFY2(labels.contains(QStringLiteral("Snipvale beenden")), qPrintable(labels.join(u", ")));
    }

    void thePanelChipsAreGerman()
    {
        runProgram({"xdotool", "key", "--clearmodifiers", "shift+super+v"});
        QStringList chips;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&chips] {
                chips.clear();
                for (const X11Languages::ShownText &shown : X11Languages::shownTexts()) {
                    if (shown.className == QLatin1String("PanelChip"))
                        chips << shown.text;
                }
                return !chips.isEmpty();
            }(),
            10000);
        int translated = 0;
        const QStringList english = escaped(chips, &translated);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
        QVERIFY2(translated == chips.size(), qPrintable(chips.join(u", ")));
        runProgram({"xdotool", "key", "--clearmodifiers", "Escape"});
    }

    void everySettingsPageIsGerman_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"general", "appearance", "shortcuts", "panel", "history", "privacy",
                                 "automation", "transforms", "ai", "memory", "icloud", "about"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }

    void everySettingsPageIsGerman()
    {
        QFETCH(QString, page);
        QVERIFY(X11Languages::probe(QStringLiteral("ShowSettings"), {page}).toBool());
        // The page's name above it and its sections' titles are its headings; every other text is looked at
        // for English that escaped.
        QStringList headings;
        QStringList texts;
        // The page is made as the call returns.
        for (const X11Languages::ShownText &shown :
             X11Languages::shownTexts(QStringLiteral("^Snipvale-Einstellungen"))) {
            texts << shown.text;
            if (shown.objectName == QLatin1String("pageTitle") || shown.className.endsWith(u"Section"))
                headings << shown.text;
        }
        QVERIFY(!headings.isEmpty());
        int translated = 0;
        QStringList english = escaped(headings, &translated);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
        QVERIFY2(translated == headings.size(), qPrintable(headings.join(u" | ")));
        english = escaped(texts, &translated);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
    }

    void cleanupTestCase() { endPrograms({&m_app}); }
};

SNIPVALE_TEST_MAIN(TestGermanX11)
#include "tst_germanx11.moc"

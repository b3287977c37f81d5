// Desktop search, language, appearance, the sync switch and About.
#include "settingsfixture.h"
#include "snipvalewidgettest.h"

#include "clips/spotlightindex.h"
#include "settings/aboutsection.h"
#include "settings/accentswatch.h"
#include "settings/appearancesettingssection.h"
#include "settings/languagesettingssection.h"
#include "settings/spotlightsettingssection.h"
#include "settings/syncswitchsection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Picks an entry by the data stored with it rather than by its text or row, so the language tests
// don't depend on the order of the list. A failed QVERIFY in here marks the test as failed but
// returns only from this helper, and the calling test carries on with its next line.
void pickValue(QComboBox *picker, const QString &value)
{
    // findData gives -1 for a value the picker doesn't hold, and the check below stops that from
    // being passed on as a row.
    const int row = picker->findData(value);
    QVERIFY(row >= 0);
    pick(picker, row);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. Tests that need settings build their own fixture, so stored values start
// afresh. The history lock check, the current accent palette and the application version are
// static and outlive a fixture.
class TestSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Desktop search

    void switchingIndexing()
    {
        SettingsFixture f;
        f.clips.seed(QStringLiteral("find me"));
        f.clips.service->saveNow();
        SpotlightSettingsSection section(f.defaults(), f.clips.service.get());
        // A child widget counts as visible only while its parents are shown, so the isVisible
        // checks need this call first.
        section.show();
        QVERIFY(section.indexSwitch()->isChecked());
        QVERIFY(section.rebuildButton()->isVisible());

        // Switching off stores false, empties the search domain and hides the button. It must
        // leave no reindex stamp, as nothing was rebuilt.
        section.indexSwitch()->click();
        QCOMPARE(f.defaults()->boolean(SpotlightSettingsSection::kIndexKey), false);
        QCOMPARE(f.clips.index.deletedDomains(), QStringList({kSpotlightDomain}));
        QVERIFY(!section.rebuildButton()->isVisible());
        QVERIFY(!f.defaults()->contains(QStringLiteral("spotlightLastReindex")));

        // On again: rebuilt at once, without the six-hour wait.
        f.defaults()->setValue(QStringLiteral("spotlightLastReindex"),
                               double(f.clips.clock.now().toMSecsSinceEpoch()) / 1000.0 - 60);
        // The stamp is one minute old here, well inside the six hours, so a rebuild that respected
        // the wait would leave it 60 seconds behind the clock.
        section.indexSwitch()->click();
        QCOMPARE(f.defaults()->number(QStringLiteral("spotlightLastReindex")),
                 double(f.clips.clock.now().toMSecsSinceEpoch()) / 1000.0);
        // The stamp is already set when the click returns, but the items may reach the index
        // later, so they are waited for.
        QVERIFY(SettingsFixture::waitFor([&] { return !f.clips.index.itemIds(kSpotlightDomain).isEmpty(); }));
        QVERIFY(section.rebuildButton()->isVisible());
    }

    // One press uses the button up for the life of the section: it stamps the rebuild, changes the
    // text and disables the button. The history is left unseeded here, and the rebuild still
    // counts as done.
    void rebuildButton()
    {
        SettingsFixture f;
        SpotlightSettingsSection section(f.defaults(), f.clips.service.get());
        section.show();
        QCOMPARE(section.rebuildButton()->text(), QStringLiteral("Rebuild the search index"));
        section.rebuildButton()->click();
        QVERIFY(f.defaults()->contains(QStringLiteral("spotlightLastReindex")));
        QCOMPARE(section.rebuildButton()->text(), QStringLiteral("Search index rebuilt"));
        QVERIFY(!section.rebuildButton()->isEnabled());
        // Off and on again within the same section: still used up.
        section.indexSwitch()->click();
        section.indexSwitch()->click();
        QVERIFY(section.rebuildButton()->isVisible());
        QVERIFY(!section.rebuildButton()->isEnabled());
    }

    void historyLockKeepsClipsOut()
    {
        SettingsFixture f;
        // The check reads the lock from the fixture's defaults at the moment it is called, so the
        // test can turn the lock on and off just by writing the key.
        Spotlight::setHistoryLockCheck([&f] { return isHistoryLockOn(f.defaults()); });
        f.defaults()->setValue(kLockHistoryKey, true);
        // Indexing starts off so that the click below turns it on, the step that rebuilds at once
        // when there is no lock.
        f.defaults()->setValue(SpotlightSettingsSection::kIndexKey, false);
        SpotlightSettingsSection section(f.defaults(), f.clips.service.get());
        section.show();
        section.indexSwitch()->click();
        QVERIFY(!f.defaults()->contains(QStringLiteral("spotlightLastReindex")));
        // The button would start nothing, so it cannot be pressed and says nothing was rebuilt.
        QVERIFY(!section.rebuildButton()->isEnabled());
        // Calling the method directly goes past the disabled button and shows that the rebuild
        // itself refuses while the lock is on.
        section.rebuildIndex();
        QVERIFY(!section.isRebuilt());
        QCOMPARE(section.rebuildButton()->text(), QStringLiteral("Rebuild the search index"));
        QVERIFY(!f.defaults()->contains(QStringLiteral("spotlightLastReindex")));
        // The lock goes off: the button can be used.
        f.defaults()->setValue(kLockHistoryKey, false);
        // Writing the key is enough: the section follows the defaults and enables the button
        // without a click or a new section.
        QVERIFY(section.rebuildButton()->isEnabled());
        // The check holds a reference to the fixture, so it is removed before the fixture goes out
        // of scope.
        Spotlight::setHistoryLockCheck({});
    }

    // Language

    void currentOverride_data()
    {
        QTest::addColumn<QVariant>("own");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("code");
        const QStringList english{QStringLiteral("en-GB")};
        // The region stays here because pt-BR is itself a code on offer; the last row shows that
        // pt without it matches nothing.
        QTest::newRow("pt-BR") << QVariant(QStringList{"pt-BR"}) << english << "pt-BR";
        // Only the first entry counts, and its region is dropped: de-AT becomes de, and fr is not
        // looked at.
        QTest::newRow("de-AT") << QVariant(QStringList{"de-AT", "fr"}) << english << "de";
        // The script is kept and the region dropped, so zh-Hans-CN becomes zh-Hans.
        QTest::newRow("zh-Hans-CN") << QVariant(QStringList{"zh-Hans-CN"}) << english << "zh-Hans";
        // A stored list that matches nothing gives an empty code. It does not fall back to the
        // system's en-GB.
        QTest::newRow("sv") << QVariant(QStringList{"sv"}) << english << "";
        QTest::newRow("[]") << QVariant(QStringList{}) << english << "";
        QTest::newRow("not a list") << QVariant(QStringLiteral("de")) << english << "";
        // One entry that isn't text spoils the whole list, even though the first entry alone would
        // match.
        QTest::newRow("not all texts") << QVariant(QVariantList{QStringLiteral("de"), 3}) << english << "";
        // An invalid QVariant stands for no stored value, and then the system's list decides.
        QTest::newRow("system fr-CA") << QVariant() << QStringList{"fr-CA"} << "fr";
        // The system's list is also judged by its first entry: sv-SE has no match, and the en
        // after it is not tried.
        QTest::newRow("system sv") << QVariant() << QStringList{"sv-SE", "en"} << "";
        QTest::newRow("pt alone") << QVariant(QStringList{"pt"}) << english << "";
    }
    void currentOverride()
    {
        QFETCH(QVariant, own);
        QFETCH(QStringList, system);
        QFETCH(QString, code);
        SettingsFixture f;
        // An invalid value is not written at all, so these rows test a missing key rather than an
        // empty one.
        if (own.isValid())
            f.defaults()->setValue(LanguageSettingsSection::kLanguagesKey, own);
        QCOMPARE(LanguageSettingsSection::currentOverride(f.defaults(), system), code);
    }

    void choosingALanguage()
    {
        SettingsFixture f;
        f.defaults()->setValue(LanguageSettingsSection::kLanguagesKey, QStringList{"de"});
        LanguageSettingsSection section(f.defaults(), f.sync.get());
        section.show();
        QCOMPARE(section.picker()->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(section.picker()->itemText(0), QStringLiteral("System default"));
        // The system default in row 0 plus 14 languages.
        QCOMPARE(section.picker()->count(), 15);
        // The entry already chosen: nothing.
        pickValue(section.picker(), QStringLiteral("de"));
        QVERIFY(!section.isChanged());
        QVERIFY(!section.restartRow()->isVisible());

        // A choice is stored as a list with one entry, the same shape that currentOverride reads.
        pickValue(section.picker(), QStringLiteral("ja"));
        QCOMPARE(f.defaults()->value(LanguageSettingsSection::kLanguagesKey).toStringList(),
                 QStringList{"ja"});
        QVERIFY(section.restartRow()->isVisible());
        // Back to the first choice: the row stays.
        pickValue(section.picker(), QStringLiteral("de"));
        QVERIFY(section.restartRow()->isVisible());
        // The system default carries an empty string as its data. Choosing it removes the key
        // instead of storing an empty list.
        pickValue(section.picker(), QString());
        QVERIFY(!f.defaults()->contains(LanguageSettingsSection::kLanguagesKey));

        QVERIFY(f.launched.isEmpty());
        section.restartButton()->click();
        QCOMPARE(f.launched.value(0), QStringLiteral("/bin/sh"));
        QVERIFY(!section.restartError()->isVisible());

        // A shell that can't be started: the application stays and says so under the button.
        bool quit = false;
        f.sync->setLauncher([](const QString &, const QStringList &) { return false; });
        f.sync->setQuitter([&quit] { quit = true; });
        // The launch comes before the quit: when the launcher returns false, the quitter must not
        // run, or the user would be left with no application.
        section.restartButton()->click();
        QVERIFY(!quit);
        QVERIFY(section.restartError()->isVisible());
        QCOMPARE(section.restartError()->text(), f.sync->relaunchProblem());
        QVERIFY(!section.restartError()->text().isEmpty());
    }

    void unknownLanguageStays()
    {
        SettingsFixture f;
        f.defaults()->setValue(LanguageSettingsSection::kLanguagesKey, QStringList{"sv"});
        LanguageSettingsSection section(f.defaults(), f.sync.get());
        section.show();
        QCOMPARE(section.picker()->currentIndex(), 0);
        // Row 0 is already current, so picking it changes nothing and the stored sv survives,
        // although the picker can't show it.
        pickValue(section.picker(), QString());
        QVERIFY(!section.isChanged());
        QCOMPARE(f.defaults()->value(LanguageSettingsSection::kLanguagesKey).toStringList(),
                 QStringList{"sv"});
        // After a real choice the system default is a change again, and it removes the key. The
        // earlier sv does not come back.
        pickValue(section.picker(), QStringLiteral("en"));
        pickValue(section.picker(), QString());
        QVERIFY(!f.defaults()->contains(LanguageSettingsSection::kLanguagesKey));
    }

    // Appearance

    void appearance()
    {
        SettingsFixture f;
        AppearanceSettingsSection section(f.clips.settings.get());
        QStringList themes;
        // A star marks the chosen entry, so one comparison covers the names, their order and the
        // selection.
        for (QToolButton *button : section.themeButtons())
            themes << button->text() + (button->isChecked() ? QStringLiteral("*") : QString());
        QCOMPARE(themes, QStringList({"System*", "Light", "Dark"}));
        QStringList swatches;
        for (AccentSwatch *swatch : section.swatches())
            swatches << swatch->accessibleName() + (swatch->isCurrent() ? QStringLiteral("*") : QString());
        QCOMPARE(swatches, QStringList({"Vale*", "Ocean", "Violet", "Rose", "Amber", "Graphite", "System"}));
        QCOMPARE(section.accentName()->text(), QStringLiteral("Vale"));
        QCOMPARE(section.swatches().last()->toolTip(), QStringLiteral("Use your system accent colour"));
        QCOMPARE(section.swatches().at(1)->toolTip(), QStringLiteral("Ocean"));

        // The current swatch assigns nothing: no stamp, no save.
        const SyncedPrefs before = f.clips.settings->prefs();
        section.swatches().first()->click();
        QCOMPARE(f.clips.settings->prefs(), before);
        QVERIFY(!f.clips.settings->hasPendingPersist());

        // The choice must reach both the stored preferences and the static current palette.
        section.swatches().last()->click();
        QCOMPARE(f.clips.settings->prefs().accent, AccentPalette::System);
        QCOMPARE(AccentPalettes::current(), AccentPalette::System);
        QVERIFY(section.swatches().last()->isCurrent());
        QCOMPARE(section.accentName()->text(), QStringLiteral("System"));
        section.themeButtons().at(2)->click();
        QCOMPARE(f.clips.settings->prefs().appearance, AppearanceMode::Dark);
        QVERIFY(section.themeButtons().at(2)->isChecked() && !section.themeButtons().at(0)->isChecked());
        // A record that arrives from another device shows at once.
        SyncedPrefs remote = f.clips.settings->prefs();
        // The copy starts from the current preferences, so the accent is the one field that
        // differs. Rose is at index 3 of the swatches.
        remote.accent = AccentPalette::Rose;
        f.clips.settings->setPrefs(remote);
        QVERIFY(section.swatches().at(3)->isCurrent());
    }

    // iCloud switch

    void syncSwitch()
    {
        SettingsFixture f;
        // A count above 999 makes the thousands separator show in the label.
        for (int i = 0; i < 1234; ++i)
            f.clips.seed(QStringLiteral("clip %1").arg(i), i);
        f.clips.service->saveNow();
        f.stats->recompute();
        // The count may arrive after recompute returns. Waiting here lets the label be read as
        // soon as the section is built.
        QVERIFY(SettingsFixture::waitFor([&] { return f.stats->value().total == 1234; }));
        SyncSwitchSection section(f.defaults(), f.stats.get());
        section.show();
        QCOMPARE(section.findChild<QLabel *>(QStringLiteral("clips"))->text(), QStringLiteral("1,234"));
        QVERIFY(section.syncSwitch()->isChecked());
        QVERIFY(!section.needsRestart());
        section.syncSwitch()->click();
        // The second click restores the stored value, but a restart is still asked for: having
        // touched the switch counts, not the difference from the start.
        section.syncSwitch()->click();
        QCOMPARE(f.defaults()->boolean(SyncSwitchSection::kSyncKey), true);
        QVERIFY(section.needsRestart());
        QVERIFY(section.findChild<QWidget *>(QStringLiteral("text"))->isVisible());
    }

    void deviceName_data()
    {
        QTest::addColumn<QByteArray>("machineInfo");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("name");
        // Other keys are skipped, the outer quotes are removed and each backslash before a quote
        // is dropped. The host name is ignored while there is a pretty name.
        QTest::newRow("pretty") << QByteArray("CHASSIS=laptop\nPRETTY_HOSTNAME=\"Ann's \\\"Book\\\"\"\n")
                                << "annbook"
                                << "Ann's \"Book\"";
        QTest::newRow("single quotes") << QByteArray("PRETTY_HOSTNAME='Büro'\n") << "h"
                                       << "Büro";
        // An empty pretty name counts as none, so the host name is used. If that is empty too, the
        // fixed text in the next row appears.
        QTest::newRow("host") << QByteArray("PRETTY_HOSTNAME=\n") << "annbook"
                              << "annbook";
        QTest::newRow("none") << QByteArray() << ""
                              << "This computer";
    }
    void deviceName()
    {
        QFETCH(QByteArray, machineInfo);
        QFETCH(QString, host);
        QFETCH(QString, name);
        QCOMPARE(SyncSwitchSection::deviceName(machineInfo, host), name);
    }

    // About

    void about()
    {
        // Each empty part has its own default: 1.0 for the version and 1 for the build.
        QCOMPARE(AboutSection::versionText(QString(), QString()), QStringLiteral("1.0 (1)"));
        QCOMPARE(AboutSection::versionText(QStringLiteral("2.3"), QStringLiteral("415")),
                 QStringLiteral("2.3 (415)"));
        QCOMPARE(AboutSection::websiteDomain(), QStringLiteral("snipvale.org"));
        // The tests' application has no version of its own.
        QCoreApplication::setApplicationVersion(QString());
        AboutSection section;
        // Only the start is compared, which leaves the build number open.
        QVERIFY(section.findChild<QLabel *>(QStringLiteral("version"))
                    ->text()
                    .startsWith(QStringLiteral("1.0 (")));
        QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
        // A new section is built after the version is set, so its label is made from the new
        // value.
        AboutSection versioned;
        QVERIFY(versioned.findChild<QLabel *>(QStringLiteral("version"))
                    ->text()
                    .startsWith(QStringLiteral("0.1.0 (")));
    }
};

// The class is declared in this source file with Q_OBJECT, so the moc output has to be included
// below it.
SNIPVALE_WIDGET_TEST_MAIN(TestSections)
#include "tst_sections.moc"

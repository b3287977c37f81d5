// The app font: scale steps, loading the four settings, the Arabic choice, building fonts and their
// revision; and the font settings section on top of it. The desktop's families and its Arabic font are
// injected.
#include "snipvalewidgettest.h"

#include "model/defaults.h"
#include "settings/fontsettingssection.h"
#include "style/appfont.h"
#include "style/appfontroot.h"
#include "style/fontsettings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// Gives fixed answers in place of the desktop's, so the results do not hang on the fonts of the
// machine. A QFont reports the family it was asked for, so the names compared here need not be
// installed.
class FakeFontSource : public FontSource
{
public:
    QFont systemFont() const override
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(13);
        return f;
    }
    QFont monospacedFont() const override { return QFont(QStringLiteral("DejaVu Sans Mono")); }
    QStringList families() const override { return installed; }
    QStringList scriptFamilies(QFontDatabase::WritingSystem script) const override
    {
        // A script without an entry gives an empty list.
        return scripts.value(script);
    }
    QString arabicFamily(FontWeight) const override { return arabic; }

    QStringList installed{QStringLiteral("DejaVu Sans"),
                          QStringLiteral("DejaVu Sans Mono"),
                          QStringLiteral("Georgia"),
                          QStringLiteral("Noto Naskh Arabic"),
                          QStringLiteral("Kohinoor Devanagari"),
                          QStringLiteral("Lohit Devanagari")};
    // What fontconfig says each script is drawn in; "Gone Sans" is listed there but not installed.
    QHash<int, QStringList> scripts{
        {QFontDatabase::Latin, {"DejaVu Sans", "DejaVu Sans Mono", "Georgia", "Gone Sans"}},
        {QFontDatabase::Arabic, {"DejaVu Sans", "Noto Naskh Arabic"}},
        {QFontDatabase::Devanagari, {"Lohit Devanagari"}}};
    // Not among the installed names above: the system Arabic font is known only through
    // arabicFamily.
    QString arabic = QStringLiteral("Noto Sans Arabic");
};

} // namespace

// Each test runs on a store and a font source set up by init, while AppFont's configuration is
// reached through static calls and is not tied to this object. Tests that compare fonts therefore
// load their settings through setFonts first.
class TestAppFont : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Defaults> m_defaults;
    FakeFontSource m_source;

    void setFonts(const QVariantMap &values)
    {
        // All four keys are removed first, so a second call in the same test replaces the earlier
        // values instead of adding to them. A key left out of values is then absent from the
        // store, not merely unchanged.
        for (const QString &key : {QStringLiteral("fontFamily"), QStringLiteral("fontArabic"),
                                   QStringLiteral("fontDevanagari"), QStringLiteral("fontScale")})
            m_defaults->remove(key);
        for (auto it = values.begin(); it != values.end(); ++it)
            m_defaults->setValue(it.key(), it.value());
        // The values are written straight to the store, so AppFont has to be told to load them
        // before a test reads config or font.
        AppFont::reload();
    }

private Q_SLOTS:
    void init()
    {
        m_defaults = std::make_unique<Defaults>(m_dir.filePath(QStringLiteral("config")));
        Defaults::setStandard(m_defaults.get());
        // Some tests change the arabic field; a fresh copy stops that from reaching the next test.
        m_source = FakeFontSource();
        AppFont::setFontSource(&m_source);
    }
    void cleanup()
    {
        // The static pointers to the source and the store are cleared before the store is
        // destroyed, so neither is left pointing at a dead object.
        AppFont::setFontSource(nullptr);
        Defaults::setStandard(nullptr);
        m_defaults.reset();
        // The directory lives as long as the test object, so a settings file left in it would
        // carry one test's values into the next.
        QFile::remove(m_dir.filePath(QStringLiteral("config/com.quillmark.snipvale.json")));
    }

    // Scales go to the nearest step of 0.05: 1.02 is 20.4 steps and becomes 20, or 1.0, while 1.03
    // is 20.6 steps and becomes 21, or 1.05. Results stay within 0.85 and 1.4. Zero, negative and
    // non-finite values fall back to 1.0 rather than to the nearer bound, so infinity does not
    // give 1.4.
    void clampScale_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("1.02") << 1.02 << 1.0;
        QTest::newRow("1.03") << 1.03 << 1.05;
        QTest::newRow("0.8") << 0.8 << 0.85;
        QTest::newRow("2.0") << 2.0 << 1.4;
        QTest::newRow("9.0") << 9.0 << 1.4;
        QTest::newRow("0") << 0.0 << 1.0;
        QTest::newRow("-1") << -1.0 << 1.0;
        QTest::newRow("nan") << std::nan("") << 1.0;
        QTest::newRow("inf") << double(INFINITY) << 1.0;
    }
    void clampScale()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        // QCOMPARE compares doubles with a small relative tolerance, so a step such as 1.05 need
        // not match to the last bit.
        QCOMPARE(AppFont::clampFontScale(value), expected);
    }

    // Sizes are rounded to half points: 13 × 1.05 is 13.65 and gives 13.5, and 13 × 1.15 is 14.95
    // and gives 15. At 1.25 the product 16.25 lies midway between two halves and goes up to 16.5.
    void scaledSizes_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("expected");
        QTest::newRow("1.05") << 1.05 << 13.5;
        QTest::newRow("1.15") << 1.15 << 15.0;
        QTest::newRow("1.25") << 1.25 << 16.5;
        QTest::newRow("0.85") << 0.85 << 11.0;
    }
    void scaledSizes()
    {
        QFETCH(double, scale);
        QFETCH(double, expected);
        QCOMPARE(AppFont::scaledSize(13, scale), expected);
    }

    void loading_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("main");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("nothing") << QVariantMap{} << "" << 1.0 << true;
        // The scale is rounded before it is judged, so a stored 1.02 counts as the default
        // although the key is present.
        QTest::newRow("1.02 stays default") << QVariantMap{{"fontScale", 1.02}} << "" << 1.0 << true;
        QTest::newRow("1.03 is not") << QVariantMap{{"fontScale", 1.03}} << "" << 1.05 << false;
        // Text is not converted to a number: the scale stays at 1.0, not 1.3.
        QTest::newRow("scale as text") << QVariantMap{{"fontScale", "1.3"}} << "" << 1.0 << true;
        QTest::newRow("scale 9") << QVariantMap{{"fontScale", 9.0}} << "" << 1.4 << false;
        QTest::newRow("system is no main") << QVariantMap{{"fontFamily", "@system"}} << "" << 1.0 << true;
        // This name is missing from the fake's installed list, so it is dropped and the
        // configuration still counts as the default.
        QTest::newRow("uninstalled family")
            << QVariantMap{{"fontFamily", "Avenir Next"}} << "" << 1.0 << true;
        QTest::newRow("installed family")
            << QVariantMap{{"fontFamily", "Georgia"}} << "Georgia" << 1.0 << false;
        QTest::newRow("family of the wrong type") << QVariantMap{{"fontFamily", 3}} << "" << 1.0 << true;
        // Names a design, not a family, so it is accepted without being in the installed list.
        QTest::newRow("rounded") << QVariantMap{{"fontFamily", "@rounded"}} << "@rounded" << 1.0 << false;
    }
    void loading()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, main);
        QFETCH(double, scale);
        QFETCH(bool, isDefault);
        setFonts(stored);
        const AppFont::Config c = AppFont::config();
        QCOMPARE(c.main, main);
        QCOMPARE(c.scale, scale);
        QCOMPARE(c.isDefault(), isDefault);
    }

    // With nothing stored, only Urdu among these languages gets a font of its own accord: the
    // system one if it exists, else Geeza Pro if installed, else none. Arabic and English get an
    // empty name even where both fonts are there.
    void arabicChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("systemExists");
        QTest::addColumn<QString>("expected");
        const QStringList geeza{QStringLiteral("Geeza Pro")};
        QTest::newRow("urdu, system font") << ""
                                           << "ur" << QStringList() << true << "@system";
        // Only the language part of the tag counts, in either case and with either separator:
        // ur-PK and UR_IN both choose as plain ur does.
        QTest::newRow("urdu with region -") << ""
                                            << "ur-PK" << QStringList() << true << "@system";
        QTest::newRow("urdu with region _") << ""
                                            << "UR_IN" << QStringList() << true << "@system";
        QTest::newRow("urdu, geeza") << ""
                                     << "ur" << geeza << false << "Geeza Pro";
        QTest::newRow("urdu, nothing") << ""
                                       << "ur" << QStringList() << false << "";
        QTest::newRow("arabic") << ""
                                << "ar" << geeza << true << "";
        QTest::newRow("english") << ""
                                 << "en" << geeza << true << "";
        // An explicit request for the system font falls back to Geeza Pro in any language when
        // there is no system font, here in English.
        QTest::newRow("system asked, none") << "@system"
                                            << "en" << geeza << false << "Geeza Pro";
        QTest::newRow("installed name") << "Geeza Pro"
                                        << "en" << geeza << true << "Geeza Pro";
        // A stored name that is not installed is treated as if nothing were stored, so the
        // automatic choice for Urdu applies.
        QTest::newRow("uninstalled name, urdu") << "Baghdad"
                                                << "ur" << QStringList() << true << "@system";
    }
    void arabicChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        QFETCH(QStringList, installed);
        QFETCH(bool, systemExists);
        QFETCH(QString, expected);
        // Everything the choice rests on is passed in, so these rows do not use the fake source or
        // the store.
        QCOMPARE(AppFont::scriptFont(stored, language, QSet<QString>(installed.begin(), installed.end()),
                                     systemExists),
                 expected);
    }

    // A Nastaliq family does not count as the system's Arabic font, and neither does an empty
    // name. The source is set again after each change of its field, before the question is
    // repeated.
    void nastaliqIsNoSystemArabicFont()
    {
        QVERIFY(AppFont::systemArabicExists());
        m_source.arabic = QStringLiteral("Noto Nastaliq Urdu");
        AppFont::setFontSource(&m_source);
        QVERIFY(!AppFont::systemArabicExists());
        m_source.arabic = QString();
        AppFont::setFontSource(&m_source);
        QVERIFY(!AppFont::systemArabicExists());
    }

    void defaultConfigurationUsesTheSystemFonts()
    {
        setFonts({});
        const QFont body = AppFont::font(TextStyle::Body);
        QCOMPARE(body.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(body.pointSizeF(), 13.0);
        QCOMPARE(AppFont::font(TextStyle::Title).pointSizeF(), 22.0);
        QCOMPARE(AppFont::font(TextStyle::Headline).weight(), QFont::Bold);
        QWidget root;
        AppFontRoot::apply(&root);
        // Qt sets this attribute when a widget is given a font of its own. In the default
        // configuration the root must go without one, so that it keeps inheriting the
        // application's font.
        QVERIFY(!root.testAttribute(Qt::WA_SetFont));
    }

    // A weight passed in replaces the style's own, as with Medium on the bold headline. At 1.1, 12
    // points give 13.2, rounded to 13, and the 13-point body gives 14.3, rounded to 14.5.
    void weightsAndDesigns()
    {
        setFonts({{"fontScale", 1.1}});
        QCOMPARE(AppFont::font(TextStyle::Headline).weight(), QFont::Bold);
        QCOMPARE(AppFont::font(TextStyle::Headline, FontWeight::Medium).weight(), QFont::Medium);
        QCOMPARE(AppFont::font(12.0).weight(), QFont::Normal);
        QCOMPARE(AppFont::font(12.0).pointSizeF(), 13.0);
        QCOMPARE(AppFont::font(TextStyle::Body).pointSizeF(), 14.5);

        // The chosen monospaced main font wins over a request for the rounded design, while below,
        // a request for the monospaced design wins over the chosen serif. Both end in the same
        // family.
        setFonts({{"fontFamily", "@mono"}});
        QCOMPARE(AppFont::font(TextStyle::Body, std::nullopt, FontDesign::Rounded).family(),
                 QStringLiteral("DejaVu Sans Mono"));
        setFonts({{"fontFamily", "@serif"}});
        QCOMPARE(AppFont::font(TextStyle::Body, std::nullopt, FontDesign::Monospaced).family(),
                 QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(AppFont::font(TextStyle::Body).families().value(0), QStringLiteral("serif"));
        // Rounded has no desktop design here: the system font stands in.
        setFonts({{"fontFamily", "@rounded"}});
        QCOMPARE(AppFont::font(TextStyle::Body).family(), QStringLiteral("DejaVu Sans"));
    }

    // The order of the list matters: Qt takes a character from the first family and turns to the
    // later ones for what it lacks. The stored @system appears as the source's real family name,
    // since @system itself is no font.
    void scriptsCascadeAfterTheMainFont()
    {
        setFonts({{"fontFamily", "Georgia"},
                  {"fontArabic", "@system"},
                  {"fontDevanagari", "Kohinoor Devanagari"}});
        QCOMPARE(AppFont::font(TextStyle::Body).families(),
                 (QStringList{"Georgia", "Noto Sans Arabic", "Kohinoor Devanagari"}));
        // Not in the installed list, so the stored name loads as no choice at all.
        setFonts({{"fontDevanagari", "Shree Devanagari 714"}});
        QVERIFY(AppFont::config().devanagari.isEmpty());
    }

    // The revision stays put only when a reload finds the default and had it before. Changing to
    // 1.2 gives 1, reloading the same 1.2 gives 2, and returning to the default gives 3, because
    // the texts still have to lose the old scale. A local FontSettings is used so that the count
    // starts at 0.
    void reloadRevision()
    {
        FontSettings fonts;
        setFonts({});
        fonts.reload();
        fonts.reload();
        QCOMPARE(fonts.revision(), 0);
        m_defaults->setValue(QStringLiteral("fontScale"), 1.2);
        fonts.reload();
        QCOMPARE(fonts.revision(), 1);
        fonts.reload(); // unchanged but away from the default: the texts are set again
        QCOMPARE(fonts.revision(), 2);
        m_defaults->remove(QStringLiteral("fontScale"));
        fonts.reload(); // back to the default
        QCOMPARE(fonts.revision(), 3);
    }

    void sectionInEnglish()
    {
        setFonts({});
        FontSettingsSection section(QStringLiteral("en"), m_defaults.get());
        QVERIFY(section.findChild<QComboBox *>(QStringLiteral("family")));
        QVERIFY(!section.findChild<QComboBox *>(QStringLiteral("arabic")));
        QVERIFY(!section.findChild<QComboBox *>(QStringLiteral("devanagari")));
        QVERIFY(!section.findChild<QLabel *>(QStringLiteral("scriptSample")));
        QVERIFY(!section.findChild<QLabel *>(QStringLiteral("footer")));
        // The families this desktop has for the script are offered, in its order, after the four choices
        // and a divider.
        auto *family = section.findChild<QComboBox *>(QStringLiteral("family"));
        QStringList offered;
        // Indexes 0 to 3 are the choices and 4 is the divider. Gone Sans, listed for Latin but not
        // installed, must not turn up among the rest.
        for (int i = 5; i < family->count(); ++i)
            offered << family->itemData(i).toString();
        QCOMPARE(offered, QStringList({"DejaVu Sans", "DejaVu Sans Mono", "Georgia"}));
        QCOMPARE(family->itemText(5), QStringLiteral("DejaVu Sans"));
        QVERIFY(!section.findChild<QPushButton *>(QStringLiteral("reset"))->isEnabled());
    }

    void sectionInUrdu()
    {
        FontSettingsSection section(QStringLiteral("ur"), m_defaults.get());
        auto *arabic = section.findChild<QComboBox *>(QStringLiteral("arabic"));
        QVERIFY(arabic);
        QVERIFY(arabic->findData(QStringLiteral("@system")) >= 0);
        QVERIFY(arabic->findData(QStringLiteral("Noto Naskh Arabic")) >= 0);
        QVERIFY(arabic->findData(QStringLiteral("DejaVu Sans")) >= 0);
        // Georgia is installed but not listed for Arabic, so it is not offered; findData gives -1
        // for a value it cannot find.
        QCOMPARE(arabic->findData(QStringLiteral("Georgia")), -1);
        QVERIFY(!section.findChild<QComboBox *>(QStringLiteral("devanagari")));
        QCOMPARE(section.findChild<QLabel *>(QStringLiteral("scriptSample"))->text(), QStringLiteral("اردو"));
        QVERIFY(section.findChild<QLabel *>(QStringLiteral("footer")));

        m_source.arabic = QStringLiteral("Noto Nastaliq Urdu");
        AppFont::setFontSource(&m_source);
        // A second section is built because the first was filled while the system font still
        // counted. With a Nastaliq one the @system choice is left out.
        FontSettingsSection nastaliq(QStringLiteral("ur"), m_defaults.get());
        QCOMPARE(
            nastaliq.findChild<QComboBox *>(QStringLiteral("arabic"))->findData(QStringLiteral("@system")),
            -1);
    }

    void sectionInHindi()
    {
        FontSettingsSection section(QStringLiteral("hi"), m_defaults.get());
        auto *devanagari = section.findChild<QComboBox *>(QStringLiteral("devanagari"));
        QVERIFY(devanagari);
        // One entry comes before the families, and Lohit Devanagari is the only family offered.
        // Kohinoor Devanagari is installed but not listed for the script, so it is missing here,
        // although AppFont accepts it when it is stored.
        QCOMPARE(devanagari->count(), 2);
        QCOMPARE(devanagari->itemData(1).toString(), QStringLiteral("Lohit Devanagari"));
    }

    void dragWritesOnceAtTheEnd()
    {
        setFonts({});
        FontSettingsSection section(QStringLiteral("en"), m_defaults.get());
        // The spies are made after setFonts, so its own writes are not counted. Reloads are
        // watched on the shared FontSettings, the one the section reloads.
        QSignalSpy reloads(FontSettings::shared(), &FontSettings::revisionChanged);
        QSignalSpy writes(m_defaults.get(), &Defaults::changed);
        auto *reset = section.findChild<QPushButton *>(QStringLiteral("reset"));
        section.setDragging(true);
        // While dragging, each move changes only the draft: after four moves it holds 1.2, and the
        // store and the revision are untouched.
        for (const double v : {1.05, 1.1, 1.15, 1.2})
            section.sliderMoved(v);
        QCOMPARE(section.draftConfig().scale, 1.2);
        QVERIFY(reset->isEnabled()); // a drag in progress can be reset
        QCOMPARE(writes.count(), 0);
        QCOMPARE(reloads.count(), 0);
        // Ending the drag writes the last value once, reloads once and drops the draft; the three
        // steps on the way are not stored.
        section.setDragging(false);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(reloads.count(), 1);
        QCOMPARE(m_defaults->number(QStringLiteral("fontScale")), std::optional<double>(1.2));
        QVERIFY(!section.draft());

        // A step to the value already stored writes nothing.
        section.sliderMoved(1.2);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(reloads.count(), 1);

        section.reset();
        QVERIFY(!reset->isEnabled());
        // After a reset the scale reads back as the number 1.0, not as a missing value.
        QCOMPARE(m_defaults->number(QStringLiteral("fontScale")), std::optional<double>(1.0));
    }

    // The sign follows the locale: German puts a no-break space, U+00A0, before it, and a plain
    // space would fail the comparison. A scale that is not a number reads as 100%, in step with
    // clampFontScale, which turns it into 1.0.
    void percentage_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en 105") << 1.05 << "en_US" << QStringLiteral("105%");
        QTest::newRow("de 105") << 1.05 << "de_DE" << QStringLiteral("105\u00a0%");
        QTest::newRow("unusable is 100") << double(NAN) << "en_US" << QStringLiteral("100%");
    }
    void percentage()
    {
        QFETCH(double, scale);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(FontSettingsSection::percentText(scale, QLocale(locale)), expected);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestAppFont)
#include "tst_appfont.moc"

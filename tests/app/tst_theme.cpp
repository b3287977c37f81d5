// Colour notations, the accent palette, the application's language and direction, and the themed root's
// accent change.
#include "snipvalewidgettest.h"

#include "app/launchapp.h"
#include "clips/colorsyntax.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "style/theme.h"
#include "style/themedroot.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>

#include <cmath>

// Lets test tables hold an optional colour. The macro specialises a Qt template, so it has to
// stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<QColor>)

namespace {

// Takes the channels from 0 to 255 as they are written in colour notations, but the opacity from 0
// to 1.
QColor rgb(int r, int g, int b, double a = 1.0)
{
    return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, float(a));
}

bool near(const QColor &a, const QColor &b)
{
    // One step of an 8-bit channel is 1/255, about 0.0039. The tolerance is about half of that: it
    // forgives rounding, but a channel that is off by one fails.
    constexpr double eps = 0.002;
    return std::abs(a.redF() - b.redF()) < eps && std::abs(a.greenF() - b.greenF()) < eps &&
        std::abs(a.blueF() - b.blueF()) < eps && std::abs(a.alphaF() - b.alphaF()) < eps;
}

} // namespace

// In the colour tables an empty optional means that the text must be refused. Slots that share a
// name with the function they test call it with a leading "::", since the plain name would find
// the slot.
class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QColor>>("expected");
        const std::optional<QColor> none;
        QTest::newRow("six digits") << "#12A37F" << std::optional(rgb(18, 163, 127));
        QTest::newRow("no hash") << "12A37F" << std::optional(rgb(18, 163, 127));
        // Short forms double each digit, so "a" is 0xaa = 170. Spaces and line ends around the
        // text do not count.
        QTest::newRow("three digits, spaces") << "  #abc \n" << std::optional(rgb(0xaa, 0xbb, 0xcc));
        QTest::newRow("four digits") << "abcd" << std::optional(rgb(0xaa, 0xbb, 0xcc, 0xdd / 255.0));
        // The opacity comes last: 0x80 is 128 of 255, about one half. Qt's own eight-digit
        // notation puts it first, so such a text cannot simply be handed to QColor.
        QTest::newRow("eight digits") << "#11223380" << std::optional(rgb(0x11, 0x22, 0x33, 128 / 255.0));
        // The sign takes the place of one of the six characters and the rest is read as a number:
        // 0x12345 is 01, 23, 45. A minus sign passes only when the value is zero, which gives
        // black.
        QTest::newRow("plus sign") << "+12345" << std::optional(rgb(0x01, 0x23, 0x45));
        QTest::newRow("minus zero") << "-00000" << std::optional(rgb(0, 0, 0));
        QTest::newRow("minus non-zero") << "-12345" << none;
        // Six characters long like a valid colour, but the prefix is not accepted as digits.
        QTest::newRow("0x prefix") << "0x1234" << none;
        QTest::newRow("five digits") << "#12345" << none;
        QTest::newRow("seven digits") << "#1234567" << none;
        QTest::newRow("second hash") << "##abcdef" << none;
        QTest::newRow("not hex") << "#GGGGGG" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("rgb is not hex") << "rgb(1,2,3)" << none;
    }
    void colorFromText()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QColor>, expected);
        const std::optional<QColor> got = ::colorFromText(text);
        // Compared first, so that a text wrongly refused or accepted fails here and the values
        // below are read only when both are there.
        QCOMPARE(got.has_value(), expected.has_value());
        if (expected)
            QVERIFY2(near(*got, *expected), qPrintable(got->name(QColor::HexArgb)));
    }

    void colorFromCSS_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QColor>>("expected");
        const std::optional<QColor> none;
        QTest::newRow("rgb red") << "rgb(255, 0, 0)" << std::optional(rgb(255, 0, 0));
        // The function's name is read without regard to case, and the fourth number is the
        // opacity.
        QTest::newRow("RGBA half blue") << "RGBA(0, 0, 255, 0.5)" << std::optional(rgb(0, 0, 255, 0.5));
        // ".5" reads as 5, an opacity a colour holds as fully opaque.
        QTest::newRow("leading point") << "rgba(0,0,0,.5)" << std::optional(rgb(0, 0, 0, 1.0));
        QTest::newRow("hsl green") << "hsl(120, 100%, 50%)" << std::optional(rgb(0, 255, 0));
        // -90 is the same angle as 270, between blue and magenta: half red, no green, full blue.
        // In the next row 480 - 360 = 120 gives green.
        QTest::newRow("negative hue") << "hsl(-90, 100%, 50%)" << std::optional(QColor::fromRgbF(0.5f, 0, 1));
        QTest::newRow("hue past a turn") << "hsl(480, 100%, 50%)" << std::optional(rgb(0, 255, 0));
        QTest::newRow("hex through css") << " #abc" << std::optional(rgb(0xaa, 0xbb, 0xcc));
        QTest::newRow("two numbers") << "rgb(1, 2)" << none;
        QTest::newRow("colour name") << "red" << none;
        // Four hundred nines exceed the largest double, about 1.8e308. Such a hue has no place on
        // the circle, so the result is no colour.
        QTest::newRow("endless number") << "hsl(" + QString(400, u'9') + ", 100%, 50%)" << none;
    }
    void colorFromCSS()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QColor>, expected);
        const std::optional<QColor> got = ::colorFromCSS(text);
        QCOMPARE(got.has_value(), expected.has_value());
        if (expected)
            QVERIFY2(near(*got, *expected), qPrintable(got->name(QColor::HexArgb)));
    }

    void hslHue_data()
    {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("blue");
        QTest::newRow("-90") << -90.0 << 0.5 << 0.0 << 1.0;
        QTest::newRow("-360 is 0") << -360.0 << 1.0 << 0.0 << 0.0;
        // Just below zero wraps to just below 360, which is still red; the trace of blue, about
        // 0.000002, is well within the tolerance. A hue wrapped wrongly would land in another
        // sector.
        QTest::newRow("-0.0001") << -0.0001 << 1.0 << 0.0 << 0.0;
        QTest::newRow("270") << 270.0 << 0.5 << 0.0 << 1.0;
        QTest::newRow("720 + 240") << 960.0 << 0.0 << 0.0 << 1.0;
    }
    void hslHue()
    {
        QFETCH(double, hue);
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, blue);
        // With full saturation and half lightness the strongest channel is 1 and the weakest 0, so
        // the result depends on the hue alone. For 270 that is 0.5, 0, 1.
        const std::optional<RgbComponents> c = hslToRGB(hue, 1.0, 0.5);
        QVERIFY(c);
        QVERIFY(std::abs(c->red - red) < 1e-3 && std::abs(c->green - green) < 1e-3 &&
                std::abs(c->blue - blue) < 1e-3);
    }

    void hslNonFiniteHueGivesNoColour()
    {
        // NaN and the infinities cannot be brought into one turn, so the optional stays empty and
        // no channel holds a meaningless number.
        QVERIFY(!hslToRGB(std::nan(""), 1, 0.5));
        QVERIFY(!hslToRGB(INFINITY, 1, 0.5));
        QVERIFY(!hslToRGB(-INFINITY, 1, 0.5));
    }

    void accentStops()
    {
        QCOMPARE(Theme::color(AccentPalette::Vale), QColor::fromRgbF(0.07f, 0.64f, 0.50f));
        QCOMPARE(Theme::lightColor(AccentPalette::Rose), QColor::fromRgbF(1.00f, 0.55f, 0.68f));
        QCOMPARE(Theme::label(AccentPalette::Graphite), QStringLiteral("Graphite"));
        const QColor desktop = Theme::desktopPalette().color(QPalette::Active, QPalette::Highlight);
        // The System accent has no colours of its own: both the normal and the light one are the
        // desktop's highlight.
        QCOMPARE(Theme::color(AccentPalette::System), desktop);
        QCOMPARE(Theme::lightColor(AccentPalette::System), desktop);
    }

    void systemGradientEndsInTheDesktopHighlight()
    {
        AccentPalettes::setCurrent(AccentPalette::System);
        const QGradientStops stops = Theme::gradient(QRectF(0, 0, 100, 50), Qt::LeftToRight).stops();
        // The accent is shared by the whole application, so it goes back to Vale before the first
        // check; a failed check would otherwise leave System set for the tests that follow.
        AccentPalettes::setCurrent(AccentPalette::Vale);
        QCOMPARE(stops.size(), 3);
        // Of the three stops the first two are Vale's and only the last is the desktop's
        // highlight.
        QCOMPARE(stops[0].second, Theme::stops(AccentPalette::Vale)[0]);
        QCOMPARE(stops[1].second, Theme::stops(AccentPalette::Vale)[1]);
        QCOMPARE(stops[2].second, Theme::color(AccentPalette::System));
        // From the top-leading corner: the top right in a right-to-left layout.
        QCOMPARE(Theme::gradient(QRectF(0, 0, 100, 50), Qt::RightToLeft).start(), QPointF(100, 0));
    }

    void resolveLanguage_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");
        // The user's order decides: "fr" has no catalogue, so "ar" wins although "en" is there
        // too.
        QTest::newRow("first with a catalogue") << QStringList{"fr", "ar", "en"} << "ar";
        QTest::newRow("region dropped") << QStringList{"de-AT"} << "de";
        QTest::newRow("underscore form") << QStringList{"pt_BR"} << "pt-BR";
        // Only the region is dropped. Cutting down to "zh" would find no catalogue and end in
        // English.
        QTest::newRow("script kept") << QStringList{"zh-Hans-CN"} << "zh-Hans";
        QTest::newRow("none") << QStringList{"fr", "ja"} << "en";
        QTest::newRow("nothing preferred") << QStringList{} << "en";
    }
    void resolveLanguage()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        // A fixed list, so the result does not depend on which catalogues the build contains.
        const QStringList available{"ar", "de", "en", "pt-BR", "zh-Hans"};
        QCOMPARE(Theme::resolveAppLanguage(preferred, available), expected);
    }

    void ownLanguageListComesFirst()
    {
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        defaults.setValue(QStringLiteral("AppleLanguages"), QVariantList{QStringLiteral("ar")});
        QCOMPARE(Theme::preferredLanguages(&defaults).value(0), QStringLiteral("ar"));
        // A value of the wrong type reads as none.
        defaults.setValue(QStringLiteral("AppleLanguages"), QStringLiteral("ar"));
        QCOMPARE(Theme::preferredLanguages(&defaults), QLocale::system().uiLanguages());
        // One entry that is not a string spoils the whole list. The valid "ar" in front is not
        // used, and the system's languages apply unchanged.
        defaults.setValue(QStringLiteral("AppleLanguages"), QVariantList{QStringLiteral("ar"), 5});
        QCOMPARE(Theme::preferredLanguages(&defaults), QLocale::system().uiLanguages());
    }

    void catalogueIsBuiltAndLoads()
    {
        // The test catalogue is compiled by the build's translation tooling into this test.
        const QStringList languages = Theme::availableLanguages(QStringLiteral(":/i18n"));
        QVERIFY2(languages.contains(QStringLiteral("ar")), qPrintable(languages.join(u',')));
        QVERIFY(languages.contains(QStringLiteral("en")));
        QTranslator translator;
        // Needs the catalogue to be found by name in the resources; the lookup after it then needs
        // the exact class name and source text, since both are part of the key.
        QVERIFY(translator.load(QStringLiteral("snipvale_ar"), QStringLiteral(":/i18n")));
        QCOMPARE(translator.translate("StatusMenuController", "Quit Snipvale"),
                 QStringLiteral("إنهاء Snipvale"));
        QVERIFY(QLocale(QStringLiteral("ar")).textDirection() == Qt::RightToLeft);
        // English is the source language; its own catalogue holds the plural forms.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("snipvale_en"), QStringLiteral(":/i18n")));
        // The number 3 only selects the plural form. The translator returns the text as stored;
        // filling in "%Ln" is left to QCoreApplication, so the placeholder is still there.
        QCOMPARE(english.translate("ToastCenter", "%Ln day ago", nullptr, 3), QStringLiteral("%Ln days ago"));
    }

    void directionKeysLiveOnlyInTheArgumentDomain()
    {
        QTemporaryDir dir;
        {
            // The inner block ends this store before the same folder is opened again, so the
            // second one shows what was really written to disk.
            Defaults defaults(dir.path());
            defaults.setArgument(QStringLiteral("launchValue"), 7);
            applyWritingDirection(&defaults, true);
            QCOMPARE(defaults.boolean(QStringLiteral("AppleTextDirection")), std::optional<bool>(true));
            QCOMPARE(defaults.boolean(QStringLiteral("NSForceRightToLeftWritingDirection")),
                     std::optional<bool>(true));
            // Setting the direction adds to the launch arguments already there and must not
            // replace them.
            QCOMPARE(defaults.integer(QStringLiteral("launchValue")), std::optional<qint64>(7));
            // An ordinary value is saved along with them. Finding it later proves that the store
            // was written, so the missing direction keys are not just the result of an empty file.
            defaults.setValue(QStringLiteral("other"), true);
            QVERIFY(defaults.sync());
        }
        Defaults reopened(dir.path());
        QVERIFY(reopened.contains(QStringLiteral("other")));
        QVERIFY(!reopened.contains(QStringLiteral("AppleTextDirection")));
        QVERIFY(!reopened.contains(QStringLiteral("NSForceRightToLeftWritingDirection")));

        Defaults ltr(dir.path() + QStringLiteral("/ltr"));
        // Left to right sets no key at all rather than a false one.
        applyWritingDirection(&ltr, false);
        QVERIFY(!ltr.contains(QStringLiteral("AppleTextDirection")));
    }

    void appearancePalettes()
    {
        const QPalette dark = Theme::palette(AppearanceMode::Dark, AccentPalette::Ocean);
        // Lightness runs from 0 to 255, so the two bounds only ask for a clearly dark and a
        // clearly light window. The highlight must be the accent exactly, in active and inactive
        // windows alike.
        QVERIFY(dark.color(QPalette::Window).lightness() < 80);
        QCOMPARE(dark.color(QPalette::Active, QPalette::Highlight), Theme::color(AccentPalette::Ocean));
        const QPalette light = Theme::palette(AppearanceMode::Light, AccentPalette::Amber);
        QVERIFY(light.color(QPalette::Window).lightness() > 180);
        QCOMPARE(light.color(QPalette::Inactive, QPalette::Highlight), Theme::color(AccentPalette::Amber));
    }

    // Changing the accent repaints in place: the same widgets, with what the user typed.
    void accentChangeKeepsWhatIsBeingEdited()
    {
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        FakeKeyValueStore kvs;
        FakeClock clock;
        Theme::installAppearanceApplier();
        SettingsStore settings(&defaults, &kvs, &clock);
        // The store has to be the shared one before the root is made, as the widgets are expected
        // to show its accent from the start, here Vale.
        SettingsStore::setShared(&settings);

        auto *field = new QLineEdit;
        ThemedRoot root(field);
        root.show();
        QTest::keyClicks(field, QStringLiteral("half-typed note"));
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Highlight),
                 Theme::color(AccentPalette::Vale));

        // setPrefs takes the whole set, so a copy is changed in one field and handed back.
        SyncedPrefs prefs = settings.prefs();
        prefs.accent = AccentPalette::Rose;
        settings.setPrefs(prefs);
        // Lets pending events run, so that a palette change still under way reaches the field
        // before it is read.
        QCoreApplication::processEvents();

        // The same pointer and the same text show that the content was kept; a rebuilt field would
        // be empty.
        QCOMPARE(root.content(), field);
        QCOMPARE(field->text(), QStringLiteral("half-typed note"));
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Highlight),
                 Theme::color(AccentPalette::Rose));
        // The store is a local variable, so the shared pointer is cleared before it goes out of
        // scope.
        SettingsStore::setShared(nullptr);
        SettingsStore::setAppearanceApplier({});
    }

    // Qt's own texts follow the interface language, and so do numbers formatted without a locale of their
    // own.
    void qtTextsAndNumbersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("number");
        QTest::newRow("de") << "de"
                            << "&Abbrechen"
                            << "1.234.567";
        QTest::newRow("ja") << "ja"
                            << "キャンセル"
                            << "1,234,567";
        // Arabic differs in more than the words: its digits and its grouping mark are its own, so
        // the number shows that the locale was changed as well as the translators.
        QTest::newRow("ar") << "ar"
                            << "ألغِ"
                            << "١٬٢٣٤٬٥٦٧";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "取消"
                                 << "1,234,567";
    }
    void qtTextsAndNumbersFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, number);
        // A QLocale made without arguments is the current default, kept here so that the guard can
        // restore it.
        const QLocale before;
        const auto uninstall = qScopeGuard([&before] {
            // The installed translators are children of the application. They are all taken out,
            // so that one row's language does not show through in the next.
            for (QTranslator *t : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
            QLocale::setDefault(before);
        });
        Theme::installTranslators(qApp, language, QStringLiteral(":/i18n"));
        // Made only after the translators are in place, so the button takes its text from them.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // The "&" for the access key is removed on both sides, as whether a button has one can
        // depend on the platform.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QString(cancel).remove(u'&'));
        QCOMPARE(QLocale().toString(1234567), number);
    }

    void themedRootCarriesLocaleAndDirection()
    {
        ThemedRoot root(new QWidget);
        QCOMPARE(root.locale(), Theme::appLocale());
        // A root made without further settings must already have the application's locale and
        // direction, so the windows built on it need not set them.
        QCOMPARE(root.layoutDirection(), Theme::isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestTheme)
#include "tst_theme.moc"

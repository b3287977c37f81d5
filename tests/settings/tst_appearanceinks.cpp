// The settings window under a palette change while it is open: the sidebar headers, the link, the
// remove symbols, the chosen Theme segment and the font preview take the colours of the palette in force.
#include "settingsfixture.h"
#include "snipvalewidgettest.h"
#include "symbolink.h"

#include "app/windowmanager.h"
#include "settings/appearancesettingssection.h"
#include "settings/excludedappssection.h"
#include "settings/fontsettingssection.h"
#include "settings/generaltab.h"
#include "settings/settingsview.h"
#include "style/theme.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

QList<QListWidgetItem *> headers(const SettingsView &view)
{
    QList<QListWidgetItem *> out;
    for (int i = 0; i < view.sidebar()->count(); ++i) {
        QListWidgetItem *row = view.sidebar()->item(i);
        if (!(row->flags() & Qt::ItemIsSelectable) && !row->text().isEmpty())
            out << row;
    }
    return out;
}

} // namespace

class TestAppearanceInks : public QObject
{
    Q_OBJECT

    static void show(SettingsFixture &f, SettingsPage page)
    {
        f.defaults()->setValue(SettingsPages::storedKey(), SettingsPages::raw(page));
    }

    // Widgets hear of a new application palette in a later turn of the event loop.
    static void switchTo(AppearanceMode mode)
    {
        Theme::applyAppearance(mode);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase() { useBreezeIcons(); }
    void cleanup() { Theme::applyAppearance(AppearanceMode::System); }

    void windowFollowsTheAppearance()
    {
        SettingsFixture f;
        SyncedPrefs prefs = f.clips.settings->prefs();
        prefs.ignoredBundleIDs = {QStringLiteral("org.example.Notes")};
        f.clips.settings->setPrefs(prefs);
        switchTo(AppearanceMode::Light);
        SettingsView view(f.services);
        view.resize(900, 640);
        view.show();
        QCOMPARE(headers(view).size(), 2);

        for (const AppearanceMode mode : {AppearanceMode::Dark, AppearanceMode::Light}) {
            switchTo(mode);
            const QPalette p = QApplication::palette();
            for (QListWidgetItem *header : headers(view))
                QCOMPARE(header->foreground().color(), p.color(QPalette::PlaceholderText));

            show(f, SettingsPage::General);
            auto *general = qobject_cast<GeneralTab *>(view.pageWidget());
            QVERIFY(general);
            QPushButton *more = general->moreShortcuts();
            QCOMPARE(more->palette().color(QPalette::ButtonText), p.color(QPalette::Link));
            // Built before the change, the link follows it too.
            switchTo(mode == AppearanceMode::Dark ? AppearanceMode::Light : AppearanceMode::Dark);
            switchTo(mode);
            QCOMPARE(more->palette().color(QPalette::ButtonText), p.color(QPalette::Link));

            show(f, SettingsPage::Appearance);
            auto *appearance = view.pageWidget()->findChild<AppearanceSettingsSection *>();
            QVERIFY(appearance);
            for (QToolButton *segment : appearance->themeButtons()) {
                QCOMPARE(segment->palette().color(QPalette::Button),
                         segment->isChecked() ? p.color(QPalette::Highlight) : p.color(QPalette::Button));
            }
            auto *preview = view.pageWidget()->findChild<QFrame *>(QStringLiteral("preview"));
            QVERIFY(preview);
            const QColor ink = p.color(QPalette::WindowText);
            QVERIFY2(preview->styleSheet().contains(
                         QStringLiteral("rgba(%1, %2, %3,").arg(ink.red()).arg(ink.green()).arg(ink.blue())),
                     qPrintable(preview->styleSheet()));

            show(f, SettingsPage::Privacy);
            auto *apps = view.pageWidget()->findChild<ExcludedAppsSection *>();
            QVERIFY(apps);
            auto *remove = apps->rows().first()->findChild<QToolButton *>(QStringLiteral("remove"));
            QVERIFY_INK(inkOf(remove->icon()), p.color(QPalette::PlaceholderText));
            auto *symbol = apps->rows().first()->findChild<QLabel *>(QStringLiteral("icon"));
            QVERIFY_INK(inkOf(symbol->pixmap().toImage()), p.color(QPalette::WindowText));
        }
    }

    // The link colour of the dark appearance reads on its window; pure blue does not.
    void darkLinksAreReadable()
    {
        const QPalette dark = Theme::palette(AppearanceMode::Dark, AccentPalette::Vale);
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double contrast = (luminance(dark.color(QPalette::Link)) + 0.05) /
            (luminance(dark.color(QPalette::Window)) + 0.05);
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestAppearanceInks)
#include "tst_appearanceinks.moc"

// Settings in the pseudo-language: every page and the sheet that adds a device show only texts from the
// catalogue, none cut off.
#include "snipvalewidgettest.h"

#include "../settings/settingsfixture.h"
#include "pseudowalk.h"

#include "settings/adddevicedialog.h"
#include "settings/settingspage.h"
#include "settings/settingsview.h"

// Each settings page, and the dialog that adds a device, is built over a fresh SettingsFixture,
// shown, and read once its window is exposed. The pages come as data rows from
// SettingsPages::all(), so a page added to that list is covered without a change here. No text is
// exempted in either test, so a fixture that brought in user text would make them fail.
class TestPseudoSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Pseudo::install(); }

    void pages_data()
    {
        QTest::addColumn<int>("page");
        for (SettingsPage page : SettingsPages::all())
            QTest::newRow(qPrintable(SettingsPages::raw(page))) << int(page);
    }
    void pages()
    {
        QFETCH(int, page);
        SettingsFixture f;
        SettingsView view(f.services);
        // The page is chosen before the window is shown, so the walk reads the row's page and not
        // the one the view starts on.
        view.goTo(SettingsPage(page));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Pseudo::expectAllTranslated(&view);
    }

    void addDeviceSheet()
    {
        SettingsFixture f;
        AddDeviceDialog dialog(&f.syncthing);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Pseudo::expectAllTranslated(&dialog);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestPseudoSettings)
#include "tst_pseudosettings.moc"

// The history panel, the tray menu, the lock card and the password prompt in the pseudo-language: only texts
// from the catalogue, none cut off.
#include "snipvalewidgettest.h"

#include "../app/shellfixture.h"
#include "../lock/lockfixture.h"
#include "../panel/panelfixture.h"
#include "pseudowalk.h"

#include "app/statusmenucontroller.h"
#include "app/updatedialogs.h"
#include "lock/ui/lockcard.h"
#include "lock/ui/passworddialog.h"

#include <QMenu>

// These tests put up one surface after another and read every text it shows through pseudowalk.h.
// Most hand a shown widget to Pseudo::expectAllTranslated, with a list of the texts that belong to
// the user or the feed and so cannot come from the catalogue; the tray menu is collected through a
// Pseudo::Report instead. The pseudo-language is installed once in initTestCase, which Qt Test
// runs before any test function, because widgets fetch their texts as they are built. Each test
// makes its own fixture or dialog, so no widget is carried from one to the next.
class TestPseudoPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Pseudo::install(); }

    void panel()
    {
        PanelFixture f;
        const QString copied = QStringLiteral("a clip the user copied");
        // The seeded clip's text appears in the panel as the user's own words, so the same string
        // is handed to the walk below as the one text allowed outside the catalogue.
        f.seed({copied});
        f.show();
        f.settleStore();
        Pseudo::expectAllTranslated(f.root()->window(), {copied});
    }

    void trayMenu()
    {
        ShellFixture f;
        StatusMenuController menu;
        menu.setServices({f.clips.service.get(), f.monitor.get(), &f.stack, f.hotKeys.get(),
                          f.clips.defaults.get(), [](const QString &) {
                              return QImage();
                          }});
        // The menu is never popped up here, so its entries are built by a direct call before they
        // are read.
        menu.rebuildMenu();
        Pseudo::Report report;
        report.actions(menu.menu(), menu.menu()->actions());
        // Guards against an empty pass: a menu without entries would have nothing escaped and
        // would satisfy the next check. At least four texts must have been looked at.
        QVERIFY(report.seen > 3);
        QVERIFY2(report.escaped.isEmpty(), qPrintable(report.failures()));
    }

    void lockCard_data()
    {
        // The scope travels as an int, which a test column takes without the enum being registered
        // as a metatype; lockCard() casts it back.
        QTest::addColumn<int>("scope");
        QTest::newRow("app") << int(LockScope::App);
        QTest::newRow("history") << int(LockScope::History);
        QTest::newRow("sensitive") << int(LockScope::Sensitive);
    }
    void lockCard()
    {
        QFETCH(int, scope);
        LockFixture f;
        // All three scopes are switched on for every row, so the rows differ only in the scope the
        // card is made for.
        f.switchOn({QStringLiteral("app"), QStringLiteral("history"), QStringLiteral("sensitive")});
        LockCard card(LockScope(scope), f.lock.get());
        // A fixed size gives the three cards the same room, so a text that is cut off in one row
        // is cut off on every run.
        card.resize(420, 360);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        Pseudo::expectAllTranslated(&card);
    }

    // The update check's progress and its answers; the feed's own texts (title, notes) are the release's.
    void updateAlerts()
    {
        UpdateDialogs dialogs;
        // The link handler does nothing, so the dialogs open no browser during the test.
        dialogs.setOpenUrl([](const QUrl &) {});
        dialogs.showProgress([] {});
        // QVERIFY leaves the function when it fails, so the pointer is not followed on the next
        // line if there is no dialog.
        QVERIFY(dialogs.progressDialog());
        dialogs.progressDialog()->show();
        Pseudo::expectAllTranslated(dialogs.progressDialog());
        dialogs.hideProgress();
        dialogs.showUpToDate(QStringLiteral("1.4.0"));
        QVERIFY(dialogs.resultBox());
        Pseudo::expectAllTranslated(dialogs.resultBox());
        // Both answers are reached through resultBox(), so the first is closed before the second
        // is raised.
        dialogs.resultBox()->close();
        AppcastItem item;
        item.title = QStringLiteral("Release 1.5");
        item.version = item.displayVersion = QStringLiteral("1.5.0");
        item.notes = QStringLiteral("Fixes");
        item.link = QUrl(QStringLiteral("https://example.org/1.5"));
        dialogs.showUpdateAvailable(item, QStringLiteral("1.4.0"));
        QVERIFY(dialogs.resultBox());
        // Only the title and the notes are exempt. The labels, the buttons and the sentence around
        // them still have to come from the catalogue.
        Pseudo::expectAllTranslated(dialogs.resultBox(), {item.title, item.notes});
        dialogs.resultBox()->close();
    }

    void passwordPrompt()
    {
        PasswordDialog dialog;
        // The call returns with the dialog up, which lets the test go on to read it. The account
        // name is inserted text and is exempted below.
        dialog.open(LockManager::unlockAppReason(), QStringLiteral("someone"), {});
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Pseudo::expectAllTranslated(&dialog, {QStringLiteral("someone")});
        dialog.close();
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestPseudoPanel)
#include "tst_pseudopanel.moc"

// The settings window's content: its pages as data, the sidebar, the stored page and rebuilding a page on
// every visit.
#include "settingsfixture.h"
#include "snipvalewidgettest.h"

#include "app/windowmanager.h"
#include "backup/ui/backupsettingssection.h"
#include "settings/generaltab.h"
#include "settings/settingspage.h"
#include "settings/settingsview.h"
#include "settings/syncswitchsection.h"
#include "settings/synctab.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>

namespace {

// Rows come back in display order, headers and gaps included. A gap contributes an empty string,
// so a caller that wants only visible text has to strip those first.
QStringList sidebarTitles(const SettingsView &view)
{
    QStringList titles;
    for (int i = 0; i < view.sidebar()->count(); ++i)
        titles << view.sidebar()->item(i)->text();
    return titles;
}

} // namespace

// Each test that needs a window makes its own fixture and declares it before the view, so the view
// is destroyed first, while the services it was given still exist.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The row tags are data: pages() turns each one back into a position in SettingsPages::all(),
    // so the rows must follow that order and keep plain numbers as names.
    void pages_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("0") << "general"
                           << "General"
                           << "gearshape.fill";
        QTest::newRow("1") << "appearance"
                           << "Appearance"
                           << "paintpalette.fill";
        QTest::newRow("2") << "shortcuts"
                           << "Keyboard Shortcuts"
                           << "keyboard.fill";
        QTest::newRow("3") << "panel"
                           << "History Panel"
                           << "rectangle.bottomthird.inset.filled";
        QTest::newRow("4") << "history"
                           << "History & Library"
                           << "clock.arrow.circlepath";
        QTest::newRow("5") << "privacy"
                           << "Privacy"
                           << "hand.raised.fill";
        QTest::newRow("6") << "automation"
                           << "Automation Rules"
                           << "bolt.fill";
        QTest::newRow("7") << "transforms"
                           << "Custom Transforms"
                           << "wand.and.stars";
        QTest::newRow("8") << "ai"
                           << "AI Access"
                           << "sparkles";
        QTest::newRow("9") << "memory"
                           << "Memory & Storage"
                           << "memorychip.fill";
        QTest::newRow("10") << "icloud"
                            << "Sync & Backup"
                            << "icloud.fill";
        QTest::newRow("11") << "about"
                            << "About"
                            << "info.circle.fill";
    }
    void pages()
    {
        QFETCH(QString, raw);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        // Tag "10" becomes 10 and selects the page stored as "icloud". A tag that isn't a number
        // would give 0 and be checked against the first page.
        const int index = QString::fromLatin1(QTest::currentDataTag()).toInt();
        const SettingsPage page = SettingsPages::all().at(index);
        QCOMPARE(SettingsPages::raw(page), raw);
        // Together with the line before this proves the round trip: the stored text leads back to
        // the same page it came from.
        QCOMPARE(SettingsPages::fromRaw(raw), page);
        QCOMPARE(SettingsPages::title(page), title);
        QCOMPARE(SettingsPages::symbol(page), symbol);
        // The colour itself is free to change; the page only has to have one.
        QVERIFY(SettingsPages::tint(page).isValid());
    }

    void rawValuesAreExact()
    {
        // Twelve matches rows 0 to 11 of pages_data(), so a page added to the list without a row
        // there fails here.
        QCOMPARE(SettingsPages::all().size(), 12);
        // Matching is exact: "General", "iCloud" and "AI" differ from real stored texts only in
        // case, and " general" only by a space. The text doubles as the failure message, which
        // tells which one was accepted.
        for (const char *text : {"General", "", " general", "iCloud", "AI", "settings"})
            QVERIFY2(!SettingsPages::fromRaw(QString::fromUtf8(text)), text);
    }

    void sidebarGroups()
    {
        const auto groups = SettingsPages::sidebarGroups();
        QCOMPARE(groups.size(), 4);
        QStringList headers;
        QList<SettingsPage> order;
        // Joining the groups' pages in order lets one comparison with all() show that no page is
        // missing, doubled or out of place.
        for (const auto &group : groups) {
            headers << group.header;
            order << group.pages;
        }
        // The first and last groups have no header, so the sidebar shows only two headings.
        QCOMPARE(headers, QStringList({QString(), "Clips", "Data", QString()}));
        // 4 + 5 + 2 makes 11 of the 12 pages, which leaves exactly one for the last group once the
        // joined order is compared.
        QCOMPARE(groups.at(0).pages.size(), 4);
        QCOMPARE(groups.at(1).pages.size(), 5);
        QCOMPARE(groups.at(2).pages.size(), 2);
        QCOMPARE(order, SettingsPages::all());

        SettingsFixture f;
        SettingsView view(f.services);
        QStringList rows = sidebarTitles(view);
        // Gap rows have no text. Removing them leaves headers and page titles, which is all the
        // expected list holds.
        rows.removeAll(QString());
        QStringList expected;
        // A header is expected right after the last page of the group before it: "Clips" after
        // Panel, the fourth page, and "Data" after AI, the ninth (4 + 5). The last group adds
        // nothing because its header is empty.
        for (SettingsPage page : SettingsPages::all()) {
            expected << SettingsPages::title(page);
            if (page == SettingsPage::Panel)
                expected << QStringLiteral("Clips");
            if (page == SettingsPage::AI)
                expected << QStringLiteral("Data");
            QCOMPARE(view.item(page)->toolTip(), SettingsPages::title(page));
        }
        QCOMPARE(rows, expected);
        // Headers and gaps cannot be chosen.
        for (int i = 0; i < view.sidebar()->count(); ++i) {
            // The role after Qt::UserRole has a value just on the rows that can be selected.
            // Comparing the two as booleans catches both a selectable header and a page row that
            // can't be picked.
            QListWidgetItem *row = view.sidebar()->item(i);
            QCOMPARE(bool(row->flags() & Qt::ItemIsSelectable), row->data(Qt::UserRole + 1).isValid());
        }
    }

    void storedPage_data()
    {
        // The column is a QVariant so that a row can hold no value at all, or a value that isn't a
        // text.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("absent") << QVariant() << int(SettingsPage::General);
        QTest::newRow("wrong case") << QVariant(QStringLiteral("General")) << int(SettingsPage::General);
        QTest::newRow("no page") << QVariant(QStringLiteral("sidebar")) << int(SettingsPage::General);
        // A stored number isn't taken as a position: 3 would be the History Panel in all(), yet
        // General is expected.
        QTest::newRow("not a text") << QVariant(qint64(3)) << int(SettingsPage::General);
        QTest::newRow("privacy") << QVariant(QStringLiteral("privacy")) << int(SettingsPage::Privacy);
    }
    void storedPage()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        SettingsFixture f;
        // The value has to be in place before the view is made, since the view picks its first
        // page while it is constructed. An invalid variant leaves the key unset.
        if (stored.isValid())
            f.defaults()->setValue(SettingsPages::storedKey(), stored);
        SettingsView view(f.services);
        QCOMPARE(int(view.currentPage()), shown);
        // Selection, title and page widget are checked apart from currentPage(), because each
        // could lag behind it.
        QCOMPARE(view.sidebar()->currentItem(), view.item(SettingsPage(shown)));
        QCOMPARE(view.titleLabel()->text(), SettingsPages::title(SettingsPage(shown)));
        QCOMPARE(view.pageWidget()->objectName(), "page:" + SettingsPages::raw(SettingsPage(shown)));
        // Showing a page never writes the stored text back.
        QCOMPARE(f.defaults()->value(SettingsPages::storedKey()), stored);
    }

    void followsTheStoredPage()
    {
        SettingsFixture f;
        SettingsView view(f.services);
        // Without showing the window, the isVisible() check further down would fail whatever the
        // page does.
        view.show();
        // The user picks Privacy in the sidebar.
        view.sidebar()->setCurrentItem(view.item(SettingsPage::Privacy));
        QCOMPARE(f.defaults()->string(SettingsPages::storedKey()), QStringLiteral("privacy"));
        QCOMPARE(view.currentPage(), SettingsPage::Privacy);
        // Another part of the app opens the window at the shortcuts page.
        f.defaults()->setValue(SettingsPages::storedKey(), QStringLiteral("shortcuts"));
        // No event loop runs between the write and this check, so the view has to follow a changed
        // value before setValue() returns.
        QCOMPARE(view.currentPage(), SettingsPage::Shortcuts);
        QCOMPARE(view.sidebar()->currentItem(), view.item(SettingsPage::Shortcuts));
        // Clearing the selection writes nothing and keeps the page.
        view.sidebar()->setCurrentItem(nullptr);
        QCOMPARE(f.defaults()->string(SettingsPages::storedKey()), QStringLiteral("shortcuts"));
        QCOMPARE(view.currentPage(), SettingsPage::Shortcuts);
        QVERIFY(view.pageWidget()->isVisible());
        // A stored text that names no page shows General again and stays as it is.
        f.defaults()->setValue(SettingsPages::storedKey(), QStringLiteral("Shortcuts"));
        QCOMPARE(view.currentPage(), SettingsPage::General);
        QCOMPARE(f.defaults()->string(SettingsPages::storedKey()), QStringLiteral("Shortcuts"));
        // Also after the window is made again, as after a relaunch.
        f.defaults()->setValue(SettingsPages::storedKey(), QStringLiteral("privacy"));
        // The first view is still alive here, so two views share the same stored page.
        SettingsView again(f.services);
        QCOMPARE(again.currentPage(), SettingsPage::Privacy);
    }

    void moreShortcutsOpensTheShortcutsPage()
    {
        SettingsFixture f;
        SettingsView view(f.services);
        view.show();
        // With nothing stored the view opens on General; the cast gives null if any other page is
        // showing.
        auto *general = qobject_cast<GeneralTab *>(view.pageWidget());
        QVERIFY(general);
        // QPointer turns null when the widget is deleted, so the checks below can look at the old
        // page without touching freed memory.
        QPointer<QWidget> old(general);
        // The button sits on the very page its click replaces. Deleting that page inside the
        // handler would destroy the button while it is still sending its signal, so the deletion
        // has to come later.
        QTest::mouseClick(general->moreShortcuts(), Qt::LeftButton);
        QCOMPARE(view.currentPage(), SettingsPage::Shortcuts);
        QCOMPARE(view.sidebar()->currentItem(), view.item(SettingsPage::Shortcuts));
        QCOMPARE(f.defaults()->string(SettingsPages::storedKey()), QStringLiteral("shortcuts"));
        // The old page is hidden at once and gone once the click has returned.
        QVERIFY(old && !old->isVisible());
        QVERIFY(SettingsFixture::waitFor([&] { return old.isNull(); }));
    }

    void aRevisitedPageStartsAfresh()
    {
        SettingsFixture f;
        f.defaults()->setValue(SettingsPages::storedKey(), QStringLiteral("icloud"));
        SettingsView view(f.services);
        view.show();
        auto *sync = qobject_cast<SyncTab *>(view.pageWidget());
        QVERIFY(sync);
        // The first syncSwitch() is the section and the second the switch inside it. The click
        // turns sync off, which asks for a restart; the next one unticks the images option of the
        // backup.
        sync->syncSwitch()->syncSwitch()->click();
        sync->backup()->imagesSwitch()->click();
        QVERIFY(sync->syncSwitch()->needsRestart());
        QVERIFY(!sync->backup()->imagesSwitch()->isChecked());

        view.goTo(SettingsPage::General);
        view.goTo(SettingsPage::ICloud);
        // The visit to General replaced the earlier SyncTab, so the old pointer must not be used
        // again and the new page is fetched.
        sync = qobject_cast<SyncTab *>(view.pageWidget());
        QVERIFY(sync);
        // The restart request and the images choice lived in the old page alone, so the new page
        // shows both as they were at the start.
        QVERIFY(!sync->syncSwitch()->needsRestart());
        QVERIFY(sync->backup()->imagesSwitch()->isChecked());
        QVERIFY(sync->backup()->message().isEmpty());
        // The switch itself is stored and stays.
        QCOMPARE(f.defaults()->boolean(SyncSwitchSection::kSyncKey), false);
        // The new switch takes its position from the stored value, which is why it stays off while
        // the rest of the page is reset.
        QVERIFY(!sync->syncSwitch()->syncSwitch()->isChecked());
    }

    void everyPageBuilds()
    {
        SettingsFixture f;
        SettingsView view(f.services);
        view.show();
        // The first round goes to General, which is already showing, so goTo() also has to cope
        // with the current page.
        for (SettingsPage page : SettingsPages::all()) {
            view.goTo(page);
            QCOMPARE(view.currentPage(), page);
            QVERIFY(view.pageWidget()->isVisible());
        }
    }

    void minimumSize()
    {
        SettingsFixture f;
        SettingsView view(f.services);
        // QWidget raises a requested size to the minimum. The checks below use at least rather
        // than equal, since a platform may give the window more room.
        view.resize(500, 300);
        view.show();
        QVERIFY(view.width() >= SettingsView::kMinimumWidth);
        QVERIFY(view.height() >= SettingsView::kMinimumHeight);
        QCOMPARE(view.sidebar()->maximumWidth(), SettingsView::kSidebarMaximum);
        QCOMPARE(view.sidebar()->minimumWidth(), SettingsView::kSidebarMinimum);
        // QSplitter respects its children's size limits, so asking for 600 for the first pane must
        // not push the sidebar past its maximum.
        view.splitter()->setSizes({600, 400});
        QVERIFY(view.sidebar()->width() <= SettingsView::kSidebarMaximum);
    }
};

// The moc output is included below because a Q_OBJECT class defined in a .cpp file needs it in the
// same translation unit.
SNIPVALE_WIDGET_TEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"

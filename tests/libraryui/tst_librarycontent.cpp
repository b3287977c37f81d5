/*
 * Exercises the library's main widget on a fixture that supplies the clip service, settings,
 * history lock, owner authentication, pasteboard, toasts and clock. A test stores its clips and
 * settings first, builds the widget on them, acts through its methods, signals or key clicks, and
 * reads back both the widget and the services. Changes to the store or the view reach the list
 * through later passes of the event loop, so a test calls pass() or polls with a QTRY macro before
 * it reads the result. A plain QCOMPARE straight after an action states that the effect must be
 * immediate. The fixture is created before the widget in each test, so it outlives the widget that
 * points into it.
 */
#include "snipvalewidgettest.h"

#include "libraryfixture.h"

#include "capture/pastestack.h"
#include "library/ui/clipcontextmenu.h"
#include "library/ui/clipgridview.h"
#include "library/ui/daterangebutton.h"
#include "library/ui/daterangechip.h"
#include "library/ui/librarycontent.h"
#include "library/ui/librarynotifications.h"
#include "library/ui/libraryscreen.h"
#include "library/ui/librarysidebar.h"
#include "library/ui/pagerbar.h"
#include "platform/pasteboard.h"
#include "transforms/ui/snippetsview.h"
#include "style/appfont.h"
#include "views/cliplistmodel.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

namespace {

// False under one of these keys lets that kind of deletion run without a question. With nothing
// stored the question is asked, which the tests of the message boxes rely on.
const QString kConfirmSingle = QStringLiteral("confirmDeleteSingle");
const QString kConfirmBulk = QStringLiteral("confirmDeleteBulk");

// Keeps the order of the clips, so comparing with a list of texts checks the sorting and the
// sections as well as the contents.
QStringList texts(const QList<ClipItem> &clips)
{
    QStringList out;
    for (const ClipItem &clip : clips)
        out << clip.text;
    return out;
}

// Searches what the widget displays, not the service, so the list must have been read first. The
// first match wins, and a text that is not displayed gives a default-constructed clip instead of a
// failure.
ClipItem byText(const LibraryContent &content, const QString &text)
{
    for (const ClipItem &clip : content.displayedOrder()) {
        if (clip.text == text)
            return clip;
    }
    return {};
}

// Gives an empty string both for a board without text and for a board holding empty text. A test
// that expects nothing to be written therefore puts a known text on the board beforehand.
QString boardText(const LibraryFixture &f)
{
    return QString::fromUtf8(f.board.data(QString(PasteboardType::string)).value_or(QByteArray()));
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first, to fill the rows for the slot it is named after. Clips and settings live in a fixture
// local to each test; the translator and the layout direction belong to the whole application, so
// a test that changes the direction has to put it back.
class TestLibraryContent : public QObject
{
    Q_OBJECT

    // The content on the fixture's services with its first list read.
    std::unique_ptr<LibraryContent> makeContent(LibraryFixture &f,
                                                const LibraryFilter &filter = LibraryFilter::all())
    {
        // The service is handed over as a raw pointer that the fixture keeps owning, so the
        // returned widget must be destroyed before the fixture.
        auto content = std::make_unique<LibraryContent>(filter, nullptr, f.sources, f.service.get());
        // A fixed size gives the scrolling and geometry tests the same viewport to work in on
        // every run. The widget is not shown here; tests that need real visibility, focus or
        // painting call show() themselves.
        content->resize(1000, 700);
        f.pass();
        return content;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The English catalogue holds the plural forms of the counts.
        auto *english = new QTranslator(qApp);
        // Texts such as "1 clip" and "2 clips" are compared literally further down. If the
        // catalogue fails to load, initTestCase fails and Qt Test runs none of the tests, instead
        // of reporting a wrong plural in many of them.
        QVERIFY(english->load(QStringLiteral(":/i18n/snipvale_en.qm")));
        // Installing does not transfer ownership. The application object is the parent, so the
        // translator lives as long as texts are looked up.
        QCoreApplication::installTranslator(english);
    }

    // The rows cover two views that are taken over as stored and three values that fall back to
    // All Clips.
    void opensOnTheDefaultView_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("pinned") << QVariant(QStringLiteral("pinned")) << int(LibraryFilter::Case::Pinned);
        QTest::newRow("today") << QVariant(QStringLiteral("today")) << int(LibraryFilter::Case::Today);
        // Snippets is a view that setFilter() accepts, yet stored as the default it opens All
        // Clips.
        QTest::newRow("snippets") << QVariant(QStringLiteral("snippets")) << int(LibraryFilter::Case::All);
        // The invalid QVariant stands for no stored value; the test then leaves the key unset.
        QTest::newRow("absent") << QVariant() << int(LibraryFilter::Case::All);
        QTest::newRow("not text") << QVariant(7) << int(LibraryFilter::Case::All);
    }

    // The current view is held in three places: the screen, its content and its sidebar. They have
    // to agree from the start, so each is asked separately.
    void opensOnTheDefaultView()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        LibraryFixture f;
        // Stored before the screen is built, because the test is about the view it opens with, not
        // about a later change of the setting.
        if (stored.isValid())
            f.defaults->setValue(QStringLiteral("libDefaultFilter"), stored);
        LibraryScreen screen(nullptr, f.sources, f.service.get(), f.stats.get());
        QCOMPARE(int(screen.filter()->filterCase()), expected);
        QCOMPARE(int(screen.content()->filter().filterCase()), expected);
        QCOMPARE(int(screen.sidebar()->selection()->filterCase()), expected);

        // No row chosen: the sidebar marks none and the content shows All Clips.
        screen.setFilter(LibraryFilter::today());
        // Coming from Today makes this a real change: there is a marked row to clear, and All
        // Clips in the content is a result instead of the starting state.
        screen.setFilter(std::nullopt);
        QVERIFY(!screen.sidebar()->selection());
        QVERIFY(!screen.sidebar()->list()->currentIndex().isValid());
        QCOMPARE(screen.content()->filter(), LibraryFilter::all());
    }

    // The task bar and the window switcher show the window's title: while the history is locked it names
    // no view and no count, whatever changes behind the cover.
    void titleWhileLocked()
    {
        LibraryFixture f;
        f.text(QStringLiteral("a token"));
        // Set before the screen exists, so that even its first title is made under the lock.
        f.defaults->setValue(kLockHistoryKey, true);
        LibraryScreen screen(nullptr, f.sources, f.service.get(), f.stats.get());
        screen.show();
        f.pass();
        QCOMPARE(screen.windowTitle(), QStringLiteral("Snipvale"));
        // Changes the view and then the number of clips, the two parts of the title, so that a
        // refresh from either side would show up while locked.
        screen.setFilter(LibraryFilter::today());
        f.text(QStringLiteral("another"));
        f.pass();
        QCOMPARE(screen.windowTitle(), QStringLiteral("Snipvale"));

        // Unlocking takes two steps here: authenticate() puts the request to the fixture's owner
        // check, and finish() supplies the answer.
        f.lock->authenticate(LockManager::unlockHistoryReason(), false, nullptr, {});
        QVERIFY(f.auth.finish(OwnerAuth::Outcome::Success));
        // Both clips are counted and the view is Today, so what changed behind the cover was kept
        // and appears after unlocking.
        QTRY_COMPARE(screen.windowTitle(), QStringLiteral("Today — 2 clips"));
        screen.setFilter(LibraryFilter::all());
        // Removes one of the two clips, which also takes the title from the plural to the singular
        // form.
        f.service->remove(f.service->recent(1).first());
        f.pass();
        QTRY_COMPARE(screen.windowTitle(), QStringLiteral("All Clips — 1 clip"));

        f.lock->lockNow();
        // Compared without a pass of the event loop: locking has to clear the title at once, not
        // at the next refresh.
        QCOMPARE(screen.windowTitle(), QStringLiteral("Snipvale"));
    }

    void keysReachTheClipsUnlessLockedOrSnippets()
    {
        LibraryFixture f;
        // A larger second argument makes an older clip, so a stands before b in the list.
        const ClipItem a = f.text(QStringLiteral("a"), 1000);
        f.text(QStringLiteral("b"), 2000);
        auto content = makeContent(f);
        // The test emits the shared object's signals itself instead of pressing keys, so it checks
        // how the content responds and does not depend on which widget has the focus.
        LibraryNotifications *notes = LibraryNotifications::shared();

        // Space opens the inspector on the selected clip and closes it again.
        content->setSelection({a.id});
        Q_EMIT notes->spaceKey();
        QVERIFY(content->isInspectorShown());
        QCOMPARE(content->inspectedID(), a.id);
        Q_EMIT notes->spaceKey();
        QVERIFY(!content->isInspectorShown());
        QVERIFY(!content->inspectedID());

        // Delete with one selected clip asks with the selection's question.
        Q_EMIT notes->deleteKey();
        // The selection outlives the closed inspector, so Delete finds one selected clip. It asks
        // in the counted wording of a selection, not with the "Delete this clip?" of a card's own
        // button.
        QVERIFY(content->selectionConfirmation());
        QCOMPARE(content->selectionConfirmation()->text(), QStringLiteral("Delete 1 clip?"));
        content->selectionConfirmation()->reject();
        // The question may go away only after the event loop has run. It has to be gone here, or
        // the checks below for no question would meet this old one.
        QTRY_VERIFY(!content->selectionConfirmation());

        // Locked: none of the four triggers does anything.
        f.defaults->setValue(kLockEnabledKey, true);
        QVERIFY(f.lock->isLocked(LockScope::History));
        // Starts from an empty selection so that a Select All that got through would be visible.
        content->clearSelection();
        Q_EMIT notes->selectAllClips();
        // Select All delivers its result later, so the test waits before it concludes that nothing
        // was selected.
        f.settle();
        QVERIFY(content->selection().isEmpty());
        // Selects a clip directly, as Space and Delete need a candidate. Without one they would do
        // nothing anyway and the checks would prove nothing about the lock.
        content->setSelection({a.id});
        Q_EMIT notes->spaceKey();
        Q_EMIT notes->deleteKey();
        content->deleteCommand();
        QVERIFY(!content->isInspectorShown());
        QVERIFY(!content->selectionConfirmation());
        // Unlocks again so that the silence of the keys in Snippets cannot be put down to the
        // lock.
        f.defaults->setValue(kLockEnabledKey, false);

        // In Snippets the keys leave the clips alone; the Edit menu's Delete still works.
        content->setFilter(LibraryFilter::snippets());
        // The selection of a is still there after the change of view, as the question from
        // deleteCommand() shows. The keys stay silent because of the view, not for lack of a clip.
        Q_EMIT notes->spaceKey();
        Q_EMIT notes->deleteKey();
        QVERIFY(!content->isInspectorShown());
        QVERIFY(!content->selectionConfirmation());
        content->deleteCommand();
        QVERIFY(content->selectionConfirmation());
    }

    void findKeyGoesToTheSearch()
    {
        LibraryFixture f;
        f.text(QStringLiteral("a"), 1000);
        auto content = makeContent(f);
        // Text already in the field lets the last check show that the shortcut also selects it,
        // ready to be typed over.
        content->searchField()->setText(QStringLiteral("old"));
        content->show();
        // Keyboard focus is given only in an active window, so waiting for exposure would not be
        // enough.
        QVERIFY(QTest::qWaitForWindowActive(content.get()));
        // Takes the focus away from the field first; otherwise the test could pass on the initial
        // focus alone.
        content->setFocus();
        QVERIFY(!content->searchField()->hasFocus());
        QTest::keyClick(content.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(content->searchField()->hasFocus());
        QCOMPARE(content->searchField()->selectedText(), QStringLiteral("old"));
    }

    // Seven clips at two a page make four pages, 2 + 2 + 2 + 1, and pages count from 0, so the
    // last is page 3. From there each change of search, view, dates, paging mode or page size has
    // to lead back to page 0.
    void feedingChangesGoToTheFirstPage()
    {
        LibraryFixture f;
        f.defaults->setValue(QStringLiteral("libPageSize"), 2);
        for (int i = 0; i < 7; ++i)
            f.text(QStringLiteral("clip %1").arg(i), i * 1000);
        auto content = makeContent(f);
        LibraryStore *store = content->store();
        QTRY_COMPARE(store->total(), 7);
        QCOMPARE(store->pageCount(), 4);
        // Confirms that page 3 was really reached before the change; otherwise a store that had
        // stayed on page 0 would pass.
        const auto onLastPageThen = [&](const std::function<void()> &change) {
            store->goToPage(3);
            f.pass();
            QCOMPARE(content->store()->page(), 3);
            change();
            f.pass();
            QCOMPARE(content->store()->page(), 0);
        };
        // The search matches all seven clips, as do Today and the date range below. That matters
        // because page 3 must exist again at the start of the next step.
        onLastPageThen([&] { content->setSearch(QStringLiteral("clip")); });
        content->setSearch(QString());
        f.pass();
        onLastPageThen([&] { content->setFilter(LibraryFilter::today()); });
        onLastPageThen([&] {
            content->setDateRange(DateRangeButton::wholeDays(f.clock.now().addDays(-1), f.clock.now()));
        });
        onLastPageThen(
            [&] { f.defaults->setValue(QStringLiteral("libPagingMode"), QStringLiteral("pages2")); });
        onLastPageThen([&] { f.defaults->setValue(QStringLiteral("libPageSize"), 1); });
        store = content->store();
        // One clip a page gives seven pages, so all seven clips still pass the view and the date
        // range set above.
        QCOMPARE(store->pageCount(), 7);
    }

    // Sixty clips at 25 a page leave further pages to turn to and make a page taller than the
    // viewport. Grouping is off so that no section headers add to the heights.
    void gridScrollsUpOnAPageChangeOnly()
    {
        LibraryFixture f;
        f.defaults->setValue(QStringLiteral("libPageSize"), 25);
        f.defaults->setValue(QStringLiteral("groupBy"), QStringLiteral("none"));
        for (int i = 0; i < 60; ++i)
            f.text(QStringLiteral("clip %1").arg(i), (i + 1) * 1000);
        auto content = makeContent(f);
        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.get()));
        QScrollBar *bar = content->grid()->verticalScrollBar();
        // The bar clamps a value to its range, so setting 400 has an effect only once the maximum
        // lies beyond it.
        QTRY_VERIFY(bar->maximum() > 400);
        // Waits longer than the grid's scroll animation, so that a scroll which has just begun
        // would have moved the bar by the time it is compared.
        const auto staysAt = [&](int value) {
            QTest::qWait(ClipGridView::kScrollMs + 100);
            QCOMPARE(bar->value(), value);
        };

        // A store change keeps the place.
        bar->setValue(400);
        f.text(QStringLiteral("a new clip"));
        f.service->markChanged(false);
        f.pass();
        // The other clips are older, so the new one comes first. Waiting for it proves that the
        // list was read again before the scroll position is checked.
        QTRY_COMPARE(content->store()->items().constFirst().text, QStringLiteral("a new clip"));
        staysAt(400);

        // Another page starts at its top.
        content->store()->goToPage(1);
        f.pass();
        QTRY_COMPARE(bar->value(), 0);

        // A slice loaded at the end of the list keeps the place too.
        f.defaults->setValue(QStringLiteral("libPagingMode"), QStringLiteral("scroll"));
        f.pass();
        QTRY_COMPARE(content->store()->items().size(), 25);
        QTRY_VERIFY(bar->maximum() > 400);
        // Lets a scroll to the top left over from the change of mode finish; it could otherwise
        // move the bar after 400 is set.
        QTest::qWait(ClipGridView::kScrollMs + 100);
        bar->setValue(400);
        content->store()->loadMore();
        f.pass();
        QTRY_COMPARE(content->store()->items().size(), 50);
        staysAt(400);
    }

    // Sizes above 500 are cut to 500, while 0 becomes the default of 60 and not the smallest size.
    // A value in between, such as 130, is taken as it is.
    void pageSizeIsBounded()
    {
        LibraryFixture f;
        f.defaults->setValue(QStringLiteral("libPageSize"), 1'000'000);
        QCOMPARE(LibraryContent::clampedPageSize(f.defaults.get()), 500);
        f.defaults->setValue(QStringLiteral("libPageSize"), 0);
        QCOMPARE(LibraryContent::clampedPageSize(f.defaults.get()), 60);
        f.defaults->setValue(QStringLiteral("libPageSize"), 130);
        QCOMPARE(LibraryContent::clampedPageSize(f.defaults.get()), 130);
        f.defaults->setValue(QStringLiteral("libPageSize"), 1'000'000);
        auto content = makeContent(f);
        QCOMPARE(content->store()->pageSize(), 500);
        // The limit is applied when the setting is read; the stored number stays as it was.
        QCOMPARE(f.defaults->integer(QStringLiteral("libPageSize")), 1'000'000);
    }

    void titlesAndWhatSnippetsHide()
    {
        LibraryFixture f;
        const Pinboard board = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("pin.fill"),
                                                      QStringLiteral("#12A37F"));
        // Clips and filters refer to a board by text, so the id is written the same way for both:
        // upper case, without braces.
        const QString boardId = board.id.toString(QUuid::WithoutBraces).toUpper();
        f.text(QStringLiteral("a"), 0, [&](ClipItem &c) { c.pinboardID = boardId; });
        f.text(QStringLiteral("b"));
        f.text(QStringLiteral("c"));
        auto content = makeContent(f);
        // isVisible() is false for the children of a window that is not shown. Without this call
        // the later checks for hidden controls would pass whatever the view does.
        content->show();
        QTRY_COMPARE(content->windowTitleText(), QStringLiteral("All Clips — 3 clips"));
        content->setFilter(LibraryFilter::pinboard(boardId));
        f.pass();
        QTRY_COMPARE(content->windowTitleText(), QStringLiteral("Work — 1 clip"));
        // An id that belongs to no board: the view still opens, with a general title and the
        // general hint for an empty view.
        content->setFilter(LibraryFilter::pinboard(QStringLiteral("00000000-0000-0000-0000-000000000001")));
        f.pass();
        QCOMPARE(content->viewTitle(), QStringLiteral("Board"));
        QCOMPARE(content->placeholderTitle(), QStringLiteral("Nothing here yet"));
        QCOMPARE(content->placeholderDescription(), QStringLiteral("No clips match this view."));

        // Snippets: the snippets list, and no date chip, date button, View menu or pager.
        content->setFilter(LibraryFilter::all());
        // Sets a date range and a search while in a clip view, so that Snippets has a chip to hide
        // and a text to take over.
        content->setDateRange(DateRangeButton::wholeDays(f.clock.now(), f.clock.now()));
        content->setSearch(QStringLiteral("x"));
        f.pass();
        QVERIFY(content->dateChip()->isVisible());
        content->setFilter(LibraryFilter::snippets());
        // No count in this title, and no pass of the event loop before it is read.
        QCOMPARE(content->windowTitleText(), QStringLiteral("Snippets"));
        QCOMPARE(content->body()->currentWidget(), content->snippetsView());
        QCOMPARE(content->snippetsView()->search(), QStringLiteral("x"));
        QVERIFY(!content->dateChip()->isVisible());
        QVERIFY(!content->dateButton()->isVisible());
        QVERIFY(!content->viewMenuButton()->isVisible());
        QVERIFY(!content->pager()->isVisible());
        // Back in a clip view the date range applies again, with its chip.
        content->setFilter(LibraryFilter::all());
        QVERIFY(content->dateChip()->isVisible());
        // Snippets hides the date range without dropping it; the store has it again as soon as a
        // clip view returns.
        QVERIFY(content->store()->dateRange().has_value());
    }

    // Unknown stored values for the card size, layout and grouping fall back to comfortable cards
    // in a grid grouped by date. The rest follows the empty list's placeholder from no clips at
    // all to a search without hits.
    void placeholdersAndSettingFallbacks()
    {
        LibraryFixture f;
        f.defaults->setValue(QStringLiteral("cardSize"), QStringLiteral("huge"));
        f.defaults->setValue(QStringLiteral("viewMode"), QStringLiteral("rows"));
        f.defaults->setValue(QStringLiteral("groupBy"), QStringLiteral("colour"));
        auto content = makeContent(f);
        QCOMPARE(content->cardSize(), CardSize::Comfortable);
        // The grid keeps a layout mode of its own, so it is checked beside the content's.
        QVERIFY(!content->listMode());
        QVERIFY(!content->grid()->listMode());
        QCOMPARE(content->grouping(), GroupBy::Date);
        QCOMPARE(content->placeholderTitle(), QStringLiteral("Nothing here yet"));
        QCOMPARE(content->placeholderDescription(),
                 QStringLiteral("Copy something and it shows up here, on every device."));
        // Only white space and newlines is no search.
        content->setSearch(QStringLiteral(" \n\t"));
        f.pass();
        QCOMPARE(content->placeholderTitle(), QStringLiteral("Nothing here yet"));
        content->setSearch(QStringLiteral(" nothing "));
        f.pass();
        // The quoted text is the trimmed search, without the blanks around it.
        QTRY_COMPARE(content->placeholderTitle(), QStringLiteral("No Results for “nothing”"));
    }

    // A regular-expression search that ran out of time says so: over the clips it found, or in place of the
    // hint when it found none; a search that ends in time shows no such note.
    void cutShortSearchSaysSo()
    {
        LibraryFixture f;
        f.defaults->setValue(QStringLiteral("libPageSize"), 5);
        for (int i = 0; i < 30; ++i)
            f.text(QStringLiteral("match %1").arg(i), 1000 * (i + 1));
        auto content = makeContent(f);
        content->show();
        const QString note = QStringLiteral(
            "The search took longer than 10 seconds and was stopped. More clips may match.");
        QCOMPARE(content->cutShortNote()->text(), note);

        // At most 5 matches go to the first page's walk; the scan keeps at least 12.
        std::atomic<int> asked{0};
        // The function answers true once the time is up. Here 17 calls pass and the 18th ends the
        // search: with at most 5 spent on the first page, at least 17 - 5 = 12 remain for the
        // scan. The limit is thus reached by counting, without waiting ten seconds.
        content->store()->setRegexBudget([&asked] { return ++asked > 17; });
        content->setSearch(QStringLiteral("re:match"));
        f.pass();
        // Total, note and placeholder describe a finished search, so they are read only after the
        // store reports that it has stopped.
        QTRY_VERIFY(!content->store()->searching());
        // Some of the thirty clips are missing, yet the grid stays in front because others were
        // found; the note then stands beside it.
        QVERIFY(content->store()->total() < 30);
        QCOMPARE(content->body()->currentWidget(), content->grid());
        QVERIFY(content->cutShortNote()->isVisible());

        // Out of time from the first call. The pattern below would match all thirty clips, so an
        // empty result comes from the budget alone.
        content->store()->setRegexBudget([] { return true; });
        content->setSearch(QStringLiteral("re:match \\d"));
        f.pass();
        QTRY_VERIFY(!content->store()->searching());
        QCOMPARE(content->placeholderTitle(), QStringLiteral("No Results for “re:match \\d”"));
        QCOMPARE(content->placeholderDescription(), note);
        QVERIFY(!content->cutShortNote()->isVisible());

        // An empty function takes the test's budget away, and the pattern that was cut short
        // before now finds all thirty.
        content->store()->setRegexBudget({});
        content->setSearch(QStringLiteral("re:match"));
        f.pass();
        QTRY_VERIFY(!content->store()->searching());
        QCOMPARE(content->store()->total(), 30);
        QVERIFY(!content->cutShortNote()->isVisible());
        // A search that ends in time without a hit gets the spelling hint, which keeps the two
        // kinds of empty result apart.
        content->setSearch(QStringLiteral("re:nowhere"));
        f.pass();
        QTRY_COMPARE(content->placeholderDescription(),
                     QStringLiteral("Check the spelling or try a new search."));
    }

    void inspectorMovesToTheNeighbour()
    {
        LibraryFixture f;
        // Lets the deletions below run at once instead of waiting behind a message box.
        f.defaults->setValue(kConfirmSingle, false);
        f.defaults->setValue(QStringLiteral("groupBy"), QStringLiteral("app"));
        // Two sections by app: Editor (e1, e2), then Browser (b1).
        f.text(QStringLiteral("e1"), 1000, [](ClipItem &c) { c.sourceApp = QStringLiteral("Editor"); });
        f.text(QStringLiteral("e2"), 2000, [](ClipItem &c) { c.sourceApp = QStringLiteral("Editor"); });
        f.text(QStringLiteral("b1"), 3000, [](ClipItem &c) { c.sourceApp = QStringLiteral("Browser"); });
        auto content = makeContent(f);
        // The neighbour is taken from the displayed order, which runs through the sections: e1,
        // e2, then b1.
        QTRY_COMPARE(texts(content->displayedOrder()),
                     (QStringList{QStringLiteral("e1"), QStringLiteral("e2"), QStringLiteral("b1")}));

        // The last clip of a section: the first of the next one.
        content->inspect(byText(*content, QStringLiteral("e2")));
        content->deleteClip(byText(*content, QStringLiteral("e2")));
        QCOMPARE(f.toasts->messageText(), QStringLiteral("Clip deleted"));
        // The inspector has moved on before the list is read again. It goes forward to b1 in the
        // next section, not back to e1 in the same one.
        QCOMPARE(content->inspectedID(), byText(*content, QStringLiteral("b1")).id);
        QVERIFY(content->isInspectorShown());
        f.pass();
        QTRY_COMPARE(content->displayedOrder().size(), 2);

        // The last clip of all: the one before it.
        content->deleteCommand();
        // Nothing is selected, so the command deletes the inspected clip, b1. It has no successor,
        // which leaves e1, the clip before it.
        QCOMPARE(content->inspectedID(), byText(*content, QStringLiteral("e1")).id);
        f.pass();
        QTRY_COMPARE(content->displayedOrder().size(), 1);

        // Deleting one that is not shown leaves the inspector alone but takes it out of the selection.
        const ClipItem other = f.text(QStringLiteral("other"));
        f.service->markChanged(false);
        f.pass();
        QTRY_COMPARE(content->displayedOrder().size(), 2);
        content->setSelection({other.id});
        // Deletes a selected clip while e1 is in the inspector: the selection loses the deleted
        // id, and the inspected id must not change.
        content->requestDelete(byText(*content, QStringLiteral("other")));
        QVERIFY(content->selection().isEmpty());
        QCOMPARE(content->inspectedID(), byText(*content, QStringLiteral("e1")).id);
        f.pass();

        // The only clip: the inspector closes.
        QTRY_COMPARE(content->displayedOrder().size(), 1);
        content->deleteCommand();
        QVERIFY(!content->isInspectorShown());
        QVERIFY(!content->inspectedID());
        QCOMPARE(f.stored(), 0);
    }

    // Control toggles a single clip and Shift extends from the last one clicked; neither opens the
    // inspector. A plain click leaves the selection mode and inspects.
    void clicksSelectAndInspect()
    {
        LibraryFixture f;
        const ClipItem a = f.text(QStringLiteral("a"), 1000);
        const ClipItem b = f.text(QStringLiteral("b"), 2000);
        auto content = makeContent(f);
        content->clickClip(a, Qt::ControlModifier);
        content->clickClip(b, Qt::ShiftModifier);
        QCOMPARE(content->selection(), (QSet<QUuid>{a.id, b.id}));
        QVERIFY(!content->isInspectorShown());
        // The widget was never shown, so isVisible() would be false; isVisibleTo() asks whether
        // the button would appear along with its parent.
        QVERIFY(content->selectionMenuButton()->isVisibleTo(content.get()));
        QCOMPARE(content->selectionMenuButton()->text(), QStringLiteral("2 selected"));
        // The model holds its own set of selected ids, which has to follow the content's after a
        // click.
        QCOMPARE(content->model()->multiSelectedIDs(), content->selection());
        content->clickClip(b, Qt::ControlModifier);
        QCOMPARE(content->selection(), QSet<QUuid>{a.id});
        // A plain click on a selected clip empties the selection and inspects it.
        content->clickClip(a, Qt::NoModifier);
        QVERIFY(content->selection().isEmpty());
        QCOMPARE(content->inspectedID(), a.id);
        QCOMPARE(content->model()->selectedID(), a.id);
        // Space with the candidate no longer listed does nothing.
        content->closeInspector();
        // A fresh id that no clip in the list has, as if the selected clip had just gone.
        content->setSelection({QUuid::createUuid()});
        content->toggleInspector();
        QVERIFY(!content->isInspectorShown());
    }

    void theGridAndItsHeadersMirror_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    // Right to left (the whole application so, as an Arabic start makes it) a line of cards starts at the
    // right with the newest clip, and the day's header stands at the right with its count beside it.
    void theGridAndItsHeadersMirror()
    {
        QFETCH(Qt::LayoutDirection, direction);
        const bool rtl = direction == Qt::RightToLeft;
        QGuiApplication::setLayoutDirection(direction);
        // The direction applies to the whole application, and a failed check returns early. The
        // guard restores it on every way out, so the following tests are not mirrored.
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        LibraryFixture f;
        f.defaults->setValue(QStringLiteral("groupBy"), QStringLiteral("date"));
        // Stored before the newer clip, so the expected positions follow from the age and not from
        // the order of insertion.
        const ClipItem older = f.text(QStringLiteral("older"), 2000);
        const ClipItem newer = f.text(QStringLiteral("newer"), 1000);
        auto content = makeContent(f);
        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.get()));
        ClipGridView *grid = content->grid();
        ClipListModel *model = grid->clipModel();
        // One header and two clips; with a second day there would be a second header and the cards
        // would not share a line.
        QTRY_COMPARE(model->rowCount(), 3);
        QVERIFY(model->isHeader(0));
        const QRect first = grid->itemRect(model->rowOf(newer.id));
        const QRect second = grid->itemRect(model->rowOf(older.id));
        const int width = grid->viewport()->width();
        QCOMPARE(first.top(), second.top());
        if (rtl) {
            // QRect::right() is the last pixel inside the rectangle, hence the extra 1. In a
            // viewport 980 wide with an inset of 20, the card would end at pixel 959.
            QCOMPARE(first.right(), width - ClipGridView::kInsetX - 1);
            QVERIFY(second.right() < first.left());
        } else {
            QCOMPARE(first.left(), ClipGridView::kInsetX);
            QVERIFY(first.right() < second.left());
        }

        // The header's ink: the title and, 8 points beyond it, the count, from the leading side.
        const QRect header = grid->itemRect(0).translated(0, -grid->verticalScrollBar()->value());
        const QImage shot = grid->viewport()->grab(header).toImage();
        // A pixel in the corner, away from the text, serves as the background colour to compare
        // with.
        const QColor bar = shot.pixelColor(1, 1);
        // The starting values lie outside the image, so the first inked column replaces both. If
        // inkRight is still -1 after the loop, nothing was drawn.
        int inkLeft = shot.width(), inkRight = -1, inkColumns = 0;
        for (int x = 0; x < shot.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < shot.height() && !ink; ++y) {
                const QColor c = shot.pixelColor(x, y);
                // Text counts from a lightness difference above 60 on a scale of 0 to 255, so
                // faint edges and slight shades of the bar are ignored.
                ink = std::abs(c.lightness() - bar.lightness()) > 60;
            }
            if (ink) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                ++inkColumns;
            }
        }
        QVERIFY(inkRight >= 0);
        const QString title = model->index(0).data(ClipListModel::SectionTitleRole).toString();
        const QFontMetrics titleFont(AppFont::font(TextStyle::Subheadline, FontWeight::Semibold));
        const QFontMetrics countFont(AppFont::font(TextStyle::Caption));
        // For instance, a title 40 wide and a count 7 wide give 40 + 8 + 7 = 55, and the check
        // below accepts ink from 51 to 59 wide. The tolerance is needed because an advance
        // includes the small blank margins around the glyphs.
        const int expected = titleFont.horizontalAdvance(title) + 8 + countFont.horizontalAdvance(QStringLiteral("2"));
        QVERIFY2(std::abs((inkRight - inkLeft + 1) - expected) <= 4,
                 qPrintable(QStringLiteral("ink %1..%2, expected %3 wide").arg(inkLeft).arg(inkRight).arg(expected)));
        // The width alone would be the same on either side, so this measures the gap between the
        // ink and the leading edge.
        if (rtl)
            QVERIFY(shot.width() - 1 - inkRight <= 8);
        else
            QVERIFY(inkLeft <= 8);
    }

    // Right to left the arrows follow the layout: Left moves on to the next clip.
    void arrowsFollowTheLayoutDirection()
    {
        LibraryFixture f;
        f.defaults->setValue(QStringLiteral("groupBy"), QStringLiteral("none"));
        const ClipItem a = f.text(QStringLiteral("a"), 1000);
        const ClipItem b = f.text(QStringLiteral("b"), 2000);
        auto content = makeContent(f);
        // Mirrors this one widget only, so the application's direction needs no restoring.
        content->setLayoutDirection(Qt::RightToLeft);
        QTRY_COMPARE(content->displayedOrder().size(), 2);
        content->clickClip(a, Qt::NoModifier);
        // The keys go to the grid itself, and the inspected clip shows where they led: a is the
        // newest, so Left, which is onward here, reaches b.
        QTest::keyClick(content->grid(), Qt::Key_Left);
        QCOMPARE(content->inspectedID(), b.id);
        QTest::keyClick(content->grid(), Qt::Key_Right);
        QCOMPARE(content->inspectedID(), a.id);
        // Shift with an arrow reaches from the clip moved from.
        QTest::keyClick(content->grid(), Qt::Key_Left, Qt::ShiftModifier);
        // Moving with plain arrows left the selection empty. That a is in it now shows that the
        // range starts at the clip moved from.
        QCOMPARE(content->selection(), (QSet<QUuid>{a.id, b.id}));
    }

    void bulkDeletionHidesItsClipsAndShowsProgress()
    {
        LibraryFixture f;
        f.defaults->setValue(QStringLiteral("confirmDeleteBulk"), false);
        // More clips than one slice: the deletion runs in the background, a slice at a time.
        const int count = ClipService::kDeleteBatch * 2 + 50;
        QSet<QUuid> doomed;
        for (int i = 0; i < count; ++i) {
            const ClipItem clip = f.text(QStringLiteral("clip %1").arg(i), (i + 1) * 1000);
            if (i >= 50)
                doomed.insert(clip.id);
        }
        auto content = makeContent(f);
        f.pass();
        QTRY_COMPARE(content->store()->total(), count);
        QVERIFY(content->deletionProgress()->isHidden());
        content->setSelection(doomed);
        content->requestSelectionDelete();

        // At once: gone from the list and its count (so from the title too), and the progress shows.
        QCOMPARE(content->store()->total(), 50);
        QVERIFY(content->windowTitleText().contains(QLatin1String("50")));
        for (const ClipItem &clip : content->store()->items())
            QVERIFY(!doomed.contains(clip.id));
        // isHidden() is about the widget's own state and works although the window is not shown.
        QVERIFY(!content->deletionProgress()->isHidden());
        QCOMPARE(content->deletionLabel()->text(), QStringLiteral("Deleting %1 clips…").arg(doomed.size()));

        QTRY_VERIFY_WITH_TIMEOUT(content->deletionProgress()->isHidden(), 20000);
        // The clips are now gone from the service too, not just hidden from the list.
        QCOMPARE(f.stored(), 50);
        f.pass();
        // Still 50 after the list is read again: clips that are both hidden and deleted must not
        // be subtracted twice.
        QCOMPARE(content->store()->total(), 50);
        QCOMPARE(content->store()->items().size(), 50);
    }

    // The clip is looked up again when the question is answered, since it may have been removed in
    // the meantime, by another device for example. Delete then has nothing to report.
    void singleDeletionAsksAndReadsAgain()
    {
        LibraryFixture f;
        const ClipItem a = f.text(QStringLiteral("a"));
        auto content = makeContent(f);
        content->requestDelete(byText(*content, QStringLiteral("a")));
        QMessageBox *box = content->clipConfirmation();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Delete this clip?"));
        QCOMPARE(box->informativeText(), QStringLiteral("This also removes it from your other devices."));
        // Gone while the question was open: nothing said.
        f.service->remove(*f.service->item(a.id));
        // Puts an empty toast in place, so that any message found after the click must come from
        // the click.
        f.toasts->showToast(QString(), QString(), false);
        buttonOf(box, QStringLiteral("Delete"))->click();
        QCOMPARE(f.toasts->messageText(), QString());
    }

    void selectAllTakesTheViewOrTheHits()
    {
        LibraryFixture f;
        const ClipItem apple = f.text(QStringLiteral("apple"), 1000);
        f.text(QStringLiteral("pear"), 2000);
        const ClipItem pinned = f.text(QStringLiteral("apple pie"), 3000,
                                       [](ClipItem &c) { c.pinboardID = QStringLiteral("B"); });
        auto content = makeContent(f);
        content->selectAll();
        // The ids are gathered after selectAll() has returned, so the test polls for the
        // selection.
        QTRY_COMPARE(content->selection().size(), 3); // pinned ones included
        QCOMPARE(f.toasts->messageText(), QStringLiteral("3 clips selected"));

        content->setSearch(QStringLiteral("apple"));
        f.pass();
        // The set of hits exists only once the search has delivered; from then on selectAll()
        // takes the hits, which leaves out pear.
        QTRY_VERIFY(content->store()->matchIDs().has_value());
        content->selectAll();
        QTRY_COMPARE(content->selection(), (QSet<QUuid>{apple.id, pinned.id}));

        // An empty view: the selection stays, nothing is said.
        content->setSearch(QString());
        // No clip here is marked sensitive, so this view is empty.
        content->setFilter(LibraryFilter::sensitive());
        f.pass();
        f.toasts->showToast(QString(), QString(), false);
        content->selectAll();
        // Nothing is expected to change, so there is no state to poll for; settling gives a late
        // result the time to appear.
        f.settle();
        QCOMPARE(content->selection(), (QSet<QUuid>{apple.id, pinned.id}));
        QCOMPARE(f.toasts->messageText(), QString());
    }

    // The toast counts the selected clips, not the joined ones: with a picture among three, t1 is
    // missing from the text but the toast still says 3. An empty text to copy stands for a board
    // left alone and an error toast.
    void copyCombined_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("toast");
        QTest::newRow("picture among three") << QStringList{"text", "image", "link"} << "t0\nt2"
                                             << "3 clips copied as one";
        QTest::newRow("pictures and files only")
            << QStringList{"image", "file"} << QString() << "Nothing to copy";
        // A kind the program does not know is treated as text, so its content is not lost from the
        // copy.
        QTest::newRow("unknown kind takes part") << QStringList{"hologram", "text"} << "t0\nt1"
                                                 << "2 clips copied as one";
    }

    void copyCombined()
    {
        QFETCH(QStringList, kinds);
        QFETCH(QString, copied);
        QFETCH(QString, toast);
        LibraryFixture f;
        QSet<QUuid> ids;
        for (int i = 0; i < kinds.size(); ++i) {
            const QString kind = kinds[i];
            // The picture and the file get a text as well, so its absence from the result shows
            // that they are left out by kind and not for being empty.
            ids << f.text(QStringLiteral("t%1").arg(i), 0, [&](ClipItem &c) {
                        c.kindRaw = kind;
                        c.createdAt = f.clock.now().addSecs(i); // the oldest first
                    }).id;
        }
        auto content = makeContent(f);
        content->setSelection(ids);
        // A known text on the board makes an unwanted write visible, even the write of an empty
        // string.
        f.board.simulateCopyText(QStringLiteral("before"));
        content->copyAllCombined();
        QCOMPARE(f.toasts->messageText(), toast);
        QCOMPARE(f.toasts->isError(), copied.isEmpty());
        QCOMPARE(boardText(f), copied.isEmpty() ? QStringLiteral("before") : copied);
        // A combined copy keeps the selection, unlike a merge or the paste queue, which empty it.
        QCOMPARE(content->selection(), ids);
    }

    void sensitiveCombinedCopyAsksAndConceals()
    {
        LibraryFixture f;
        // With this lock on, one sensitive clip in the selection is enough to make the whole copy
        // wait for the owner.
        f.lockSensitive(true);
        QSet<QUuid> ids;
        ids << f.text(QStringLiteral("user"), 0, [&](ClipItem &c) {
                    c.createdAt = f.clock.now().addSecs(-5);
                }).id;
        ids << f.text(QStringLiteral("hunter2"), 0, [](ClipItem &c) { c.isSensitive = true; }).id;
        auto content = makeContent(f);
        content->setSelection(ids);
        content->copyAllCombined();
        // Nothing is written before the owner says yes.
        QCOMPARE(f.auth.pendingReasons().size(), 1);
        QVERIFY(boardText(f) != QStringLiteral("user\nhunter2"));
        f.auth.finish(OwnerAuth::Outcome::Success);
        QTRY_COMPARE(boardText(f), QStringLiteral("user\nhunter2"));
        // One sensitive part conceals the whole joined text on the board.
        QVERIFY(f.board.isConcealed());
        QCOMPARE(f.toasts->messageText(), QStringLiteral("2 clips copied as one"));
    }

    void mergeJoinsInCopyOrder()
    {
        LibraryFixture f;
        const ClipItem b = f.text(QStringLiteral("B"), 0, [&](ClipItem &c) {
            c.isSensitive = true;
            c.sourceApp = QStringLiteral("Vault");
            c.sourceBundleID = QStringLiteral("org.vault");
        });
        // Created 60 seconds before b but stored after it and named second in the selection. The
        // result "A, B" can therefore only come from the copy times.
        const ClipItem a = f.text(QStringLiteral("A"), 0,
                                  [&](ClipItem &c) { c.createdAt = f.clock.now().addSecs(-60); });
        auto content = makeContent(f);
        content->setSelection({b.id, a.id});
        content->merge(QStringLiteral(", "));
        // The inspector opening on the new clip marks the end of the merge and also gives its id.
        QTRY_VERIFY(content->inspectedID().has_value());
        const std::optional<ClipItem> merged = f.service->item(*content->inspectedID());
        QVERIFY(merged);
        QCOMPARE(merged->text, QStringLiteral("A, B"));
        // The merged clip takes over what must not be lost from b: its sensitive mark and its
        // source app.
        QVERIFY(merged->isSensitive);
        QCOMPARE(merged->sourceApp, QStringLiteral("Vault"));
        QCOMPARE(f.toasts->messageText(), QStringLiteral("Merged 2 clips"));
        QVERIFY(content->selection().isEmpty());
        QVERIFY(content->isInspectorShown());
    }

    void selectionMenuAndItsActions()
    {
        LibraryFixture f;
        const ClipItem a = f.text(QStringLiteral("a"), 0,
                                  [&](ClipItem &c) { c.createdAt = f.clock.now().addSecs(-9); });
        const ClipItem b = f.text(QStringLiteral("b"));
        auto content = makeContent(f);
        content->setSelection({a.id});
        content->fillSelectionMenu();
        QStringList items;
        for (QAction *action : content->selectionMenu()->actions())
            items << action->text();
        // With one clip selected there is nothing to combine, merge or queue, so just two items
        // remain.
        QCOMPARE(items, (QStringList{QStringLiteral("Delete 1"), QStringLiteral("Clear Selection")}));

        content->setSelection({b.id, a.id});
        // The menu is filled for the selection of the moment, so it is filled again after the
        // change; the exact list below also shows that the old items were replaced.
        content->fillSelectionMenu();
        items.clear();
        for (QAction *action : content->selectionMenu()->actions())
            items << action->text();
        QCOMPARE(items,
                 (QStringList{QStringLiteral("Copy All Combined"), QStringLiteral("Merge into One Clip"),
                              QStringLiteral("Paste One by One (Clip Queue)"), QStringLiteral("Delete 2"),
                              QStringLiteral("Clear Selection")}));

        // The queue in copy order; the selection empties.
        PasteStack stack;
        // The shared pointer refers to a local object, so it is reset below before the stack goes
        // out of scope.
        PasteStack::setShared(&stack);
        content->pasteOneByOne();
        // The queue follows the copy times: a is 9 seconds older and comes first, although the
        // selection is an unordered set.
        QCOMPARE(stack.queue(), (QList<QUuid>{a.id, b.id}));
        QVERIFY(stack.isActive());
        QVERIFY(content->selection().isEmpty());
        PasteStack::setShared(nullptr);

        // Several clips with bulk confirmations on ask; off, they go at once and the selection empties first.
        content->setSelection({a.id, b.id});
        content->requestSelectionDelete();
        QCOMPARE(content->selectionConfirmation()->text(), QStringLiteral("Delete 2 clips?"));
        QCOMPARE(content->selectionConfirmation()->informativeText(),
                 QStringLiteral("This also removes them from your other devices and can't be undone."));
        QVERIFY(buttonOf(content->selectionConfirmation(), QStringLiteral("Delete 2")));
        content->selectionConfirmation()->reject();
        f.defaults->setValue(kConfirmBulk, false);
        content->requestSelectionDelete();
        QVERIFY(content->selection().isEmpty());
        QTRY_COMPARE(f.stored(), 0);
        // A selection deleted without a question ends without a toast, unlike the deletion of a
        // single clip.
        QVERIFY(!f.toasts->message());
    }

    void contextMenuInTheLibrary()
    {
        LibraryFixture f;
        // Without this setting the Delete item at the end would open a question, and the clip
        // would still be there.
        f.defaults->setValue(kConfirmSingle, false);
        const ClipItem rich = f.text(QStringLiteral("rich"), 0, [](ClipItem &c) {
            c.kindRaw = QStringLiteral("richText");
            c.sourceApp = QStringLiteral("Editor");
            c.sourceBundleID = QStringLiteral("org.editor");
        });
        auto content = makeContent(f);
        ClipContextMenu *menu = content->contextMenuFor(byText(*content, QStringLiteral("rich")));
        // No paste items here; everything else the clip allows.
        QVERIFY(!menu->findAction(QStringLiteral("paste")));
        QVERIFY(!menu->findAction(QStringLiteral("pastePlain")));
        for (const char *name :
             {"copy", "copyPlain", "transformSubmenu", "boardSubmenu", "details", "neverSave"})
            QVERIFY2(menu->findAction(QString::fromLatin1(name)), name);
        // Shown with its "&", which is no mnemonic.
        QCOMPARE(menu->findAction(QStringLiteral("transformSubmenu"))->iconText(),
                 QStringLiteral("Transform & Copy"));
        // Details opens the inspector; Delete… deletes as the card's button does.
        menu->findAction(QStringLiteral("details"))->trigger();
        // Checks the effect on the content itself: the menu's actions run through the same
        // inspector and deletion as the cards.
        QCOMPARE(content->inspectedID(), rich.id);
        QVERIFY(content->isInspectorShown());
        menu->findAction(QStringLiteral("delete"))->trigger();
        QCOMPARE(f.toasts->messageText(), QStringLiteral("Clip deleted"));
        QVERIFY(!f.service->item(rich.id));
    }

    void viewMenuItems()
    {
        LibraryFixture f;
        f.text(QStringLiteral("a"));
        auto content = makeContent(f);
        content->fillViewMenu();
        QStringList items;
        // Separators become a dash, so that the comparison below covers the grouping of the items
        // as well as their order.
        for (QAction *action : content->viewMenu()->actions())
            items << (action->isSeparator() ? QStringLiteral("—") : action->text());
        QCOMPARE(items,
                 (QStringList{"Select All (1)", "—", "Arrange", "—", "Layout", "Card size", "—", "Paging",
                              "Clips per page", "—", "Delete All in “All Clips”…"}));
        // 60 is the marked size while none is stored; choosing 25 stores it.
        QMenu *perPage = nullptr;
        // The submenu is found by its shown text, as it hangs on an action of the view menu.
        for (QAction *action : content->viewMenu()->actions()) {
            if (action->text() == QLatin1String("Clips per page"))
                perPage = action->menu();
        }
        QVERIFY(perPage);
        QAction *checked = nullptr;
        for (QAction *action : perPage->actions()) {
            if (action->isChecked())
                checked = action;
        }
        QCOMPARE(checked->text(), QStringLiteral("60"));
        // The first size offered is 25, and triggering it writes the setting.
        perPage->actions().constFirst()->trigger();
        QCOMPARE(f.defaults->integer(QStringLiteral("libPageSize")), 25);

        // A list hides the card size.
        f.defaults->setValue(QStringLiteral("viewMode"), QStringLiteral("list"));
        // The menu describes the layout at the time it is filled, so it needs filling again after
        // the switch to a list.
        content->fillViewMenu();
        for (QAction *action : content->viewMenu()->actions())
            QVERIFY(action->text() != QLatin1String("Card size"));
        QVERIFY(content->grid()->listMode());

        // Delete All in an empty view: the toast, no question.
        content->setFilter(LibraryFilter::pinned());
        content->deleteAllInView();
        QCOMPARE(f.toasts->messageText(), QStringLiteral("Nothing to delete in “Pinned”"));
        QVERIFY(!content->clearConfirmation()->dialog());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestLibraryContent)
#include "tst_librarycontent.moc"

/*
 * Exercises the Library's smaller widgets one at a time, outside the complete window. The list
 * tests put clips into a fixture, build a store on it, call pass() and wait until the store holds
 * them before they look at the widget; building the widget earlier would test a different state.
 * Delays and clip ages run on a fake clock that the tests advance by hand. The drawing tests
 * compare pixels with a reference drawn in one go. The date tests rely on the time zone that
 * initTestCase sets before any data row is made.
 */
#include "snipvalewidgettest.h"

#include "libraryfixture.h"

#include "capture/toastcenter.h"
#include "library/ui/clipgridview.h"
#include "library/ui/daterangebutton.h"
#include "library/ui/daterangechip.h"
#include "library/ui/loadmorefooter.h"
#include "library/ui/pagerbar.h"
#include "views/bandedscrollbar.h"
#include "views/clipcard.h"
#include "views/cliplistmodel.h"

#include <QDateEdit>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QToolButton>

#include <ctime>

namespace {

// Has no zone argument, so Qt reads the values as local time in the zone set by initTestCase.
// Callers convert with toUTC() where they set the fake clock.
QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms));
}

// Many clips in one save, the newest first, a minute apart.
void addMany(LibraryFixture &f, int count, std::function<void(ClipItem &, int)> edit = {})
{
    // Clip 0 carries the clock's present time and clip i is i minutes older, so the index is also
    // the place in a newest-first list. The texts differ, and with them the content hashes. The
    // edit callback runs last and can override any of these fields before the insert. One
    // saveNow() after the loop covers the whole batch, which matters with 1234 clips.
    for (int i = 0; i < count; ++i) {
        ClipItem clip;
        clip.text = QStringLiteral("clip %1").arg(i);
        clip.createdAt = clip.lastUsedAt = f.clock.now().addSecs(-60 * i);
        clip.contentHash = clip.text;
        clip.byteCount = clip.text.size();
        if (edit)
            edit(clip, i);
        f.service->mainContext()->insert(clip);
    }
    f.service->saveNow();
}

// A page of every clip on a grid grouped by app, on the screen at this size.
struct GridOnScreen
{
    // The order of the members matters: the model is given a pointer to the store, and the grid a
    // pointer to the model. C++ builds them in this order and destroys them in reverse, so neither
    // pointer outlives what it points to.
    LibraryStore store;
    ClipListModel model;
    ClipGridView grid;

    // The page size equals the number of clips, so a single page holds them all.
    GridOnScreen(LibraryFixture &f, int clips, const QSize &size)
        : store(f.sources, LibraryFilter::all(), clips, PagingMode::Pages)
        , model(&store, nullptr, &f.clock)
    {
        f.pass();
        // The result is not looked at here; the tests compare the number of items themselves right
        // after construction, where a failure can end the test.
        waitUntil([&] { return store.items().size() == clips; });
        model.setGroupBy(GroupBy::App);
        grid.setClipModel(&model);
        grid.resize(size);
        grid.show();
        // The checks that follow fail on their own when it never shows; this says why.
        if (!QTest::qWaitForWindowExposed(&grid))
            qWarning("the grid was never shown");
    }
};

// The largest difference of one colour channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    // Expects two pictures of equal size with 32 bits per pixel, since the rows are read as QRgb.
    // The caller converts to RGB32 and compares the sizes first. Alpha is left out. For example,
    // pixels (10, 20, 30) and (12, 20, 27) differ by 3, the largest of 2, 0 and 3.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])),
                                std::abs(qGreen(p[x]) - qGreen(q[x])), std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return largest;
}

} // namespace

class TestLibraryParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before the first data function, so the dates made by local() in the rows
    // already use this zone.
    void initTestCase()
    {
        // Presets are local days: one zone with daylight saving for every run.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read TZ again after the change in the environment.
        tzset();
    }

    // The ranges include today: 7 days back from 10 June start on the 4th, and 30 days start on 12
    // May (20 days of May and 10 of June).
    void presetsCoverWholeLocalDays_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        const QDateTime june = local(2026, 6, 10, 15, 30);
        QTest::newRow("today") << june << "presetToday" << QDate(2026, 6, 10) << QDate(2026, 6, 10);
        QTest::newRow("yesterday") << june << "presetYesterday" << QDate(2026, 6, 9) << QDate(2026, 6, 9);
        QTest::newRow("7 days") << june << "preset7" << QDate(2026, 6, 4) << QDate(2026, 6, 10);
        QTest::newRow("30 days") << june << "preset30" << QDate(2026, 5, 12) << QDate(2026, 6, 10);
        // 29 March 2026 has 23 hours in Berlin. Taking 24 hours from 00:30 on the 30th would land
        // at 23:30 on the 28th, a day too early, so this row fails if yesterday is reckoned in
        // hours.
        QTest::newRow("yesterday, spring forward")
            << local(2026, 3, 30, 0, 30) << "presetYesterday" << QDate(2026, 3, 29) << QDate(2026, 3, 29);
        // 25 October 2026 has 25 hours. A range ending 24 hours after its start would stop at
        // 23:00 that evening and lose the last hour.
        QTest::newRow("yesterday, fall back")
            << local(2026, 10, 26, 23, 50) << "presetYesterday" << QDate(2026, 10, 25) << QDate(2026, 10, 25);
    }

    void presetsCoverWholeLocalDays()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, preset);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        // The clock is given UTC, so the button has to find the local day itself. At 00:30 on 30
        // March in Berlin the UTC date is still the 29th.
        FakeClock clock(now.toUTC());
        DateRangeButton button(nullptr, &clock);
        button.openPopup();
        QVERIFY(button.isPopupShown());
        QSignalSpy chosen(&button, &DateRangeButton::rangeChosen);
        // The preset buttons are found by object name, which is what the preset column holds. One
        // click both chooses the range and closes the popup, with no Apply in between.
        button.popup()->findChild<QPushButton *>(preset)->click();
        QVERIFY(!button.isPopupShown());
        QCOMPARE(chosen.count(), 1);
        const ClipDateRange range = *button.range();
        QCOMPARE(range.first, first.startOfDay());
        // The last millisecond of the last day: a clip of its last second is still in.
        QCOMPARE(range.second, last.addDays(1).startOfDay().addMSecs(-1));
        QCOMPARE(range.first.time(), QTime(0, 0));
        // Checked on the local clock as well: on the days when the clocks change, a wrong length
        // would show here as 22:59 or 00:59.
        QCOMPARE(range.second.toLocalTime().time(), QTime(23, 59, 59, 999));
    }

    // Follows one button through a whole round: no range, a range picked backwards, the popup
    // opened again, and the range cleared.
    void pickedDaysInEitherOrder()
    {
        FakeClock clock(local(2026, 6, 10, 9).toUTC());
        DateRangeButton button(nullptr, &clock);
        button.openPopup();
        QVERIFY(!button.clearButton()->isEnabled());
        // The latest day on offer comes from the fake clock, not from the machine's date.
        QCOMPARE(button.fromEdit()->maximumDate(), QDate(2026, 6, 10));
        button.fromEdit()->setDate(QDate(2026, 6, 20)); // after today: refused
        QCOMPARE(button.fromEdit()->date(), QDate(2026, 6, 10));
        // From is the 8th and To the 3rd, the wrong way round. The range must still run from the
        // start of the 3rd to the end of the 8th.
        button.fromEdit()->setDate(QDate(2026, 6, 8));
        button.toEdit()->setDate(QDate(2026, 6, 3));
        button.popup()->findChild<QPushButton *>(QStringLiteral("applyRange"))->click();
        QCOMPARE(*button.range(), DateRangeButton::wholeDays(local(2026, 6, 3), local(2026, 6, 8)));
        QCOMPARE(button.range()->first, local(2026, 6, 3));

        // Opened again, the pickers show the range's days, and Clear is there.
        button.fromEdit()->setDate(QDate(2026, 1, 1));
        button.openPopup();
        QCOMPARE(button.fromEdit()->date(), QDate(2026, 6, 3));
        QCOMPARE(button.toEdit()->date(), QDate(2026, 6, 8));
        QVERIFY(button.clearButton()->isEnabled());
        button.clearButton()->click();
        QVERIFY(!button.range());
        QVERIFY(!button.isPopupShown());
    }

    // The text functions are static, so the wording is checked without a chip; one is built just
    // for its clear button.
    void chipSaysWhichDays()
    {
        // Two different hours of one day: wholeDays widens them to that day, and the text must
        // then name one date instead of a span with the same date twice.
        const ClipDateRange one = DateRangeButton::wholeDays(local(2026, 6, 10, 12), local(2026, 6, 10, 13));
        const ClipDateRange week = DateRangeButton::wholeDays(local(2026, 6, 4), local(2026, 6, 10));
        const QString day = DateRangeChip::dayText(QDate(2026, 6, 10));
        QVERIFY(day.contains(QStringLiteral("2026")));
        QVERIFY(!day.contains(QLatin1Char(':')));
        QCOMPARE(DateRangeChip::textFor(one), QStringLiteral("Showing clips from %1").arg(day));
        QCOMPARE(
            DateRangeChip::textFor(week),
            QStringLiteral("Showing clips from %1 – %2").arg(DateRangeChip::dayText(QDate(2026, 6, 4)), day));
        bool cleared = false;
        // The chip reports a click on its clear button through this callback.
        DateRangeChip chip([&] { cleared = true; });
        chip.setRange(one);
        chip.clearButton()->click();
        QVERIFY(cleared);
    }

    // Checks both edges of a day's range in the store's query: 23:59:59.600 is in, 00:00:00.000 of
    // the next day is out. An end at 23:59:59 sharp would lose the first clip, and an end at the
    // next midnight, if inclusive, would let in the second.
    void lastSecondOfTheDayIsListed()
    {
        LibraryFixture f;
        f.clock.setNow(local(2026, 6, 11, 8).toUTC());
        const QDate day(2026, 6, 10);
        const ClipItem late = f.text(QStringLiteral("late"), 0, [&](ClipItem &c) {
            c.createdAt = c.lastUsedAt = QDateTime(day, QTime(23, 59, 59, 600));
        });
        f.text(QStringLiteral("next day"), 0,
               [&](ClipItem &c) { c.lastUsedAt = day.addDays(1).startOfDay(); });
        LibraryStore store(f.sources, LibraryFilter::all());
        // The same moment twice gives one whole day, the 10th.
        store.setDateRange(DateRangeButton::wholeDays(day.startOfDay(), day.startOfDay()));
        f.pass();
        QTRY_COMPARE(store.total(), 1);
        QCOMPARE(store.items().constFirst().id, late.id);
    }

    // The store is read with one clip per page, so the clips column is also the number of pages.
    // An empty library still shows one page. With 250 pages the menu stops at 200 entries, while
    // the label keeps the full count.
    void pagerArrowsAndMenu_data()
    {
        QTest::addColumn<int>("clips");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("backEnabled");
        QTest::addColumn<bool>("forwardEnabled");
        QTest::addColumn<int>("menuPages");
        QTest::addColumn<QString>("label");
        QTest::newRow("empty") << 0 << 0 << false << false << 1 << "Page 1 of 1";
        QTest::newRow("single page") << 1 << 0 << false << false << 1 << "Page 1 of 1";
        QTest::newRow("first of three") << 3 << 0 << false << true << 3 << "Page 1 of 3";
        QTest::newRow("last of three") << 3 << 2 << true << false << 3 << "Page 3 of 3";
        QTest::newRow("250 pages") << 250 << 1 << true << true << 200 << "Page 2 of 250";
    }

    void pagerArrowsAndMenu()
    {
        QFETCH(int, clips);
        QFETCH(int, page);
        QFETCH(bool, backEnabled);
        QFETCH(bool, forwardEnabled);
        QFETCH(int, menuPages);
        QFETCH(QString, label);
        LibraryFixture f;
        addMany(f, clips);
        LibraryStore store(f.sources, LibraryFilter::all(), 1, PagingMode::Pages);
        f.pass();
        QTRY_COMPARE(store.total(), clips);
        // Pages count from 0 in the store and from 1 in the label: page 2 of three reads "Page 3
        // of 3".
        store.goToPage(page);
        f.pass();
        // Built after the page has been read, so these checks cover the state the bar takes up at
        // construction; the click further down covers how it follows the store.
        PagerBar bar(&store);
        QCOMPARE(bar.firstButton()->isEnabled(), backEnabled);
        QCOMPARE(bar.previousButton()->isEnabled(), backEnabled);
        QCOMPARE(bar.nextButton()->isEnabled(), forwardEnabled);
        QCOMPARE(bar.lastButton()->isEnabled(), forwardEnabled);
        QCOMPARE(bar.pageMenuButton()->text(), label);
        QCOMPARE(bar.totalText(), QStringLiteral("%1 clips").arg(clips));
        // Fills the menu directly, so its entries can be counted without opening a popup.
        bar.fillMenu();
        QCOMPARE(bar.pageMenu()->actions().size(), menuPages);
        QCOMPARE(bar.pageMenu()->actions().constFirst()->text(), QStringLiteral("Page 1"));
        // Runs for the rows that are not on their last page. With 250 pages the button goes to
        // index 249, labelled "Page 250 of 250", which lies beyond the last entry of the menu.
        if (forwardEnabled) {
            bar.lastButton()->click();
            f.pass();
            QCOMPARE(store.page(), clips - 1);
            QCOMPARE(bar.pageMenuButton()->text(), QStringLiteral("Page %1 of %1").arg(clips));
        }
    }

    // Follows 35 clips in slices of 10 through both ways of loading: 10, then 20 by waiting in
    // sight, 30 by a click, and 35 by waiting again, the last slice having 5.
    void footerLoadsWhileInSight()
    {
        LibraryFixture f;
        addMany(f, 35);
        LibraryStore store(f.sources, LibraryFilter::all(), 10, PagingMode::Scroll);
        f.pass();
        QTRY_COMPARE(store.items().size(), 10);
        LoadMoreFooter footer(&store, nullptr, &f.clock);
        // The footer itself is not shown in this test, so isVisible() would be false.
        // isVisibleTo() asks whether the button would be visible along with its footer.
        QVERIFY(footer.loadButton()->isVisibleTo(&footer));
        QCOMPARE(footer.shownText(), QStringLiteral("Showing 10 of 35"));

        // In sight: the next slice 0.12 s later, and again once that one arrived.
        footer.setOnScreen(true);
        // One millisecond short of the delay nothing may load, and the next millisecond starts the
        // load. The fake clock makes this exact limit testable.
        f.clock.advance(LoadMoreFooter::kAutoLoadDelayMs - 1);
        QCOMPARE(store.items().size(), 10);
        f.clock.advance(1);
        QTRY_COMPARE(store.items().size(), 20);
        // Still in sight after the slice arrived, so the next wait has begun without another
        // setOnScreen call. The step below depends on this wait being there to cancel.
        QVERIFY(footer.isLoadPending());

        // Out of sight before the wait ends: nothing more.
        footer.setOnScreen(false);
        f.clock.advance(1000);
        // A load that had started in spite of the cancelling would arrive during this call and
        // show in the count below.
        f.settle();
        QCOMPARE(store.items().size(), 20);

        // A click loads at once; once all are in, no button and no load is waiting.
        footer.loadButton()->click();
        QTRY_COMPARE(store.items().size(), 30);
        footer.setOnScreen(true);
        f.clock.advance(LoadMoreFooter::kAutoLoadDelayMs);
        QTRY_COMPARE(store.items().size(), 35);
        QVERIFY(!footer.loadButton()->isVisibleTo(&footer));
        QVERIFY(!footer.isLoadPending());
        QCOMPARE(footer.shownText(), QStringLiteral("Showing 35 of 35"));
    }

    // The C locale leaves out group separators, so that row shows that the texts follow the locale
    // and have no comma of their own.
    void countsAreGroupedByLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("thousand");
        QTest::addColumn<QString>("all");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,000"
                                 << "1,234";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1.000"
                                << "1.234";
        QTest::newRow("no grouping") << QLocale::c() << "1000"
                                     << "1234";
    }

    void countsAreGroupedByLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, thousand);
        QFETCH(QString, all);
        LibraryFixture f;
        addMany(f, 1234);
        // Holds the default locale of the moment. A failing QCOMPARE returns from the function at
        // once, so the guard, not a last line, puts it back for the tests that follow.
        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });

        // Slices of 1000 make the first number long enough to be grouped too, so both numbers of
        // the footer's text are checked.
        LibraryStore list(f.sources, LibraryFilter::all(), 1000, PagingMode::Scroll);
        f.pass();
        QTRY_COMPARE(list.items().size(), 1000);
        LoadMoreFooter footer(&list, nullptr, &f.clock);
        QCOMPARE(footer.shownText(), QStringLiteral("Showing %1 of %2").arg(thousand, all));

        // One clip per page turns 1234 clips into 1234 pages, so the label's page count and the
        // total have the same digits.
        LibraryStore pages(f.sources, LibraryFilter::all(), 1, PagingMode::Pages);
        f.pass();
        QTRY_COMPARE(pages.total(), 1234);
        PagerBar bar(&pages);
        QCOMPARE(bar.pageMenuButton()->text(), QStringLiteral("Page 1 of %1").arg(all));
        QCOMPARE(bar.totalText(), QStringLiteral("%1 clips").arg(all));
    }

    // Walks one grid through its layout, pinned header, scrolling, clicks and list mode. The steps
    // share that grid, so the scroll position and size left by one are the starting point of the
    // next.
    void gridColumnsHeadersAndScrolling()
    {
        LibraryFixture f;
        // Clips 0 to 19 come from Editor and 20 to 29 from Browser, which gives two sections when
        // grouped by app.
        addMany(f, 30, [](ClipItem &c, int i) {
            c.sourceApp = i < 20 ? QStringLiteral("Editor") : QStringLiteral("Browser");
        });
        GridOnScreen shown(f, 30, QSize(900, 500));
        LibraryStore &store = shown.store;
        ClipListModel &model = shown.model;
        ClipGridView &grid = shown.grid;
        QCOMPARE(store.items().size(), 30);
        QVERIFY(grid.isVisible());
        // 870 - 32 insets: three columns of at least 270 with 14 between them.
        const int width = grid.viewport()->width() - 2 * ClipGridView::kInsetX;
        // n columns need n × 270 plus (n - 1) × 14 pixels. Adding one gap to the width turns that
        // into a plain division: 838 gives 852 / 284 = 3 exactly, and 837 gives 2.
        QCOMPARE(grid.columnCount(), (width + 14) / (270 + 14));
        // Too narrow for even one column of 270, where the division gives 0; the grid must still
        // keep one.
        grid.resize(200, 500);
        QCOMPARE(grid.columnCount(), 1);
        grid.resize(900, 500);
        // Row 0 is the section's header while the list is grouped, so the first card is row 1.
        QCOMPARE(grid.itemRect(1).height(), ClipGridView::cardHeight(CardSize::Comfortable));
        QCOMPARE(grid.pinnedHeaderTitle(), QString());

        // Scrolled into the first section, its header stays at the top.
        grid.verticalScrollBar()->setValue(400);
        QCOMPARE(grid.pinnedHeaderTitle(), QStringLiteral("Editor"));

        // A new token scrolls back up; the same token again does nothing.
        grid.setScrollToTopToken(0);
        grid.verticalScrollBar()->setValue(400);
        grid.setScrollToTopToken(0);
        QTest::qWait(ClipGridView::kScrollMs + 50);
        QCOMPARE(grid.verticalScrollBar()->value(), 400);
        grid.setScrollToTopToken(1);
        QTRY_COMPARE(grid.verticalScrollBar()->value(), 0);

        // A click reports the clip under the pointer with the modifiers held.
        QSignalSpy clicked(&grid, &ClipGridView::clipClicked);
        // The row comes from the model, because headers take up rows too: the fourth clip is not
        // at row 3.
        const QRect cell = grid.visualRect(model.index(model.rowOf(store.items().at(3).id)));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center() + QPoint(0, 20));
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<ClipItem>().id, store.items().at(3).id);

        // Rows instead of cards: one per line; no titles, no headers.
        grid.setListMode(true);
        // Rows 1 and 2 are both clips of the first section. With three columns they would share a
        // line and have the same top.
        QVERIFY(grid.itemRect(2).top() > grid.itemRect(1).top());
        // Without groups the header row goes away, and row 0 becomes a clip that starts right at
        // the top inset.
        model.setGroupBy(GroupBy::None);
        QVERIFY(!model.isHeader(0));
        QCOMPARE(grid.itemRect(0).top(), ClipGridView::kInsetY);
    }

    // The values refer to the range of 0 to 300,000 set in the test, so they put the slider at the
    // start, a third of the way and the end.
    void bandedScrollBarDrawsAsAPlainOne_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("top") << 0 << false;
        QTest::newRow("a third down") << 100'000 << false;
        QTest::newRow("a third down, slider pressed") << 100'000 << true;
        QTest::newRow("bottom") << 300'000 << false;
    }

    // The grid's bar, drawn band by band, has the pixels of a plain scroll bar drawn whole, also after the
    // application's style is replaced.
    void bandedScrollBarDrawsAsAPlainOne()
    {
        QFETCH(int, value);
        QFETCH(bool, pressed);
        // Replacing the style affects the whole application, so the guard also restores it when a
        // comparison fails and returns early.
        const QString appStyle = QApplication::style()->name();
        const auto restore = qScopeGuard([&] { QApplication::setStyle(appStyle); });
        // Made before the loop so that its scroll bar lives through the change of style, as the
        // bar of an open window would.
        ClipGridView grid;
        QVERIFY(qobject_cast<BandedScrollBar *>(grid.verticalScrollBar()));
        // The first pass keeps the running style; the second replaces it while the grid exists.
        for (const QString &style : {appStyle, QStringLiteral("Windows")}) {
            if (style != QApplication::style()->name())
                QApplication::setStyle(QStyleFactory::create(style));
            BandedScrollBar banded(Qt::Vertical);
            QScrollBar plain(Qt::Vertical);
            // The grid's bar draws as this one does.
            QCOMPARE(grid.verticalScrollBar()->style(), banded.style());
            // The cast gives both entries one type, without which the list's element type could
            // not be deduced. Both bars go through identical steps, so any difference in the
            // pictures comes from the drawing.
            for (QScrollBar *bar : {static_cast<QScrollBar *>(&banded), &plain}) {
                // Polishing first lets the style settle the bar's properties before its size hint
                // is read.
                bar->ensurePolished();
                bar->resize(bar->sizeHint().width(), 700);
                bar->setRange(0, 300'000);
                bar->setPageStep(760);
                bar->setValue(value);
                if (pressed) {
                    // The option is filled in by hand since the bar's own initStyleOption is
                    // protected. The style needs range, value and page step to work out where the
                    // slider lies; the press must hit it and not the groove, which would scroll by
                    // a page and change the value.
                    QStyleOptionSlider option;
                    option.initFrom(bar);
                    option.orientation = Qt::Vertical;
                    option.minimum = bar->minimum();
                    option.maximum = bar->maximum();
                    option.sliderPosition = option.sliderValue = bar->value();
                    option.pageStep = bar->pageStep();
                    option.singleStep = bar->singleStep();
                    const QPoint on = bar->style()
                                          ->subControlRect(QStyle::CC_ScrollBar, &option,
                                                           QStyle::SC_ScrollBarSlider, bar)
                                          .center();
                    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, on);
                }
            }
            QCOMPARE(banded.width(), plain.width());
            const QImage whole = plain.grab().toImage();
            QCOMPARE(banded.grab().toImage(), whole);
            // Something was drawn: a slider on a groove.
            const int x = whole.width() / 2;
            QVERIFY(whole.pixel(x, 0) != whole.pixel(x, whole.height() / 2) ||
                    whole.pixel(x, whole.height() - 1) != whole.pixel(x, whole.height() / 2));
        }
    }

    void gridFillsItsBackgroundAsQtDoes_data()
    {
        QTest::addColumn<QBrush>("brush");
        QTest::newRow("colour") << QBrush(QColor(0x20, 0x60, 0xa0));
        // Seven by five pixels, each with its own colour, so a tiling shifted by even one pixel
        // changes the picture.
        QImage tile(7, 5, QImage::Format_RGB32);
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x)
                tile.setPixel(x, y, qRgb(x * 30, y * 40, 90));
        }
        QTest::newRow("tiled picture") << QBrush(tile);
    }

    // The viewport fills what is painted rectangle by rectangle; the pixels are those of Qt's own fill.
    void gridFillsItsBackgroundAsQtDoes()
    {
        QFETCH(QBrush, brush);
        ClipGridView grid;
        QPalette palette = grid.palette();
        palette.setBrush(QPalette::Base, brush);
        grid.setPalette(palette);
        grid.resize(400, 300);
        // The reference: an ordinary widget of the viewport's size that lets Qt fill its
        // background with the same palette brush.
        QWidget filled;
        filled.setAutoFillBackground(true);
        filled.setBackgroundRole(QPalette::Base);
        filled.setPalette(palette);
        filled.resize(grid.viewport()->size());
        // Two separate rectangles, as after a partial update. Their left edges, 3 and 150 (21 × 7
        // + 3), both fall 3 pixels into a tile, so a fill that restarted the picture at each
        // rectangle's corner would come out shifted.
        const QRegion two = QRegion(3, 5, 100, 120) + QRegion(150, 200, 230, 70);
        const auto render = [&](QWidget *widget) {
            // White first, so that pixels outside the region are equal in both images. The
            // region's corner is given as the target offset, which keeps each pixel at its place
            // in the widget. The empty flags leave out Qt's defaults, the window background and
            // the children.
            QImage image(widget->size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            widget->render(&image, two.boundingRect().topLeft(), two, QWidget::RenderFlags());
            return image;
        };
        QCOMPARE(render(grid.viewport()), render(&filled));
    }

    void scrolledGridShowsWhatAFullDrawingShows()
    {
        LibraryFixture f;
        addMany(f, 60, [](ClipItem &c, int i) {
            c.sourceApp = i < 25 ? QStringLiteral("Editor") : QStringLiteral("Browser");
            c.kindRaw = i % 3 ? QStringLiteral("text") : QStringLiteral("link");
        });
        GridOnScreen onScreen(f, 60, QSize(900, 520));
        ClipListModel &model = onScreen.model;
        ClipGridView &grid = onScreen.grid;
        QCOMPARE(onScreen.store.items().size(), 60);
        QScrollBar *bar = grid.verticalScrollBar();
        // Keeps the steps below from being cut off: they add up to 1000 at the first turn, reach
        // at most 1500 and end at 800.
        QVERIFY(bar->maximum() > 2000);
        // The viewport's place inside the grid, since the screen is grabbed relative to the grid's
        // window.
        const QRect area(grid.viewport()->mapTo(&grid, QPoint(0, 0)), grid.viewport()->size());
        // What is on the screen, against a grid of its own that draws everything afresh at the same place.
        const auto sameAsFresh = [&]() -> bool {
            // Delivers the pending repaint now, so that the grab does not pick up the picture from
            // before the change.
            QCoreApplication::sendPostedEvents(&grid, QEvent::UpdateRequest);
            QCoreApplication::processEvents();
            // Taken from the screen on purpose: grab() would make the grid draw everything again
            // and hide a part that scrolling left stale.
            const QImage shown = grid.screen()
                                     ->grabWindow(grid.winId(), area.x(), area.y(), area.width(),
                                                  area.height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            ClipGridView fresh;
            // Goes through showing and layout like a real window but does not appear, so it cannot
            // cover the grid being grabbed.
            fresh.setAttribute(Qt::WA_DontShowOnScreen);
            fresh.setClipModel(&model);
            fresh.resize(grid.size());
            fresh.show();
            // Set after the size and the showing, because a scroll bar cuts its value to the range
            // it has at that moment.
            fresh.verticalScrollBar()->setValue(bar->value());
            const QImage whole = fresh.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            return shown.size() == whole.size() && largestDifference(shown, whole) <= 4;
        };
        // Wheel steps down past a section's end and back up, and a jump: drawn in parts, what is shown
        // equals the list area drawn whole, the pinned header included (up to the rounding of translucent
        // fills that a clip edge cuts, a few levels of 255).
        for (const int step :
             {120, 120, 120, 40, 120, 120, 120, 120, 120, -120, -120, -40, -120, 900, -700}) {
            bar->setValue(bar->value() + step);
            QVERIFY2(sameAsFresh(), qPrintable(QStringLiteral("at %1").arg(bar->value())));
        }

        // Cells drawn before are drawn again when their clip, its marks or its age change.
        const ClipItem *shownClip = model.clipAt(grid.indexAt(QPoint(100, 150)).row());
        QVERIFY(shownClip);
        // The id is kept rather than the pointer, as the clip is edited below and its row is
        // looked up again each time.
        const QUuid id = shownClip->id;
        model.setMultiSelectedIDs({id});
        QVERIFY2(sameAsFresh(), "selection");
        model.setSelectedID(id);
        QVERIFY2(sameAsFresh(), "highlight");
        ClipItem edited = *f.service->item(id);
        edited.text = QStringLiteral("edited text");
        f.service->updateItem(edited);
        f.pass();
        // The edit goes through the service, so wait until the model holds the new text; comparing
        // earlier would check the old card against itself.
        QTRY_VERIFY(model.clipAt(model.rowOf(id)) && model.clipAt(model.rowOf(id))->text == edited.text);
        QVERIFY2(sameAsFresh(), "edited");
        // The clock moves on by the model's minute while the clip stays the same, so what may
        // change is the age shown on the cards.
        f.clock.advance(ClipListModel::kMinuteMs);
        QVERIFY2(sameAsFresh(), "a minute later");

        // The card under the pointer shows its hover bar, also when the list scrolls under a still pointer.
        QPoint pointer;
        // Takes the first clip row that lies well inside the viewport, clear of the top and bottom
        // edges. Headers are passed over, having no card to hover.
        for (int row = 0; row < model.rowCount() && pointer.isNull(); ++row) {
            const QRect cell = grid.visualRect(model.index(row));
            if (!model.isHeader(row) && cell.top() > 40 && cell.bottom() < grid.viewport()->height() - 20)
                pointer = cell.center();
        }
        QVERIFY(!pointer.isNull());
        QTest::mouseMove(grid.viewport(), pointer);
        QTRY_VERIFY(grid.viewport()->underMouse());
        QCoreApplication::sendPostedEvents(&grid, QEvent::UpdateRequest);
        QTRY_VERIFY(grid.cardDelegate()->hoverBarShown(grid.indexAt(pointer)));
        const QModelIndex before = grid.indexAt(pointer);
        // The bar stands at 800 here and can go beyond 2000, so it really moves by 200. No mouse
        // event is sent: the hover bar has to pass to the card now under the same point.
        bar->setValue(bar->value() + 200);
        QCoreApplication::sendPostedEvents(&grid, QEvent::UpdateRequest);
        QVERIFY(grid.indexAt(pointer) != before);
        QTRY_VERIFY(grid.cardDelegate()->hoverBarShown(grid.indexAt(pointer)));
    }

    // Two clips are loose and one is on a board, so keeping pinned clips leaves 1 and including
    // them leaves 0.
    void clearAsksThenDeletesTheView_data()
    {
        QTest::addColumn<bool>("includePinned");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("left");
        QTest::newRow("keep pinned")
            << false
            << "Pinned clips are kept. This also removes them from your other devices "
               "and can't be undone."
            << qint64(1);
        QTest::newRow("include pinned")
            << true
            << "Pinned clips in this view are deleted too. This also removes them from "
               "your other devices and can't be undone."
            << qint64(0);
    }

    void clearAsksThenDeletesTheView()
    {
        QFETCH(bool, includePinned);
        QFETCH(QString, message);
        QFETCH(qint64, left);
        LibraryFixture f;
        f.text(QStringLiteral("a"));
        f.text(QStringLiteral("b"));
        // Having a board id is what makes this clip count as pinned; the board itself is not
        // created.
        f.text(QStringLiteral("pinned"), 0, [](ClipItem &c) { c.pinboardID = QStringLiteral("B1"); });
        QWidget host;
        QList<LibraryFilter> cleared;
        ClearConfirmation clear(&host, [&](const LibraryFilter &filter) { cleared << filter; });
        QVERIFY(clear.raise(LibraryFilter::all(), QStringLiteral("All Clips"), includePinned));
        QMessageBox *box = clear.dialog();
        QVERIFY(box);
        const int count = includePinned ? 3 : 2;
        QCOMPARE(box->text(), QStringLiteral("Delete %1 clips from “All Clips”?").arg(count));
        QCOMPARE(box->informativeText(), message);
        QVERIFY(buttonOf(box, QStringLiteral("Delete %1 Clips").arg(count)));

        // Cancelled: nothing goes, and the same item asks again.
        box->reject();
        // After Cancel the request must be gone, or the second raise would not show that the same
        // item can ask again.
        QTRY_VERIFY(!clear.request());
        QCOMPARE(f.stored(), 3);
        QVERIFY(clear.raise(LibraryFilter::all(), QStringLiteral("All Clips"), includePinned));
        buttonOf(clear.dialog(), QStringLiteral("Delete %1 Clips").arg(count))->click();
        QVERIFY(!clear.request());
        // The callback is waited for, but the stored count is then compared at once: by the time
        // the host is told, the clips must already be deleted.
        QTRY_COMPARE(cleared.size(), 1);
        QCOMPARE(cleared.constFirst(), LibraryFilter::all());
        QCOMPARE(f.stored(), left);
    }

    // Goes through the three ways without a question: nothing to delete, ids that cannot be read,
    // and a deletion at once. The order counts, as the first two must leave both clips for the
    // third.
    void clearWithoutConfirmationAndItsFailures()
    {
        LibraryFixture f;
        f.text(QStringLiteral("a"));
        f.text(QStringLiteral("b"));
        f.defaults->setValue(QStringLiteral("confirmDeleteBulk"), false);
        QWidget host;
        int cleared = 0;
        ClearConfirmation clear(&host, [&](const LibraryFilter &) { ++cleared; });

        // Nothing on boards: nothing to delete, said in a toast.
        QVERIFY(!clear.raise(LibraryFilter::pinned(), QStringLiteral("Pinned"), true));
        QCOMPARE(f.toasts->messageText(), QStringLiteral("Nothing to delete in “Pinned”"));
        QVERIFY(!f.toasts->isError());

        // The ids can't be read: an error, nothing deleted, the host not told.
        ClearConfirmation::setIdSource([](const LibraryFilter &, bool) {
            return QtFuture::makeReadyFuture(std::optional<QList<QUuid>>());
        });
        // True although it fails later: the request was accepted, and the failure is reported once
        // the ids have been asked for.
        QVERIFY(clear.raise(LibraryFilter::all(), QStringLiteral("All Clips"), false));
        QVERIFY(!clear.dialog());
        f.settle();
        QTRY_COMPARE(f.toasts->messageText(),
                     QStringLiteral("Couldn't read the clips of “All Clips”. Nothing was deleted."));
        QVERIFY(f.toasts->isError());
        QCOMPARE(f.stored(), 2);
        QCOMPARE(cleared, 0);

        // Read: deleted at once, no dialog.
        ClearConfirmation::setIdSource({});
        QVERIFY(clear.raise(LibraryFilter::all(), QStringLiteral("All Clips"), false));
        QVERIFY(!clear.dialog());
        QTRY_COMPARE(cleared, 1);
        QCOMPARE(f.stored(), 0);
    }

    void boardDeletionAsks()
    {
        LibraryFixture f;
        const Pinboard board = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("pin.fill"),
                                                      QStringLiteral("#12A37F"));
        QWidget host;
        QList<QUuid> deleted;
        // The host's callback gets the whole board; the test notes its id to show that the right
        // one was passed on.
        BoardDeleteConfirmation confirmation(&host, [&](const Pinboard &b) { deleted << b.id; });
        confirmation.setBoard(board);
        QCOMPARE(confirmation.dialog()->text(), QStringLiteral("Delete the board “Work”?"));
        QCOMPARE(confirmation.dialog()->informativeText(),
                 QStringLiteral("Its clips are kept but unpinned, on all your devices."));
        buttonOf(confirmation.dialog(), QStringLiteral("Delete Board"))->click();
        // Compared straight after the click, so the callback has to run during it. The
        // confirmation must also have let go of its board by then.
        QCOMPARE(deleted, QList<QUuid>{board.id});
        QVERIFY(!confirmation.board());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestLibraryParts)
#include "tst_libraryparts.moc"

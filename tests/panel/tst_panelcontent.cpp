/*
 * Checks what the history panel lists, draws, asks and hands out, on a whole panel from the
 * fixture or on one of its parts alone. A test of the whole panel seeds clips, shows it, changes
 * something and then compares state, painted regions or grabbed pixels. Timers run on the
 * fixture's fake clock, but other threads and painting need real time, so tests both advance the
 * clock and wait with QTRY or qWait. Slots ending in _data fill the rows that the slot of the same
 * name fetches. Application-wide settings a test changes are put back at its end, since all tests
 * share one process.
 */
#include "snipvalewidgettest.h"

#include "panelfixture.h"

#include "imagedifference.h"

#include "clips/capturedclip.h"
#include "library/ui/clipcontextmenu.h"
#include "lock/ui/lockprotected.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/relativeage.h"
#include "panel/capturestatusline.h"
#include "panel/panelcarddelegate.h"
#include "panel/panelchips.h"
#include "panel/panelcliplist.h"
#include "panel/panelcontrols.h"
#include "panel/paneldragdata.h"
#include "panel/panellistmodel.h"
#include "panel/panelpreviewcard.h"
#include "views/clippreview.h"

#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <functional>

namespace {

// A plain red picture encoded as PNG, so that code under test has real bytes to decode and a known
// size to report.
QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// "clip 0", "clip 1" … up to count.
QStringList numberedClips(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QStringLiteral("clip %1").arg(i);
    return texts;
}

// What the window shows of one of its widgets, after a few turns of the event loop.
QImage shownPart(QWidget *window, QWidget *part, int turns = 1)
{
    for (int turn = 0; turn < turns; ++turn)
        QCoreApplication::processEvents();
    // The part's place is worked out after the events have run, because they may still move it.
    // The pixels come from the screen and not from rendering the widget anew, so stale or wrongly
    // moved pixels show up in the result.
    const QRect area(part->mapTo(window, QPoint()), part->size());
    return window->screen()->grabWindow(window->winId()).toImage().copy(area);
}

// Waits until what the window shows stops changing: on a busy machine the panel's layout may still move a
// pixel for a moment after it is shown.
void waitUntilSettled(const std::function<QImage()> &onScreen)
{
    QImage settled = onScreen();
    // Two equal pictures 20 ms apart count as settled. After 40 waits, 800 ms besides the
    // grabbing, it gives up without failing; the caller's own comparison then decides.
    for (int wait = 0; wait < 40; ++wait) {
        QTest::qWait(20);
        const QImage now = onScreen();
        if (now == settled)
            return;
        settled = now;
    }
}

// The region a widget has painted since it was watched.
class PaintRecorder : public QObject
{
public:
    // Qt drops the filter when the recorder is destroyed, so a recorder on the stack needs no
    // removal. Make it only once the widget has settled, or earlier paints count as well.
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The regions are in the coordinates of the watched widget. Returning false lets the event
        // go on, so the widget still paints.
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

// Looks only at the menu's own entries, not into submenus, and gives null when no text matches
// exactly.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A copy the clip service captures, as the monitor hands it over: it dates the last capture.
void capture(PanelFixture &f, const QString &text)
{
    CapturedClip clip;
    clip.text = text;
    // The ingest finishes asynchronously. Turning the event loop meanwhile, up to 10 ms at a time,
    // keeps this thread free for work that is posted to it.
    QFuture<std::optional<IngestResult>> stored = f.clips.service->ingest(clip);
    while (!stored.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Made ready as the application makes it once idle after its start, with the pictures it asked for loaded.
bool prepare(PanelFixture &f)
{
    // The delay runs on the fake clock, so it must be started before the clock is advanced. The
    // work after it takes real time and gets up to ten seconds; false means the panel was not
    // ready by then.
    f.controller->prepareWhenIdle();
    f.clips.clock.advance(PanelController::kPrepareDelayMs);
    if (!QTest::qWaitFor([&] { return f.controller->isPrepared(); }, 10000))
        return false;
    ClipFixture::settle();
    return true;
}

ClipContextMenu *openMenuOn(PanelFixture &f, const ClipItem &clip)
{
    f.root()->openContextMenu(clip, QPoint(200, 700));
    const QList<ClipContextMenu *> menus = f.root()->findChildren<ClipContextMenu *>();
    // Qt keeps children in the order they were added, so the last one found is the menu just
    // opened, even if an earlier one is still alive. Null means that no menu opened.
    return menus.isEmpty() ? nullptr : menus.last();
}

} // namespace

class PanelContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- chips and empty states ---

    void chipsFollowTheHistory()
    {
        // The first showing has no clips, so the later comparison proves that an open panel gains
        // its chips without being shown again.
        PanelFixture f;
        f.show();
        // Empty history: All and Pinned only, then the new-board button.
        QCOMPARE(f.root()->chipFilters(),
                 (QList<LibraryFilter>{LibraryFilter::all(), LibraryFilter::pinned()}));
        QCOMPARE(f.root()->chipStrip()->dividerCount(), 1);

        const Pinboard one = f.clips.service->createBoard(QStringLiteral("One"), QStringLiteral("pin.fill"),
                                                          QStringLiteral("#12A37F"));
        const Pinboard two = f.clips.service->createBoard(QStringLiteral("Two"), QStringLiteral("pin.fill"),
                                                          QStringLiteral("not a colour"));
        f.seed({QStringLiteral("plain words"), QStringLiteral("https://example.org/page")},
               [](int i, ClipItem &clip) {
                   if (i == 1)
                       clip.kindRaw = QStringLiteral("link");
               });
        // The statistics behind the kind chips are worked out a moment later.
        for (int i = 0; i < 100 && f.root()->chipFilters().size() < 6; ++i) {
            f.clips.clock.advance(250);
            QTest::qWait(20);
        }
        QCOMPARE(f.root()->chipFilters(),
                 (QList<LibraryFilter>{
                     LibraryFilter::all(), LibraryFilter::pinned(), LibraryFilter::pinboard(one.idText()),
                     LibraryFilter::pinboard(two.idText()), LibraryFilter::group(ClipGroup::Text),
                     LibraryFilter::group(ClipGroup::Links)}));
        // A board colour that is no colour still draws.
        f.model()->setFilter(LibraryFilter::pinboard(two.idText()));
        QVERIFY(!f.root()->grab().isNull());
    }

    // Boards another connection saved are read on a connection of another thread; an unsaved change on
    // the main one is seen only there, so it is read there.
    void boardsFollowSavedAndUnsavedChanges()
    {
        PanelFixture f;
        f.show();
        auto names = [&f] {
            QStringList out;
            for (const Pinboard &board : f.root()->boards())
                out << board.name;
            return out;
        };
        // The board is made here and saved through a second context on the same store, so the
        // service has no part in the change. The inner scope ends that context before the panel is
        // told to look.
        Pinboard board(QStringLiteral("Elsewhere"), QStringLiteral("pin.fill"), QStringLiteral("#12A37F"), 0);
        {
            const std::unique_ptr<ModelContext> other = f.clips.store->newContext();
            QVERIFY(other->insert(board));
            QVERIFY(other->save());
        }
        // Guards the premise of the first half: with no unsaved change on the main context, the
        // saved boards are what the panel has to read.
        QVERIFY(!f.clips.service->mainContext()->hasChanges());
        f.clips.service->markChanged(false);
        QTRY_COMPARE(names(), QStringList{QStringLiteral("Elsewhere")});
        // Three chips: All, Pinned and the new board.
        QTRY_COMPARE(f.root()->chipFilters().size(), 3);

        board.name = QStringLiteral("Renamed, not saved");
        // Updated but not saved: the store still holds the name Elsewhere, and only the main
        // context knows the new one. A read on any other connection would bring the old name back.
        QVERIFY(f.clips.service->mainContext()->update(board));
        f.clips.service->markChanged(false);
        QTRY_COMPARE(names(), QStringList{QStringLiteral("Renamed, not saved")});
        // No read still on its way brings the saved name back.
        QTest::qWait(200);
        QCOMPARE(names(), QStringList{QStringLiteral("Renamed, not saved")});
    }

    // A strip too long for its place, written right to left: it starts at the right, the arrow that leads
    // on stands at the left, and the wheel runs the strip that way.
    void anOverflowingStripRunsFromTheRightInRightToLeft()
    {
        PanelModel model;
        QWidget host;
        host.setLayoutDirection(Qt::RightToLeft);
        auto *strip = new PanelChipStrip(&model, &host);
        StatsSnapshot stats;
        // Six kinds and seven apps, each with a count of one, give far more chips than 260 pixels
        // can hold. The strip is then bound to overflow, whatever the font.
        for (const QString &group : {"links", "images", "files", "code", "colors", "contacts"})
            stats.groups.insert(group, 1);
        for (int i = 0; i < 7; ++i)
            stats.apps << AppEntry{QStringLiteral("App %1").arg(i), QString(), 1};
        strip->setSources({}, stats);
        strip->setGeometry(0, 0, 260, strip->height());
        host.resize(260, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QAbstractButton *back = strip->scrollButton(PanelChipStrip::Towards::Start);
        QAbstractButton *forward = strip->scrollButton(PanelChipStrip::Towards::End);
        QTRY_VERIFY(forward->isVisible());
        // At the start of the strip there is nothing to go back to, so only the arrow that leads
        // on shows. It stands at x = 0 because the end of the strip is at the left here.
        QVERIFY(!back->isVisible());
        QCOMPARE(forward->x(), 0);
        // All, the first chip, stands whole at the right.
        PanelChip *all = strip->chips().first();
        QCOMPARE(all->mapTo(strip->viewport(), QPoint(all->width(), 0)).x(), strip->viewport()->width());

        // One notch of a usual wheel is 120 units, and a negative y means turning towards the
        // user. The event is sent straight to the viewport, so the test does not depend on where
        // the real pointer is.
        QWheelEvent down(QPointF(130, 10), strip->mapToGlobal(QPointF(130, 10)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(strip->viewport(), &down);
        QVERIFY(strip->horizontalScrollBar()->value() > 0);
        QTRY_VERIFY(back->isVisible());
        QCOMPARE(back->x() + back->width(), strip->width());
        // The right edge of the first chip now lies beyond the viewport's right edge: the content
        // has moved to the right, which is onwards in this direction.
        QVERIFY(all->mapTo(strip->viewport(), QPoint(all->width(), 0)).x() > strip->viewport()->width());
    }

    // The chips show no counts: statistics that give the same chips keep the chips themselves (every copy
    // moves the counts); a change of what the chips are builds them anew, as a strip made afresh shows them.
    void theStripFollowsItsChipsNotItsCounts_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("counts") << QStringLiteral("counts") << true;
        QTest::newRow("an app's count") << QStringLiteral("app count") << true;
        QTest::newRow("a new kind") << QStringLiteral("kind") << false;
        QTest::newRow("the last of a kind") << QStringLiteral("no links") << false;
        QTest::newRow("screenshots") << QStringLiteral("screenshots") << false;
        QTest::newRow("another app first") << QStringLiteral("app order") << false;
        QTest::newRow("a board") << QStringLiteral("board") << false;
    }
    void theStripFollowsItsChipsNotItsCounts()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        PanelModel model;
        // A filter on links makes one chip the selected one, so the comparison at the end also
        // covers the selection, including the row where the links chip goes away.
        model.setFilter(LibraryFilter::group(ClipGroup::Links));
        PanelChipStrip strip(&model);
        StatsSnapshot stats;
        stats.total = 3;
        stats.groups = {{QStringLiteral("text"), 2}, {QStringLiteral("links"), 1}};
        stats.apps = {AppEntry{QStringLiteral("Editor"), QStringLiteral("editor"), 2},
                      AppEntry{QStringLiteral("Browser"), QStringLiteral("browser"), 1}};
        strip.setSources({}, stats);
        const QList<PanelChip *> before = strip.chips();
        // The guards turn null when a chip is deleted. Comparing bare pointers alone could be
        // fooled by a new chip that happens to get the address of an old one.
        QList<QPointer<PanelChip>> guards(before.begin(), before.end());

        QList<Pinboard> boards;
        // Each branch changes one thing about the same starting statistics: three clips, two kinds
        // and two apps. A name that matches no branch would leave them unchanged, so a new row
        // needs a branch here too.
        if (change == QLatin1String("counts")) {
            stats.total = 4;
            stats.today = 1;
            stats.groups[QStringLiteral("text")] = 3;
        } else if (change == QLatin1String("app count")) {
            stats.apps[0].count = 3;
        } else if (change == QLatin1String("kind")) {
            stats.groups.insert(QStringLiteral("code"), 1);
        } else if (change == QLatin1String("no links")) {
            stats.groups.remove(QStringLiteral("links"));
        } else if (change == QLatin1String("screenshots")) {
            stats.screenshots = 1;
        } else if (change == QLatin1String("app order")) {
            std::swap(stats.apps[0], stats.apps[1]);
        } else if (change == QLatin1String("board")) {
            boards << Pinboard(QStringLiteral("Work"), QStringLiteral("star"), QStringLiteral("#FF0000"), 0);
        }
        strip.setSources(boards, stats);
        if (kept) {
            QVERIFY(std::all_of(guards.begin(), guards.end(), [](const QPointer<PanelChip> &c) { return c; }));
            QCOMPARE(strip.chips(), before);
        }
        // A strip that never saw the old statistics is the measure for both outcomes. If chips
        // were kept although they should have changed, their targets, titles, tooltips or
        // selection would differ from it.
        PanelChipStrip fresh(&model);
        fresh.setSources(boards, stats);
        QCOMPARE(strip.chipTargets(), fresh.chipTargets());
        QCOMPARE(strip.chips().size(), fresh.chips().size());
        for (qsizetype i = 0; i < fresh.chips().size(); ++i) {
            const PanelChip *a = strip.chips().at(i);
            const PanelChip *b = fresh.chips().at(i);
            QCOMPARE(a->title(), b->title());
            QCOMPARE(a->toolTip(), b->toolTip());
            QCOMPARE(a->isSelected(), b->isSelected());
        }
    }

    // The first row leaves the history empty. The other two seed one clip that the filter or the
    // search then excludes, so the panel has to tell an empty history from an empty view.
    void emptyStatesSayWhy_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("pinnedOnly");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("nothing yet") << QString() << false << QStringLiteral("Nothing here yet")
                                     << QStringLiteral("doc.on.clipboard");
        QTest::newRow("a filter") << QString() << true << QStringLiteral("No clips in this view")
                                  << QStringLiteral("doc.on.clipboard");
        QTest::newRow("a search") << QStringLiteral("zebra") << false
                                  << QStringLiteral("No clips match “zebra”")
                                  << QStringLiteral("magnifyingglass");
    }

    void emptyStatesSayWhy()
    {
        QFETCH(QString, query);
        QFETCH(bool, pinnedOnly);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        PanelFixture f;
        // One unpinned clip that does not contain the searched word: enough to make the history
        // non-empty and still leave both views without a result.
        if (!query.isEmpty() || pinnedOnly)
            f.seed({QStringLiteral("something")});
        f.show();
        if (pinnedOnly)
            f.model()->setFilter(LibraryFilter::pinned());
        f.model()->setQuery(query);
        f.settleStore();
        QCOMPARE(f.root()->contentArea()->currentWidget(), f.root()->emptyState());
        QCOMPARE(f.root()->emptyState()->title(), title);
        QCOMPARE(f.root()->emptyState()->symbol(), symbol);
    }

    // --- the list ---

    void badgesCountAcrossSections()
    {
        // The fixture serves only to make the clips; the list model stands alone and gets its
        // items by hand.
        PanelFixture f;
        PanelListModel model;
        QList<ClipItem> clips;
        for (int i = 0; i < 11; ++i) {
            ClipItem clip = f.clips.seed(QStringLiteral("clip %1").arg(i), qint64(i) * 1000);
            // Odd indexes become links, so the eleven clips split into six and five. The kinds
            // alternate, which means grouping has to reorder the clips and the numbering must
            // follow the new order.
            if (i % 2)
                clip.kindRaw = QStringLiteral("link");
            clips << clip;
        }
        model.setItems(clips, GroupBy::Kind);
        // Two sections with a header each; the numbers run on through the second section in list order.
        QList<int> shortcuts;
        int headers = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (model.isHeader(row)) {
                ++headers;
                QVERIFY(index.data(PanelListModel::SectionCountRole).toInt() > 0);
                QVERIFY(!(model.flags(index) & Qt::ItemIsDragEnabled));
                continue;
            }
            shortcuts << index.data(ClipListModel::ShortcutIndexRole).toInt();
        }
        QCOMPARE(headers, 2);
        // Only nine clips can have a number. The last two rows read as 0 because toInt gives 0 for
        // a missing value; the check at the end shows that the value really is absent.
        QCOMPARE(shortcuts, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}));
        // Headers take rows but no positions: thirteen rows here, eleven positions.
        QCOMPARE(model.positions().size(), 11);

        // "none" (and a text that names no arrangement) lists the clips without headers.
        model.setItems(clips, GroupBy::None);
        QCOMPARE(model.rowCount(), 11);
        QCOMPARE(model.index(0).data(ClipListModel::ShortcutIndexRole).toInt(), 1);
        QVERIFY(!model.index(9).data(ClipListModel::ShortcutIndexRole).isValid());
    }

    // Along a horizontal edge the width stays 262 and the height is the given one less 24, but at
    // least 150. So 330 gives 306, while 100 would give 76 and is raised to 150. At a side edge
    // the height is fixed and the width follows the list.
    void cardSizesFollowTheEdge()
    {
        QCOMPARE(PanelClipList::horizontalCardSize(330), QSize(262, 306));
        QCOMPARE(PanelClipList::horizontalCardSize(100), QSize(262, 150));

        PanelFixture f;
        f.seed({QStringLiteral("a"), QStringLiteral("b")});
        // The edge is set before the first showing, so the panel is laid out at the left from the
        // start.
        f.defaults()->setValue(QStringLiteral("panelEdge"), QStringLiteral("left"));
        f.show();
        PanelClipList *list = f.root()->clipList();
        QCOMPARE(list->cardSize().height(), PanelClipList::kVerticalCardHeight);
        QCOMPARE(list->cardSize().width(), list->width() - 28);
        QVERIFY(!list->cardRect(f.model()->visible.first().id).isEmpty());
        QVERIFY(!f.root()->grab().isNull());
    }

    void theSelectedCardIsCentred_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    // The list opens at its start, the newest card whole at the leading end and the next one after it; a
    // selection moved later brings its card to the middle.
    void theSelectedCardIsCentred()
    {
        QFETCH(bool, rightToLeft);
        // As an Arabic start makes the whole application.
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The guard also acts when a failed check returns early; otherwise every later test would
        // run right to left. It is declared before the fixture, so the panel is gone by the time
        // the direction changes back.
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        PanelFixture f([rightToLeft](PanelController::Options &o) { o.rightToLeft = rightToLeft; });
        f.seed(numberedClips(12));
        f.show();
        PanelClipList *list = f.root()->clipList();
        QScrollBar *bar = list->view()->horizontalScrollBar();
        QApplication::processEvents();
        QCOMPARE(bar->value(), 0);
        // Without room to scroll, a value of 0 would prove nothing about where the list opens.
        QVERIFY(bar->maximum() > 0);
        const QRect port = list->view()->viewport()->geometry();
        const QRect newest = list->cardRect(f.model()->visible.at(0).id);
        const QRect next = list->cardRect(f.model()->visible.at(1).id);
        QVERIFY2(port.contains(newest), qPrintable(QStringLiteral("%1..%2 in %3..%4")
                                                       .arg(newest.left()).arg(newest.right())
                                                       .arg(port.left()).arg(port.right())));
        // Both sides are booleans: the second card lies to the left of the newest exactly when the
        // layout runs right to left.
        QCOMPARE(next.center().x() < newest.center().x(), rightToLeft);
        QVERIFY((rightToLeft ? port.right() - newest.right() : newest.left() - port.left()) < 24);
        // Index 6 of 12 is far enough from both ends for the list to bring its card to the middle;
        // near an end the scroll range would stop it short. Two pixels of tolerance allow for
        // rounding.
        const QUuid sixth = f.model()->visible.at(6).id;
        f.model()->setSelectedID(sixth);
        QTRY_VERIFY(std::abs(list->cardRect(sixth).center().x() -
                             list->view()->viewport()->geometry().center().x()) <= 2);
    }

    // Scrolling on through pages as they are appended: the list never throws the reader back, and the
    // whole history comes in.
    void scrollingKeepsItsPlaceAsPagesArrive()
    {
        PanelFixture f;
        f.seed(numberedClips(400));
        f.show();
        QScrollBar *bar = f.root()->clipList()->view()->horizontalScrollBar();
        int previous = 0;
        // Runs until all 400 clips are loaded and the bar stands at its end. The limit of 3000
        // steps only keeps a stuck list from running for ever; 180 pixels a step, less than one
        // card, would cover 540,000 pixels.
        for (int step = 0;
             step < 3000 && !(f.root()->store()->items().size() == 400 && bar->value() == bar->maximum());
             ++step) {
            bar->setValue(bar->value() + 180);
            QApplication::processEvents();
            // Compared with the place before the step, so a jump back while a page is appended
            // fails at once and names both positions, even if later steps would make up for it.
            QVERIFY2(bar->value() >= previous,
                     qPrintable(QStringLiteral("back from %1 to %2").arg(previous).arg(bar->value())));
            previous = bar->value();
        }
        QCOMPARE(f.root()->store()->items().size(), 400);
    }

    // The list scrolls by moving the pixels already on screen: what the window shows after a few steps is
    // what a full repaint draws, and the frame behind the cards looks as it does beside the list. (The
    // offscreen platform keeps no alpha in a window's pixels, so a translucent window is checked as drawn.)
    void scrolledPixelsMatchAFullRepaint_data()
    {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("opaque window") << false;
        QTest::newRow("translucent window") << true;
    }
    void scrolledPixelsMatchAFullRepaint()
    {
        QFETCH(bool, compositor);
        PanelFixture f;
        f.windows.compositor = compositor;
        f.seed(numberedClips(30));
        f.show();
        QWidget *window = f.panel();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        PanelListView *view = f.root()->clipList()->view();
        QScrollBar *bar = view->horizontalScrollBar();
        // The list's part of the window only: the search field's cursor blinks.
        const auto onScreen = [window, view] {
            return shownPart(window, view);
        };
        // The first frame has to be on screen before the scrolling starts; otherwise there would
        // be no old pixels to move.
        onScreen();
        // Each step is painted on its own before the next, so six separate moves add up instead of
        // being merged into one. Steps of 97 pixels do not divide the card width of 262, so the
        // cards stop at a different offset each time.
        for (int step = 0; step < 6; ++step) {
            bar->setValue(bar->value() + 97);
            onScreen();
        }
        QVERIFY(bar->value() > 0);
        const QImage scrolled = compositor
            ? window->grab().toImage().copy(QRect(view->mapTo(window, QPoint()), view->size()))
            : onScreen();
        if (!compositor) {
            // The picture taken after scrolling is compared with one taken after everything is
            // drawn anew. A strip left over from moving the pixels would differ.
            window->repaint();
            QVERIFY(scrolled == onScreen());
        }

        // Just above the viewport's bottom no card or shadow reaches; just left of it is the frame itself.
        const QRect viewport(view->viewport()->mapTo(view, QPoint()), view->viewport()->size());
        const auto pixel = [&](int x, int y) {
            return QColor::fromRgba(scrolled.pixel(x, y)).name(QColor::HexArgb);
        };
        QCOMPARE(pixel(viewport.center().x(), viewport.bottom() - 1),
                 pixel(viewport.left() - 3, viewport.bottom() - 1));
    }

    // A change of the listed clips repaints only the cards that draw differently, and the places that a card
    // left or came to; the window then shows what a full repaint draws. Cards are named by their texts:
    // those that must be drawn again and those that must be left as they are.
    void changedClipsRepaintOnlyWhatDrawsDifferently_data()
    {
        // A card in neither list is simply not checked. That suits a neighbour whose edge may be
        // touched, such as clip 1 when the selection moves from clip 0 to clip 2, and added cards
        // that may lie out of view.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("redrawn");
        QTest::addColumn<QStringList>("kept");
        const QStringList all{QStringLiteral("clip 0"), QStringLiteral("clip 1"), QStringLiteral("clip 2")};
        QTest::newRow("the same clips again") << QString() << QStringList() << all;
        QTest::newRow("a page appended")
            << QStringLiteral("append") << QStringList{QStringLiteral("new 0"), QStringLiteral("new 1")}
            << all;
        QTest::newRow("a card in view changed")
            << QStringLiteral("edit") << QStringList{QStringLiteral("edited")}
            << QStringList{QStringLiteral("clip 0"), QStringLiteral("clip 2")};
        // One clip in front moves all the others along by a card, so each must be drawn at its new
        // place although its content is the same.
        QTest::newRow("a clip came first") << QStringLiteral("prepend") << all << QStringList();
        QTest::newRow("fewer clips") << QStringLiteral("fewer") << QStringList()
                                     << QStringList{QStringLiteral("clip 0")};
        QTest::newRow("the selection moved two cards on")
            << QStringLiteral("select") << QStringList{QStringLiteral("clip 0"), QStringLiteral("clip 2")}
            << QStringList();
        QTest::newRow("grouped, the same clips") << QStringLiteral("grouped") << QStringList() << all;
        QTest::newRow("right to left, a page appended")
            << QStringLiteral("rtl") << QStringList{QStringLiteral("new 0")} << QStringList();
    }
    void changedClipsRepaintOnlyWhatDrawsDifferently()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, redrawn);
        QFETCH(QStringList, kept);
        PanelFixture f;
        f.windows.compositor = false;
        f.seed({QStringLiteral("clip 0"), QStringLiteral("clip 1"), QStringLiteral("clip 2")});
        f.show();
        QWidget *window = f.panel();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        PanelClipList *list = f.root()->clipList();
        PanelListView *view = list->view();
        // A few turns: right to left the cards move once more after the layout.
        const auto onScreen = [window, list] {
            return shownPart(window, list, 5);
        };
        if (change == QLatin1String("rtl"))
            view->setLayoutDirection(Qt::RightToLeft);
        const GroupBy groupBy = change == QLatin1String("grouped") ? GroupBy::Kind : GroupBy::None;
        QList<ClipItem> clips = list->listModel()->clips();
        // The grouping is applied before anything is recorded. The later call then passes the same
        // clips with the same grouping, which has to cost no repaint of a card.
        if (groupBy != GroupBy::None)
            list->setItems(clips, groupBy);
        // The panel is also waited for to become active, since a change of activation during the
        // recording could cause repaints that have nothing to do with the list.
        QVERIFY(QTest::qWaitForWindowActive(window));
        waitUntilSettled(onScreen);

        const auto clipNamed = [](const QString &text) {
            ClipItem clip;
            clip.text = text;
            // Dated a day back, so that the age on the card does not change while the test runs.
            clip.createdAt = clip.lastUsedAt = QDateTime::currentDateTimeUtc().addDays(-1);
            return clip;
        };
        if (change == QLatin1String("append") || change == QLatin1String("rtl")) {
            for (int i = 0; i < 4; ++i)
                clips << clipNamed(QStringLiteral("new %1").arg(i));
        } else if (change == QLatin1String("edit")) {
            clips[1].text = QStringLiteral("edited");
        } else if (change == QLatin1String("prepend")) {
            clips.prepend(clipNamed(QStringLiteral("first")));
        } else if (change == QLatin1String("fewer")) {
            clips = clips.mid(0, 1);
        }
        // Recording starts here, after the layout has settled and directly before the change.
        // Anything painted earlier would count against the cards that must be left alone.
        PaintRecorder painted(view->viewport());
        list->setItems(clips, groupBy);
        if (change == QLatin1String("select"))
            f.model()->setSelectedID(clips.at(2).id);
        // Taking the picture also turns the event loop, and only then do the pending paints reach
        // the recorder. The regions must not be looked at before this.
        const QImage shown = onScreen();

        // The list gives card places in its own coordinates, while the recorder holds those of the
        // viewport, so the corner is mapped over. A text that is not listed gives an empty
        // rectangle, which intersects nothing, and so the check that the card is in view fails
        // with that text.
        const auto cardOf = [&](const QString &text) {
            for (const ClipItem &clip : list->listModel()->clips()) {
                if (clip.text == text)
                    return QRect(list->view()->viewport()->mapFrom(list, list->cardRect(clip.id).topLeft()),
                                 list->cardRect(clip.id).size());
            }
            return QRect();
        };
        for (const QString &text : redrawn) {
            const QRect card = cardOf(text);
            QVERIFY2(card.intersects(view->viewport()->rect()), qPrintable(text));
            QVERIFY2(painted.region.contains(card.center()), qPrintable(text));
        }
        for (const QString &text : kept) {
            const QRect card = cardOf(text);
            QVERIFY2(card.intersects(view->viewport()->rect()), qPrintable(text));
            // A neighbour drawn again may draw over the card's edge, where its shadow reaches.
            const int quarter = card.width() / 4;
            // Only the middle half across is checked. For a width of 262 the quarter is 65, so 65
            // pixels are left out at each side and 132 remain.
            QVERIFY2(!painted.region.intersects(card.adjusted(quarter, 0, -quarter, 0)), qPrintable(text));
        }
        // Guards against painting too little: the regions may look right while something outside
        // them is stale, and only a full repaint shows that.
        window->repaint();
        QVERIFY(shown == onScreen());
    }

    // The clear button that comes with the first character typed leaves the field's height, and so the
    // list's size and its cards, as they were.
    void typingKeepsTheListsSize()
    {
        PanelFixture f;
        f.seed(numberedClips(3));
        f.show();
        QWidget *clear = f.root()->findChild<QWidget *>(QStringLiteral("clearSearch"));
        QVERIFY(clear && !clear->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f.panel()));
        QTest::qWait(50);
        PanelClipList *list = f.root()->clipList();
        const QRect before = list->geometry();
        const QSize card = list->cardSize();
        // All three clips contain a c, so the list keeps showing cards and its size can be
        // compared. A query without matches would put the empty state in its place.
        f.model()->setQuery(QStringLiteral("c"));
        QCoreApplication::processEvents();
        QVERIFY(clear->isVisible());
        QCOMPARE(list->geometry(), before);
        QCOMPARE(list->cardSize(), card);
    }

    // A picture arriving draws again only its own card.
    void anArrivingPictureRepaintsOnlyItsCard()
    {
        PanelFixture f;
        f.windows.compositor = false;
        f.seed({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        f.show();
        QWidget *window = f.panel();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        PanelClipList *list = f.root()->clipList();
        QWidget *port = list->view()->viewport();
        // These turns use up the paints still pending from the showing, so the recorder made next
        // sees only those that the signal causes.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        PaintRecorder painted(port);
        PanelListModel *model = list->listModel();
        // Emitting the signal by hand stands for a picture that has finished loading. Only row 1
        // and only the pictures role are named, so the view has no reason to touch the other cards
        // or the layout.
        Q_EMIT model->dataChanged(model->index(1), model->index(1), {ClipListModel::PicturesRole});
        QCoreApplication::processEvents();
        const QRect card = list->delegate()->cardRect(list->view()->visualRect(model->index(1)));
        QVERIFY(painted.region.contains(card.center()));
        // The union with the card equals the card only if everything painted lies inside it.
        // Together with the check of its centre this means the card was drawn and nothing else
        // was.
        QCOMPARE(painted.region.boundingRect() | card, card);
    }

    // The card under a still pointer shows its hover bar after a wheel scroll, as a fresh hover there draws
    // it; where the pointer is comes from the hover events, not from asking the display server.
    void aWheelUnderAStillPointerMovesTheHoverBar()
    {
        PanelFixture f;
        f.windows.compositor = false;
        f.seed(numberedClips(30));
        f.show();
        QWidget *window = f.panel();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        PanelClipList *list = f.root()->clipList();
        PanelListView *view = list->view();
        QWidget *port = view->viewport();
        const auto onScreen = [window, view] {
            return shownPart(window, view);
        };
        const QPoint pointer = port->rect().center();
        QTest::mouseMove(port, pointer);
        // The hover has to be established first, both in Qt and in the delegate. The wheel is then
        // the only thing that can move the bar.
        QTRY_VERIFY(port->underMouse());
        const QModelIndex before = view->indexAt(pointer);
        QTRY_VERIFY(list->delegate()->hoverBarShown(before));
        waitUntilSettled(onScreen);

        QWheelEvent wheel(QPointF(pointer), QPointF(port->mapToGlobal(pointer)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // No mouse move is sent along, so the list has to find the new card under the pointer by
        // itself. The old index stays comparable, because scrolling does not change the model.
        QCoreApplication::sendEvent(port, &wheel);
        const QImage scrolled = onScreen();
        const QModelIndex now = view->indexAt(pointer);
        QVERIFY(view->horizontalScrollBar()->value() > 0);
        QVERIFY(now.isValid() && now != before);
        QVERIFY(list->delegate()->hoverBarShown(now));
        QVERIFY(!list->delegate()->hoverBarShown(before));

        // A fresh hover: the pointer moves off and comes back to a pixel beside where it was.
        QTest::mouseMove(port, pointer + QPoint(0, 30));
        QTest::mouseMove(port, pointer + QPoint(0, 1));
        QTRY_VERIFY(view->pointer() == pointer + QPoint(0, 1));
        window->repaint();
        QVERIFY(scrolled == onScreen());
    }

    // Appending a page draws again only the clips listed already whose records changed with it.
    void appendingRedrawsOnlyChangedClips()
    {
        PanelFixture f;
        const QList<ClipItem> seeded = f.seed(
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        PanelListModel model;
        QList<ClipItem> clips = seeded;
        model.setItems(clips, GroupBy::None);
        ClipItem more;
        more.text = QStringLiteral("d");
        clips << more;
        clips[1].isSensitive = true;
        // The spies start after the first setItems, so only the second call is counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // The second list differs in two ways at once: one clip more at the end, and row 1 now
        // sensitive. The model has to report one insertion and one change whose first and last row
        // are both 1; a reset would give neither signal.
        model.setItems(clips, GroupBy::None);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        QVERIFY(model.clipAt(1)->isSensitive);
    }

    void theThirtyFifthCardAsksForMore()
    {
        PanelFixture f;
        f.seed(numberedClips(50));
        f.show();
        LibraryStore *store = f.root()->store();
        // The first page holds 40 of the 50 clips. The card at index 33 must load nothing, while
        // index 34, the thirty-fifth card with five more after it, brings in the rest.
        QCOMPARE(store->items().size(), 40);
        f.root()->clipList()->loadMoreIfNearEnd(store->items().at(33));
        // Settling also after the call that should do nothing gives a load started by mistake the
        // time to show in the count.
        f.settleStore();
        QCOMPARE(store->items().size(), 40);
        f.root()->clipList()->loadMoreIfNearEnd(store->items().at(34));
        f.settleStore();
        QTRY_COMPARE(store->items().size(), 50);
    }

    void dragPayloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        // The name of the first file has a space, so the row also shows that the path comes
        // through the URL list intact. The second file must not appear in it.
        QTest::newRow("file: the first only")
            << QStringLiteral("file") << QStringLiteral("/tmp/a one.txt\n/tmp/b.txt")
            << QStringLiteral("text/uri-list");
        QTest::newRow("colour as text")
            << QStringLiteral("color") << QStringLiteral("#FF8800") << QStringLiteral("text/plain");
        QTest::newRow("unknown kind as text")
            << QStringLiteral("hologram") << QStringLiteral("beam me") << QStringLiteral("text/plain");
        QTest::newRow("picture") << QStringLiteral("image") << QString() << PanelDragData::kPng;
        QTest::newRow("undecodable picture")
            << QStringLiteral("image") << QStringLiteral("junk") << PanelDragData::kPng;
    }

    void dragPayloads()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, format);
        PanelFixture f;
        // For a picture the text column only tells the rows apart: empty stands for a good
        // picture, anything else for bytes that cannot be decoded. The clip's own text is cleared
        // below.
        const bool junk = kind == QLatin1String("image") && !text.isEmpty();
        const QByteArray png = pngOf(8, 6);
        const ClipItem clip = f.seed({text}, [&](int, ClipItem &c) {
                                   c.kindRaw = kind;
                                   if (kind == QLatin1String("image")) {
                                       c.text.clear();
                                       c.imageData = junk ? QByteArray("not a picture") : png;
                                       c.byteCount = c.imageData->size();
                                   }
                               }).first();
        PanelListModel model;
        // The model needs the store because a picture is fetched only when a drop target asks for
        // it.
        model.setStore(f.clips.service->container());
        model.setItems({clip}, GroupBy::None);
        std::unique_ptr<QMimeData> data(model.mimeData({model.index(0)}));
        QVERIFY(data);
        // The format is offered even for the broken picture, since offering it does not decode
        // anything; whether there is data shows only when it is read.
        QVERIFY(data->formats().contains(format));
        if (format == QLatin1String("text/uri-list")) {
            QCOMPARE(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a one.txt"))}));
        } else if (format == QLatin1String("text/plain")) {
            QCOMPARE(data->text(), text);
        } else {
            // Read only now, when the drop target asks; a picture that cannot be read hands back nothing.
            const QByteArray dropped = data->data(PanelDragData::kPng);
            QCOMPARE(dropped.isEmpty(), junk);
            if (!junk)
                QCOMPARE(QImage::fromData(dropped).size(), QSize(8, 6));
        }
    }

    // The menu's paste passes its plain-text flag on; its delete asks as the Delete key does.
    void contextMenuPastesAndDeletes()
    {
        PanelFixture f;
        // Key synthesis has to be allowed for the paste to go through as a real one.
        f.keys.setTrusted(true);
        const QList<ClipItem> seeded = f.seed({QStringLiteral("first"), QStringLiteral("second")},
                                              [](int i, ClipItem &clip) {
                                                  if (i == 1) {
                                                      // The second clip has both a plain and an HTML form.
                                                      // Only such a clip can show that the plain-text
                                                      // paste leaves the HTML off the clipboard.
                                                      clip.kindRaw = QStringLiteral("richText");
                                                      clip.richData = QByteArray("<b>second</b>");
                                                      clip.richType = QStringLiteral("html");
                                                  }
                                              });
        f.show();
        ClipContextMenu *menu = openMenuOn(f, seeded.at(1));
        QVERIFY(menu);
        // The controller counts open menus. The count has to rise with the menu and fall back to 0
        // after it, or the panel would go on believing that a menu is open.
        QTRY_COMPARE(f.controller->menuTracking(), 1);
        menu->findAction(QStringLiteral("pastePlain"))->trigger();
        menu->close();
        QTRY_COMPARE(f.controller->menuTracking(), 0);
        QVERIFY(!f.controller->isVisible());
        QCOMPARE(f.clipboardText(), QStringLiteral("second"));
        QVERIFY(!f.board.types().contains(QString(PasteboardType::html)));

        f.show();
        menu = openMenuOn(f, seeded.at(0));
        menu->findAction(QStringLiteral("delete"))->trigger();
        menu->close();
        // The action only opens the question and notes its target; the clip is deleted when the
        // button is clicked. That runs asynchronously, so the clip's disappearance is waited for
        // before the toast is read.
        QVERIFY(f.root()->deleteDialog());
        QCOMPARE(f.root()->deleteTarget()->id, seeded.at(0).id);
        f.root()->deleteDialog()->findChild<QPushButton *>(QStringLiteral("confirmDelete"))->click();
        QTRY_VERIFY(!f.clips.service->item(seeded.at(0).id));
        QCOMPARE(f.toasts->messageText(), QStringLiteral("Clip deleted"));
    }

    void moreMenuOpensAndArranges()
    {
        PanelFixture f;
        // An arrangement nobody knows falls back to none for the list, yet the menu must not tick
        // any entry for it: the fallback is not a choice the user made.
        f.defaults()->setValue(QStringLiteral("panelGroupBy"), QStringLiteral("by-mood"));
        f.seed({QStringLiteral("a")});
        f.show();
        QCOMPARE(f.root()->groupBy(), GroupBy::None);
        PanelControls *controls = f.root()->controls();
        controls->rebuildMoreMenu();
        QMenu *more = controls->moreMenu();
        QList<QAction *> checked;
        // The function calls itself for submenus. It is a std::function and not auto, because a
        // lambda held by auto cannot name itself in its own body.
        std::function<void(QMenu *)> collect = [&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->menu())
                    collect(action->menu());
                else if (action->isChecked())
                    checked << action;
            }
        };
        collect(more);
        QVERIFY(checked.isEmpty());

        QAction *shortcuts = actionNamed(more, QStringLiteral("Keyboard Shortcuts…"));
        QAction *settings = actionNamed(more, QStringLiteral("Settings…"));
        QVERIFY(shortcuts && settings);
        shortcuts->trigger();
        QCOMPARE(f.settingsOpened, (QList<std::optional<QString>>{QStringLiteral("shortcuts")}));
        // The panel is shown again and the menu rebuilt before the second choice, and the action
        // is looked up anew instead of using the pointer from the earlier menu.
        f.show();
        controls->rebuildMoreMenu();
        actionNamed(controls->moreMenu(), QStringLiteral("Settings…"))->trigger();
        QCOMPARE(f.settingsOpened.size(), 2);
        // Settings opened from the menu name no page, unlike the shortcuts entry before it.
        QCOMPARE(f.settingsOpened.at(1), std::nullopt);
    }

    // The header's icons are drawn in the palette's ink, also after the palette changes (dark appearance).
    void controlIconsFollowThePalette()
    {
        PanelFixture f;
        f.show();
        PanelControls *controls = f.root()->controls();
        // Finds the colour an icon is drawn in: the first pixel whose alpha is above 200. Fainter
        // pixels belong to smoothed edges, where the colour is less exact. An icon with nothing
        // solid gives the transparent colour, which matches neither ink.
        const auto ink = [controls](const QIcon &icon) {
            const QImage image = icon.pixmap(16, 16).toImage();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y).alpha() > 200)
                        return image.pixelColor(x, y).rgb();
                }
            }
            return QColor(Qt::transparent).rgb();
        };
        // A light ink and then a dark one on the same controls, so the second round fails if the
        // icons of the first were kept.
        for (const QColor &text : {QColor(240, 240, 240), QColor(20, 20, 20)}) {
            QPalette palette = controls->palette();
            palette.setColor(QPalette::WindowText, text);
            controls->setPalette(palette);
            QCOMPARE(ink(controls->libraryButton()->icon()), text.rgb());
            QCOMPARE(ink(controls->moreButton()->icon()), text.rgb());
            controls->rebuildMoreMenu();
            QAction *arrange = controls->moreMenu()->findChild<QAction *>(QStringLiteral("groupBy:date"));
            QVERIFY(arrange);
            // The menu has a palette of its own, so its icons are measured against that and not
            // against the colour set on the controls.
            QCOMPARE(ink(arrange->icon()), controls->moreMenu()->palette().color(QPalette::WindowText).rgb());
        }
    }

    // --- capture status line ---

    void captureStatusText_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<qint64>("agoSeconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("paused beats a capture")
            << true << qint64(30) << QStringLiteral("Monitoring is paused");
        // A negative age stands for no capture at all; the test turns it into an empty optional.
        // Zero is a real capture made just now.
        QTest::newRow("waiting") << false << qint64(-1)
                                 << QStringLiteral("Last capture: waiting for the first copy");
        QTest::newRow("a capture") << false << qint64(0) << QStringLiteral("Last capture: ") + relativeAge(0);
    }

    void captureStatusText()
    {
        QFETCH(bool, paused);
        QFETCH(qint64, agoSeconds);
        QFETCH(QString, text);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
        const std::optional<QDateTime> last = agoSeconds < 0
            ? std::nullopt
            : std::optional<QDateTime>(now.addSecs(-agoSeconds));
        QCOMPARE(CaptureStatusLine::captureStatusText(paused, last, now), text);
    }

    void restartWarningForTenMinutes()
    {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
        // Ten minutes are 600 seconds and count in full: 600 still warns, 601 no longer does. A
        // time ahead of now, as after the clock was set back, and no time at all both give no
        // warning.
        QVERIFY(CaptureStatusLine::restartWarning(now.addSecs(-600), now));
        QVERIFY(!CaptureStatusLine::restartWarning(now.addSecs(-601), now));
        QVERIFY(!CaptureStatusLine::restartWarning(now.addSecs(5), now));
        QVERIFY(!CaptureStatusLine::restartWarning(std::nullopt, now));
    }

    // --- preview ---

    void previewIsAtMost760Wide()
    {
        PanelFixture f;
        f.seed({QStringLiteral("a long text to look at")});
        f.show();
        f.model()->setPreviewing(true);
        PanelPreviewCard *card = f.root()->previewCard();
        QTRY_VERIFY(card->isVisible());
        // The outer widget is resized by hand to reach both cases. At 1420 the limit of 760
        // applies; at 500 the card is narrower than the limit and takes the width less 48, which
        // is 452.
        card->resize(1420, 330);
        QCOMPARE(card->card()->width(), 760);
        card->resize(500, 330);
        QCOMPARE(card->card()->width(), 500 - 48);
        QCOMPARE(card->preview()->isLarge(), true);
        QCOMPARE(card->titleText(), ClipKinds::title(ClipKind::Text));
    }

    void sensitivePreviewAsksOncePerClip()
    {
        PanelFixture f;
        // Set before the showing, so the first preview already meets a locked clip. The first and
        // third clips are sensitive and the second is not.
        f.defaults()->setValue(kLockSensitiveKey, true);
        f.seed({QStringLiteral("secret one"), QStringLiteral("plain"), QStringLiteral("secret two")},
               [](int i, ClipItem &clip) { clip.isSensitive = i != 1; });
        f.show();
        f.model()->setPreviewing(true);
        QTRY_VERIFY(f.root()->previewCard()->isVisible());
        QCOMPARE(f.auth.evaluations(), 1);
        QCOMPARE(f.root()->previewCard()->preview()->mask(), ClipPreview::Mask::Locked);
        f.auth.finish(OwnerAuth::Outcome::Cancelled);
        // A redraw of the same clip asks nothing; the plain clip asks nothing; back on a sensitive one,
        // again.
        f.model()->setSelectedID(f.model()->visible.first().id);
        // Selecting the clip that is already selected must not repeat the question the user has
        // just cancelled; otherwise every redraw would bring it up again.
        QCOMPARE(f.auth.evaluations(), 1);
        f.model()->setSelectedID(f.model()->visible.at(1).id);
        QCOMPARE(f.auth.evaluations(), 1);
        f.model()->setSelectedID(f.model()->visible.at(2).id);
        // The count rises for the third clip because it is another sensitive one. Only the
        // successful answer takes the mask off; the cancelled one before it let nothing through.
        QCOMPARE(f.auth.evaluations(), 2);
        f.auth.finish(OwnerAuth::Outcome::Success);
        QTRY_COMPARE(f.root()->previewCard()->preview()->mask(), ClipPreview::Mask::None);
    }

    void nothingShowsUnderTheHistoryLock()
    {
        PanelFixture f;
        // The history lock is turned on before the first showing, so there is no moment at which
        // the clip could be seen. A preview asked for while the cover is up has to stay hidden.
        f.defaults()->setValue(kLockHistoryKey, true);
        f.seed({QStringLiteral("hidden")});
        f.show();
        QVERIFY(f.root()->lockCover()->isCovered());
        f.model()->setPreviewing(true);
        QApplication::processEvents();
        QVERIFY(!f.root()->previewCard()->isVisible());
    }

    // --- made ready while idle, and hidden ---

    // A panel made ready after the start shows at its first showing exactly what a panel made at the hot
    // key shows, whatever changed in between.
    void aPanelMadeReadyShowsWhatAColdOneShows_data()
    {
        QTest::addColumn<QString>("meanwhile");
        // A panel laid out at one edge and shown at another antialiases the corners of a card's shadow a
        // level or two apart from one made there, as any showing after the edge changed does.
        QTest::addColumn<int>("tolerance");
        QTest::newRow("nothing") << QString() << 0;
        QTest::newRow("ten minutes pass") << QStringLiteral("time") << 0;
        QTest::newRow("the edge moves") << QStringLiteral("edge") << 2;
        QTest::newRow("a clip arrives") << QStringLiteral("clip") << 0;
        QTest::newRow("right to left") << QStringLiteral("rtl") << 0;
    }
    void aPanelMadeReadyShowsWhatAColdOneShows()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, tolerance);
        // The search field's cursor stays on instead of blinking.
        const int flash = QApplication::cursorFlashTime();
        // A flash time of 0 stops the blinking. Otherwise the two pictures could differ by the
        // cursor alone, depending on when each was taken.
        QApplication::setCursorFlashTime(0);
        const bool rtl = meanwhile == QLatin1String("rtl");
        QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        // Each call builds its own fixture and lets it go, so the two panels share nothing but the
        // application. The steps are the same except for the preparing.
        const auto firstShowing = [&](bool prepared) {
            PanelFixture f([rtl](PanelController::Options &o) { o.rightToLeft = rtl; });
            f.windows.compositor = false;
            // Captured first, so that the seeded clips come after it in the list.
            capture(f, QStringLiteral("copied"));
            f.clips.clock.advance(10'000);
            f.seed({QStringLiteral("first text"), QString(), QStringLiteral("third text")},
                   [](int i, ClipItem &clip) {
                if (i == 1) {
                    clip.kindRaw = QStringLiteral("image");
                    clip.imageData = pngOf(120, 80);
                    clip.thumbData = clip.imageData;
                    clip.imageWidth = 120;
                    clip.imageHeight = 80;
                    clip.byteCount = clip.imageData->size();
                }
            });
            if (prepared)
                prepare(f);
            else
                f.clips.clock.advance(PanelController::kPrepareDelayMs);
            if (meanwhile == QLatin1String("time"))
                f.clips.clock.advance(10 * 60 * 1000);
            else if (meanwhile == QLatin1String("edge"))
                f.defaults()->setValue(QStringLiteral("panelEdge"), QStringLiteral("left"));
            else if (meanwhile == QLatin1String("clip"))
                f.seed({QStringLiteral("arrived meanwhile")});
            // The store hears of the change 80 ms after it.
            f.clips.clock.advance(1000);
            ClipFixture::settle();
            f.show();
            QWidget *window = f.panel();
            QTest::qWaitForWindowExposed(window);
            ClipFixture::settle();
            const auto onScreen = [window] {
                return shownPart(window, window, 3);
            };
            waitUntilSettled(onScreen);
            return onScreen();
        };
        const QImage cold = firstShowing(false);
        const QImage warm = firstShowing(true);
        // Put back before the first check, since a failing check leaves the function at once.
        QApplication::setCursorFlashTime(flash);
        QVERIFY(!cold.isNull());
        QCOMPARE(warm.size(), cold.size());
        // The largest difference of any pixel decides, so one wrong spot cannot vanish in an
        // average. The sizes are compared first.
        const int difference = largestDifference(warm, cold);
        QVERIFY2(difference <= tolerance, qPrintable(QStringLiteral("apart by %1").arg(difference)));
    }

    // Hidden, whether made ready or shown and hidden again, the panel keeps no timer running; shown again,
    // its status line tells the age of the last capture as of then.
    void aHiddenPanelWakesForNothing()
    {
        PanelFixture f;
        f.seed(numberedClips(3));
        capture(f, QStringLiteral("copied"));
        // The services' own waits (saves, statistics) end first; what is counted is what stays.
        const auto timersLeft = [&f] {
            // Each round gives 3000 ms of fake time and then lets the work it started finish.
            // Three rounds also cover timers that are started by the results of earlier ones.
            for (int round = 0; round < 3; ++round) {
                f.clips.clock.advance(3000);
                ClipFixture::settle();
            }
            return f.clips.clock.activeTimerCount();
        };
        // Measured before the panel is made ready, this is what the services alone keep running.
        // The later counts are compared with it and not with zero.
        const int withoutPanel = timersLeft();
        QVERIFY(prepare(f));
        QCOMPARE(timersLeft(), withoutPanel);

        f.show();
        // Shows that the open panel does run timers of its own; without that, equal counts while
        // hidden would mean little.
        QVERIFY(f.clips.clock.activeTimerCount() > withoutPanel);
        const QString before = f.root()->statusLine()->statusText();
        f.controller->hidePanel(false);
        QCOMPARE(timersLeft(), withoutPanel);

        // Two minutes and five seconds are enough for the age in the status line to read
        // differently, so a text left from the earlier showing would be noticed.
        f.clips.clock.advance(125'000);
        f.show();
        QCOMPARE(f.root()->statusLine()->statusText(),
                 QStringLiteral("Last capture: ") +
                     relativeAge(double(f.clips.service->lastCapture()->secsTo(f.clips.clock.now()))));
        QVERIFY(f.root()->statusLine()->statusText() != before);
    }

    // Hidden, the panel leaves the store's changes alone; its next showing has every one of them before its
    // first frame.
    void changesWhileHiddenShowAtTheNextShowing()
    {
        PanelFixture f;
        f.seed(numberedClips(3));
        f.show();
        f.controller->hidePanel(false);
        // A copy of what the panel listed when it was hidden. Everything after it is done behind
        // the panel's back: one clip through the service, one board through another context.
        const QList<ClipItem> before = f.root()->items();
        capture(f, QStringLiteral("copied while hidden"));
        {
            Pinboard board(QStringLiteral("Made while hidden"), QStringLiteral("pin.fill"),
                           QStringLiteral("#12A37F"), 0);
            const std::unique_ptr<ModelContext> other = f.clips.store->newContext();
            QVERIFY(other->insert(board));
            QVERIFY(other->save());
        }
        f.clips.service->markChanged(false);
        f.settleStore();
        ClipFixture::settle();
        // The clock has been advanced and the work settled, so these checks show that the hidden
        // panel really did not follow, and not merely that it was slow.
        QCOMPARE(f.root()->items().size(), before.size());
        QVERIFY(f.root()->boards().isEmpty());

        // Called on the controller directly, because the fixture's show would also settle the
        // store. The checks that follow must hold as soon as this returns, before any timer or
        // event has run.
        f.controller->showPanel();
        QCOMPARE(f.root()->items().size(), before.size() + 1);
        QCOMPARE(f.root()->items().first().text, QStringLiteral("copied while hidden"));
        QCOMPARE(f.root()->boards().size(), 1);
        QCOMPARE(f.root()->boards().first().name, QStringLiteral("Made while hidden"));
        f.animator.finishAll();
        // Shown, it follows again.
        capture(f, QStringLiteral("copied while shown"));
        f.settleStore();
        QTRY_COMPARE(f.root()->items().first().text, QStringLiteral("copied while shown"));
    }

    // Settings and clips no part of the panel knows still show the panel's fallbacks.
    void badInputStillShows()
    {
        PanelFixture f;
        f.defaults()->setValue(QStringLiteral("panelEdge"), QStringLiteral("diagonal"));
        // A number where a text is expected, besides an edge that does not exist: a wrong type has
        // to end at the fallback just as a wrong word does.
        f.defaults()->setValue(QStringLiteral("panelGroupBy"), 42);
        f.seed({QStringLiteral("odd"), QString()}, [](int i, ClipItem &clip) {
            if (i == 0) {
                clip.kindRaw = QStringLiteral("hologram");
            } else {
                clip.kindRaw = QStringLiteral("image");
                // Bytes that start like a PNG but cannot be decoded, so the failure comes in
                // decoding and not from missing data.
                clip.imageData = QByteArray("\x89PNG broken");
                clip.byteCount = clip.imageData->size();
            }
        });
        f.show();
        QCOMPARE(f.model()->edge(), PanelEdge::Bottom);
        QCOMPARE(f.root()->groupBy(), GroupBy::None);
        // Both odd clips stay in the list; neither an unknown kind nor a broken picture takes a
        // clip out.
        QCOMPARE(f.model()->visible.size(), 2);
        QVERIFY(!f.root()->grab().isNull());
        f.model()->setPreviewing(true);
        // The grabs draw the preview for each clip in turn, first the unknown kind and then the
        // broken picture. The check is that drawing goes through and gives an image, not what it
        // looks like.
        QVERIFY(!f.root()->grab().isNull());
        f.model()->setSelectedID(f.model()->visible.at(1).id);
        QVERIFY(!f.root()->grab().isNull());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// code has to be included below, after the class is complete.
SNIPVALE_WIDGET_TEST_MAIN(PanelContentTest)
#include "tst_panelcontent.moc"

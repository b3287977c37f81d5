/*
 * Checks the parts of the panel that need no window: the selection and filter rules of PanelModel,
 * the frames and sizes from PanelGeometry, the choice of screen and the reading of the desktop's
 * animation switch. Tests set the model's public list and callbacks directly, call one operation
 * and compare the state after it. Where settings matter, a Defaults object on a temporary
 * directory keeps the user's own out of it. Much of the work is tables whose rows sit on both
 * sides of a limit, so a changed limit fails at a named row.
 */
#include "snipvaletest.h"

#include "model/defaults.h"
#include "panel/panelframes.h"
#include "panel/panelmodel.h"
#include "platform/linux/portalmotionpreference.h"

#include <QDBusVariant>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

// Sets only the text. The tests tell clips apart by id, so they rely on a newly made ClipItem
// having an id of its own.
QList<ClipItem> clips(int count)
{
    QList<ClipItem> list;
    for (int i = 0; i < count; ++i) {
        ClipItem clip;
        clip.text = QString::number(i);
        list << clip;
    }
    return list;
}

// A screen setup made of plain fields that a test can change between calls. A primary index of -1
// means that there is no main screen.
class Screens final : public PanelScreens
{
public:
    QList<PanelScreen> list;
    int primary = -1;
    QPoint cursor;
    QList<PanelScreen> screens() const override { return list; }
    int primaryIndex() const override { return primary; }
    QPoint cursorPosition() const override { return cursor; }
};

} // namespace

class PanelModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Where a move lands and when it asks for more clips; -1 stands for nothing selected.
    void moveSelectsAndAsksNearTheEnd_data()
    {
        // The rows fit a check of the target against count - 6 before it is clamped to the list.
        // Up from the first clip the target is -1: with three clips -1 >= -3 asks for more, with
        // six -1 >= 0 does not. With nothing selected either direction lands on the first clip,
        // and 0 is below 20 - 6 = 14.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("landsOn");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing selected, down") << 20 << -1 << 1 << 0 << false;
        QTest::newRow("nothing selected, up") << 20 << -1 << -1 << 0 << false;
        QTest::newRow("down from the last") << 20 << 19 << 1 << 19 << true;
        QTest::newRow("up from the first") << 20 << 0 << -1 << 0 << false;
        QTest::newRow("three clips, up from the first") << 3 << 0 << -1 << 0 << true;
        QTest::newRow("six clips, up from the first") << 6 << 0 << -1 << 0 << false;
        QTest::newRow("index 12 of 20: target 13 = 20 - 7") << 20 << 12 << 1 << 13 << false;
        QTest::newRow("index 13 of 20: target 14 = 20 - 6") << 20 << 13 << 1 << 14 << true;
    }
    void moveSelectsAndAsksNearTheEnd()
    {
        QFETCH(int, count);
        QFETCH(int, from);
        QFETCH(int, step);
        QFETCH(int, landsOn);
        QFETCH(bool, asks);
        PanelModel model;
        model.visible = clips(count);
        if (from >= 0)
            model.setSelectedID(model.visible.at(from).id);
        // Counted rather than flagged, so a single move that asks twice fails too.
        int asked = 0;
        model.onNearEnd = [&asked] {
            ++asked;
        };
        model.move(step);
        QCOMPARE(model.selectedID(), std::optional<QUuid>(model.visible.at(landsOn).id));
        QCOMPARE(asked, asks ? 1 : 0);
    }

    // There is no clip to land on and no end to be near, so neither direction may select anything
    // or ask for more.
    void moveOnAnEmptyListDoesNothing()
    {
        PanelModel model;
        int asked = 0;
        model.onNearEnd = [&asked] {
            ++asked;
        };
        model.move(1);
        model.move(-1);
        QCOMPARE(model.selectedID(), std::nullopt);
        QCOMPARE(asked, 0);
    }

    void moveSeesClipsThatLoadingMoreAppended()
    {
        PanelModel model;
        model.visible = clips(3);
        model.setSelectedID(model.visible.at(2).id);
        // More clips may be added while the callback runs. The move has to clamp afterwards: from
        // index 2 the target is 3, which exists only once the list has grown from three to six;
        // clamped earlier it would stay at 2.
        model.onNearEnd = [&model] {
            model.visible.append(clips(3));
        };
        model.move(1);
        QCOMPARE(model.selectedID(), std::optional<QUuid>(model.visible.at(3).id));
    }

    void cycleFilterWrapsAndStartsFromAllWhenOutside_data()
    {
        QTest::addColumn<QList<LibraryFilter>>("cycle");
        QTest::addColumn<LibraryFilter>("current");
        QTest::addColumn<int>("step");
        QTest::addColumn<LibraryFilter>("expected");
        const QList<LibraryFilter> two{LibraryFilter::all(), LibraryFilter::pinned()};
        const LibraryFilter board = LibraryFilter::pinboard(QStringLiteral("B0A2D"));
        QTest::newRow("empty cycle stays on all")
            << QList<LibraryFilter>() << LibraryFilter::all() << 1 << LibraryFilter::all();
        // A filter outside the cycle counts as all, at index 0. One step forward gives pinned, and
        // one step back wraps to the last entry, which with two entries is pinned as well.
        QTest::newRow("board not listed, Tab") << two << board << 1 << LibraryFilter::pinned();
        QTest::newRow("board not listed, Shift-Tab") << two << board << -1 << LibraryFilter::pinned();
        QTest::newRow("Tab after the last wraps")
            << QList<LibraryFilter>{LibraryFilter::all(), LibraryFilter::pinned(), board} << board << 1
            << LibraryFilter::all();
        // The two ids differ only in case. The exact match is at index 2, so one step back gives
        // index 1. A comparison ignoring case would stop at index 1 and end on all.
        QTest::newRow("board ids compare exactly")
            << QList<LibraryFilter>{LibraryFilter::all(), LibraryFilter::pinboard(QStringLiteral("b0a2d")),
                                    board}
            << board << -1 << LibraryFilter::pinboard(QStringLiteral("b0a2d"));
    }
    void cycleFilterWrapsAndStartsFromAllWhenOutside()
    {
        QFETCH(QList<LibraryFilter>, cycle);
        QFETCH(LibraryFilter, current);
        QFETCH(int, step);
        QFETCH(LibraryFilter, expected);
        PanelModel model;
        model.cycle = cycle;
        model.setFilter(current);
        model.cycleFilter(step);
        QCOMPARE(model.filter(), expected);
    }

    // Resetting clears the query, filter and preview, selects the first clip and raises the focus
    // token by one each time, so that a repeated request is still seen as a change. The edge is
    // not search state and stays as it was.
    void resetClearsAndSelectsTheFirst()
    {
        PanelModel model;
        model.setQuery(QStringLiteral("x"));
        model.setFilter(LibraryFilter::pinned());
        model.setPreviewing(true);
        model.setEdge(PanelEdge::Left);
        QCOMPARE(model.focusToken(), 0);
        model.reset();
        // With no clips the reset leaves nothing selected; it must not reach for the first entry
        // of an empty list.
        QCOMPARE(model.selectedID(), std::nullopt);
        QCOMPARE(model.focusToken(), 1);
        model.visible = clips(2);
        model.reset();
        QCOMPARE(model.query(), QString());
        QCOMPARE(model.filter(), LibraryFilter::all());
        QVERIFY(!model.previewing());
        QCOMPARE(model.selectedID(), std::optional<QUuid>(model.visible.first().id));
        QCOMPARE(model.focusToken(), 2);
        QCOMPARE(model.edge(), PanelEdge::Left);
    }

    void selectedIsOnlyAListedClip()
    {
        PanelModel model;
        model.visible = clips(2);
        // The model accepts an id that isn't in the list, but selected() looks it up there and
        // gives nothing, so callers never act on a clip that is not shown.
        model.setSelectedID(QUuid::createUuid());
        QCOMPARE(model.selected(), std::nullopt);
        model.setSelectedID(model.visible.at(1).id);
        QCOMPARE(model.selected()->id, model.visible.at(1).id);
    }

    void edgeRawValuesAreCaseSensitive()
    {
        // The direct parse comes first because "Bottom" in the settings falls back to the bottom
        // edge anyway, so the stored value alone couldn't show that it was rejected.
        QCOMPARE(PanelEdges::fromRaw(QStringLiteral("Bottom")), std::nullopt);
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        defaults.setValue(QStringLiteral("panelEdge"), QStringLiteral("Bottom"));
        QCOMPARE(PanelEdges::current(&defaults), PanelEdge::Bottom);
        defaults.setValue(QStringLiteral("panelEdge"), QStringLiteral("left"));
        QCOMPARE(PanelEdges::current(&defaults), PanelEdge::Left);
    }

    // A visible frame 1440 × 875 at y 25, the default sizes.
    void framesAlongEachEdge_data()
    {
        QTest::addColumn<PanelEdge>("edge");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QRect>("hidden");
        // The panel keeps 10 pixels from the edges while shown and sits 30 pixels beyond its edge
        // while hidden. At the bottom, y is 900 - 330 - 10 = 560 shown and 900 + 30 = 930 hidden.
        // At the left, x goes from 10 to -400 - 30 = -430, and the length is 875 - 20 = 855.
        QTest::newRow("bottom") << PanelEdge::Bottom << QRect(10, 560, 1420, 330)
                                << QRect(10, 930, 1420, 330);
        QTest::newRow("top") << PanelEdge::Top << QRect(10, 35, 1420, 330) << QRect(10, -335, 1420, 330);
        QTest::newRow("left") << PanelEdge::Left << QRect(10, 35, 400, 855) << QRect(-430, 35, 400, 855);
        QTest::newRow("right") << PanelEdge::Right << QRect(1030, 35, 400, 855) << QRect(1470, 35, 400, 855);
    }
    void framesAlongEachEdge()
    {
        QFETCH(PanelEdge, edge);
        QFETCH(QRect, shown);
        QFETCH(QRect, hidden);
        const PanelFrames frames = PanelGeometry::panelFrames(edge, QRect(0, 25, 1440, 875), 330, 400);
        QCOMPARE(frames.shown, shown);
        QCOMPARE(frames.hidden, hidden);
    }

    // What is no usable window size reads as absent.
    void sizesOutsideTheirBoundsReadAsTheDefault_data()
    {
        // Values from 1 to 10,000 are accepted, both ends included. Text is not converted, so
        // "250" gives the default. The upper limit doesn't depend on the screen, which is why 2000
        // comes back unchanged.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("height");
        QTest::newRow("absent") << QVariant() << 330.0;
        QTest::newRow("zero") << QVariant(0.0) << 330.0;
        QTest::newRow("negative") << QVariant(-5) << 330.0;
        QTest::newRow("NaN") << QVariant(std::nan("")) << 330.0;
        QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << 330.0;
        QTest::newRow("1e300") << QVariant(1e300) << 330.0;
        QTest::newRow("10,001") << QVariant(10001) << 330.0;
        QTest::newRow("text") << QVariant(QStringLiteral("250")) << 330.0;
        QTest::newRow("one") << QVariant(1) << 1.0;
        QTest::newRow("10,000") << QVariant(10000.0) << 10000.0;
        QTest::newRow("beyond the screen is kept") << QVariant(2000) << 2000.0;
    }
    void sizesOutsideTheirBoundsReadAsTheDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, height);
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        if (stored.isValid()) {
            defaults.setValue(QStringLiteral("panelHeight"), stored);
            defaults.setValue(QStringLiteral("panelWidth"), stored);
        }
        QCOMPARE(PanelGeometry::panelHeight(&defaults), height);
        // The same stored value is read as height and as width, which have different defaults. An
        // expected height of 330 stands for a rejected value here, so a row that stores 330 itself
        // would need another way to name the expected width.
        QCOMPARE(PanelGeometry::panelWidth(&defaults), height == 330.0 ? 400.0 : height);
    }

    void targetScreenFollowsTheMouseOrTakesTheMain()
    {
        Screens screens;
        // With no screens at all the result is an empty PanelScreen, not an access to the first
        // entry.
        QCOMPARE(PanelGeometry::targetScreen(screens, true), PanelScreen());
        screens.list = {{QStringLiteral("left"), QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875)},
                        {QStringLiteral("right"), QRect(1440, 0, 1920, 1080), QRect(1440, 0, 1920, 1040)}};
        // No main screen is set yet, so only the mouse can lead to the right one, which covers x
        // 1440 to 3359.
        screens.cursor = QPoint(2000, 500);
        QCOMPARE(PanelGeometry::targetScreen(screens, true).name, QStringLiteral("right"));
        // The mouse is still on the right screen, but following is off, so the main screen wins.
        screens.primary = 0;
        QCOMPARE(PanelGeometry::targetScreen(screens, false).name, QStringLiteral("left"));
        // The mouse outside every screen: the main one; no main one: the first.
        screens.primary = 1;
        screens.cursor = QPoint(-50, -50);
        QCOMPARE(PanelGeometry::targetScreen(screens, true).name, QStringLiteral("right"));
        screens.primary = -1;
        QCOMPARE(PanelGeometry::targetScreen(screens, true).name, QStringLiteral("left"));
    }

    void desktopAnimationSwitchReads_data()
    {
        QTest::addColumn<QString>("space");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("reduce");
        const QString gnome = QStringLiteral("org.gnome.desktop.interface");
        const QString kde = QStringLiteral("org.kde.kdeglobals.KDE");
        QTest::newRow("animations off")
            << gnome << QStringLiteral("enable-animations") << QVariant(false) << true << true;
        QTest::newRow("animations on")
            << gnome << QStringLiteral("enable-animations") << QVariant(true) << true << false;
        // A value from the portal can arrive inside several D-Bus variants. They have to be
        // unwrapped until the Boolean appears, or the setting would be taken for one of the wrong
        // type.
        QTest::newRow("wrapped twice")
            << gnome << QStringLiteral("enable-animations")
            << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(false)))) << true << true;
        // A wrong type is reported as unknown and not as reduced motion, so that the caller can
        // tell "no usable answer" from "animations on"; both return false.
        QTest::newRow("not a Boolean")
            << gnome << QStringLiteral("enable-animations") << QVariant(0) << false << false;
        // KDE stores a factor for the duration instead of a switch. Only 0 counts as reduced
        // motion; 0.5 merely makes animations shorter.
        QTest::newRow("KDE factor 0")
            << kde << QStringLiteral("AnimationDurationFactor") << QVariant(0.0) << true << true;
        QTest::newRow("KDE factor 0.5")
            << kde << QStringLiteral("AnimationDurationFactor") << QVariant(0.5) << true << false;
        QTest::newRow("another key") << gnome << QStringLiteral("font-name") << QVariant(false) << false
                                     << false;
    }
    void desktopAnimationSwitchReads()
    {
        QFETCH(QString, space);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, known);
        QFETCH(bool, reduce);
        // Starts as false, so the rows that expect a known setting pass only if the call sets it.
        bool isKnown = false;
        QCOMPARE(PortalMotionPreference::reducesMotion(space, key, value, &isKnown), reduce);
        QCOMPARE(isKnown, known);
    }
};

SNIPVALE_TEST_MAIN(PanelModelTest)
#include "tst_panelmodel.moc"

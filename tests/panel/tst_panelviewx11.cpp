// The history panel's own widgets on a real X server with openbox and no compositing manager, the keyboard
// and the wheel driven by xdotool, the other application the tests' line edit: the chips stay drawn when the
// strip is built anew while the panel is shown, the keyboard comes back to the panel when its question or
// sheet ends, a strip longer than the panel shows that more follows and scrolls with the wheel, and the
// panel and the screen message draw no black box without a compositor.
#include "panelfixture.h"
#include "snipvalewidgettest.h"
#include "x11programs.h"

#include "capture/ui/screenmessagepanel.h"
#include "panel/panelchips.h"
#include "panel/x11panelwindowsystem.h"
#include "style/theme.h"

#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <memory>

namespace {

void key(const QString &keys)
{
    runProgram({"xdotool", "key", "--clearmodifiers", keys});
}

QString activeWindow()
{
    return QString::fromLatin1(runProgram({"xdotool", "getactivewindow"}).trimmed());
}

QString idOf(QWidget *window)
{
    return QString::number(window->winId());
}

void clickAt(const QPoint &global, int button = 1)
{
    runProgram({"xdotool", "mousemove", QString::number(global.x()), QString::number(global.y()), "click",
                QString::number(button)});
}

QPoint centreOf(QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// What the screen shows at a point now, windows of every program included.
QColor screenPixel(const QPoint &global)
{
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
        qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// With SNIPVALE_SCREENSHOTS set to a folder, the screen now, to look at.
void screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("SNIPVALE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(300);
    runProgram({"import", "-window", "root", folder + QLatin1Char('/') + name + QStringLiteral(".png")});
}

// The part of a chip that the strip shows.
QRect shownPartOf(PanelChipStrip *strip, QWidget *chip)
{
    const QRect inViewport(chip->mapTo(strip->viewport(), QPoint()), chip->size());
    return inViewport.intersected(strip->viewport()->rect());
}

bool drawnWhole(PanelChipStrip *strip, QWidget *chip)
{
    return chip->isVisible() && shownPartOf(strip, chip).size() == chip->size();
}

} // namespace

class PanelViewX11Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11PanelWindowSystem> m_windows;
    LineEditProgram m_target;

    // The fixture on the real window system, screens and animations.
    std::unique_ptr<PanelFixture> makeFixture()
    {
        X11PanelWindowSystem *windows = m_windows.get();
        return std::make_unique<PanelFixture>([windows](PanelController::Options &options) {
            options.windowSystem = windows;
            options.screens = nullptr;
            options.animator = nullptr;
        });
    }

    void showOver(PanelFixture &f, const QString &window)
    {
        runProgram({"xdotool", "windowactivate", "--sync", window});
        f.controller->showPanel();
        const PanelFrames frames = f.controller->panelFrames(f.controller->currentEdge(),
                                                             f.controller->targetScreen());
        QTRY_COMPARE_WITH_TIMEOUT(f.panel()->geometry(), frames.shown, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), idOf(f.panel()), 5000);
        f.settleStore();
    }

    // Delete with the search field empty asks about the selected clip.
    static bool askToDelete(PanelFixture &f)
    {
        key(QStringLiteral("Delete"));
        return QTest::qWaitFor(
            [&f] { return f.root()->deleteDialog() && f.root()->deleteDialog()->isVisible(); }, 5000);
    }

    // Lets the statistics (worked out at most every 2 s) catch up until the strip holds count chips.
    static void waitForChips(PanelFixture &f, qsizetype count)
    {
        for (int i = 0; i < 200 && f.root()->chipStrip()->chips().size() != count; ++i) {
            f.clips.clock.advance(250);
            QTest::qWait(20);
        }
        QCOMPARE(f.root()->chipStrip()->chips().size(), count);
    }

    // Until the statistics list the filter's chip.
    static void waitForChip(PanelFixture &f, const LibraryFilter &filter)
    {
        for (int i = 0; i < 200 && !f.root()->chipStrip()->chipTargets().contains(filter); ++i) {
            f.clips.clock.advance(250);
            QTest::qWait(20);
        }
        QVERIFY(f.root()->chipStrip()->chipTargets().contains(filter));
    }

    static PanelChip *chipOf(PanelFixture &f, const LibraryFilter &filter)
    {
        PanelChipStrip *strip = f.root()->chipStrip();
        const qsizetype i = strip->chipTargets().indexOf(filter);
        return i < 0 ? nullptr : strip->chips().at(i);
    }

    // Every chip stands whole in the strip, and the selected one is drawn in its colour.
    static void verifyChipsDrawn(PanelFixture &f)
    {
        PanelChipStrip *strip = f.root()->chipStrip();
        QCoreApplication::processEvents();
        const QList<PanelChip *> chips = strip->chips();
        QVERIFY(!chips.isEmpty());
        for (PanelChip *chip : chips) {
            QTRY_VERIFY2_WITH_TIMEOUT(drawnWhole(strip, chip),
                                      qPrintable(chip->title() + QStringLiteral(" is not shown whole")),
                                      2000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(drawnWhole(strip, strip->newBoardButton()), 2000);
        PanelChip *all = chips.first();
        QVERIFY(all->isSelected());
        // Left of the symbol, inside the capsule: the chip's fill.
        const QPoint inside = all->mapToGlobal(QPoint(5, all->height() / 2));
        QTRY_VERIFY2_WITH_TIMEOUT(
            near(screenPixel(inside), all->color(), 40),
            qPrintable(describe(screenPixel(inside)) + QStringLiteral(" is not ") + describe(all->color())),
            2000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_windows = std::make_unique<X11PanelWindowSystem>();
        QVERIFY(m_windows->isConnected());
        QVERIFY(m_target.start(QStringLiteral(SNIPVALE_PASTE_TARGET)));
    }

    // --- the chips when the strip is built anew while the panel is shown ---

    void chipsStayDrawnAfterARebuild_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a copy's statistics arrive") << QStringLiteral("copy");
        QTest::newRow("the first pin") << QStringLiteral("pin");
        QTest::newRow("a confirmed delete") << QStringLiteral("delete");
        QTest::newRow("a new board saved") << QStringLiteral("board");
    }

    void chipsStayDrawnAfterARebuild()
    {
        QFETCH(QString, change);
        auto f = makeFixture();
        f->seed({QStringLiteral("plain words"), QStringLiteral("https://example.org/page")},
                [](int i, ClipItem &clip) {
                    if (i == 1)
                        clip.kindRaw = QStringLiteral("link");
                });
        f->clips.clock.advance(3000);
        showOver(*f, m_target.window());
        waitForChip(*f, LibraryFilter::group(ClipGroup::Links));
        verifyChipsDrawn(*f);
        const qsizetype before = f->root()->chipStrip()->chips().size();

        if (change == QLatin1String("copy")) {
            f->seed({QStringLiteral("#ff8800")},
                    [](int, ClipItem &clip) { clip.kindRaw = QStringLiteral("color"); });
            waitForChips(*f, before + 1);
        } else if (change == QLatin1String("pin")) {
            key(QStringLiteral("ctrl+p"));
            f->settleStore();
            // The strip is built anew once the statistics count the pinned clip.
            const StatsSnapshot old = f->stats->value();
            for (int i = 0; i < 200 && f->stats->value() == old; ++i) {
                f->clips.clock.advance(250);
                QTest::qWait(20);
            }
            QVERIFY(f->stats->value().pinned == 1);
        } else if (change == QLatin1String("delete")) {
            f->model()->setSelectedID(f->model()->visible.at(1).id);
            QVERIFY(askToDelete(*f));
            auto *remove = f->root()->deleteDialog()->findChild<QPushButton *>(
                QStringLiteral("confirmDelete"));
            QVERIFY(remove);
            QTRY_VERIFY_WITH_TIMEOUT(remove->isVisible(), 5000);
            clickAt(centreOf(remove));
            QTRY_VERIFY_WITH_TIMEOUT(!f->root()->deleteDialog(), 5000);
            f->settleStore();
            ClipFixture::settle();
            // Counted from the saved store, the last link has gone, and its chip with it.
            f->stats->recompute();
            waitForChips(*f, before - 1);
        } else {
            f->clips.service->createBoard(QStringLiteral("Work"), QStringLiteral("folder.fill"),
                                          QStringLiteral("#FF9500"));
            waitForChips(*f, before + 1);
        }
        QVERIFY(f->controller->isVisible());
        verifyChipsDrawn(*f);
    }

    // --- the keyboard after the panel's own question or sheet ---

    void theKeyboardComesBackAfterAQuestionOrSheet_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("question, Escape") << QStringLiteral("question escape");
        QTest::newRow("question, Delete") << QStringLiteral("question delete");
        QTest::newRow("new board sheet, Escape") << QStringLiteral("sheet escape");
    }

    void theKeyboardComesBackAfterAQuestionOrSheet()
    {
        QFETCH(QString, ending);
        auto f = makeFixture();
        f->seed({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
        showOver(*f, m_target.window());
        QVERIFY(f->model()->selectedID().has_value());

        QWidget *asked = nullptr;
        if (ending.startsWith(QLatin1String("question"))) {
            QVERIFY(askToDelete(*f));
            asked = f->root()->deleteDialog();
        } else {
            clickAt(centreOf(f->root()->chipStrip()->newBoardButton()));
            QTRY_VERIFY_WITH_TIMEOUT(f->root()->newBoardSheet() && f->root()->newBoardSheet()->isVisible(),
                                     5000);
            asked = f->root()->newBoardSheet();
        }
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), idOf(asked), 5000);
        const QPointer<QWidget> watched(asked);
        if (ending.endsWith(QLatin1String("escape"))) {
            key(QStringLiteral("Escape"));
        } else {
            auto *remove = asked->findChild<QPushButton *>(QStringLiteral("confirmDelete"));
            QVERIFY(remove);
            clickAt(centreOf(remove));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!watched || !watched->isVisible(), 5000);
        QVERIFY(f->controller->isVisible());

        // The panel has the keyboard again: typing lands in its search field, not in the window behind.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), idOf(f->panel()), 5000);
        const QString targetBefore = m_target.field();
        runProgram({"xdotool", "type", "--delay", "20", "sec"});
        QTRY_COMPARE_WITH_TIMEOUT(f->model()->query(), QStringLiteral("sec"), 5000);
        QCOMPARE(m_target.field(), targetBefore);

        // And a click elsewhere still closes it.
        runProgram({"xdotool", "mousemove", "--window", m_target.window(), "20", "20", "click", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(!f->controller->isVisible(), 5000);
    }

    // --- a strip longer than the panel ---

    void anOverflowingStripShowsMoreAndScrollsWithTheWheel()
    {
        auto f = makeFixture();
        for (int i = 0; i < 3; ++i)
            f->clips.board(QStringLiteral("Board %1").arg(i + 1), i);
        const QStringList kinds{"text", "link", "image", "file", "code", "color", "email"};
        QStringList texts;
        for (int i = 0; i < 14; ++i)
            texts << QStringLiteral("clip %1").arg(i);
        f->seed(texts, [&kinds](int i, ClipItem &clip) {
            clip.kindRaw = kinds.at(i % kinds.size());
            clip.sourceApp = QStringLiteral("App %1").arg(i % 7 + 1);
            clip.sourceBundleID = QStringLiteral("org.example.app%1").arg(i % 7 + 1);
            if (i == 13)
                clip.language = QStringLiteral("screenshot");
        });
        f->clips.clock.advance(3000);
        showOver(*f, m_target.window());
        waitForChip(*f, LibraryFilter::screenshots());
        waitForChip(*f, LibraryFilter::app(QStringLiteral("App 7")));
        PanelChipStrip *strip = f->root()->chipStrip();
        auto *back = strip->findChild<QAbstractButton *>(QStringLiteral("chipsBack"));
        auto *forward = strip->findChild<QAbstractButton *>(QStringLiteral("chipsForward"));
        QVERIFY(back && forward);
        PanelChip *lastApp = strip->chips().last();
        QCoreApplication::processEvents();
        screenshot(QStringLiteral("panel-chips-start"));

        // More follows, and the strip says so at its end.
        QVERIFY(!drawnWhole(strip, lastApp));
        QTRY_VERIFY_WITH_TIMEOUT(forward->isVisible(), 2000);
        QVERIFY(!back->isVisible());
        QVERIFY(strip->rect().contains(QRect(forward->pos(), forward->size())));

        // The plain (vertical) wheel over the strip moves it towards its end, all the way.
        const QPoint over = centreOf(strip);
        for (int i = 0; i < 40 && !drawnWhole(strip, lastApp); ++i)
            clickAt(over, 5);
        QTRY_VERIFY_WITH_TIMEOUT(drawnWhole(strip, lastApp), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!forward->isVisible(), 2000);
        QVERIFY(back->isVisible());
        screenshot(QStringLiteral("panel-chips-end"));

        // The button at the start leads back; Tab to a chip out of view brings it into view.
        const int end = strip->horizontalScrollBar()->value();
        clickAt(centreOf(back));
        QTRY_VERIFY_WITH_TIMEOUT(strip->horizontalScrollBar()->value() < end, 5000);
        for (int i = 0; i < 40 && strip->horizontalScrollBar()->value() > 0; ++i)
            clickAt(over, 4);
        QTRY_COMPARE_WITH_TIMEOUT(strip->horizontalScrollBar()->value(), 0, 5000);
        key(QStringLiteral("shift+Tab")); // from All back round to Screenshots, the last of the cycle
        QTRY_VERIFY_WITH_TIMEOUT(f->model()->filter() == LibraryFilter::screenshots(), 5000);
        PanelChip *screenshots = chipOf(*f, LibraryFilter::screenshots());
        QVERIFY(screenshots);
        QTRY_VERIFY_WITH_TIMEOUT(drawnWhole(strip, screenshots), 5000);
    }

    // --- without a compositing manager ---

    void withoutACompositorNothingIsDrawnBlack()
    {
        QVERIFY2(!m_windows->hasCompositor(), "this test needs a screen without a compositing manager");
        // Something known behind the windows under test.
        QWidget backdrop;
        backdrop.setWindowTitle(QStringLiteral("backdrop"));
        QPalette magenta = backdrop.palette();
        magenta.setColor(QPalette::Window, QColor(255, 0, 255));
        backdrop.setPalette(magenta);
        backdrop.setAutoFillBackground(true);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        backdrop.setGeometry(screen);
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        QTRY_VERIFY_WITH_TIMEOUT(near(screenPixel(screen.center()), QColor(255, 0, 255)), 5000);

        // The screen message: a rounded capsule in the window colour, the backdrop round it.
        ScreenMessagePanel message;
        message.present(QStringLiteral("Clip Queue on"), QStringLiteral("square.stack.3d.up.fill"));
        QVERIFY(QTest::qWaitForWindowExposed(&message));
        QTest::qWait(200);
        const QRect box = message.geometry();
        const QColor window = message.palette().color(QPalette::Window);
        QTRY_VERIFY2_WITH_TIMEOUT(near(screenPixel(box.topLeft() + QPoint(2, 2)), QColor(255, 0, 255)),
                                  qPrintable(describe(screenPixel(box.topLeft() + QPoint(2, 2)))), 2000);
        // The capsule's rounded end leaves its corner to the backdrop as well.
        const QPoint capsuleCorner = box.topLeft() + QPoint(22, 22);
        QVERIFY2(near(screenPixel(capsuleCorner), QColor(255, 0, 255)),
                 qPrintable(describe(screenPixel(capsuleCorner))));
        const QPoint inCapsule(box.x() + 30, box.center().y());
        QVERIFY2(near(screenPixel(inCapsule), window), qPrintable(describe(screenPixel(inCapsule))));
        screenshot(QStringLiteral("message-without-compositor"));
        message.hide();

        // The panel: square corners in its own colour, neither black nor the backdrop.
        auto f = makeFixture();
        f->seed({QStringLiteral("one"), QStringLiteral("two")});
        showOver(*f, idOf(&backdrop));
        waitForChip(*f, LibraryFilter::group(ClipGroup::Text));
        // Everything fits: no arrow over either end.
        for (const char *arrow : {"chipsBack", "chipsForward"})
            QVERIFY(!f->root()->chipStrip()->findChild<QWidget *>(QLatin1String(arrow))->isVisible());
        const QRect panel = f->panel()->geometry();
        const QColor fill = f->panel()->palette().color(QPalette::Window);
        for (const QPoint &corner :
             {panel.topLeft() + QPoint(1, 1), panel.topRight() + QPoint(-1, 1),
              panel.bottomLeft() + QPoint(1, -1), panel.bottomRight() + QPoint(-1, -1)}) {
            QTRY_VERIFY2_WITH_TIMEOUT(
                near(screenPixel(corner), fill, 40),
                qPrintable(describe(screenPixel(corner)) + QStringLiteral(" is not ") + describe(fill)),
                2000);
        }
        screenshot(QStringLiteral("panel-without-compositor"));
    }

    // --- light and dark, to look at ---

    void screenshotsInBothAppearances_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("edge");
        for (const char *edge : {"bottom", "left"}) {
            QTest::addRow("light, %s", edge) << int(AppearanceMode::Light) << QString::fromLatin1(edge);
            QTest::addRow("dark, %s", edge) << int(AppearanceMode::Dark) << QString::fromLatin1(edge);
        }
    }

    void screenshotsInBothAppearances()
    {
        if (qEnvironmentVariableIsEmpty("SNIPVALE_SCREENSHOTS"))
            QSKIP("set SNIPVALE_SCREENSHOTS to a folder to take the pictures");
        QFETCH(int, mode);
        QFETCH(QString, edge);
        Theme::applyAppearance(AppearanceMode(mode));
        auto f = makeFixture();
        f->defaults()->setValue(QStringLiteral("panelEdge"), edge);
        f->clips.board(QStringLiteral("Work"), 0);
        const QStringList kinds{"text", "link", "code", "color", "email"};
        QStringList texts;
        for (int i = 0; i < 10; ++i)
            texts << (i % 5 == 1 ? QStringLiteral("https://example.org/%1").arg(i)
                                 : QStringLiteral("A clip of some words, number %1").arg(i));
        f->seed(texts, [&kinds](int i, ClipItem &clip) {
            clip.kindRaw = kinds.at(i % kinds.size());
            clip.sourceApp = QStringLiteral("App %1").arg(i % 3 + 1);
        });
        f->clips.clock.advance(3000);
        showOver(*f, m_target.window());
        waitForChip(*f, LibraryFilter::app(QStringLiteral("App 3")));
        const QString name =
            (mode == int(AppearanceMode::Dark) ? QStringLiteral("dark-") : QStringLiteral("light-")) + edge;
        screenshot(QStringLiteral("panel-") + name);
        f->model()->setPreviewing(true);
        screenshot(QStringLiteral("panel-preview-") + name);
        f->model()->setPreviewing(false);
        QVERIFY(askToDelete(*f));
        screenshot(QStringLiteral("panel-question-") + name);
        key(QStringLiteral("Escape"));
        Theme::applyAppearance(AppearanceMode::System);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(PanelViewX11Test)
#include "tst_panelviewx11.moc"

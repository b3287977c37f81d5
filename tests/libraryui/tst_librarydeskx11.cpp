// The Library window on a real X server, the keys and clicks coming from xdotool as from the user: Return in
// the board sheet saves it; Ctrl+A and Backspace in the empty search field stay in the field; the clips have
// a keyboard road (arrows, Page Up/Down, Home/End, Return, Ctrl+C, the Menu key, Shift with the arrows and
// the clicks); the date popup stays within the screen.
#include "snipvalewidgettest.h"

#include "librarywindowfixture.h"

#include "library/ui/clipcontextmenu.h"
#include "library/ui/clipgridview.h"
#include "library/ui/daterangebutton.h"
#include "library/ui/librarysidebar.h"
#include "views/cliplistmodel.h"
#include "views/pinboardeditor.h"

#include <QFrame>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QToolButton>

namespace {

void xdotool(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished();
    // The events reach this process through the X server: let it read them.
    QTest::qWait(150);
}

void key(const QString &keys)
{
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

void type(const QString &text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void clickAt(const QPoint &global, const QString &modifier = QString())
{
    if (!modifier.isEmpty())
        xdotool({QStringLiteral("keydown"), modifier});
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    if (!modifier.isEmpty())
        xdotool({QStringLiteral("keyup"), modifier});
}

void moveTo(const QPoint &global)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

QPoint centreOf(QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

QString copiedText(LibraryFixture &f)
{
    return QString::fromUtf8(f.board.data(PasteboardType::string).value_or(QByteArray()));
}

} // namespace

class TestLibraryDeskX11 : public QObject
{
    Q_OBJECT

    // The Library opened on these clips (newest first), its list read.
    struct Desk
    {
        LibraryFixture f;
        std::unique_ptr<LibraryWindowFixture> w;
        QWidget *library = nullptr;
        LibraryContent *content = nullptr;
        QList<ClipItem> clips;

        bool open(int count, const QSize &size = QSize(1260, 700))
        {
            // One section (grouping off) of small cards, so that they stand in one grid in sight.
            f.defaults->setValue(QStringLiteral("groupBy"), QStringLiteral("none"));
            f.defaults->setValue(QStringLiteral("cardSize"), QStringLiteral("compact"));
            for (int i = 0; i < count; ++i)
                clips << f.text(QStringLiteral("clip %1").arg(i), (i + 1) * 1000);
            w = std::make_unique<LibraryWindowFixture>(f);
            library = w->open();
            if (!library)
                return false;
            library->resize(size);
            content = w->content();
            f.pass();
            return waitUntil([&] { return content->store()->items().size() == count; });
        }

        ClipGridView *grid() const { return content->grid(); }
        QPoint cardCentre(int index) const
        {
            const int row = grid()->clipModel()->rowOf(clips.at(index).id);
            return grid()->viewport()->mapToGlobal(
                grid()->visualRect(grid()->clipModel()->index(row)).center());
        }
        std::optional<QUuid> current() const { return content->inspectedID(); }
    };

private Q_SLOTS:
    void returnSavesTheBoardSheet_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("New Board") << false;
        QTest::newRow("Edit…") << true;
    }

    void returnSavesTheBoardSheet()
    {
        QFETCH(bool, editing);
        Desk d;
        QVERIFY(d.open(1));
        LibrarySidebar *sidebar = d.w->screen()->sidebar();
        if (editing) {
            const Pinboard board = d.f.service->createBoard(
                QStringLiteral("Work"), QStringLiteral("pin.fill"), QStringLiteral("#12A37F"));
            sidebar->editBoard(board);
        } else {
            clickAt(centreOf(sidebar->newBoardButton()));
        }
        PinboardEditor *sheet = nullptr;
        QTRY_VERIFY((sheet = d.library->findChild<PinboardEditor *>()) && sheet->isActiveWindow());
        QTRY_VERIFY(sheet->nameField()->hasFocus());
        if (editing)
            key(QStringLiteral("ctrl+a"));
        type(QStringLiteral("Replies"));
        key(QStringLiteral("Return"));
        QTRY_VERIFY(!d.library->findChild<PinboardEditor *>() || !sheet->isVisible());
        const QList<Pinboard> boards = d.f.service->boards();
        QCOMPARE(boards.size(), 1);
        QCOMPARE(boards.first().name, QStringLiteral("Replies"));
        // The keyboard is back in the Library.
        QTRY_VERIFY(d.library->isActiveWindow());
    }

    void clearingTheSearchFieldLeavesTheClips()
    {
        Desk d;
        QVERIFY(d.open(3));
        // At once, no question: what a wrong Backspace would cost.
        d.f.defaults->setValue(QStringLiteral("confirmDeleteBulk"), false);
        d.f.defaults->setValue(QStringLiteral("confirmDeleteSingle"), false);
        clickAt(centreOf(d.content->searchField()));
        QTRY_VERIFY(d.content->searchField()->hasFocus());
        key(QStringLiteral("ctrl+a"));
        key(QStringLiteral("BackSpace"));
        key(QStringLiteral("Delete"));
        d.f.settle();
        QVERIFY(d.content->selection().isEmpty());
        QCOMPARE(d.f.stored(), 3);
        QVERIFY(d.content->searchField()->hasFocus());
        // Typed text and its clearing stay in the field too.
        type(QStringLiteral("clip"));
        key(QStringLiteral("ctrl+a"));
        key(QStringLiteral("BackSpace"));
        QCOMPARE(d.content->searchField()->text(), QString());
        d.f.settle();
        QCOMPARE(d.f.stored(), 3);
        QVERIFY(d.content->selection().isEmpty());
    }

    void theClipsHaveAKeyboardRoad_data()
    {
        QTest::addColumn<QString>("viewMode");
        QTest::newRow("cards") << "grid";
        QTest::newRow("list") << "list";
    }

    void theClipsHaveAKeyboardRoad()
    {
        QFETCH(QString, viewMode);
        Desk d;
        d.f.defaults->setValue(QStringLiteral("viewMode"), viewMode);
        QVERIFY(d.open(6));
        ClipGridView *grid = d.grid();
        const auto at = [&](int i) {
            return std::optional<QUuid>(d.clips.at(i).id);
        };

        // A click makes a clip current; the arrows, Home and End move it.
        clickAt(d.cardCentre(0));
        QTRY_COMPARE(d.current(), at(0));
        QVERIFY(grid->hasFocus());
        QTest::qWait(200); // the inspector column has opened beside the grid
        // Clips on one line: a row each in the list.
        const int columns = grid->listMode() ? 1 : grid->columnCount();
        QCOMPARE(grid->listMode(), viewMode == QLatin1String("list"));
        QVERIFY2(grid->listMode() || (columns >= 2 && columns <= 4), qPrintable(QString::number(columns)));
        key(QStringLiteral("Right"));
        QCOMPARE(d.current(), at(1));
        key(QStringLiteral("Down"));
        QCOMPARE(d.current(), at(1 + columns));
        key(QStringLiteral("Left"));
        QCOMPARE(d.current(), at(columns));
        key(QStringLiteral("Up"));
        QCOMPARE(d.current(), at(0));
        key(QStringLiteral("End"));
        QCOMPARE(d.current(), at(5));
        key(QStringLiteral("Home"));
        QCOMPARE(d.current(), at(0));
        key(QStringLiteral("Next"));
        QVERIFY(d.current() != at(0));
        key(QStringLiteral("Prior"));
        QCOMPARE(d.current(), at(0));
        // The inspector, open since the click, follows; Space closes it and the arrows go on from there.
        QVERIFY(d.content->isInspectorShown());
        key(QStringLiteral("Right"));
        QTRY_COMPARE(d.content->inspectedItem()->id, d.clips.at(1).id);
        key(QStringLiteral("space"));
        QVERIFY(!d.content->isInspectorShown());
        key(QStringLiteral("Right"));
        QCOMPARE(d.current(), at(2));
        QVERIFY(!d.content->isInspectorShown());

        // Ctrl+C (Edit › Copy) and Return copy the current clip.
        key(QStringLiteral("ctrl+c"));
        QTRY_COMPARE(copiedText(d.f), QStringLiteral("clip 2"));
        key(QStringLiteral("Left"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(copiedText(d.f), QStringLiteral("clip 1"));

        // The Menu key opens the current clip's menu at that clip, not at the card under the pointer.
        moveTo(d.cardCentre(5));
        key(QStringLiteral("Menu"));
        QWidget *popup = nullptr;
        QTRY_VERIFY((popup = QApplication::activePopupWidget()));
        QVERIFY(qobject_cast<ClipContextMenu *>(popup));
        const int currentRow = grid->clipModel()->rowOf(d.clips.at(1).id);
        const QRect card(
            grid->viewport()->mapToGlobal(grid->visualRect(grid->clipModel()->index(currentRow)).topLeft()),
            grid->visualRect(grid->clipModel()->index(currentRow)).size());
        QVERIFY2(card.contains(popup->geometry().topLeft()), "the menu stands at the current clip");
        key(QStringLiteral("Down"));
        key(QStringLiteral("Return")); // "Copy"
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(copiedText(d.f), QStringLiteral("clip 1"));

        // Shift with an arrow extends the selection from the current clip; Shift-click from the anchor.
        key(QStringLiteral("shift+Right"));
        key(QStringLiteral("shift+Right"));
        QCOMPARE(d.content->selection(), (QSet<QUuid>{d.clips[1].id, d.clips[2].id, d.clips[3].id}));
        clickAt(d.cardCentre(5));
        QTRY_COMPARE(d.current(), at(5));
        clickAt(d.cardCentre(3), QStringLiteral("shift"));
        QTRY_COMPARE(d.content->selection(), (QSet<QUuid>{d.clips[3].id, d.clips[4].id, d.clips[5].id}));
        clickAt(d.cardCentre(0), QStringLiteral("ctrl"));
        QTRY_COMPARE(d.content->selection().size(), 4);
    }

    void theDatePopupStaysOnTheScreen()
    {
        Desk d;
        QVERIFY(d.open(1, QSize(760, 520)));
        const QRect area = d.library->screen()->availableGeometry();
        // The window against the right and the bottom edges of the screen.
        d.library->move(area.right() - d.library->frameGeometry().width() + 1,
                        area.bottom() - d.library->frameGeometry().height() + 1);
        QTRY_VERIFY(d.library->frameGeometry().right() >= area.right() - 2);
        QTest::qWait(300);
        clickAt(centreOf(d.content->dateButton()));
        QFrame *popup = d.content->dateButton()->popup();
        QTRY_VERIFY(popup && popup->isVisible());
        QTest::qWait(200);
        const QRect shown = popup->frameGeometry();
        QVERIFY2(area.contains(shown),
                 qPrintable(QStringLiteral("popup at %1,%2 %3×%4 on %5×%6")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(area.width())
                                .arg(area.height())));
        key(QStringLiteral("Escape"));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestLibraryDeskX11)
#include "tst_librarydeskx11.moc"

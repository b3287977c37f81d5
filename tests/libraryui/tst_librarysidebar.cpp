/*
 * Checks a LibrarySidebar against a real store: its rows, counts, menus, selection, board sheets
 * and drawing. Most tests fill a LibraryFixture through its text helper or its service, call
 * refreshStats so the statistics know those clips, and only then build the sidebar on the same
 * statistics and service. Later changes reach the sidebar through these shared objects, partly
 * after events have run, which is why many checks wait with QTRY macros or settle. The helpers in
 * front turn rows, menus and the drawn list into plain values that can be compared.
 */
#include "snipvalewidgettest.h"

#include "libraryfixture.h"
#include "symbolink.h"

#include "library/ui/librarysidebar.h"
#include "model/storesaver.h"
#include "views/pinboardeditor.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QThread>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

namespace {

// Keeps the order of rows(), so comparing the result checks the order of the rows as well as their
// texts. Section headers are not in it; the sidebar lists those in headers().
QStringList rowTexts(const LibrarySidebar &sidebar)
{
    QStringList out;
    for (const LibrarySidebar::Row &row : sidebar.rows())
        out << row.text;
    return out;
}

// A null menu gives an empty list, so a menu that is missing shows up as a failed comparison and
// not as a crash.
QStringList menuTexts(QMenu *menu)
{
    QStringList out;
    if (!menu)
        return out;
    for (QAction *action : menu->actions())
        out << action->text();
    return out;
}

// Matches the whole text, so the ellipsis at the end counts. Callers trigger the result without a
// null check, so the text they pass has to be exactly the one the menu shows for the settings in
// force.
QAction *menuItem(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The symbol of the sidebar row with this title, as the list draws it.
QIcon rowIcon(const LibrarySidebar &sidebar, const QString &title)
{
    const QAbstractItemModel *model = sidebar.list()->model();
    // The rows are children of section headers, so the search has to be recursive to reach them.
    // It begins at the first index and stops at the first hit; a title that is not found gives a
    // null icon.
    const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, title, 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QIcon() : found.first().data(Qt::DecorationRole).value<QIcon>();
}

// Clips name their board by this text and the pinboard filter takes the same form. QUuid writes
// lower case, hence the conversion: both sides have to be spelled alike to match.
QString idText(const Pinboard &board)
{
    return board.id.toString(QUuid::WithoutBraces).toUpper();
}

using Texts = QHash<QString, QString>;

// The sidebar's own texts in another script.
class ScriptTranslator : public QTranslator
{
public:
    explicit ScriptTranslator(const Texts &texts)
        : m_texts(texts)
    { }
    // A null string means "not translated here", and Qt then goes on to the next translator and at
    // last to the source text. That holds for other contexts and also for texts the table lacks:
    // with only "All Clips" and "Today" in it, "Pinned" stays English.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("LibrarySidebar"))
            return {};
        return m_texts.value(QString::fromUtf8(source));
    }
    // A QTranslator that has loaded no file counts as empty, and installTranslator reports failure
    // for an empty one and sends no language change. The texts here come from the hash, so the
    // answer has to be false.
    bool isEmpty() const override { return false; }

private:
    Texts m_texts;
};

// The sidebar with All Clips chosen, as its list draws it.
struct SidebarPicture
{
    QImage image;
    // The image is taken from the viewport and visualRect uses viewport coordinates, so at a
    // device pixel ratio of 1 the rectangle can index the image's pixels directly.
    QRect firstRow; // All Clips, in the image
    int rowHeight = 0;
};

SidebarPicture drawSidebar(LibrarySidebar &sidebar)
{
    // The fixed size makes two drawings comparable, both in row height and pixel by pixel.
    sidebar.resize(240, 300);
    sidebar.show();
    // Lets the events queued by resizing and showing run, so the list is laid out before it is
    // grabbed and measured.
    QTest::qWait(0);
    QTreeView *list = sidebar.list();
    SidebarPicture picture;
    picture.image = list->viewport()->grab().toImage();
    picture.firstRow = list->visualRect(list->model()->index(0, 0));
    picture.rowHeight = picture.firstRow.height();
    return picture;
}

// The first and last lines of a row that hold ink right of textLeft: pixels far from the row's background.
std::pair<int, int> inkRows(const QImage &image, const QRect &row, int textLeft)
{
    // The background is sampled near the right edge at mid height, where nothing may be drawn,
    // because every other pixel is judged against this one.
    const QRgb background = image.pixel(row.right() - 2, row.center().y());
    int top = -1, bottom = -1;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = textLeft; x < row.right() - 4; ++x) {
            // Compares grey values, so faint edge smoothing does not count as ink. On a background
            // of 240, a pixel of 200 differs by 40 and is passed over, while one of 100 differs by
            // 140 and counts.
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 60) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name. The sidebar gets plain pointers to the fixture's statistics and service,
// so a test declares the fixture first: locals are destroyed in reverse order and the sidebar goes
// before what it points to.
class TestLibrarySidebar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyStore()
    {
        LibraryFixture f;
        f.refreshStats();
        LibrarySidebar sidebar(LibraryFilter::all(), nullptr, f.stats.get(), f.service.get());
        QCOMPARE(rowTexts(sidebar), (QStringList{"All Clips", "Today", "Pinned", "Snippets"}));
        // Boards and Types keep their headers with nothing beneath them, whereas Apps and Devices
        // appear only once there are clips to list.
        QCOMPARE(sidebar.headers(), (QStringList{"Boards", "Types"}));
        QVERIFY(sidebar.newBoardButton());
        QCOMPARE(sidebar.newBoardButton()->toolTip(), QStringLiteral("New board"));
        for (const LibrarySidebar::Row &row : sidebar.rows())
            QCOMPARE(row.count, 0);
        // Snippets has no menu of its own, and menuFor says so with null instead of an empty menu.
        QVERIFY(!sidebar.menuFor(LibraryFilter::snippets(), &sidebar));
    }

    void sectionsFollowTheStatistics()
    {
        LibraryFixture f;
        // The colour text is deliberately not a colour; the board must still get its row and its
        // count.
        const Pinboard work = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("briefcase"),
                                                     QStringLiteral("not a colour"));
        f.text(QStringLiteral("pinned"), 0, [&](ClipItem &c) { c.pinboardID = idText(work); });
        // 25 apps, the most recently used first.
        for (int i = 0; i < 25; ++i) {
            // The second argument ranks the clips, a smaller one being more recent: App 0 at 1000
            // leads and App 24 at 25000 comes last. Even numbers become code from the iPhone and
            // odd ones links from the mac mini, so both types and both devices occur.
            f.text(QStringLiteral("from app %1").arg(i), (i + 1) * 1000, [i](ClipItem &c) {
                c.sourceApp = QStringLiteral("App %1").arg(i);
                c.kindRaw = i % 2 ? QStringLiteral("link") : QStringLiteral("code");
                c.deviceName = i % 2 ? QStringLiteral("mac mini") : QStringLiteral("Anna’s iPhone");
            });
        }
        f.text(QStringLiteral("secret"), 90'000, [](ClipItem &c) { c.isSensitive = true; });
        // One clip that belongs to two rows: its kind puts it under Images and its language under
        // Screenshots.
        f.text(QStringLiteral("shot"), 91'000, [](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.language = QStringLiteral("screenshot");
        });
        f.refreshStats();
        LibrarySidebar sidebar(LibraryFilter::all(), nullptr, f.stats.get(), f.service.get());
        QCOMPARE(sidebar.headers(), (QStringList{"Boards", "Types", "Apps", "Devices"}));
        // One pinned clip, 25 from apps, the secret and the shot make 28.
        QCOMPARE(sidebar.row(LibraryFilter::all())->count, 28);
        QCOMPARE(sidebar.row(LibraryFilter::pinboard(idText(work)))->text, QStringLiteral("Work"));
        QCOMPARE(sidebar.row(LibraryFilter::pinboard(idText(work)))->count, 1);

        // Types: only groups with clips, in case order, then Screenshots.
        QStringList types;
        QList<qint64> apps;
        QStringList appNames, devices;
        for (const LibrarySidebar::Row &row : sidebar.rows()) {
            if (row.kind == LibrarySidebar::RowKind::Group ||
                row.kind == LibrarySidebar::RowKind::Screenshots)
                types << row.text;
            if (row.kind == LibrarySidebar::RowKind::App)
                appNames << row.text;
            // Name and symbol are joined, so a single comparison checks the order of the devices
            // and the symbol chosen for each.
            if (row.kind == LibrarySidebar::RowKind::Device)
                devices << row.text + QLatin1Char(':') + row.symbol;
        }
        QCOMPARE(types, (QStringList{"Text", "Links", "Images", "Code", "Screenshots"}));
        // App 0 to App 19 is twenty names, so the limit cuts App 20 to App 24 from the 25 that
        // have clips.
        QCOMPARE(appNames.size(), LibrarySidebar::kMaxApps);
        QCOMPARE(appNames.constFirst(), QStringLiteral("App 0"));
        QCOMPARE(appNames.constLast(), QStringLiteral("App 19"));
        QCOMPARE(sidebar.row(LibraryFilter::app(QStringLiteral("App 0")))->symbol,
                 QStringLiteral("app.fill"));
        // Sorted by plain comparison: upper case before lower case.
        QCOMPARE(devices, (QStringList{"Anna’s iPhone:iphone", "mac mini:laptopcomputer"}));
        QCOMPARE(sidebar.row(LibraryFilter::sensitive())->count, 1);
        QCOMPARE(rowTexts(sidebar).constLast(), QStringLiteral("Sensitive"));

        // A copy from a 26th app puts it first and drops the twentieth.
        f.text(QStringLiteral("newest"), 0, [](ClipItem &c) { c.sourceApp = QStringLiteral("App 25"); });
        f.refreshStats();
        // The wait for the new total comes first because the two checks after it read the rows
        // once, without waiting.
        QTRY_COMPARE(sidebar.row(LibraryFilter::all())->count, 29);
        QVERIFY(sidebar.row(LibraryFilter::app(QStringLiteral("App 25"))));
        QVERIFY(!sidebar.row(LibraryFilter::app(QStringLiteral("App 19"))));

        // Choosing a board row selects its filter.
        QSignalSpy chosen(&sidebar, &LibrarySidebar::selectionChosen);
        // The board's row lies under the Boards header, so the search must be recursive. The
        // header search further down is not, since headers are at the top level.
        const QModelIndexList hits = sidebar.list()->model()->match(sidebar.list()->model()->index(0, 0),
                                                                    Qt::DisplayRole, QStringLiteral("Work"),
                                                                    1, Qt::MatchRecursive);
        QCOMPARE(hits.size(), 1);
        sidebar.list()->setCurrentIndex(hits.constFirst());
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(*sidebar.selection(), LibraryFilter::pinboard(idText(work)));

        // Typing or arrows onto a section header choose nothing; the chosen row stays marked.
        const QModelIndex header = sidebar.list()
                                       ->model()
                                       ->match(sidebar.list()->model()->index(0, 0), Qt::DisplayRole,
                                               QStringLiteral("Types"))
                                       .value(0);
        QVERIFY(header.isValid());
        sidebar.list()->setCurrentIndex(header);
        // The list goes back to the board's row only after events have run, so this waits. The
        // signal count after it shows that neither the step onto the header nor the way back was
        // reported as a choice.
        QTRY_COMPARE(sidebar.list()->currentIndex().siblingAtColumn(0), hits.constFirst());
        QCOMPARE(chosen.count(), 1);
    }

    // A board's colour and a kind's colour tint their symbols; the other rows take the text colour.
    void rowSymbolsTakeTheirColours()
    {
        useBreezeIcons();
        LibraryFixture f;
        f.service->createBoard(QStringLiteral("Work"), QStringLiteral("star.fill"),
                               QStringLiteral("#FF9500"));
        f.text(QStringLiteral("https://example.org"), 0,
               [](ClipItem &c) { c.kindRaw = QStringLiteral("link"); });
        f.refreshStats();
        LibrarySidebar sidebar(LibraryFilter::all(), nullptr, f.stats.get(), f.service.get());
        QVERIFY_INK(inkOf(rowIcon(sidebar, QStringLiteral("Work"))), QColor(0xFF, 0x95, 0x00));
        QVERIFY_INK(inkOf(rowIcon(sidebar, QStringLiteral("Links"))), ClipKinds::tint(ClipKind::Link));
        QVERIFY_INK(inkOf(rowIcon(sidebar, QStringLiteral("All Clips"))),
                    QApplication::palette().color(QPalette::WindowText));
        // On the chosen row a plain symbol is drawn as the highlighted text is.
        QVERIFY_INK(inkOf(rowIcon(sidebar, QStringLiteral("All Clips")), QIcon::Selected),
                    QApplication::palette().color(QPalette::HighlightedText));
    }

    void deviceSymbols_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("ipad") << "Kim's iPad"
                              << "ipad";
        // Names are compared without regard to case.
        QTest::newRow("upper case") << "IPHONE 15"
                                    << "iphone";
        // A name holding both words gets the iPad symbol although "iPhone" stands first in it: the
        // order of the tests decides, not the position in the name.
        QTest::newRow("both") << "iPhone or iPad"
                              << "ipad";
        // A name with neither word falls back to the computer symbol.
        QTest::newRow("computer") << "workstation"
                                  << "laptopcomputer";
    }

    void deviceSymbols()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QCOMPARE(LibrarySidebar::deviceSymbol(name), symbol);
    }

    void rowMenus()
    {
        LibraryFixture f;
        const Pinboard work = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("pin.fill"),
                                                     QStringLiteral("#FF0000"));
        f.text(QStringLiteral("a"), 0, [](ClipItem &c) {
            c.sourceApp = QStringLiteral("Editor");
            // Ignoring an app works by bundle id. Editor has one and Tool below has none, which is
            // why only Editor's menu offers to never save its clips.
            c.sourceBundleID = QStringLiteral("org.editor");
            c.deviceName = QStringLiteral("one");
        });
        f.text(QStringLiteral("b"), 10, [](ClipItem &c) {
            c.sourceApp = QStringLiteral("Tool");
            c.deviceName = QStringLiteral("two");
            c.isSensitive = true;
        });
        f.refreshStats();
        LibrarySidebar sidebar(LibraryFilter::all(), nullptr, f.stats.get(), f.service.get());
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::all(), &sidebar)),
                 (QStringList{"Clear History (Keep Pinned)…", "Delete Everything Including Pinned…"}));
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::today(), &sidebar)),
                 QStringList{"Delete Today’s Clips…"});
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::pinned(), &sidebar)),
                 (QStringList{"Unpin All", "Delete All Pinned Clips…"}));
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::pinboard(idText(work)), &sidebar)),
                 (QStringList{"Edit…", "Delete All Clips in This Board…", "Delete Board…"}));
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::group(ClipGroup::Text), &sidebar)),
                 QStringList{"Delete All Text…"});
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::app(QStringLiteral("Editor")), &sidebar)),
                 (QStringList{"Never Save Clips from Editor", "Delete All Clips from Editor…"}));
        // No bundle id: only the delete item.
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::app(QStringLiteral("Tool")), &sidebar)),
                 QStringList{"Delete All Clips from Tool…"});
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::device(QStringLiteral("two")), &sidebar)),
                 QStringList{"Delete All Clips from two…"});
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::sensitive(), &sidebar)),
                 QStringList{"Delete All Sensitive Clips…"});
        // The ellipsis stands for a question to come, so it goes when single deletions are not
        // confirmed. Deleting a board follows this setting, and the menu has to be built anew to
        // show the change.
        f.defaults->setValue(QStringLiteral("confirmDeleteSingle"), false);
        QCOMPARE(menuTexts(sidebar.menuFor(LibraryFilter::pinboard(idText(work)), &sidebar)).constLast(),
                 QStringLiteral("Delete Board"));

        // Never save: the toast also when the app is already ignored.
        QMenu *menu = sidebar.menuFor(LibraryFilter::app(QStringLiteral("Editor")), &sidebar);
        menuItem(menu, QStringLiteral("Never Save Clips from Editor"))->trigger();
        menuItem(menu, QStringLiteral("Never Save Clips from Editor"))->trigger();
        // Triggered twice, the id must be in the list once: ignoring an app again adds no
        // duplicate.
        QCOMPARE(f.settings->prefs().ignoredBundleIDs.count(QStringLiteral("org.editor")), 1);
        QCOMPARE(f.toasts->messageText(),
                 QStringLiteral("Editor is now ignored. Undo it in Settings › Privacy."));
    }

    void clearsMoveOffViewsTheyEmpty()
    {
        LibraryFixture f;
        const Pinboard work = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("pin.fill"),
                                                     QStringLiteral("#FF0000"));
        f.text(QStringLiteral("pinned"), 0, [&](ClipItem &c) {
            c.pinboardID = idText(work);
            c.sourceApp = QStringLiteral("Editor");
        });
        f.text(QStringLiteral("from editor"), 10,
               [](ClipItem &c) { c.sourceApp = QStringLiteral("Editor"); });
        f.text(QStringLiteral("plain"), 20);
        f.refreshStats();
        LibrarySidebar sidebar(LibraryFilter::app(QStringLiteral("Editor")), nullptr, f.stats.get(),
                               f.service.get());
        QSignalSpy chosen(&sidebar, &LibrarySidebar::selectionChosen);

        // An app's clips, pinned ones kept: the sidebar moves to All Clips.
        sidebar.requestClear(LibraryFilter::app(QStringLiteral("Editor")), QStringLiteral("Editor"), false);
        QCOMPARE(sidebar.clearConfirmation()->dialog()->text(),
                 QStringLiteral("Delete 1 clips from “Editor”?"));
        buttonOf(sidebar.clearConfirmation()->dialog(), QStringLiteral("Delete 1 Clips"))->click();
        QTRY_COMPARE(chosen.count(), 1);
        // The pinned clip from Editor is still stored, yet the sidebar leaves the app's view: it
        // moves after the clear without regard to what was kept.
        QCOMPARE(*sidebar.selection(), LibraryFilter::all());
        QCOMPARE(f.stored(), 2);

        // All Clips keeping pinned: stays on All Clips; with only pinned clips left it counts none.
        f.defaults->setValue(QStringLiteral("confirmDeleteBulk"), false);
        sidebar.requestClear(LibraryFilter::all(), QStringLiteral("All Clips"), false);
        QTRY_COMPARE(f.stored(), 1);
        // Work still pending from the first clear has to finish, so that the second request meets
        // a store holding only the pinned clip.
        f.settle();
        sidebar.requestClear(LibraryFilter::all(), QStringLiteral("All Clips"), false);
        QCOMPARE(f.toasts->messageText(), QStringLiteral("Nothing to delete in “All Clips”"));
        QCOMPARE(chosen.count(), 1);

        // A board's clips: to All Clips although the board's row stays.
        sidebar.setSelection(LibraryFilter::pinboard(idText(work)));
        // Clips on a board are pinned, so this clear has to include pinned ones or it would find
        // nothing to delete.
        sidebar.requestClear(LibraryFilter::pinboard(idText(work)), QStringLiteral("Work"), true);
        // The count rises from 1 to 2 through the move to All Clips alone; setSelection signals
        // nothing itself.
        QTRY_COMPARE(chosen.count(), 2);
        QCOMPARE(*sidebar.selection(), LibraryFilter::all());
        QCOMPARE(f.stored(), 0);
        QCOMPARE(f.service->boards().size(), 1);
    }

    void countsFollowTheSavedStore_data()
    {
        // The value picks the branch in the test and is also the key into its table of expected
        // totals, so a new row needs an entry in both.
        QTest::addColumn<QString>("change");
        QTest::newRow("delete") << "delete";
        QTest::newRow("pin") << "pin";
        QTest::newRow("clear") << "clear";
        QTest::newRow("merge") << "merge";
        QTest::newRow("sensitive switch") << "sensitive";
    }

    void countsFollowTheSavedStore()
    {
        QFETCH(QString, change);
        LibraryFixture f;
        const Pinboard work = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("pin.fill"),
                                                     QStringLiteral("#12A37F"));
        const ClipItem a = f.text(QStringLiteral("alpha"), 1000);
        const ClipItem b = f.text(QStringLiteral("beta"), 2000);
        f.text(QStringLiteral("gamma"), 3000);
        f.refreshStats();
        LibrarySidebar sidebar(LibraryFilter::all(), nullptr, f.stats.get(), f.service.get());
        QCOMPARE(sidebar.row(LibraryFilter::all())->count, 3);
        // The statistics are idle and their last interval is over: the change is counted without delay.
        f.clock.advance(LibraryStats::kThrottleMs);
        f.settle();
        // Taken before the change, so that the wait below can tell a new computation from those
        // already done.
        const int before = f.stats->computations();
        // The main thread stays busy a moment after the change, as with the redraw that follows it, before
        // its save comes round.
        auto busy = std::make_shared<QMetaObject::Connection>();
        *busy = connect(f.service->saver(), &StoreSaver::revisionChanged, this, [busy] {
            // Only the first revision after the change is held up. The handle sits in a shared
            // pointer because the lambda that needs it is written before connect has returned it.
            QObject::disconnect(*busy);
            // Sleeping blocks the event loop of the main thread, so nothing queued there, timers
            // included, runs for 300 ms.
            QThread::msleep(300);
        });

        // Read back from the service, so an update passes on the stored clip with a single field
        // altered.
        ClipItem edited = *f.service->item(a.id);
        if (change == QLatin1String("delete")) {
            f.service->remove(edited);
        } else if (change == QLatin1String("pin")) {
            edited.pinboardID = idText(work);
            f.service->updateItem(edited);
        } else if (change == QLatin1String("clear")) {
            f.service->deleteItems({a.id, b.id});
        } else if (change == QLatin1String("merge")) {
            f.service->mergeClips({a, b}, QStringLiteral(", "));
        } else {
            edited.isSensitive = true;
            f.service->updateItem(edited);
        }
        // Both conditions are needed: a new computation must have been counted and none may be
        // under way. Settling afterwards lets the result reach the sidebar's rows.
        QVERIFY(waitUntil([&] { return f.stats->computations() > before && !f.stats->running(); }));
        f.settle();

        // Starting from three clips: delete takes one away, clear takes two, merge adds the joined
        // clip and keeps its sources, and pinning or marking as sensitive leaves the total alone.
        const QHash<QString, qint64> expected{
            {"delete", 2}, {"pin", 3}, {"clear", 1}, {"merge", 4}, {"sensitive", 3}};
        QCOMPARE(sidebar.row(LibraryFilter::all())->count, expected.value(change));
        QCOMPARE(sidebar.row(LibraryFilter::pinned())->count, change == QLatin1String("pin") ? 1 : 0);
        const std::optional<LibrarySidebar::Row> board = sidebar.row(LibraryFilter::pinboard(idText(work)));
        // A board keeps its row with a count of 0, so the row must exist whatever the change was.
        QVERIFY(board);
        QCOMPARE(board->count, change == QLatin1String("pin") ? 1 : 0);
        const std::optional<LibrarySidebar::Row> sensitive = sidebar.row(LibraryFilter::sensitive());
        // The Sensitive row may be missing when there are no such clips, and a missing row counts
        // as 0 here.
        QCOMPARE(sensitive ? sensitive->count : 0, change == QLatin1String("sensitive") ? 1 : 0);
    }

    void boardSheetsCreateAndEdit()
    {
        LibraryFixture f;
        f.refreshStats();
        LibrarySidebar sidebar(LibraryFilter::all(), nullptr, f.stats.get(), f.service.get());
        sidebar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
        const auto editor = [&](const QString &name) {
            // Looks the sheet up afresh each time, so a sheet that has been destroyed is no longer
            // found. The object name tells a sheet for a new board from one that edits.
            return sidebar.findChild<PinboardEditor *>(name, Qt::FindDirectChildrenOnly);
        };

        // The header's button opens an empty sheet; Cancel makes nothing.
        sidebar.newBoardButton()->click();
        QTRY_VERIFY(editor(QStringLiteral("newBoardEditor")));
        QVERIFY(editor(QStringLiteral("newBoardEditor"))->nameField()->text().isEmpty());
        editor(QStringLiteral("newBoardEditor"))->cancelButton()->click();
        // The cancelled sheet has to be gone before the button is clicked again, or the next
        // lookup could return the old one.
        QTRY_VERIFY(!editor(QStringLiteral("newBoardEditor")));
        QVERIFY(f.service->boards().isEmpty());

        // Saved, the board is a row under Boards with its name.
        sidebar.newBoardButton()->click();
        QTRY_VERIFY(editor(QStringLiteral("newBoardEditor")));
        PinboardEditor *sheet = editor(QStringLiteral("newBoardEditor"));
        sheet->nameField()->setText(QStringLiteral("Recipes"));
        // The colour buttons run parallel to boardColors(), so the button at index 2 must store
        // the colour at index 2.
        sheet->colorButtons().at(2)->click();
        sheet->saveButton()->click();
        QTRY_COMPARE(f.service->boards().size(), 1);
        const Pinboard board = f.service->boards().constFirst();
        QCOMPARE(board.name, QStringLiteral("Recipes"));
        QCOMPARE(board.colorHex, PinboardEditor::boardColors().at(2));
        QTRY_VERIFY(sidebar.row(LibraryFilter::pinboard(idText(board))).has_value());
        QCOMPARE(sidebar.row(LibraryFilter::pinboard(idText(board)))->text, QStringLiteral("Recipes"));

        // The row's Edit… opens the sheet on the board; Save renames the row, the board keeps its id.
        QMenu *menu = sidebar.menuFor(LibraryFilter::pinboard(idText(board)), &sidebar);
        menuItem(menu, QStringLiteral("Edit…"))->trigger();
        QTRY_VERIFY(editor(QStringLiteral("boardEditor")));
        // The pointer is fetched again because the saved sheet was another object, which may no
        // longer exist.
        sheet = editor(QStringLiteral("boardEditor"));
        QCOMPARE(sheet->nameField()->text(), QStringLiteral("Recipes"));
        QCOMPARE(sheet->color(), board.colorHex);
        sheet->nameField()->setText(QStringLiteral("Dinners"));
        sheet->saveButton()->click();
        QTRY_COMPARE(sidebar.row(LibraryFilter::pinboard(idText(board)))->text, QStringLiteral("Dinners"));
        QCOMPARE(f.service->boards().size(), 1);
        delete menu;
    }

    // A row of text in a script the interface font lacks is as tall as a Latin row at least, and the marks
    // above and below its letters stay clear of the row's edges; Latin rows are drawn exactly as the style
    // draws them.
    void rowsFitTheirScript_data()
    {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<int>("script");
        // The empty table leaves the source texts in place and also switches on the pixel
        // comparison at the end of the test.
        QTest::newRow("Latin") << Texts() << int(QFontDatabase::Latin);
        QTest::newRow("Devanagari") << Texts{{"All Clips", "सभी क्लिप"}, {"Today", "आज"},
                                             {"Pinned", "पिन की गई"}, {"Snippets", "स्निपेट"},
                                             {"Boards", "बोर्ड"}, {"Types", "प्रकार"}}
                                    << int(QFontDatabase::Devanagari);
        // Two texts are enough, as only the first row, All Clips, is measured; the others fall
        // back to English.
        QTest::newRow("Arabic") << Texts{{"All Clips", "كل القصاصات"}, {"Today", "اليوم"}}
                                << int(QFontDatabase::Arabic);
    }

    void rowsFitTheirScript()
    {
        QFETCH(Texts, texts);
        QFETCH(int, script);
        // Without a font for the script the letters would not be drawn as such, and measuring them
        // would prove nothing.
        if (QFontDatabase::families(QFontDatabase::WritingSystem(script)).isEmpty())
            QSKIP("no font for the script");
        LibraryFixture f;
        f.refreshStats();
        int latinHeight = 0;
        {
            // Drawn and destroyed before the translator is installed, so this height belongs to
            // the source texts.
            LibrarySidebar latin(LibraryFilter::all(), nullptr, f.stats.get(), f.service.get());
            latinHeight = drawSidebar(latin).rowHeight;
        }
        ScriptTranslator translator(texts);
        QCoreApplication::installTranslator(&translator);
        // A failed check returns from the test early, and the guard still removes the translator.
        // Being declared after it, the guard also runs before the translator is destroyed.
        auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        // Built only now, so that its rows take the translated texts.
        LibrarySidebar sidebar(LibraryFilter::all(), nullptr, f.stats.get(), f.service.get());
        const SidebarPicture drawn = drawSidebar(sidebar);
        QVERIFY2(drawn.rowHeight >= latinHeight,
                 qPrintable(QStringLiteral("%1 against %2").arg(drawn.rowHeight).arg(latinHeight)));
        // The chosen row, right of its symbol.
        const auto [top, bottom] = inkRows(drawn.image, drawn.firstRow, drawn.firstRow.left() + 28);
        // Without ink both values are -1, and the check of the lower edge would pass for a row
        // with no text.
        QVERIFY(top >= 0);
        QVERIFY2(top - drawn.firstRow.top() >= 2, qPrintable(QString::number(top - drawn.firstRow.top())));
        QVERIFY2(drawn.firstRow.bottom() - bottom >= 2,
                 qPrintable(QString::number(drawn.firstRow.bottom() - bottom)));
        if (texts.isEmpty()) {
            // The plain style delegate replaces the sidebar's own, and the picture must not change
            // by a pixel. A view does not take ownership of its delegate, so the list is made its
            // parent.
            sidebar.list()->setItemDelegate(new QStyledItemDelegate(sidebar.list()));
            QCOMPARE(drawSidebar(sidebar).image, drawn.image);
        }
    }

    void boardDeletionKeepsItsClips()
    {
        LibraryFixture f;
        const Pinboard work = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("pin.fill"),
                                                     QStringLiteral("#FF0000"));
        const Pinboard home = f.service->createBoard(QStringLiteral("Home"), QStringLiteral("house"),
                                                     QStringLiteral("#00FF00"));
        const ClipItem clip = f.text(QStringLiteral("on work"), 0,
                                     [&](ClipItem &c) { c.pinboardID = idText(work); });
        f.refreshStats();
        LibrarySidebar sidebar(LibraryFilter::pinboard(idText(home)), nullptr, f.stats.get(),
                               f.service.get());

        // Another board than the one shown: the selection stays.
        sidebar.askDeleteBoard(work);
        QCOMPARE(sidebar.boardConfirmation()->dialog()->text(), QStringLiteral("Delete the board “Work”?"));
        buttonOf(sidebar.boardConfirmation()->dialog(), QStringLiteral("Delete Board"))->click();
        QCOMPARE(*sidebar.selection(), LibraryFilter::pinboard(idText(home)));
        QCOMPARE(f.service->boards().size(), 1);
        // Deleting the board takes the clip off it and leaves the clip stored: the item is still
        // found, with an empty board id.
        QCOMPARE(f.service->item(clip.id)->pinboardID, QString());

        // The shown board, without asking: to All Clips first.
        f.defaults->setValue(QStringLiteral("confirmDeleteSingle"), false);
        sidebar.askDeleteBoard(home);
        // With confirmation off no dialog is made, and the one answered above is gone as well.
        QVERIFY(!sidebar.boardConfirmation()->dialog());
        QCOMPARE(*sidebar.selection(), LibraryFilter::all());
        QVERIFY(f.service->boards().isEmpty());
    }
};

// Supplies the main function that runs the class. The class is declared in a source file, so its
// moc output has to be included after it.
SNIPVALE_WIDGET_TEST_MAIN(TestLibrarySidebar)
#include "tst_librarysidebar.moc"

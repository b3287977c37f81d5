// The card's hover bar on a real X server with a window manager: xdotool moves the pointer and clicks as the
// user would, and xclip reads what the Copy button put on the clipboard.

#include "snipvaletest.h"
#include "viewfixture.h"

#include "platform/linux/x11pasteboard.h"
#include "platform/linux/xtestkeysynth.h"
#include "views/clipcard.h"
#include "views/cliplistmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QProcess>
#include <QScopeGuard>

namespace {

// Drives a card list through external programs and checks the resulting clipboard. A view of two
// cards, one plain and one sensitive, goes on screen; for each, the pointer moves onto the card,
// the hover bar appears, and a click lands on its Copy button. The text and the offered targets
// are then read back by another process, which this one must keep serving.
bool xdotool(const QStringList &arguments)
{
    // execute() blocks until the program exits and gives a negative number when it crashes or
    // cannot start, so those count as failure too.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Move and click go into one xdotool run, carried out in order: (300, 200) with click runs
// "xdotool mousemove 300 200 click 1".
bool movePointer(const QPoint &global, bool click = false)
{
    QStringList arguments{QStringLiteral("mousemove"), QString::number(global.x()),
                          QString::number(global.y())};
    if (click)
        arguments << QStringLiteral("click") << QStringLiteral("1");
    return xdotool(arguments);
}

QByteArray xclipOut(const QString &target)
{
    QProcess p;
    p.start(QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
             QStringLiteral("-t"), target});
    // We own the selection, so our event loop must run while xclip asks for it.
    QElapsedTimer waited;
    waited.start();
    // A failed start also ends in NotRunning, so the loop stops early and the result is empty.
    while (p.state() != QProcess::NotRunning && waited.elapsed() < 5000)
        QTest::qWait(10);
    return p.readAllStandardOutput();
}

// With SNIPVALE_SCREENSHOTS set to a folder, the screen at each step, to look at.
void screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("SNIPVALE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(200);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       folder + QLatin1Char('/') + name + QStringLiteral(".png")});
}

} // namespace

class TestCellsX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hoverBarCopies()
    {
        ViewFixture fixture(true);
        fixture.setMaskSensitive(false);
        X11Pasteboard board;
        XTestKeySynth keys;
        PasteboardWriter writer(&board, &keys, &fixture.clock);
        PasteboardWriter::setShared(&writer);
        // A failed check returns from the test early; the guard, declared after the writer, still
        // clears the shared pointer before the writer is destroyed.
        const auto unshare = qScopeGuard([] { PasteboardWriter::setShared(nullptr); });

        const ClipItem plain = fixture.add(QStringLiteral("hello from a card"));
        const ClipItem secret = fixture.add(
            QStringLiteral("hunter2"), [](ClipItem &c) { c.isSensitive = true; }, 1000);
        ClipListModel model(nullptr, nullptr, &fixture.clock);
        model.setClips({plain, secret});
        QListView view;
        auto *card = new ClipCard(&view, &fixture.clock, fixture.defaults.get());
        view.setItemDelegate(card);
        view.setViewMode(QListView::IconMode);
        view.setGridSize(card->cardSize());
        ClipCard::prepareView(&view);
        view.setModel(&model);
        view.resize(640, 300);
        // Keeps the window clear of (5, 5), where the pointer is parked at the end.
        view.move(40, 40);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.activateWindow();

        // A failing check in here returns from the lambda only: the test goes on to its clipboard
        // comparison with the failure already recorded.
        const auto copy = [&](int row) {
            const QModelIndex index = model.index(row);
            const QRect rect = view.visualRect(index);
            QVERIFY(movePointer(view.viewport()->mapToGlobal(rect.center())));
            QTRY_VERIFY_WITH_TIMEOUT(card->hoverBarShown(index), 5000);
            screenshot(QStringLiteral("hover-%1").arg(row));
            QPoint button;
            for (const ClipCard::HoverButton &b :
                 card->hoverButtons(*model.clipAt(row), rect, Qt::LeftToRight)) {
                if (b.action == ClipCard::Action::Copy)
                    button = b.rect.center().toPoint();
            }
            QVERIFY(movePointer(view.viewport()->mapToGlobal(button), true));
        };

        copy(0);
        // The click arrives through the X server some time later, so xclip is run again until the
        // text matches. After that the targets belong to this copy and one read is enough.
        QTRY_COMPARE_WITH_TIMEOUT(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("hello from a card"),
                                  5000);
        QVERIFY(!xclipOut(QStringLiteral("TARGETS")).contains("x-kde-passwordManagerHint"));

        copy(1);
        // Until the second click is handled the clipboard still holds the first card's text, hence
        // the retry.
        QTRY_COMPARE_WITH_TIMEOUT(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("hunter2"), 5000);
        const QByteArray targets = xclipOut(QStringLiteral("TARGETS"));
        QVERIFY2(targets.contains("org.nspasteboard.ConcealedType"), targets.constData());
        QCOMPARE(xclipOut(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));

        // The pointer leaving takes the bar away.
        QVERIFY(movePointer(QPoint(5, 5)));
        QTRY_VERIFY_WITH_TIMEOUT(!card->hoverBarShown(model.index(1)), 5000);
    }
};

SNIPVALE_TEST_MAIN_WITH(QApplication, TestCellsX11)
#include "tst_cellsx11.moc"

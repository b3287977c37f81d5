// The transform picker and the clip detail under the tests' private Xvfb, on a store of their own: the
// picker with 1,000 user transforms, from its creation to its first paint and the stall of each keystroke
// in its search field; the detail of a 200,000-character line (first paint, the stall of each resize step)
// and of an 8K picture (first paint, then the whole picture on screen). Prints figures only.
#include "detailfixture.h"

#include "views/clippreview.h"
#include "views/fullimageview.h"
#include "views/itemdetailview.h"
#include "views/transformpickerview.h"

#include "../support/privatehome.h"
#include "../support/underx11.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Created on first use and shared by both benchmarks. The stream buffers its text, which is why
// each benchmark flushes at its end.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Waits, turning the event loop, until the watched widget has been painted once after arm().
class PaintWatch : public QObject
{
public:
    // The widget's address is only compared after this, never followed, so the watch may outlive
    // the widget, as it does in the loops below, where the view is deleted before the watch leaves
    // scope.
    explicit PaintWatch(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    void arm() { m_painted = false; }
    // Returns at once if the paint came before the call, and false when the time runs out. The
    // loop doesn't sleep between turns, so the end of the paint is noticed without delay.
    bool wait(int timeoutMs = 10'000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_painted && timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the event before the widget does, but wait() tests the flag only after
        // the turn of the event loop is over, when the painting is done.
        if (watched == m_widget && event->type() == QEvent::Paint)
            m_painted = true;
        // Lets the event go on to the widget; true would swallow it and nothing would be drawn.
        return false;
    }

private:
    QWidget *m_widget;
    bool m_painted = false;
};

// Collects times in the order they were taken. Both summaries give 0 when there are none, and the
// median sorts a copy; of five values it is the third.
struct Figures
{
    QList<double> ms;
    void add(double value) { ms << value; }
    double max() const { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    double median() const
    {
        if (ms.isEmpty())
            return 0;
        QList<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(sorted.size() / 2);
    }
};

// Opens a new picker in each of five rounds, then types and deletes a search in it. The transforms
// it adds stay in the fixture's store for the detail benchmark that follows.
void benchPicker(DetailFixture &f)
{
    out() << "== transform picker, 1,000 user transforms\n";
    // Every seventh name ends in "case", such as "Script 14 case": 143 of the 1,000.
    for (int i = 0; i < 1000; ++i)
        f.userTransform(
            QStringLiteral("Script %1 %2").arg(i).arg(i % 7 == 0 ? QStringLiteral("case") : QString()),
            QStringLiteral("input"), i);
    f.service->saveNow();
    const ClipItem clip = f.add(QStringLiteral("Hello world"));
    Figures opening;
    Figures keystrokes;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *picker = new TransformPickerView(clip);
        // A scroll area draws its contents in its viewport, so the paint to wait for arrives there
        // and not at the list itself.
        PaintWatch watch(picker->listView()->viewport());
        picker->resize(460, 640);
        picker->show();
        if (!watch.wait())
            out() << "  the picker was never painted\n";
        opening.add(timer.nsecsElapsed() / 1e6);

        const QString typed = QStringLiteral("script 1 case");
        // The 13 characters are typed and then deleted one by one, so the second pass starts from
        // an empty field again. That makes 52 strokes a round and 260 in all.
        for (int pass = 0; pass < 2; ++pass) {
            for (const QChar ch : typed) {
                timer.restart();
                // A line edit inserts the text the event carries, so the key code can stay 0. The
                // event is delivered directly and handled before sendEvent returns, so it can live
                // on the stack and needs no keyboard focus.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(picker->searchField(), &press);
                // Forces the paint inside the timed stretch; otherwise it would wait for a turn of
                // the event loop, which this loop never makes.
                picker->listView()->viewport()->repaint();
                keystrokes.add(timer.nsecsElapsed() / 1e6);
            }
            for (int i = 0; i < typed.size(); ++i) {
                timer.restart();
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                QCoreApplication::sendEvent(picker->searchField(), &press);
                picker->listView()->viewport()->repaint();
                keystrokes.add(timer.nsecsElapsed() / 1e6);
            }
        }
        delete picker;
        QCoreApplication::processEvents();
    }
    out() << QString::asprintf("  opening to first paint:   median %7.1f ms, max %7.1f ms (target 100 ms)\n",
                               opening.median(), opening.max());
    out() << QString::asprintf("  stall per keystroke:      median %7.1f ms, max %7.1f ms (target 16 ms)\n",
                               keystrokes.median(), keystrokes.max());
    out().flush();
}

void benchDetail(DetailFixture &f)
{
    out() << "== item detail\n";
    QString line;
    line.reserve(200'000);
    // The phrase has 28 characters, so 7,143 copies make 200,004 and the last four are cut.
    // Without a line break it is one paragraph, which has to be wrapped anew as a whole when the
    // width changes.
    while (line.size() < 200'000)
        line += QStringLiteral("lorem ipsum dolor sit amet, ");
    line.truncate(200'000);
    const ClipItem text = f.add(line);

    Figures opening;
    Figures resizing;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *view = new ItemDetailView(text, nullptr, false);
        PaintWatch watch(view->preview()->textView()->viewport());
        view->resize(460, 900);
        view->show();
        if (!watch.wait())
            out() << "  the text was never painted\n";
        opening.add(timer.nsecsElapsed() / 1e6);
        for (int step = 0; step < 20; ++step) {
            timer.restart();
            // Even steps go to 380, 388 and so on up to 452, odd ones back to 460, so no step
            // repeats the width before it and each one makes the text wrap again.
            view->resize(step % 2 ? 460 : 380 + step * 4, 900);
            QCoreApplication::processEvents();
            view->preview()->textView()->viewport()->repaint();
            resizing.add(timer.nsecsElapsed() / 1e6);
        }
        delete view;
        QCoreApplication::processEvents();
    }
    out() << QString::asprintf(
        "  200,000-character line, first paint: median %7.1f ms, max %7.1f ms (target 150 ms)\n",
        opening.median(), opening.max());
    out() << QString::asprintf(
        "  stall per resize step:               median %7.1f ms, max %7.1f ms (target 50 ms)\n",
        resizing.median(), resizing.max());

    QImage big(7680, 4320, QImage::Format_RGB32);
    QPainter painter(&big);
    // Eight by eight tiles of 960 by 540 cover the picture exactly, which matters because a new
    // QImage holds uninitialised pixels. Tile 9 lies at 960, 540 with hue 45, and the last hue,
    // 315, is still below the limit of 359.
    for (int i = 0; i < 64; ++i)
        painter.fillRect(QRect((i % 8) * 960, (i / 8) * 540, 960, 540), QColor::fromHsv(i * 5, 160, 220));
    painter.end();
    const QByteArray png = encoded(big);
    const ClipItem picture = f.add(QString(), [&](ClipItem &c) {
        c.kindRaw = QStringLiteral("image");
        c.imageData = png;
        c.byteCount = png.size();
        c.imageWidth = big.width();
        c.imageHeight = big.height();
    });
    Figures firstPaint;
    Figures full;
    Figures longest;
    for (int round = 0; round < 3; ++round) {
        // Done before the clock starts in every round, so that later rounds don't find the picture
        // already decoded by an earlier one.
        emptyPreviewCaches();
        QElapsedTimer timer;
        timer.start();
        auto *view = new ItemDetailView(picture, nullptr, false);
        auto *image = view->preview()->findChild<FullImageView *>();
        // Without a picture view the whole detail is watched instead, so the first paint can still
        // be timed; the wait for the full picture is then skipped.
        PaintWatch watch(image ? static_cast<QWidget *>(image) : view);
        view->resize(460, 900);
        view->show();
        if (!watch.wait())
            out() << "  the picture detail was never painted\n";
        firstPaint.add(timer.nsecsElapsed() / 1e6);
        QElapsedTimer stall;
        double worst = 0;
        // The limit of 20 seconds runs from the start of the round, not from the first paint. Each
        // turn of the event loop is timed alone, and the longest is the stall.
        while (image && !image->hasFullPicture() && timer.elapsed() < 20'000) {
            stall.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            worst = std::max(worst, stall.nsecsElapsed() / 1e6);
        }
        // The picture may have arrived without being drawn yet, so it is painted before the time
        // is taken. That time includes the first paint, as both count from the same start.
        if (image)
            image->repaint();
        else
            out() << "  no picture view\n";
        full.add(timer.nsecsElapsed() / 1e6);
        longest.add(worst);
        delete view;
        QCoreApplication::processEvents();
    }
    out() << QString::asprintf(
        "  8K picture, first paint:             median %7.1f ms, max %7.1f ms (target 150 ms)\n",
        firstPaint.median(), firstPaint.max());
    out() << QString::asprintf(
        "  8K picture, whole picture shown:     median %7.1f ms, max %7.1f ms (target 1 s)\n", full.median(),
        full.max());
    out() << QString::asprintf("  longest main-thread stall meanwhile: median %7.1f ms, max %7.1f ms\n",
                               longest.median(), longest.max());
    out().flush();
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything else, since the display must be there when QApplication is constructed.
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0]))
        return 1;
    QTemporaryDir home;
    // Set before the application and the fixture exist, so whatever they look up under the home
    // folder is found in the temporary one.
    usePrivateHome(home.path());
    QApplication app(argc, argv);
    // Declared last and so destroyed first, while the application and the folder still exist.
    DetailFixture f;
    benchPicker(f);
    benchDetail(f);
    return 0;
}

// Time to recognise the text of a 1920×1080 screenshot-like picture with the real recogniser.

#include "clips/imagerecognition.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

// Draws the picture, encodes it as PNG and times two calls on the same bytes; drawing and encoding
// stay outside both figures.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QImage screen(1920, 1080, QImage::Format_RGB32);
    screen.fill(QColor(245, 245, 245));
    {
        // The block ends the painter before the image is encoded.
        QPainter p(&screen);
        p.fillRect(0, 0, 1920, 40, QColor(60, 60, 70));
        p.setPen(Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(18);
        p.setFont(font);
        p.drawText(20, 27, QStringLiteral("File   Edit   View   Window   Help"));
        p.setPen(Qt::black);
        // Baselines run from 90 to 1018 in steps of 32, so all thirty rows fit the height of 1080.
        for (int row = 0; row < 30; ++row)
            p.drawText(80, 90 + row * 32,
                       QStringLiteral("Line %1 of the quarterly report: revenue grew by %2 percent")
                           .arg(row + 1)
                           .arg(row * 3 % 17));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(screen);

    const ImageRecognition recognition;
    QElapsedTimer first;
    first.start();
    const QString text = recognition.recognizeNow(png);
    const double firstMs = double(first.nsecsElapsed()) / 1e6;
    QElapsedTimer second;
    second.start();
    // The text is dropped, as only the time matters: what the first call took beyond this one is
    // mostly one-time cost.
    recognition.recognizeNow(png);
    const double secondMs = double(second.nsecsElapsed()) / 1e6;
    // The picture holds 31 lines, the menu and thirty rows, to hold the printed count against.
    std::printf(
        "recognition: 1920x1080 screenshot, %lld lines read; first call %.0f ms (engine start included), "
        "next call %.0f ms\n",
        qlonglong(text.split(u'\n', Qt::SkipEmptyParts).size()), firstMs, secondMs);
    return 0;
}

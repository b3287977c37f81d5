/*
 * Runs the picture code against images built in memory: text and QR recognition, thumbnails,
 * capture preparation and reading picture files. Helper functions draw an image and encode it to
 * bytes, and the tests feed those bytes in and compare the text, sizes or pixels that come out.
 * Recognition tests pass a fake for an engine they don't want and a null pointer where the real
 * one should run. The text engines are shared by the whole process, so the test that shuts them
 * down must run after those that need them.
 */
#include "clips/imagecapture.h"
#include "clips/imagecodec.h"
#include "clips/imagerecognition.h"
#include "platform/fake/fakebarcodereader.h"
#include "platform/fake/faketextrecognizer.h"
#include "platform/linux/tesseracttextrecognizer.h"

#include "snipvaletest.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QThread>

// Has to stand before the ZXing headers, because a macro only affects headers read after it.
#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <sys/stat.h>

// Qt Test runs these slots in the order they are declared, so moving a slot changes the run order.
// It calls qrCodeLines_data() first to get the rows for qrCodeLines(), matching the two by the
// name suffix.
class TestRecognition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsRenderedText();
    void readsGeneratedQrCodes();
    void payloadsAreCutAndMerged();
    void notAPicture();
    void qrCodeLines_data();
    void qrCodeLines();
    void thumbnailBoundsAndOrientation();
    void smallPictureNeverEnlarged();
    void tiffCaptureBecomesPng();
    void nonImageCapturePassesThrough();
    void pictureFilesAreReadSafely();
    // Last: it ends the engines for the rest of the run.
    void enginesEndBeforeTheProcess();
};

namespace {

// Goes through QImageWriter so that one helper serves PNG, JPEG and TIFF. TIFF comes from a Qt
// image plugin, so the TIFF test needs that plugin installed.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

QImage qrCode(const QString &text, int scale = 8)
{
    // A requested size of 0 by 0 gives one matrix cell per module, which the loop below scales up
    // itself.
    const ZXing::BitMatrix matrix =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(0).encode(text.toStdWString(), 0, 0);
    // The writer's own margin is off, so the white border of four modules is added here. A code 21
    // modules wide at scale 8 becomes (21 + 8) * 8 = 232 pixels wide.
    const int quiet = 4;
    QImage image((matrix.width() + 2 * quiet) * scale, (matrix.height() + 2 * quiet) * scale,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            if (matrix.get(x, y))
                p.fillRect((x + quiet) * scale, (y + quiet) * scale, scale, scale, Qt::black);
    return image;
}

// Black lines of text on white, spread evenly from top to bottom.
QImage renderedLines(const QStringList &lines, QSize size, int pixelSize)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(Qt::black);
    // drawText() takes the baseline, so a third of the font size is added to centre the glyphs on
    // each division. Two lines at height 260 and size 56 get baselines at 86 + 18 = 104 and 173 +
    // 18 = 191.
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(40, size.height() * (i + 1) / int(lines.size() + 1) + pixelSize / 3, lines.at(i));
    return image;
}

QImage sideBySide(const QImage &a, const QImage &b)
{
    // The extra 80 pixels are 20 at the left, 40 between the pictures and 20 at the right, so the
    // white borders of two QR codes stay apart.
    QImage image(a.width() + b.width() + 80, std::max(a.height(), b.height()) + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(20, 20, a);
    p.drawImage(a.width() + 60, 20, b);
    return image;
}

// A JPEG whose EXIF block says "rotate 90° clockwise to show" (orientation 6).
QByteArray jpegWithOrientation6(const QImage &image)
{
    QByteArray jpeg = encoded(image, "jpeg");
    const char tiff[] = "II\x2a\x00\x08\x00\x00\x00" // header, IFD at offset 8
                        "\x01\x00" // one entry
                        "\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00" // Orientation = 6
                        "\x00\x00\x00\x00"; // no next IFD
    // Both lengths are given because the data contains zero bytes, which would otherwise end the
    // string early. The -1 drops the literal's own terminator.
    QByteArray payload = QByteArray("Exif\0\0", 6) + QByteArray(tiff, sizeof tiff - 1);
    QByteArray segment("\xff\xe1", 2);
    // A JPEG segment length counts its own two bytes but not the marker. Here the payload is 6 +
    // 26 = 32 bytes, so the length is 34, written high byte first although the TIFF block inside
    // is little-endian.
    const int length = int(payload.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    // The segment goes right after the two-byte start marker, ahead of everything the encoder
    // wrote.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

void TestRecognition::readsRenderedText()
{
    const QImage image = renderedLines(
        {QStringLiteral("Quarterly budget"), QStringLiteral("Meeting at noon")}, {1000, 260}, 56);
    const FakeBarcodeReader noBarcodes;
    const ImageRecognition recognition(nullptr, &noBarcodes); // real Tesseract
    // recognize() hands back a future, and result() blocks until the work is done.
    const QString text = recognition.recognize(encoded(image, "png")).result();
    const QStringList lines = text.split(u'\n');
    // Exactly two lines also shows that a reader without barcodes adds no empty line to the text.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].contains(QStringLiteral("Quarterly budget")), qPrintable(text));
    QVERIFY2(lines[1].contains(QStringLiteral("Meeting at noon")), qPrintable(text));
}

void TestRecognition::readsGeneratedQrCodes()
{
    const FakeTextRecognizer noText;
    const ImageRecognition recognition(&noText, nullptr); // real ZXing
    const QImage one = qrCode(QStringLiteral("https://example.com/ticket/42"));
    QCOMPARE(recognition.recognizeNow(encoded(one, "png")),
             QStringLiteral("QR code: https://example.com/ticket/42"));

    // Two identical codes give one line; two different ones two lines.
    QCOMPARE(recognition.recognizeNow(encoded(sideBySide(one, one), "png")),
             QStringLiteral("QR code: https://example.com/ticket/42"));
    const QString two = recognition.recognizeNow(
        encoded(sideBySide(one, qrCode(QStringLiteral("WIFI:S:home;;"))), "png"));
    // The order in which two codes are found is not part of the test, so the payloads are sorted.
    // Capital W sorts before small h, which puts the WIFI payload first.
    QStringList payloads = ImageRecognition::qrCodeLines(two);
    payloads.sort();
    QCOMPARE(payloads,
             (QStringList{QStringLiteral("WIFI:S:home;;"), QStringLiteral("https://example.com/ticket/42")}));
}

void TestRecognition::payloadsAreCutAndMerged()
{
    const QString longPayload = QString(2500, u'x');
    const FakeTextRecognizer text({QStringLiteral("first line"), QStringLiteral("second line")});
    // Five payloads become three lines: the empty one and the second A are dropped, and the 2500
    // characters are cut to 2000. The order of first appearance is kept, after the recognized
    // text.
    const FakeBarcodeReader barcodes(
        {QStringLiteral("A"), QString(), QStringLiteral("A"), longPayload, QStringLiteral("B")});
    const ImageRecognition recognition(&text, &barcodes);
    // The picture is blank but must decode, since bytes that don't decode never reach the text
    // recognizer, as notAPicture() checks.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString result = recognition.recognizeNow(encoded(image, "png"));
    QCOMPARE(result,
             QStringLiteral("first line\nsecond line\nQR code: A\nQR code: ") + QString(2000, u'x') +
                 QStringLiteral("\nQR code: B"));
}

void TestRecognition::notAPicture()
{
    const QByteArray junk("this is not an image at all");
    FakeTextRecognizer text({QStringLiteral("never")});
    const FakeBarcodeReader barcodes({QStringLiteral("never")});
    const ImageRecognition recognition(&text, &barcodes);
    QCOMPARE(recognition.recognize(junk).result(), QString());
    // An empty result alone could come from a recognizer that ran and was ignored; the call count
    // shows that it was not asked.
    QCOMPARE(text.calls(), 0);
    QVERIFY(!ImageCodec::makeThumbnail(junk, 96));
    QVERIFY(!ImageCodec::imagePixelSize(junk));
    QVERIFY(!ImageCodec::thumbnailJPEG(junk, 720));
    QVERIFY(!ImageCodec::pngData(QImage()));
}

void TestRecognition::qrCodeLines_data()
{
    // The column names must match the variable names in QFETCH, which looks them up by name at run
    // time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("payloads");
    QTest::newRow("none") << QStringLiteral("hello\nworld") << QStringList();
    // The space after the colon is part of the prefix, so this line counts as ordinary text.
    QTest::newRow("no trailing space") << QStringLiteral("QR code:abc") << QStringList();
    QTest::newRow("mixed") << QStringLiteral("Menu\nQR code: one\n\nQR code: two")
                           << QStringList{QStringLiteral("one"), QStringLiteral("two")};
    // A payload with a line feed keeps only its first line.
    QTest::newRow("multi-line payload")
        << QStringLiteral("QR code: first\nsecond part") << QStringList{QStringLiteral("first")};
}

void TestRecognition::qrCodeLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, payloads);
    QCOMPARE(ImageRecognition::qrCodeLines(text), payloads);
}

void TestRecognition::thumbnailBoundsAndOrientation()
{
    // Landscape as stored, portrait once the EXIF orientation is applied; the top-left corner is red.
    QImage stored(3000, 2000, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the image is encoded.
    QPainter(&stored).fillRect(0, 0, 600, 600, Qt::red);
    const QByteArray jpeg = jpegWithOrientation6(stored);

    // The pixel size is the stored one, with the orientation not applied, unlike the thumbnail
    // below.
    QCOMPARE(ImageCodec::imagePixelSize(jpeg), std::optional<QSize>(QSize(3000, 2000)));
    const auto thumb = ImageCodec::makeThumbnail(jpeg, 720);
    QVERIFY(thumb);
    // Turned, the picture is 2000 by 3000, and fitting the longer side to 720 scales it by 0.24 to
    // 480 by 720. The red square is then 144 pixels wide, so a sample 10 pixels from the corner
    // lies well inside it.
    QCOMPARE(thumb->size(), QSize(480, 720));
    // Rotated 90° clockwise: the stored top-left corner is now at the top right.
    QVERIFY(qRed(thumb->pixel(thumb->width() - 10, 10)) > 200);
    QVERIFY(qBlue(thumb->pixel(10, 10)) > 200);

    const auto jpegThumb = ImageCodec::thumbnailJPEG(jpeg, 720);
    QVERIFY(jpegThumb);
    // QBuffer needs a pointer to a modifiable array that outlives the reader, hence the named
    // copy.
    QByteArray jpegBytes = *jpegThumb;
    QBuffer buffer(&jpegBytes);
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // QImageReader::size() ignores orientation, so a portrait size here means the pixels
    // themselves were stored turned.
    QCOMPARE(reader.size(), QSize(480, 720));
}

void TestRecognition::smallPictureNeverEnlarged()
{
    QImage small(40, 30, QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    const auto thumb = ImageCodec::makeThumbnail(encoded(small, "png"), 96);
    QVERIFY(thumb);
    // 96 is an upper bound, not a target, so a picture that already fits keeps its size.
    QCOMPARE(thumb->size(), QSize(40, 30));
    const auto png = ImageCodec::pngData(*thumb);
    QVERIFY(png && png->startsWith("\x89PNG"));
}

void TestRecognition::tiffCaptureBecomesPng()
{
    QImage picture(1600, 900, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ImageCapture capture;
    capture.isImage = true;
    capture.imageData = encoded(picture, "tiff");
    capture.imageIsTIFF = true;
    // The size and thumbnail are wrong on purpose, so the checks below can tell recomputed values
    // from ones carried over.
    capture.imageSize = QSize(1, 1);
    capture.thumbData = QByteArray("old thumbnail");

    const ImageCapture prepared = prepareImageCapture(capture);
    QVERIFY(!prepared.imageIsTIFF);
    QVERIFY(prepared.imageData && prepared.imageData->startsWith("\x89PNG"));
    QCOMPARE(prepared.imageSize, std::optional<QSize>(QSize(1600, 900)));
    QVERIFY(prepared.thumbData);
    // 1600 by 900 is scaled by 0.4 to fit a longest side of 640.
    QCOMPARE(ImageCodec::imagePixelSize(*prepared.thumbData), std::optional<QSize>(QSize(640, 360)));
    // The hash covers the converted PNG bytes, not the TIFF that came in.
    QCOMPARE(prepared.contentHash,
             std::optional<QString>(ImageCapture::imageContentHash(*prepared.imageData)));
    QCOMPARE(prepared.contentHash->size(), 64);

    // A TIFF that does not decode keeps its bytes, loses the flag and keeps its old size.
    capture.imageData = QByteArray("II*\0 broken", 11);
    // The capture still holds the 1 by 1 size and old thumbnail, since the first call returned a
    // new value. The size survives a failed decode, but the thumbnail is dropped.
    const ImageCapture broken = prepareImageCapture(capture);
    QCOMPARE(broken.imageData, capture.imageData);
    QVERIFY(!broken.imageIsTIFF);
    QCOMPARE(broken.imageSize, std::optional<QSize>(QSize(1, 1)));
    QVERIFY(!broken.thumbData);
}

void TestRecognition::nonImageCapturePassesThrough()
{
    ImageCapture capture;
    capture.isImage = false;
    capture.imageData = QByteArray("tiff?");
    capture.imageIsTIFF = true;
    const ImageCapture same = prepareImageCapture(capture);
    QCOMPARE(same.imageData, capture.imageData);
    // The TIFF flag has no effect unless isImage is set, so nothing is converted or hashed.
    QVERIFY(same.imageIsTIFF);
    QVERIFY(!same.contentHash);
    ImageCapture noData;
    noData.isImage = true;
    QVERIFY(!prepareImageCapture(noData).contentHash);
}

void TestRecognition::pictureFilesAreReadSafely()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    QImage picture(1200, 800, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encoded(picture, "png"));
    // Closing flushes buffered data, so the size read next is that of the whole file.
    file.close();
    const qint64 size = QFileInfo(path).size();

    // The limit is inclusive: a file of exactly that many bytes is read, and one byte less refuses
    // it.
    QCOMPARE(ImageCodec::readPictureFile(path, size)->size(), size);
    QVERIFY(!ImageCodec::readPictureFile(path, size - 1));
    const auto preview = ImageCodec::fileThumbnailJPEG(path, 900);
    QVERIFY(preview);
    QCOMPARE(ImageCodec::imagePixelSize(*preview), std::optional<QSize>(QSize(900, 600)));
    QVERIFY(!ImageCodec::fileThumbnailJPEG(path, 900, size - 1));

    // A FIFO named like a picture is refused at once instead of blocking the reader.
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!ImageCodec::readPictureFile(fifo));
    QVERIFY(!ImageCodec::fileThumbnailJPEG(fifo, 900));
    // So are folders, devices and missing files.
    QVERIFY(!ImageCodec::readPictureFile(dir.path()));
    QVERIFY(!ImageCodec::readPictureFile(QStringLiteral("/dev/zero")));
    QVERIFY(!ImageCodec::readPictureFile(dir.filePath(QStringLiteral("missing.png"))));
}

// An engine kept by a pool thread used to end when the thread did, which could be after the process had
// begun to exit and destroyed the language data's cache: the data then leaked. Engines now end, all of
// them, when the application object goes away; an engine in use is waited for.
void TestRecognition::enginesEndBeforeTheProcess()
{
    const QByteArray png = encoded(renderedLines({QStringLiteral("Engines")}, {400, 120}, 40), "png");
    const FakeBarcodeReader noBarcodes;
    const ImageRecognition recognition(nullptr, &noBarcodes);
    QVERIFY(recognition.recognize(png).result().contains(QStringLiteral("Engines")));
    // The engine is kept after its result is delivered. The exact count also covers engines left
    // by earlier tests.
    QCOMPARE(TesseractTextRecognizer::liveEngines(), 1);

    // The thread races with releaseEngines(): either it holds an engine that must be waited for,
    // or it comes too late to get one. Its text is therefore not checked, only that no engine is
    // left. The lambda captures by reference, so the wait below must finish before this function
    // returns.
    QThread *busy = QThread::create([&] { recognition.recognizeNow(png); });
    busy->start();
    TesseractTextRecognizer::releaseEngines();
    QCOMPARE(TesseractTextRecognizer::liveEngines(), 0);
    QVERIFY(busy->wait(60000));
    delete busy;
    QCOMPARE(TesseractTextRecognizer::liveEngines(), 0);
    // After the release no new engine is made and recognition gives empty text, which is why no
    // test that needs real text can follow.
    QCOMPARE(recognition.recognizeNow(png), QString());
    QCOMPARE(TesseractTextRecognizer::liveEngines(), 0);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it.
SNIPVALE_TEST_MAIN(TestRecognition)
#include "tst_recognition.moc"

// The preview caches and the roads that fill them: their limits and the budget they share, what is cached
// and what is not, decoding off the main thread, and the size each road decodes at.

#include "snipvaletest.h"
#include "viewfixture.h"

#include "clips/imagecodec.h"
#include "views/fileclippreview.h"
#include "views/fullimageview.h"
#include "views/previewpictures.h"

#include <QApplication>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

#include <atomic>

namespace {

constexpr qint64 kMiB = 1'048'576;

// A JPEG carrying an EXIF orientation: an APP1 segment with one tag, right after the start marker.
QByteArray jpegWithOrientation(const QImage &image, quint16 orientation)
{
    const QByteArray jpeg = encoded(image, "JPEG");
    QByteArray tiff("MM\0*\0\0\0\x08", 8);
    const auto be16 = [&](quint16 v) {
        tiff.append(char(v >> 8)).append(char(v & 0xFF));
    };
    const auto be32 = [&](quint32 v) {
        be16(quint16(v >> 16));
        be16(quint16(v));
    };
    be16(1); // one entry
    be16(0x0112); // Orientation
    be16(3); // SHORT
    be32(1);
    be16(orientation);
    be16(0);
    be32(0); // no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    const quint16 length = quint16(payload.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

int longSide(const std::optional<QImage> &image)
{
    return image ? std::max(image->width(), image->height()) : -1;
}

} // namespace

class TestPreviewPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cacheLimits_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("countLimit");
        QTest::addColumn<int>("share");
        QTest::newRow("clip thumbnails") << 0 << 500 << 2;
        QTest::newRow("file thumbnails") << 1 << 200 << 2;
        QTest::newRow("link pictures") << 2 << 300 << 4;
        QTest::newRow("link icons") << 3 << 300 << 4;
    }

    // Each cache keeps its share of the budget as it stands at each insertion, costs a picture at its
    // width × height × 4, and with a budget of 0 is held by its count alone.
    void cacheLimits()
    {
        QFETCH(int, which);
        QFETCH(int, countLimit);
        QFETCH(int, share);
        ViewFixture fixture;
        const auto store = [which](int n, const QImage &image) {
            const QUuid id = QUuid::fromString(
                QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0')));
            switch (which) {
            case 0:
                return PreviewCaches::storeClipThumbnail(id, image);
            case 1:
                return PreviewCaches::storeFileThumbnail(QStringLiteral("/f%1.png|S").arg(n), image);
            case 2:
                return PreviewCaches::storeLinkImage(id, image);
            default:
                return PreviewCaches::storeLinkIcon(id, image);
            }
        };
        const auto costLimit = [which] {
            switch (which) {
            case 0:
                return PreviewCaches::clipThumbnails().totalCostLimit();
            case 1:
                return PreviewCaches::fileThumbnails().totalCostLimit();
            case 2:
                return PreviewCaches::linkImages().totalCostLimit();
            default:
                return PreviewCaches::linkIcons().totalCostLimit();
            }
        };
        const auto stats = [which]() -> std::pair<qsizetype, qint64> {
            switch (which) {
            case 0:
                return {PreviewCaches::clipThumbnails().count(), PreviewCaches::clipThumbnails().totalCost()};
            case 1:
                return {PreviewCaches::fileThumbnails().count(), PreviewCaches::fileThumbnails().totalCost()};
            case 2:
                return {PreviewCaches::linkImages().count(), PreviewCaches::linkImages().totalCost()};
            default:
                return {PreviewCaches::linkIcons().count(), PreviewCaches::linkIcons().totalCost()};
            }
        };

        fixture.defaults->setValue(QStringLiteral("previewCacheMB"), 8);
        store(1, filled(300, 100));
        QCOMPARE(costLimit(), 8 * kMiB / share);
        QCOMPARE(stats(), std::make_pair(qsizetype(1), qint64(300 * 100 * 4)));

        // A smaller budget reaches the cache with the next picture and pushes the older one out.
        fixture.defaults->setValue(QStringLiteral("previewCacheMB"), 1);
        const int side = share == 2 ? 350 : 250; // within a half or a quarter of 1 MiB, not with the first
        store(2, filled(side, side));
        QCOMPARE(costLimit(), kMiB / share);
        QCOMPARE(stats(), std::make_pair(qsizetype(1), qint64(side) * side * 4));

        fixture.defaults->setValue(QStringLiteral("previewCacheMB"), 0);
        for (int n = 0; n < countLimit + 20; ++n)
            store(100 + n, filled(400, 400));
        QCOMPARE(costLimit(), 0);
        QCOMPARE(stats().first, qsizetype(countLimit));

        emptyPreviewCaches();
        QCOMPARE(stats(), std::make_pair(qsizetype(0), qint64(0)));
    }

    // Nothing is cached for a clip whose stored picture does not decode, so each look asks again; the
    // picture itself is not tried for a small preview when a thumbnail is stored.
    void failuresAreNotCached_data()
    {
        QTest::addColumn<bool>("thumb");
        QTest::addColumn<bool>("image");
        QTest::newRow("no pictures") << false << false;
        QTest::newRow("broken thumbnail, good picture") << true << true;
        QTest::newRow("broken picture") << false << true;
    }

    void failuresAreNotCached()
    {
        QFETCH(bool, thumb);
        QFETCH(bool, image);
        ViewFixture fixture;
        QAtomicInt decodes;
        PreviewDecoding::setDecoder([&decodes](const QByteArray &data, int max) {
            decodes.ref();
            return ImageCodec::makeThumbnail(data, max);
        });
        const ClipItem clip = fixture.add(QString(), [&](ClipItem &c) {
            c.setKind(ClipKind::Image);
            if (thumb)
                c.thumbData = QByteArray("not a picture");
            if (image)
                c.imageData = thumb ? encoded(filled(50, 50)) : QByteArray("\x89PNG broken");
        });
        for (const ClipItem &asked : {clip, fixture.listed(clip)}) {
            QCOMPARE(awaitResult(loadClipThumbnail(asked)), std::optional<QImage>());
            QCOMPARE(PreviewCaches::clipThumbnails().count(), 0);
        }
        QCOMPARE(decodes.loadRelaxed(), thumb || image ? 2 : 0);
    }

    // Every decode runs on the pool, whichever road asks: a clip read with or without its pictures, a file,
    // a link's pictures, the large picture.
    void decodingStaysOffTheMainThread()
    {
        ViewFixture fixture;
        QMutex mutex;
        QList<bool> onMain;
        PreviewDecoding::setDecoder([&](const QByteArray &data, int max) {
            QMutexLocker locker(&mutex);
            onMain.append(QThread::currentThread() == qApp->thread());
            return ImageCodec::makeThumbnail(data, max);
        });
        const QString file = fixture.dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(filled(60, 40).save(file));
        const ClipItem image = fixture.add(QString(), [](ClipItem &c) {
            c.setKind(ClipKind::Image);
            c.imageData = encoded(filled(80, 60));
        });
        const ClipItem link = fixture.add(QStringLiteral("https://example.org"), [](ClipItem &c) {
            c.setKind(ClipKind::Link);
            c.imageData = encoded(filled(80, 60));
            c.thumbData = encoded(filled(16, 16));
        });
        const ClipItem files = fixture.add(file, [](ClipItem &c) {
            c.setKind(ClipKind::File);
            c.fileCount = 1;
        });
        QVERIFY(awaitResult(loadClipThumbnail(fixture.listed(image))));
        emptyPreviewCaches();
        QVERIFY(awaitResult(loadClipThumbnail(image)));
        QVERIFY(awaitResult(loadLinkPicture(fixture.listed(link), LinkPicture::Hero)));
        QVERIFY(awaitResult(loadLinkPicture(link, LinkPicture::Icon)));
        QVERIFY(awaitResult(FileClipPreview::loadPicture(files, true)));
        FullImageView full(fixture.listed(image));
        QSignalSpy arrived(&full, &FullImageView::pictureChanged);
        full.show();
        QVERIFY(waitUntil([&] { return arrived.count() >= 1 && !full.shownPicture().isNull(); }));
        ViewFixture::settle();
        QMutexLocker locker(&mutex);
        QVERIFY(onMain.size() >= 6);
        QVERIFY(!onMain.contains(true));
    }

    // Without a stored thumbnail the large view reads the whole picture twice (its thumbnail and its large
    // rendering): the second read does not wait for the first, and the large rendering wins over a thumbnail
    // that comes after it.
    void wholePictureBesideItsThumbnail()
    {
        ViewFixture fixture;
        QSemaphore fullAsked;
        std::atomic<bool> overlapped = false;
        PreviewDecoding::setDecoder([&](const QByteArray &data, int max) {
            if (max == PreviewDecoding::kFullBound) {
                fullAsked.release();
            } else if (max == PreviewDecoding::kImageBound) {
                // The thumbnail's read holds until the large one has started (or gives up).
                overlapped = fullAsked.tryAcquire(1, 10'000);
            }
            return ImageCodec::makeThumbnail(data, max);
        });
        const ClipItem clip = fixture.add(QString(), [](ClipItem &c) {
            c.setKind(ClipKind::Image);
            c.imageData = encoded(filled(1400, 1000));
        });
        FullImageView view(fixture.listed(clip));
        view.show();
        QVERIFY(waitUntil([&] { return view.hasFullPicture(); }));
        ViewFixture::settle();
        QVERIFY(overlapped);
        QCOMPARE(longSide(view.shownPicture()), 1400);
    }

    // The view that asked is gone before the picture is decoded: the picture still lands in the cache, and
    // the next view finds it at its first drawing.
    void aViewGoneStillFillsTheCache()
    {
        ViewFixture fixture;
        const ClipItem clip = fixture.listed(fixture.add(QString(), [](ClipItem &c) {
            c.setKind(ClipKind::Image);
            c.thumbData = encoded(filled(64, 48));
        }));
        auto state = std::make_shared<PreviewPictureState>();
        int told = 0;
        {
            QObject view;
            const PreviewPictures first = PreviewPictureState::pictures(state, clip, false, &view,
                                                                        [&] { ++told; });
            QVERIFY(first.picture.isNull());
        }
        QVERIFY(waitUntil([&] { return PreviewCaches::clipThumbnails().contains(clip.id); }));
        ViewFixture::settle();
        QCOMPARE(told, 0);
        QObject next;
        const PreviewPictures shown = PreviewPictureState::pictures(std::make_shared<PreviewPictureState>(),
                                                                    clip, false, &next, {});
        QCOMPARE(shown.picture.size(), QSize(64, 48));

        // The large view closed while its picture is decoded.
        {
            FullImageView view(clip);
            view.show();
        }
        ViewFixture::settle();
    }

    // Each road decodes within its own bound, however large the picture stored.
    void bounds_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bound");
        QTest::newRow("stored thumbnail") << "thumb" << QSize(9000, 60) << 8192;
        QTest::newRow("picture without thumbnail") << "image" << QSize(1400, 1000) << 700;
        QTest::newRow("large picture") << "full" << QSize(3000, 200) << 2600;
        QTest::newRow("link picture") << "hero" << QSize(3000, 200) << 2600;
        QTest::newRow("file in a card") << "file-small" << QSize(3000, 200) << 640;
        QTest::newRow("file in the detail view") << "file-large" << QSize(3000, 200) << 2200;
        QTest::newRow("small file stays small") << "file-large" << QSize(300, 200) << 300;
    }

    void bounds()
    {
        QFETCH(QString, road);
        QFETCH(QSize, size);
        QFETCH(int, bound);
        ViewFixture fixture;
        const QByteArray png = encoded(filled(size.width(), size.height()));
        const QString file = fixture.dir.filePath(QStringLiteral("big.png"));
        std::optional<QImage> result;
        if (road == "thumb" || road == "image") {
            const ClipItem clip = fixture.add(QString(), [&](ClipItem &c) {
                c.setKind(ClipKind::Image);
                (road == "thumb" ? c.thumbData : c.imageData) = png;
            });
            result = awaitResult(loadClipThumbnail(fixture.listed(clip)));
        } else if (road == "full") {
            const ClipItem clip = fixture.add(QString(), [&](ClipItem &c) {
                c.setKind(ClipKind::Image);
                c.imageData = png;
            });
            FullImageView view(fixture.listed(clip));
            view.show();
            QVERIFY(waitUntil([&] { return longSide(view.shownPicture()) > 700; }));
            result = view.shownPicture();
        } else if (road == "hero") {
            const ClipItem clip = fixture.add(QStringLiteral("https://example.org"), [&](ClipItem &c) {
                c.setKind(ClipKind::Link);
                c.imageData = png;
            });
            result = awaitResult(loadLinkPicture(fixture.listed(clip), LinkPicture::Hero));
        } else {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(png);
            out.close();
            const ClipItem clip = fixture.add(file, [](ClipItem &c) {
                c.setKind(ClipKind::File);
                c.fileCount = 1;
            });
            result = awaitResult(FileClipPreview::loadPicture(clip, road == "file-large"));
            QVERIFY(PreviewCaches::fileThumbnails().contains(file + (road == "file-large" ? "|L" : "|S")));
        }
        QCOMPARE(longSide(result), bound);
    }

    // A photo taken on its side is shown upright.
    void orientationIsApplied()
    {
        ViewFixture fixture;
        const ClipItem clip = fixture.add(QString(), [](ClipItem &c) {
            c.setKind(ClipKind::Image);
            c.thumbData = jpegWithOrientation(filled(40, 20), 6);
        });
        QCOMPARE(awaitResult(loadClipThumbnail(clip))->size(), QSize(20, 40));
    }
};

SNIPVALE_TEST_MAIN_WITH(QApplication, TestPreviewPictures)
#include "tst_previewpictures.moc"

// The Memory & Storage page: the footprint and its peak, the picture-cache cap, saved previews of picture
// files, the capture limits, and the store's counts.
#include "settingsfixture.h"
#include "snipvalewidgettest.h"

#include "forms/formsection.h"
#include "settings/memoryfootprint.h"
#include "settings/memorysettingssection.h"
#include "settings/storagestats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The section gets plain pointers into the fixture, so a test declares the fixture before the
// section and destroys it after.
MemorySettingsSection::Options options(SettingsFixture &f)
{
    return {f.defaults(), f.clips.service.get(), &f.clips.clock, f.services.footprint, [] {
                return false;
            }};
}

} // namespace

class TestMemory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void footprint()
    {
        // Reads the real process, whose size differs from run to run, so only its being above zero
        // can be checked.
        QVERIFY(MemoryFootprint::current() > 0);
        // Private pages and swap are added up, 10 + 20 + 4 = 34 kB, and given in bytes. Rss and
        // Shared_Dirty stay out of the sum.
        QCOMPARE(MemoryFootprint::fromSmapsRollup("Rss:  900 kB\nPrivate_Clean:  10 kB\nPrivate_Dirty:  "
                                                  "20 kB\nShared_Dirty: 7 kB\nSwap:  4 kB\n"),
                 quint64(34 * 1024));
        // Text without one of the wanted fields counts as zero, not as an error.
        QCOMPARE(MemoryFootprint::fromSmapsRollup("garbage\n"), quint64(0));

        SettingsFixture f;
        // 2^40 bytes is far more than a test process uses, so the peak must become exactly this
        // value even if real samples were taken before.
        f.footprintBytes = quint64(1) << 40; // above anything sampled so far
        MemorySettingsSection section(options(f));
        // Building the section takes no sample; the first one comes with showing it, without the
        // clock having to move.
        QCOMPARE(section.footprint(), quint64(0));
        section.show();
        QCOMPARE(section.footprint(), f.footprintBytes);
        QCOMPARE(section.peak(), f.footprintBytes);
        // A fall in use: the current figure follows at the next poll, the peak keeps the highest
        // value seen.
        f.footprintBytes = 1000;
        f.clips.clock.advance(MemorySettingsSection::kFootprintPollMs);
        QCOMPARE(section.footprint(), quint64(1000));
        QCOMPARE(section.peak(), quint64(1) << 40);
        // Not polled while the section is away.
        section.hide();
        f.footprintBytes = 5;
        // Ten intervals pass, so a poll left running while hidden would have picked up the 5.
        f.clips.clock.advance(10 * MemorySettingsSection::kFootprintPollMs);
        QCOMPARE(section.footprint(), quint64(1000));

        // Freeing takes a sample of its own, even with the section hidden: the 5 that no poll has
        // read shows up now.
        section.freeButton()->click();
        QVERIFY(section.isFreed());
        QCOMPARE(section.footprint(), quint64(5));
        QCOMPARE(section.freeButton()->text(), QStringLiteral("Preview memory freed"));
    }

    void limitPickers()
    {
        SettingsFixture f;
        MemorySettingsSection section(options(f));
        // Each picker is looked up by the settings key it writes.
        QComboBox *cache = section.picker(QStringLiteral("previewCacheMB"));
        QCOMPARE(cache->currentText(), QStringLiteral("200 MB"));
        QCOMPARE(cache->itemText(0), QStringLiteral("No limit"));
        QCOMPARE(cache->itemText(5), QStringLiteral("1 GB"));
        // Entry 5 reads "1 GB" and is stored as 1000, so the labels count in thousands of MB, not
        // in 1024s.
        pick(cache, 5);
        QCOMPARE(f.defaults()->integer(QStringLiteral("previewCacheMB")), 1000);
        QCOMPARE(section.picker(QStringLiteral("maxFileMB"))->currentText(), QStringLiteral("100 MB"));
        QCOMPARE(section.picker(QStringLiteral("maxFileMB"))->itemText(7), QStringLiteral("2 GB"));
        QCOMPARE(section.picker(QStringLiteral("maxImageMB"))->currentText(), QStringLiteral("25 MB"));
        // A value of another type or off the list selects nothing and stays.
        f.defaults()->setValue(QStringLiteral("maxImageMB"), QStringLiteral("25"));
        // The right type this time, but 300 is not one of the choices.
        f.defaults()->setValue(QStringLiteral("maxFileMB"), qint64(300));
        // A second section is built so that the odd values are read from the start. The last two
        // checks then prove that reading them did not replace them with a default.
        MemorySettingsSection again(options(f));
        QCOMPARE(again.picker(QStringLiteral("maxImageMB"))->currentIndex(), -1);
        QCOMPARE(again.picker(QStringLiteral("maxFileMB"))->currentIndex(), -1);
        QCOMPARE(f.defaults()->integer(QStringLiteral("maxFileMB")), 300);
        QCOMPARE(f.defaults()->string(QStringLiteral("maxImageMB")), QStringLiteral("25"));
    }

    void emptyStore()
    {
        SettingsFixture f;
        MemorySettingsSection section(options(f));
        section.show();
        // Counting runs on after show() returns, so the texts are read only once loading has
        // ended.
        QVERIFY(SettingsFixture::waitFor([&] { return !section.storage()->isLoading(); }));
        QCOMPARE(section.storageText(QStringLiteral("clips")), QStringLiteral("0"));
        // Count and size share one text, and an empty store still shows both parts.
        QCOMPARE(section.storageText(QStringLiteral("images")), QStringLiteral("0 · 0 bytes"));
        QCOMPARE(section.storageText(QStringLiteral("previews")), QStringLiteral("0"));
        QCOMPARE(section.storageText(QStringLiteral("cloud")), QStringLiteral("Off"));
    }

    void counts()
    {
        SettingsFixture f;
        // More than one batch of rows.
        for (int i = 0; i < 2 * StorageStats::kBatch + 5; ++i) {
            f.clips.seed(QStringLiteral("clip %1").arg(i), i, [i](ClipItem &clip) {
                clip.byteCount = 10;
                // The numbers 0, 100 … 1600 make 17 images of 1,000,000 bytes each.
                if (i % 100 == 0) {
                    clip.kindRaw = QStringLiteral("image");
                    clip.byteCount = 1'000'000;
                    clip.imageData = QByteArray("png");
                }
                // The numbers 1, 251 … 1501 make 7 file clips with a preview. None of them is a
                // multiple of 100, so no clip is both image and file, and these keep their 10
                // bytes.
                if (i % 250 == 1) {
                    clip.kindRaw = QStringLiteral("file");
                    clip.thumbData = QByteArray("jpg");
                }
            });
        }
        // Neither an image ("Image" is not "image") nor a preview of a file clip.
        f.clips.seed(QStringLiteral("odd"), 0, [](ClipItem &clip) {
            clip.kindRaw = QStringLiteral("Image");
            clip.thumbData = QByteArray("x");
        });
        // The snapshot is computed from the store, so the seeded clips have to be saved first.
        f.clips.service->saveNow();
        const StorageSnapshot s = StorageStats::computeSnapshot(*f.clips.store);
        // The loop makes 2 * kBatch + 5 clips and the odd one is the sixth over.
        QCOMPARE(s.clips, 2 * StorageStats::kBatch + 6);
        QCOMPARE(s.images, 17);
        QCOMPARE(s.imageBytes, 17'000'000);
        QCOMPARE(s.previews, 7);
        // Of 1,606 clips, 17 are images and one is the odd clip; the other 1,588 have 10 bytes
        // each, so the total is 17,015,880.
        QCOMPARE(s.bytes, 17'000'000 + (s.clips - 17 - 1) * 10);

        MemorySettingsSection section(options(f));
        section.show();
        // The section counts for itself in the background and must arrive at the same snapshot in
        // all fields.
        QVERIFY(SettingsFixture::waitFor([&] { return section.storage()->value() == s; }));
        QCOMPARE(section.storageText(QStringLiteral("clips")), QStringLiteral("1,606"));
        QCOMPARE(section.storageText(QStringLiteral("images")), QStringLiteral("17 · 17.0 MB"));
    }

    void savedPreviews()
    {
        SettingsFixture f;
        // The preview is made from a real picture on disk; the clip's text is its path.
        const QString picture = f.clips.dir.filePath(QStringLiteral("shot.png"));
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(picture));
        const ClipItem file = f.clips.seed(picture, 0,
                                           [](ClipItem &clip) { clip.kindRaw = QStringLiteral("file"); });
        f.clips.service->saveNow();
        // Marks the one-time backfill as done, so the preview that appears below has to come from
        // the switch.
        f.defaults()->setValue(QStringLiteral("filePreviewBackfill1"), true);
        // Looks the clip up afresh on each call. It is also false when the clip itself is gone,
        // which is why the clip's survival is checked separately after the removal.
        const auto hasPreview = [&] {
            const auto clip = f.clips.service->item(file.id);
            return clip && clip->hasThumbData();
        };

        {
            MemorySettingsSection first(options(f));
            first.show();
            // The button to remove previews is offered only while the switch is off, whether or
            // not there are any yet.
            QVERIFY(!first.removePreviewsButton()->isVisible());
            first.previewSwitch()->click();
            QCOMPARE(f.defaults()->boolean(QStringLiteral("previewFiles")), false);
            QVERIFY(first.removePreviewsButton()->isVisible());
            // On: the missing preview is made although the one-time backfill ran long ago.
            first.previewSwitch()->click();
            QVERIFY(!first.removePreviewsButton()->isVisible());
            QVERIFY(SettingsFixture::waitFor(hasPreview));
            // The next section counts saved rows, so without this save its wait for one preview
            // could fail.
            f.clips.service->saveNow();
        }

        MemorySettingsSection section(options(f));
        section.show();
        QVERIFY(SettingsFixture::waitFor([&] { return section.storage()->value().previews == 1; }));
        section.previewSwitch()->click();
        section.removePreviewsButton()->click();
        QMessageBox *box = section.removeConfirmation();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Remove the saved previews of image files?"));
        // Escape answers no: the question closes and the preview stays.
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(hasPreview());

        section.removePreviewsButton()->click();
        SettingsFixture::boxButton(section.removeConfirmation(), QStringLiteral("Remove Previews"))->click();
        // No wait here: the preview is gone from the clip as soon as the button is clicked, while
        // the clip itself stays.
        QVERIFY(!hasPreview());
        QVERIFY(f.clips.service->item(file.id));
        // Recounted: the count reads what is saved, and the removal was saved first.
        QVERIFY(SettingsFixture::waitFor(
            [&] { return !section.storage()->isLoading() && section.storage()->value().previews == 0; }));
        QCOMPARE(section.storageText(QStringLiteral("previews")), QStringLiteral("0"));
        // Every switch-on makes them again.
        section.previewSwitch()->click();
        QVERIFY(SettingsFixture::waitFor(hasPreview));
    }

    void countWhileCounting()
    {
        SettingsFixture f;
        for (int i = 0; i < 50; ++i)
            f.clips.seed(QStringLiteral("clip %1").arg(i), i);
        f.clips.service->saveNow();
        StorageStats stats(f.clips.store);
        // The spy is attached before the first refresh, so it sees both results.
        QSignalSpy published(&stats, &StorageStats::valueChanged);
        stats.refresh();
        QVERIFY(stats.isLoading());
        // Saved after the first count was started, so that count may or may not include it; only
        // the second is sure to.
        f.clips.seed(QStringLiteral("one more"));
        f.clips.service->saveNow();
        stats.refresh(); // while the first runs: follows it
        // Two results are required. A second refresh that was dropped would publish once and let
        // the wait run out, and the last value must be the one with 50 + 1 clips.
        QVERIFY(SettingsFixture::waitFor([&] { return published.size() == 2 && !stats.isLoading(); }));
        QCOMPARE(stats.value().clips, 51);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestMemory)
#include "tst_memory.moc"

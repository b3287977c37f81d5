// What cards, rows and the detail view say about a clip: kind marks, device marks, the summary line and its
// counts, the masks of sensitive clips and the cut of long texts.

#include "snipvaletest.h"
#include "viewfixture.h"

#include "clips/devicename.h"
#include "views/clipcard.h"
#include "views/cliplabels.h"
#include "views/clippreview.h"
#include "views/cliprow.h"
#include "views/colorswatch.h"
#include "views/fileclippreview.h"
#include "views/lrucache.h"
#include "views/metacache.h"
#include "views/softbadge.h"
#include "views/sourcebadge.h"
#include "views/summaryline.h"

#include <QApplication>

namespace {

// The hash is taken from the text before edit runs, so an edit that changes the text keeps the old
// hash unless it sets a new one too. Clips made from the same text share a hash and still count as
// separate clips.
ClipItem clipOf(const QString &kind, const QString &text, std::function<void(ClipItem &)> edit = {})
{
    ClipItem clip;
    clip.kindRaw = kind;
    clip.text = text;
    clip.contentHash = QString::number(qHash(text));
    if (edit)
        edit(clip);
    return clip;
}

// Three emoji joined by two zero-width joiners: 8 UTF-16 units and 18 bytes of UTF-8, but a single
// grapheme cluster. The tables below count it as one character.
const QString kFamily = QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467");

} // namespace

// Qt Test runs the private slots in order; a slot ending in _data fills the table for its
// namesake, which then runs once per row. A failed check returns from the slot at once.
class TestClipFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The match ignores case, and ipad wins over iphone: "iPhone and iPad" gives ipad although the
    // other name comes first. A name with neither, the empty one included, falls back to
    // laptopcomputer.
    void deviceSymbols_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("capital iphone") << "MY IPHONE"
                                        << "iphone";
        QTest::newRow("both, ipad first") << "iPhone and iPad"
                                          << "ipad";
        QTest::newRow("ipad any case") << "Kim's IPAD mini"
                                       << "ipad";
        QTest::newRow("neither") << "build-server"
                                 << "laptopcomputer";
        QTest::newRow("empty") << ""
                               << "laptopcomputer";
    }
    void deviceSymbols()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QCOMPARE(deviceSymbol(name), symbol);
    }

    // Only clips from elsewhere are marked: the stamp a local capture carries is the same function's.
    void deviceMark()
    {
        QCOMPARE(deviceMarkSymbol(clipOf("text", "a", [](ClipItem &c) { c.deviceName = localDeviceName(); })),
                 QString());
        // A clip without a device name gets no mark, although deviceSymbol() answers
        // laptopcomputer for an empty string.
        QCOMPARE(deviceMarkSymbol(clipOf("text", "a")), QString());
        QCOMPARE(deviceMarkSymbol(clipOf("text", "a", [](ClipItem &c) { c.deviceName = "Anna's iPhone"; })),
                 QStringLiteral("iphone"));
    }

    void sourceTitles()
    {
        QCOMPARE(sourceTitle(clipOf("link", "https://a.example")), QStringLiteral("Link"));
        QCOMPARE(sourceTitle(clipOf("sticker", "x")), QStringLiteral("Text"));
        QCOMPARE(sourceTitle(clipOf("code", "x", [](ClipItem &c) { c.sourceApp = "Terminal"; })),
                 QStringLiteral("Terminal"));
    }

    // A known app icon decides the tint and the badges' picture; without one the kind does.
    void badgesFollowTheAppIcon()
    {
        ViewFixture fixture;
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(QColor(200, 30, 30));
        fixture.workspace.install({"org.example.Editor", "Editor", icon, {}});
        resetAppIconCache(&fixture.workspace);

        const ClipItem withIcon = clipOf("link", "x", [](ClipItem &c) {
            c.sourceApp = "Editor";
            c.sourceBundleID = "org.example.Editor";
        });
        QVERIFY(badgeTint(withIcon).red() > 150 && badgeTint(withIcon).green() < 80);
        QCOMPARE(SourceBadge::glyphSymbol(withIcon), QString());

        const ClipItem named = clipOf("link", "x", [](ClipItem &c) {
            c.sourceApp = "Gone";
            c.sourceBundleID = "org.example.Gone";
        });
        // The app is named but has no icon: the tint falls back to the kind, while the glyph is
        // the general app symbol and not the link's. The email below names no app and gets its
        // kind's symbol.
        QCOMPARE(badgeTint(named), ClipKinds::tint(ClipKind::Link));
        QCOMPARE(SourceBadge::glyphSymbol(named), QStringLiteral("app.fill"));
        QCOMPARE(SourceBadge::glyphSymbol(clipOf("email", "a@b.c")), QStringLiteral("envelope.fill"));
        QCOMPARE(badgeTint(clipOf("sticker", "x")), ClipKinds::tint(ClipKind::Text));
        QCOMPARE(SoftBadge::cornerRadius(27), 7.56);
        QCOMPARE(SoftBadge::symbolSize(27), 12.42);
        // The workspace belongs to the fixture and goes away with it at the end of this slot, so
        // the icon look-up is taken off it first and keeps no pointer to it.
        resetAppIconCache(nullptr);
    }

    // One line gives "N characters", more give "N chars · M lines", where N counts grapheme
    // clusters. Text, code and unknown kinds get these counts; links show their host, pictures
    // their size, files their number, and a colour just its kind's title.
    void summaryLines_data()
    {
        QTest::addColumn<ClipItem>("clip");
        QTest::addColumn<QString>("summary");
        const auto image = [](bool ocr) {
            return clipOf("image", "", [ocr](ClipItem &c) {
                c.imageWidth = 1024;
                c.imageHeight = 768;
                if (ocr)
                    c.ocrText = "Total 12";
            });
        };
        QTest::newRow("empty text") << clipOf("text", "") << "0 characters";
        // CR LF is one cluster and one line break: a, b, CR LF, c and d make 5, not 6.
        QTest::newRow("CR LF, two lines") << clipOf("text", "ab\r\ncd") << "5 chars \u00B7 2 lines";
        // A CR on its own counts as a character, so again 5, but it starts no new line.
        QTest::newRow("lone CR, one line") << clipOf("text", "ab\rcd") << "5 characters";
        // Four letters and the feed make 5, and the empty line after the feed counts as the
        // second.
        QTest::newRow("trailing line feed") << clipOf("text", "line\n") << "5 chars \u00B7 2 lines";
        QTest::newRow("ZWJ emoji is one") << clipOf("text", kFamily + "ab") << "3 characters";
        QTest::newRow("code counts too") << clipOf("code", "x\ny") << "3 chars \u00B7 2 lines";
        QTest::newRow("unknown kind counts") << clipOf("sticker", "abc") << "3 characters";
        QTest::newRow("www. host") << clipOf("link", "www.example.com/path") << "example.com";
        QTest::newRow("www. inside the host")
            << clipOf("link", "https://shop.www.example.com") << "shop.example.com";
        // A scheme with nothing behind it has no host, so the kind's title is shown instead of a
        // blank line.
        QTest::newRow("no host") << clipOf("link", "http://") << "Link";
        QTest::newRow("picture with text") << image(true) << "1024 \u00D7 768 \u00B7 text found";
        QTest::newRow("picture") << image(false) << "1024 \u00D7 768";
        // The count has a floor of 1: a clip that stores 0 still shows one file.
        QTest::newRow("no file count")
            << clipOf("file", "/tmp/a", [](ClipItem &c) { c.fileCount = 0; }) << "1 files";
        QTest::newRow("files") << clipOf("file", "/a\n/b\n/c", [](ClipItem &c) { c.fileCount = 3; })
                               << "3 files";
        QTest::newRow("colour") << clipOf("color", "#FF0000") << "Color";
    }
    void summaryLines()
    {
        QFETCH(ClipItem, clip);
        QFETCH(QString, summary);
        QCOMPARE(summaryLine(clip), summary);
    }

    // Counts are kept per clip until its content hash moves; another clip with the same text counts alone.
    void metaCacheRenewal()
    {
        // shared() hands out one cache for the whole process; entries left by other tests would
        // upset the size checks below, so it is emptied first.
        MetaCache &cache = MetaCache::shared();
        cache.clear();
        ClipItem clip = clipOf("text", "one");
        QCOMPARE(cache.entry(clip).chars, 3);
        // The text changes while the hash stays, to show that the hash and not the text decides
        // about a recount.
        clip.text = "three\nlines\nhere";
        QCOMPARE(cache.entry(clip).chars, 3); // same hash: the kept counts
        clip.contentHash = "edited";
        QCOMPARE(cache.entry(clip).chars, 16);
        QCOMPARE(cache.entry(clip).lines, 3);

        ClipItem twin = clipOf("text", "one");
        // Same hash as the edited clip, different text: were entries found by hash alone, the twin
        // would be given 16 instead of its own 3.
        twin.contentHash = clip.contentHash;
        QCOMPARE(cache.entry(twin).chars, 3);
        QCOMPARE(cache.size(), 2);

        // Each round makes a new clip and so asks for a new entry, although text and hash are the
        // same throughout; size() has to stop at the limit.
        for (int i = 0; i < MetaCache::kCountLimit + 10; ++i)
            cache.entry(clipOf("text", "x"));
        QCOMPARE(cache.size(), MetaCache::kCountLimit);
    }

    // The rows pin an order of checks. A clip that is not sensitive is shown whatever else is on;
    // then locked wins, and reveal does not lift it; after that maskSensitive hides the clip, and
    // reveal does lift that.
    void masks_data()
    {
        QTest::addColumn<bool>("sensitive");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("maskSensitive");
        QTest::addColumn<bool>("reveal");
        QTest::addColumn<int>("mask");
        const int none = int(ClipPreview::Mask::None);
        const int hidden = int(ClipPreview::Mask::Hidden);
        const int locked = int(ClipPreview::Mask::Locked);
        QTest::newRow("not sensitive, all on") << false << true << true << false << none;
        QTest::newRow("sensitive, nothing on") << true << false << false << false << none;
        QTest::newRow("masked") << true << false << true << false << hidden;
        QTest::newRow("masked, revealed") << true << false << true << true << none;
        QTest::newRow("locked, revealed") << true << true << false << true << locked;
        QTest::newRow("locked and masked, revealed") << true << true << true << true << locked;
    }
    void masks()
    {
        QFETCH(bool, sensitive);
        QFETCH(bool, locked);
        QFETCH(bool, maskSensitive);
        QFETCH(bool, reveal);
        QFETCH(int, mask);
        QCOMPARE(int(ClipPreview::maskFor(sensitive, locked, maskSensitive, reveal)), mask);
    }

    void maskTexts()
    {
        QCOMPARE(ClipPreview::maskText(ClipPreview::Mask::Locked),
                 QStringLiteral("Sensitive: unlock to view"));
        QCOMPARE(ClipPreview::maskText(ClipPreview::Mask::Hidden), QStringLiteral("Sensitive: hidden"));
    }

    // The limit is 2,000 characters, or 200,000 when large, counted in grapheme clusters and not
    // in bytes. Text within it comes back unchanged; longer text is cut there and the ellipsis is
    // added on top, so a cut result is one character longer than the limit.
    void textLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("shown");
        const QString a2000(2000, QLatin1Char('a'));
        QTest::newRow("2,000 bytes whole") << a2000 << false << a2000;
        QTest::newRow("2,001 bytes cut") << a2000 + "b" << false << a2000 + QChar(0x2026);
        // é takes two bytes in UTF-8. A byte count can tell that a text surely fits, but not that
        // it is too long: these 2,002 bytes are just 1,001 characters.
        QTest::newRow("2,002 bytes in 1,001 characters whole")
            << QString(1001, QChar(0xE9)) << false << QString(1001, QChar(0xE9));
        QTest::newRow("2,001 two-byte characters cut")
            << QString(2001, QChar(0xE9)) << false << QString(2000, QChar(0xE9)) + QChar(0x2026);
        // 1,999 letters and the family are 2,000 clusters, although 2,007 UTF-16 units. The cut
        // falls behind the whole family and only the b is lost.
        QTest::newRow("a cluster is never split") << QString(1999, QLatin1Char('a')) + kFamily +
                "b" << false << QString(1999, QLatin1Char('a')) + kFamily + QChar(0x2026);
        QTest::newRow("large keeps 2,001") << a2000 + "b" << true << a2000 + "b";
        QTest::newRow("large cuts past 200,000")
            << QString(200001, QLatin1Char('x')) << true << QString(200000, QLatin1Char('x')) + QChar(0x2026);
    }
    void textLimits()
    {
        QFETCH(QString, text);
        QFETCH(bool, large);
        QFETCH(QString, shown);
        QCOMPARE(ClipPreview::limitedText(text, large), shown);
    }

    void rowTexts()
    {
        const ClipItem secret = clipOf("text", "hunter2", [](ClipItem &c) { c.isSensitive = true; });
        // With both flags off the sensitive text itself is the title; either flag alone hides it,
        // with the same words.
        QCOMPARE(ClipRow::rowTitle(secret, false, false), QStringLiteral("hunter2"));
        QCOMPARE(ClipRow::rowTitle(secret, true, false), QStringLiteral("Sensitive: hidden"));
        QCOMPARE(ClipRow::rowTitle(secret, false, true), QStringLiteral("Sensitive: hidden"));
        QCOMPARE(ClipRow::rowTitle(clipOf("text", "   "), false, false), QStringLiteral("Text"));
        QCOMPARE(ClipRow::rowTitle(clipOf("sticker", ""), false, false), QStringLiteral("Text"));

        const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
        ClipItem hello = clipOf("text", "hello");
        hello.lastUsedAt = now.addSecs(-10);
        QCOMPARE(ClipRow::rowSubtitle(hello, now), QStringLiteral("Text \u00B7 now \u00B7 5 characters"));
        hello.lastUsedAt = now.addSecs(-120);
        QCOMPARE(ClipRow::rowSubtitle(hello, now),
                 QStringLiteral("Text \u00B7 2 min ago \u00B7 5 characters"));
    }

    void cardTexts()
    {
        QCOMPARE(ClipCard::shortcutText(3), QStringLiteral("Ctrl+3"));
        // The classic band's text turns black just above a relative luminance of 0.18.
        QCOMPARE(ViewPaint::textColorOn(QColor(0x76, 0x76, 0x76)), QColor::fromRgbF(0, 0, 0, 0.82f));
        // One step darker than the grey above: 0x76 has a relative luminance of about 0.181 and
        // 0x75 one of about 0.178, so the two sit on either side of the threshold.
        QCOMPARE(ViewPaint::textColorOn(QColor(0x75, 0x75, 0x75)), QColor(Qt::white));
        QCOMPARE(ViewPaint::textColorOn(QColor(Qt::yellow)), QColor::fromRgbF(0, 0, 0, 0.82f));
        QCOMPARE(ViewPaint::textColorOn(QColor(20, 40, 120)), QColor(Qt::white));
    }

    // A card lists up to 4 names, the detail view up to 50. The card says how many are left, 7 - 4
    // = 3; the detail view's line stays empty even when 60 files leave 10 unlisted.
    void fileLayouts_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("more");
        QTest::newRow("card of 4") << 4 << false << 4 << QString();
        QTest::newRow("card of 7") << 7 << false << 4 << "+ 3 more";
        QTest::newRow("detail of 60") << 60 << true << 50 << QString();
    }

    void fileLayouts()
    {
        QFETCH(int, files);
        QFETCH(bool, large);
        QFETCH(int, rows);
        QFETCH(QString, more);
        QStringList paths;
        for (int i = 0; i < files; ++i)
            paths << QStringLiteral("/home/a/notes-%1.txt").arg(i);
        const ClipItem clip = clipOf("file", paths.join(u'\n'), [&](ClipItem &c) { c.fileCount = files; });
        QCOMPARE(FileClipPreview::listedNames(clip, large).size(), rows);
        QCOMPARE(FileClipPreview::listedNames(clip, large).first(), QStringLiteral("notes-0.txt"));
        QCOMPARE(FileClipPreview::moreLine(clip, large), more);
        // Text documents without a stored preview go straight to the list.
        QVERIFY(!FileClipPreview::mayShowPicture(clip));
    }

    // A picture second in line, its extension in capitals, is the one shown, captioned by the first file.
    void fileLayoutPicksTheFirstPicture()
    {
        ViewFixture fixture;
        const QString picture = fixture.dir.filePath(QStringLiteral("b.PNG"));
        QVERIFY(filled(30, 20).save(picture, "PNG"));
        const ClipItem clip = clipOf("file", fixture.dir.filePath(QStringLiteral("a.pdf")) + u'\n' + picture,
                                     [](ClipItem &c) { c.fileCount = 2; });
        QCOMPARE(FileClipPreview::firstImageFilePath(clip), std::optional<QString>(picture));
        // The caption names the first path and counts the others, 2 - 1 = 1, whichever file
        // supplies the picture.
        QCOMPARE(FileClipPreview::pictureCaption(clip), QStringLiteral("a.pdf + 1 more"));
        QCOMPARE(awaitResult(FileClipPreview::loadPicture(clip, false))->size(), QSize(30, 20));
        // A stored preview without file names is captioned "Image".
        const ClipItem stored = clipOf("file", "", [](ClipItem &c) { c.thumbData = encoded(filled(8, 8)); });
        QVERIFY(FileClipPreview::mayShowPicture(stored));
        QCOMPARE(FileClipPreview::pictureCaption(stored), QStringLiteral("Image"));
    }

    void swatchColours()
    {
        QCOMPARE(ColorSwatch::swatchColor(QStringLiteral("  #FF0000\n")), QColor(Qt::red));
        QCOMPARE(ColorSwatch::swatchColor(QStringLiteral("not a colour")), QColor(0x8E, 0x8E, 0x93));
        QCOMPARE(ColorSwatch::minimumSwatchHeight(false), 60.0);
        QCOMPARE(ColorSwatch::minimumSwatchHeight(true), 140.0);
    }

    // Both limits hold at once, the least recently used leaves first, and an entry too big for the cost
    // limit on its own is not kept.
    void lruLimits()
    {
        LruCache<int, QString> cache(3, 100);
        cache.insert(1, "a", 10);
        cache.insert(2, "b", 10);
        cache.insert(3, "c", 10);
        QVERIFY(cache.object(1)); // 1 is now the most recent
        // The fourth entry breaks the count limit while the cost is just 40. Without the look-up
        // above, 1 would have been the oldest and left instead of 2.
        cache.insert(4, "d", 10);
        QVERIFY(!cache.contains(2));
        QVERIFY(cache.contains(1) && cache.contains(3) && cache.contains(4));
        // 30 + 85 = 115 is over 100, so two entries of 10 have to go, giving 105 and then 95; 5
        // and one older entry remain.
        cache.insert(5, "e", 85);
        QCOMPARE(cache.count(), 2);
        QCOMPARE(cache.totalCost(), 95);
        cache.insert(6, "f", 101);
        QVERIFY(!cache.contains(6));
        // A cost limit of 0 switches that limit off, or entries of cost 1000 could not stay at
        // all. The count limit of 3 still holds.
        cache.setTotalCostLimit(0);
        for (int i = 10; i < 20; ++i)
            cache.insert(i, "x", 1000);
        QCOMPARE(cache.count(), 3);
    }
};

SNIPVALE_TEST_MAIN_WITH(QApplication, TestClipFacts)
#include "tst_clipfacts.moc"

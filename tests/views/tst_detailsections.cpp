#include "snipvalewidgettest.h"

#include "detailfixture.h"

#include "model/defaultnames.h"
#include "views/imagetextsection.h"
#include "views/quicktransformsrow.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QSignalSpy>

namespace {

// Receives what the section opens instead of the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

void setFavourites(DetailFixture &f, const QStringList &ids)
{
    SyncedPrefs prefs = f.settings->prefs();
    prefs.favoriteTransforms = ids;
    f.settings->setPrefs(prefs);
}

} // namespace

class TestDetailSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chipsResolveFavourites()
    {
        DetailFixture f;
        const UserTransform kept = f.userTransform(QStringLiteral("My Transform"), QStringLiteral("input"));
        const UserTransform gone = f.userTransform(QStringLiteral("Gone"), QStringLiteral("input"));
        const QList<UserTransform> transforms{kept};
        const QStringList favourites{QStringLiteral("upper"), kept.transformId().toLower(),
                                     gone.transformId(), QStringLiteral("no-such-builtin"),
                                     kept.transformId()};
        const QList<QuickTransformsRow::Chip> chips = QuickTransformsRow::chips(favourites, transforms);
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(0),
                 (QuickTransformsRow::Chip{QStringLiteral("upper"), QStringLiteral("UPPERCASE"),
                                           QStringLiteral("textformat.size.larger")}));
        QCOMPARE(chips.at(1),
                 (QuickTransformsRow::Chip{kept.transformId(), DefaultNames::display(kept.name),
                                           QStringLiteral("wand.and.stars")}));
        QVERIFY(QuickTransformsRow::chips({}, transforms).isEmpty());
    }

    void chipsRunAndMoreAsks()
    {
        DetailFixture f;
        setFavourites(f, {QStringLiteral("upper"), QStringLiteral("missing")});
        const ClipItem clip = f.add(QStringLiteral("shout"));
        QuickTransformsRow row;
        row.setClip(clip);
        QCOMPARE(row.chipButtons().size(), 1);
        QCOMPARE(row.moreButton()->text(), QStringLiteral("More…"));
        row.chipButtons().first()->click();
        QTRY_COMPARE(f.clipboardText(), QStringLiteral("SHOUT"));
        QCOMPARE(f.toast(), QStringLiteral("UPPERCASE copied"));
        // The favourite that names nothing stays stored; a new favourite shows up at once.
        QCOMPARE(f.settings->prefs().favoriteTransforms.size(), 2);
        setFavourites(f, {QStringLiteral("upper"), QStringLiteral("lower")});
        QCOMPARE(row.chipButtons().size(), 2);
        setFavourites(f, {});
        QVERIFY(row.chipButtons().isEmpty());
        QSignalSpy more(&row, &QuickTransformsRow::moreRequested);
        row.moreButton()->click();
        QCOMPARE(more.size(), 1);
    }

    void lockedChipAsksBeforeRunning()
    {
        DetailFixture f;
        f.lockSensitive(true);
        setFavourites(f, {QStringLiteral("upper")});
        QuickTransformsRow row;
        row.setClip(f.sensitiveClip(QStringLiteral("secret")));
        row.chipButtons().first()->click();
        QCOMPARE(f.auth.pendingReasons().size(), 1);
        f.answerPrompt(false);
        DetailFixture::settle();
        QCOMPARE(f.clipboardText(), QString());
    }

    void ocrTextSplits_data()
    {
        QTest::addColumn<QString>("ocr");
        QTest::addColumn<QStringList>("payloads");
        QTest::addColumn<QString>("plain");
        QTest::newRow("only QR") << QStringLiteral("QR code: one\nQR code: two") << QStringList{"one", "two"}
                                 << QString();
        QTest::newRow("only text") << QStringLiteral("Hello\nWorld") << QStringList{}
                                   << QStringLiteral("Hello\nWorld");
        QTest::newRow("no space after the colon")
            << QStringLiteral("QR code:x") << QStringList{} << QStringLiteral("QR code:x");
        QTest::newRow("prefix later in the line")
            << QStringLiteral("see QR code: x") << QStringList{} << QStringLiteral("see QR code: x");
        QTest::newRow("empty lines vanish")
            << QStringLiteral("a\n\n\nQR code: q\n\nb\n") << QStringList{"q"} << QStringLiteral("a\nb");
    }

    void ocrTextSplits()
    {
        QFETCH(QString, ocr);
        QFETCH(QStringList, payloads);
        QFETCH(QString, plain);
        DetailFixture f;
        ImageTextSection section;
        section.setClip(f.add(QString(), [&](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.ocrText = ocr;
        }));
        QCOMPARE(section.payloads(), payloads);
        QCOMPARE(section.shownPlainText(), plain);
        QCOMPARE(section.copyButtons().size(), payloads.size());
        QCOMPARE(section.copyTextButton() != nullptr, !plain.isEmpty());
    }

    void openOnlyForWebAddresses_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << QStringLiteral("https://example.com/a?b=1") << true;
        QTest::newRow("capital scheme") << QStringLiteral("HTTPS://example.com") << true;
        QTest::newRow("http") << QStringLiteral("http://example.com") << true;
        QTest::newRow("mail") << QStringLiteral("mailto:someone@example.com") << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("no scheme") << QStringLiteral("example.com") << false;
        QTest::newRow("wifi") << QStringLiteral("WIFI:S:home;T:WPA;P:secret;;") << false;
        QTest::newRow("text") << QStringLiteral("just words") << false;
    }

    void openOnlyForWebAddresses()
    {
        QFETCH(QString, payload);
        QFETCH(bool, opens);
        DetailFixture f;
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        ImageTextSection section;
        section.setClip(f.add(QString(), [&](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.ocrText = QStringLiteral("QR code: ") + payload;
        }));
        QCOMPARE(section.openButtons().first() != nullptr, opens);
        if (opens) {
            section.openButtons().first()->click();
            QCOMPARE(catcher.opened.size(), 1);
            QCOMPARE(catcher.opened.first().host(), QStringLiteral("example.com"));
        }
        // Copy works either way.
        section.copyButtons().first()->click();
        QCOMPARE(f.clipboardText(), payload);
        QCOMPARE(f.toast(), QStringLiteral("QR code copied"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void copiedTextOfASensitiveClipIsConcealed()
    {
        DetailFixture f;
        ImageTextSection section;
        section.setClip(f.add(QString(), [](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.isSensitive = true;
            c.ocrText = QStringLiteral("line one\nQR code: 1234\nline two");
        }));
        section.copyTextButton()->click();
        QCOMPARE(f.clipboardText(), QStringLiteral("line one\nline two"));
        QCOMPARE(f.toast(), QStringLiteral("Image text copied"));
        QVERIFY(f.board.isConcealed());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestDetailSections)
#include "tst_detailsections.moc"

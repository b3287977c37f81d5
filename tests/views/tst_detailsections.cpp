/*
 * Tests three parts of the detail view: the row of favourite transforms, the text and QR codes
 * found in a picture, and the grid of facts with its sensitive switch. Most tests store a clip
 * through DetailFixture, hand it to the widget with setClip(), click its buttons and then look at
 * the clipboard, the toasts, the stored clip or the search index. When sensitive clips are locked,
 * a click that would give content away opens a prompt first, and the outcome waits for
 * answerPrompt(). The rules behind the widgets are also tested directly through the static
 * functions chips() and facts().
 */
#include "snipvalewidgettest.h"

#include "detailfixture.h"

#include "model/defaultnames.h"
#include "model/uuidtext.h"
#include "views/clipinfogrid.h"
#include "views/imagetextsection.h"
#include "views/quicktransformsrow.h"

#include <QAbstractButton>
#include <QCheckBox>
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
    // QDesktopServices calls the handler by its name, given as "open" below, so this has to stay a
    // slot that takes a single QUrl.
    void open(const QUrl &url) { opened << url; }
};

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
        // Five favourites give two chips. upper is a built-in; kept is found although its id is in
        // lower case; gone is missing from the transforms passed in; no-such-builtin names
        // nothing; and the last one is kept again, which must not appear twice.
        const QStringList favourites{QStringLiteral("upper"), kept.transformId().toLower(),
                                     gone.transformId(), QStringLiteral("no-such-builtin"),
                                     kept.transformId()};
        const QList<QuickTransformsRow::Chip> chips = QuickTransformsRow::chips(favourites, transforms);
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(0),
                 (QuickTransformsRow::Chip{QStringLiteral("upper"), QStringLiteral("UPPERCASE"),
                                           QStringLiteral("textformat.size.larger")}));
        // The chip carries the id as the transform spells it, not the lower-case form that came
        // first in the favourites.
        QCOMPARE(chips.at(1),
                 (QuickTransformsRow::Chip{kept.transformId(), DefaultNames::display(kept.name),
                                           QStringLiteral("wand.and.stars")}));
        QVERIFY(QuickTransformsRow::chips({}, transforms).isEmpty());
    }

    void chipsRunAndMoreAsks()
    {
        DetailFixture f;
        f.setFavourites({QStringLiteral("upper"), QStringLiteral("missing")});
        const ClipItem clip = f.add(QStringLiteral("shout"));
        QuickTransformsRow row;
        row.setClip(clip);
        QCOMPARE(row.chipButtons().size(), 1);
        QCOMPARE(row.moreButton()->text(), QStringLiteral("More…"));
        row.chipButtons().first()->click();
        // The result may arrive after click() has returned, so the check is retried until the
        // clipboard has it.
        QTRY_COMPARE(f.clipboardText(), QStringLiteral("SHOUT"));
        QCOMPARE(f.toast(), QStringLiteral("UPPERCASE copied"));
        // The favourite that names nothing stays stored; a new favourite shows up at once.
        QCOMPARE(f.settings->prefs().favoriteTransforms.size(), 2);
        f.setFavourites({QStringLiteral("upper"), QStringLiteral("lower")});
        QCOMPARE(row.chipButtons().size(), 2);
        f.setFavourites({});
        QVERIFY(row.chipButtons().isEmpty());
        QSignalSpy more(&row, &QuickTransformsRow::moreRequested);
        row.moreButton()->click();
        QCOMPARE(more.size(), 1);
    }

    void lockedChipAsksBeforeRunning()
    {
        DetailFixture f;
        f.lockSensitive(true);
        f.setFavourites({QStringLiteral("upper")});
        QuickTransformsRow row;
        row.setClip(f.sensitiveClip(QStringLiteral("secret")));
        row.chipButtons().first()->click();
        QCOMPARE(f.auth.pendingReasons().size(), 1);
        f.answerPrompt(false);
        // Gives work that might still be queued the time to run; without it the empty clipboard
        // could merely mean that the transform had not finished yet.
        DetailFixture::settle();
        QCOMPARE(f.clipboardText(), QString());
    }

    // A line is a QR payload when it begins with "QR code: ", the space included; other lines are
    // plain text, even with the prefix further in. Empty lines are dropped, so "a", "b" and the
    // payload between them give "a\nb" and "q".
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
        // There is one copy button for each payload, but the button for the plain text is missing
        // altogether when there is none, so callers have to expect null.
        QCOMPARE(section.copyButtons().size(), payloads.size());
        QCOMPARE(section.copyTextButton() != nullptr, !plain.isEmpty());
    }

    // Just http and https can be opened, in capitals too. Other schemes and bare host names such
    // as example.com get no open button.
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
        // URL handlers hold for the whole process and keep a pointer to the catcher, a local
        // object. That is why both are unset at the end of the slot, before it is destroyed.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        ImageTextSection section;
        section.setClip(f.add(QString(), [&](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.ocrText = QStringLiteral("QR code: ") + payload;
        }));
        // The list keeps a place for a payload that cannot be opened and holds null there, so
        // first() is valid in both cases.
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

    // The rows column lists just the facts that depend on the kind, the language or the device, as
    // "label=value". Created, Last used and Used are checked apart, because they lead the list for
    // every kind.
    void facts_data()
    {
        QTest::addColumn<QString>("kindRaw");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("text") << "text"
                              << ""
                              << "" << QStringList{QStringLiteral("Size=5 characters")};
        QTest::newRow("unknown kind counts characters")
            << "hologram"
            << ""
            << "" << QStringList{QStringLiteral("Size=5 characters")};
        QTest::newRow("picture, digits ungrouped")
            << "image"
            << ""
            << "" << QStringList{QStringLiteral("Size=12000 × 30 · 1 kB")};
        // The clip has a byteCount of 1234 here as well, yet a file gets no Size row.
        QTest::newRow("file has no size") << "file"
                                          << ""
                                          << "" << QStringList();
        QTest::newRow("language and device")
            << "code"
            << "swift"
            << "Work Laptop"
            << QStringList{QStringLiteral("Size=5 characters"), QStringLiteral("Language=swift"),
                           QStringLiteral("Copied on=Work Laptop")};
        QTest::newRow("screenshot is no language")
            << "image"
            << "screenshot"
            << "" << QStringList{QStringLiteral("Size=12000 × 30 · 1 kB")};
    }

    void facts()
    {
        QFETCH(QString, kindRaw);
        QFETCH(QString, language);
        QFETCH(QString, device);
        QFETCH(QStringList, rows);
        DetailFixture f;
        // Each row of the table gets the same text, picture size and byte count, so the kind alone
        // decides which of them turn up under Size.
        const ClipItem clip = f.add(QStringLiteral("hello"), [&](ClipItem &c) {
            c.kindRaw = kindRaw;
            c.language = language;
            c.deviceName = device;
            c.useCount = 0;
            c.imageWidth = 12000;
            c.imageHeight = 30;
            c.byteCount = 1234;
        });
        const QList<QPair<QString, QString>> facts = ClipInfoGrid::facts(clip);
        QStringList labels;
        QStringList shown;
        for (const auto &[label, value] : facts) {
            labels << label;
            // The two dates depend on when the test runs, so they are left out of the comparison
            // by value.
            if (label != QLatin1String("Created") && label != QLatin1String("Last used") &&
                label != QLatin1String("Used"))
                shown << label + QLatin1Char('=') + value;
        }
        QCOMPARE(
            labels.mid(0, 3),
            (QStringList{QStringLiteral("Created"), QStringLiteral("Last used"), QStringLiteral("Used")}));
        QCOMPARE(facts.at(2).second, QStringLiteral("0 times"));
        QCOMPARE(shown, rows);
        ClipInfoGrid grid;
        grid.setClip(clip);
        QCOMPARE(grid.shownFacts(), facts);
    }

    // granted is true in the unlocked rows as well: no prompt appears there, but the change goes
    // through, and the final checks read the outcome from !granted.
    void sensitiveSwitch_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("indexing");
        QTest::newRow("unlocked") << false << true << true;
        QTest::newRow("unlocked, indexing off") << false << true << false;
        QTest::newRow("locked, refused") << true << false << true;
        QTest::newRow("locked, granted") << true << true << true;
    }

    // Marking needs nothing; unmarking shows the content, so a locked clip asks first and springs back when
    // refused. The search index follows the mark.
    void sensitiveSwitch()
    {
        QFETCH(bool, locked);
        QFETCH(bool, granted);
        QFETCH(bool, indexing);
        DetailFixture f;
        f.lockSensitive(locked);
        f.defaults->setValue(QStringLiteral("spotlightIndex"), indexing);
        const ClipItem clip = f.add(QStringLiteral("card number"));
        const QString key = uuidText(clip.id);
        ClipInfoGrid grid;
        grid.setClip(clip);
        QVERIFY(!grid.sensitiveSwitch()->isChecked());
        grid.sensitiveSwitch()->click();
        QVERIFY(f.service->item(clip.id)->isSensitive);
        // Checked with indexing switched off too: the entry has to be removed in any case, or the
        // text would stay findable.
        QVERIFY(f.index.deletedIds().contains(key));
        QVERIFY(f.auth.pendingReasons().isEmpty());

        grid.sensitiveSwitch()->click();
        if (locked) {
            QCOMPARE(f.auth.pendingReasons().size(), 1);
            // The click has already turned the switch, so it has to be set back while the prompt
            // is open. Switch and stored clip both stay sensitive until the answer.
            QVERIFY(grid.sensitiveSwitch()->isChecked());
            QVERIFY(f.service->item(clip.id)->isSensitive);
            f.answerPrompt(granted);
            QCoreApplication::processEvents();
        }
        // The switch has to agree with the store: both are off after a grant or on an unlocked
        // clip, both still on after a refusal.
        QCOMPARE(grid.sensitiveSwitch()->isChecked(), !granted);
        QCOMPARE(f.service->item(clip.id)->isSensitive, !granted);
        // Unmarking brings the clip back into the index only while indexing is on, so one false
        // value is enough to keep it out.
        QCOMPARE(f.index.contains(key), granted && indexing);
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
        // The QR line between the two is left out and the remaining lines are joined. The mark of
        // the picture clip passes on to text copied from it, which is why the clipboard entry is
        // concealed.
        QCOMPARE(f.clipboardText(), QStringLiteral("line one\nline two"));
        QCOMPARE(f.toast(), QStringLiteral("Image text copied"));
        QVERIFY(f.board.isConcealed());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestDetailSections)
#include "tst_detailsections.moc"

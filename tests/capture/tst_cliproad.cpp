/*
 * Drives the clip queue, the toast and screen messages, and the pasteboard writer against fakes,
 * so that each outcome can be read back as plain data. The queue tests share a fixture whose hooks
 * look clips up in a hash and log the pastes and messages. Timing tests move a fake clock by exact
 * amounts instead of waiting. Writer tests hand over a clip and then inspect which types and bytes
 * the fake pasteboard holds. Tests that go through process-wide instances install locals first and
 * take them out again before returning.
 */
#include "snipvaletest.h"

#include "capture/clipactions.h"
#include "capture/pasteboardwriter.h"
#include "capture/pastestack.h"
#include "capture/screenmessage.h"
#include "capture/terminalapps.h"
#include "capture/toastcenter.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeysynth.h"
#include "platform/fake/fakepasteboard.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

namespace {

struct Shown
{
    QString text;
    QString symbol;
};

// Gives every clip a new id, so two calls with the same text make two different clips. The kind
// keeps its default, and tests that need another one set kindRaw afterwards.
ClipItem clipWith(const QString &text)
{
    ClipItem clip;
    clip.id = QUuid::createUuid();
    clip.text = text;
    return clip;
}

// A Clip Queue over a small in-memory store whose picks are recorded.
struct QueueFixture
{
    // The lookup hook reads this hash at the moment it is called, so removing an entry is how a
    // test deletes a clip that is still queued.
    QHash<QUuid, ClipItem> store;
    QList<QString> pasted;
    QList<Shown> messages;
    QString shortcut = QStringLiteral("⌃⌥V");
    // The hooks capture the fixture's own address, so a fixture must stay where it was built: in a
    // copy, the stack would still write to the first one's lists. Declared last, the stack is also
    // destroyed before the members its hooks use.
    PasteStack stack{PasteStack::Hooks{
        [this](const QUuid &id) -> std::optional<ClipItem> {
            if (!store.contains(id))
                return std::nullopt;
            return store.value(id);
        },
        [this](const ClipItem &clip) { pasted << clip.text; },
        [this](const QString &text, const QString &symbol) {
            messages << Shown{text, symbol};
        },
        [this] { return shortcut; },
    }};

    // Stores and offers a clip to the stack whether or not the queue is on; it is the stack that
    // decides if the clip is queued. The returned clip carries the stored id, which tests need for
    // removing or loading it.
    ClipItem capture(const QString &text)
    {
        // A re-copied text is the clip already stored with that content.
        for (const ClipItem &clip : std::as_const(store)) {
            if (clip.text == text) {
                stack.add(clip);
                return clip;
            }
        }
        const ClipItem clip = clipWith(text);
        store.insert(clip.id, clip);
        stack.add(clip);
        return clip;
    }
};

} // namespace

class TestClipRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The queue holds A and B, so the third pasteNext finds nothing: it pastes no text and reports
    // the empty queue instead.
    void queuePastesInOrder()
    {
        QueueFixture f;
        f.stack.toggle();
        QCOMPARE(f.messages.last().text,
                 QStringLiteral("Clip Queue on: copy items, then paste them in order"));
        f.capture(QStringLiteral("A"));
        f.capture(QStringLiteral("B"));
        // Counting messages shows that the repeated A was silent; the text check alone would also
        // pass if "Stacked 2" had been announced a second time.
        const int before = f.messages.size();
        f.capture(QStringLiteral("A"));
        QCOMPARE(f.messages.size(), before); // no "Stacked" for a clip already queued
        QCOMPARE(f.messages.last().text, QStringLiteral("Stacked 2"));
        f.stack.pasteNext();
        f.stack.pasteNext();
        f.stack.pasteNext();
        QCOMPARE(f.pasted, (QList<QString>{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(f.messages.last().text, QStringLiteral("Clip Queue is empty"));
        QCOMPARE(f.messages.last().symbol, QStringLiteral("tray"));
        QVERIFY(f.stack.isActive()); // stays on when emptied
    }

    // "before" arrives while the queue is off, x and y while it is on. The last toggle switches it
    // on again to show that turning off dropped x and y for good and did not just hide them.
    void offEmptiesAndCapturesWhileOffAreNeverQueued()
    {
        QueueFixture f;
        f.capture(QStringLiteral("before"));
        f.stack.toggle();
        f.capture(QStringLiteral("x"));
        f.capture(QStringLiteral("y"));
        f.stack.toggle();
        QCOMPARE(f.messages.last().text, QStringLiteral("Clip Queue off"));
        QVERIFY(f.stack.queue().isEmpty());
        f.stack.toggle();
        QVERIFY(f.stack.queue().isEmpty());
    }

    void loadReplacesAndNamesTheShortcut_data()
    {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("message");
        QTest::newRow("set") << QStringLiteral("⌃⌥V")
                             << QStringLiteral("Clip Queue loaded (5). Press ⌃⌥V to paste each.");
        // With no shortcut set, the message falls back to naming the action, since there are no
        // keys to show.
        QTest::newRow("cleared")
            << QString()
            << QStringLiteral("Clip Queue loaded (5). Press the Paste Next shortcut to paste each.");
    }

    void loadReplacesAndNamesTheShortcut()
    {
        QFETCH(QString, shortcut);
        QFETCH(QString, message);
        QueueFixture f;
        // Has to be set before load, because the message is built from what the shortcut hook
        // returns at that time.
        f.shortcut = shortcut;
        f.stack.toggle();
        f.capture(QStringLiteral("old"));
        QList<ClipItem> five;
        for (int i = 0; i < 5; ++i)
            five << f.capture(QStringLiteral("n%1").arg(i));
        f.stack.toggle(); // off and empty; load switches it on again
        f.stack.load(five);
        QVERIFY(f.stack.isActive());
        QCOMPARE(f.stack.queue().size(), 5);
        QCOMPARE(f.messages.last().text, message);
        f.messages.clear();
        // Loading an empty list changes nothing: no message appears and the five queued clips
        // stay.
        f.stack.load({});
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.stack.queue().size(), 5);
    }

    // The queue keeps the id of a deleted clip until its turn comes. One pasteNext then gets
    // nullopt for "gone", moves on to "kept" within the same call and leaves the queue empty.
    void deletedQueuedClipIsSkipped()
    {
        QueueFixture f;
        f.stack.toggle();
        const ClipItem gone = f.capture(QStringLiteral("gone"));
        f.capture(QStringLiteral("kept"));
        f.store.remove(gone.id);
        f.stack.pasteNext();
        QCOMPARE(f.pasted, QList<QString>{QStringLiteral("kept")});
        QVERIFY(f.stack.queue().isEmpty());
    }

    // The second toast starts at 1000 ms, so it must last until 1000 + kShowMs. The check one
    // millisecond earlier lies past the first toast's own end at kShowMs, which proves that the
    // old deadline no longer counts. Errors are timed by kErrorShowMs instead.
    void toastReplacesAndKeepsItsOwnTime()
    {
        FakeClock clock;
        ToastCenter toasts(&clock);
        toasts.showToast(QStringLiteral("first"), QStringLiteral("checkmark.circle.fill"), false);
        clock.advance(1000);
        toasts.showToast(QStringLiteral("second"), QStringLiteral("checkmark.circle.fill"), false);
        QCOMPARE(toasts.message(), std::optional<QString>(QStringLiteral("second")));
        clock.advance(ToastCenter::kShowMs - 1);
        QCOMPARE(toasts.message(), std::optional<QString>(QStringLiteral("second")));
        clock.advance(1);
        QVERIFY(!toasts.message());
        toasts.showToast(QStringLiteral("failed"), QStringLiteral("exclamationmark.triangle.fill"), true);
        clock.advance(ToastCenter::kErrorShowMs - 1);
        QVERIFY(toasts.message());
        QVERIFY(toasts.isError());
        clock.advance(1);
        QVERIFY(!toasts.message());
    }

    void screenMessageTiming()
    {
        FakeClock clock;
        ScreenMessage message(&clock);
        message.showHUD(QStringLiteral("one"), QStringLiteral("tray"));
        clock.advance(500);
        message.showHUD(QStringLiteral("two"), QStringLiteral("tray"));
        QCOMPARE(message.text(), QStringLiteral("two"));
        // A message counts as visible through its fade as well, so its life is kShowMs + kFadeMs,
        // measured here from the second call at 500 ms.
        clock.advance(ScreenMessage::kShowMs + ScreenMessage::kFadeMs - 1);
        QVERIFY(message.isVisible()); // the first one's timer did not end the second
        clock.advance(1);
        QVERIFY(!message.isVisible());
    }

    // The rows lie on both sides of the step from "now" to minutes, at 44 and 46 seconds. A
    // negative age is a date in the future, which also reads "now".
    void relativeDates_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("44 s") << 44 << QStringLiteral("now");
        QTest::newRow("future") << -30 << QStringLiteral("now");
        QTest::newRow("46 s") << 46 << QStringLiteral("1 min ago");
        QTest::newRow("3 h") << 3 * 3600 << QStringLiteral("3 hr ago");
    }

    void relativeDates()
    {
        QFETCH(int, secondsAgo);
        QFETCH(QString, text);
        // A fixed UTC moment passed in as the present keeps the result independent of the
        // machine's clock and time zone. For the future row, addSecs(30) puts the date half a
        // minute after it.
        const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
        QCOMPARE(relativeDateText(now.addSecs(-secondsAgo), now), text);
    }

    // Pure grey has saturation 0 and a value of about 0.5, so the saturation check passes only if
    // the colour was made more vivid. The bounds just under 0.25 and 0.4 leave room for rounding
    // in the colour conversion.
    void iconColour()
    {
        QImage grey(24, 24, QImage::Format_ARGB32);
        grey.fill(QColor(128, 128, 128));
        const auto colour = iconColor(grey);
        QVERIFY(colour);
        QVERIFY(colour->hsvSaturationF() >= 0.249f);
        QVERIFY(colour->valueF() >= 0.399f);
        QImage faint(24, 24, QImage::Format_ARGB32);
        // Alpha 100 of 255 is about 39 percent opaque, too faint for any pixel to count, so no
        // colour comes back at all.
        faint.fill(QColor(255, 0, 0, 100));
        QVERIFY(!iconColor(faint));
    }

    void textFromSensitiveClipIsWrittenConcealed()
    {
        FakeClock clock;
        FakePasteboard board;
        PasteboardWriter writer(&board, nullptr, &clock);
        int ownChanges = 0;
        writer.setOwnChangeRecorder([&] { ++ownChanges; });
        // copyTextWithToast is given neither a writer nor a toast centre and reaches both through
        // the shared pointers, so they must be set before the call.
        PasteboardWriter::setShared(&writer);
        ToastCenter toasts(&clock);
        ToastCenter::setShared(&toasts);
        ClipActions::copyTextWithToast(QStringLiteral("token"), QStringLiteral("Copied"), true);
        QVERIFY(board.isConcealed());
        QCOMPARE(toasts.message(), std::optional<QString>(QStringLiteral("Copied")));
        clock.advance(PasteboardWriter::kConcealedClearMs);
        QVERIFY(board.types().isEmpty());
        // One change is the write itself, the other the timed clearing. Both must be reported, or
        // the app's own changes could not be told from someone else's.
        QCOMPARE(ownChanges, 2);
        ClipActions::copyTextWithToast(QStringLiteral("plain"), QStringLiteral("Copied"));
        QVERIFY(!board.isConcealed());
        // Both objects live on this stack frame, so the shared pointers are reset before they go.
        PasteboardWriter::setShared(nullptr);
        ToastCenter::setShared(nullptr);
    }

    // The expected lists are in order, with the rich type ahead of the plain string. An unfamiliar
    // rich type such as "doc" is offered as RTF, while rich data is left out for kinds other than
    // rich text and when only plain text is asked for.
    void writerRepresentations_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("richType");
        QTest::addColumn<bool>("plainOnly");
        QTest::addColumn<QStringList>("types");
        const QString s = PasteboardType::string;
        QTest::newRow("html") << "richText"
                              << "html" << false << QStringList{PasteboardType::html, s};
        QTest::newRow("rtfd") << "richText"
                              << "rtfd" << false << QStringList{PasteboardType::rtfd, s};
        QTest::newRow("other rich type") << "richText"
                                         << "doc" << false << QStringList{PasteboardType::rtf, s};
        QTest::newRow("plain only") << "richText"
                                    << "html" << true << QStringList{s};
        QTest::newRow("code with rich data") << "code"
                                             << "html" << false << QStringList{s};
        QTest::newRow("unknown kind") << "mystery"
                                      << "html" << false << QStringList{s};
    }

    void writerRepresentations()
    {
        QFETCH(QString, kind);
        QFETCH(QString, richType);
        QFETCH(bool, plainOnly);
        QFETCH(QStringList, types);
        FakeClock clock;
        FakePasteboard board;
        PasteboardWriter writer(&board, nullptr, &clock);
        writer.setOwnChangeRecorder([] {});
        ClipItem clip = clipWith(QStringLiteral("text"));
        clip.kindRaw = kind;
        // Every row carries rich data, so a plain result comes from the kind or the flag and not
        // from a lack of data.
        clip.richData = QByteArray("rich");
        clip.richType = richType;
        writer.writeClip(clip, plainOnly);
        QCOMPARE(board.types(), types);
    }

    void pasteKeystrokeNamesTheTerminals()
    {
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        // The writer gets no defaults through its constructor, so the added terminals can reach it
        // only through the standard instance. That instance is cleared at the end, before the
        // local one is destroyed.
        Defaults::setStandard(&defaults);
        FakeClock clock;
        FakePasteboard board;
        FakeKeySynth keys;
        PasteboardWriter writer(&board, &keys, &clock);
        writer.postPasteKeystroke();
        QCOMPARE(keys.pastes(), 1);
        QVERIFY(keys.lastTerminalClasses().contains(QStringLiteral("gnome-terminal-server")));
        QVERIFY(keys.lastTerminalClasses().contains(QStringLiteral("konsole")));
        // The same writer is used again after the list changes, which shows that the names are
        // gathered anew for each keystroke: the known ones first, then the added ones.
        TerminalApps::setAdded(&defaults, {QStringLiteral("MyTerm")});
        writer.postPasteKeystroke();
        QCOMPARE(keys.lastTerminalClasses(), TerminalApps::known() + QStringList{QStringLiteral("MyTerm")});
        Defaults::setStandard(nullptr);
    }

    void writerFilesAndJpeg()
    {
        FakeClock clock;
        FakePasteboard board;
        PasteboardWriter writer(&board, nullptr, &clock);
        writer.setOwnChangeRecorder([] {});
        ClipItem files = clipWith(QStringLiteral("/tmp/a b.txt\n/tmp/c.txt"));
        files.kindRaw = QStringLiteral("file");
        // Asking for plain text only does not strip a file clip of its file types.
        writer.writeClip(files, true);
        // The formats differ in small ways that matter to the receiving program. The URL list ends
        // every line with CRLF, the GNOME form starts with "copy" and separates with LF without a
        // final one, and both encode the space as %20. The plain string keeps the raw paths, and
        // "0" tells KDE that this is a copy and not a cut.
        QCOMPARE(*board.data(PasteboardType::fileUrl),
                 QByteArray("file:///tmp/a%20b.txt\r\nfile:///tmp/c.txt\r\n"));
        QCOMPARE(*board.data(PasteboardType::string), QByteArray("/tmp/a b.txt\n/tmp/c.txt"));
        QCOMPARE(*board.data(PasteboardType::gnomeCopiedFiles),
                 QByteArray("copy\nfile:///tmp/a%20b.txt\nfile:///tmp/c.txt"));
        QCOMPARE(*board.data(PasteboardType::kdeCutSelection), QByteArray("0"));

        QImage image(6, 6, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        ClipItem picture = clipWith(QString());
        picture.kindRaw = QStringLiteral("image");
        picture.imageData = jpeg;
        writer.writeClip(picture, false);
        // The clip holds JPEG bytes, so finding the PNG signature shows that they were converted
        // and not passed through under another label.
        QVERIFY(board.data(PasteboardType::png)->startsWith("\x89PNG"));
        // TIFF is only promised when the clip is written. Its provider has run 0 times before the
        // first read and once after it, so the order of these three checks matters.
        QCOMPARE(board.providerRuns(PasteboardType::tiff), 0);
        QVERIFY(!board.data(PasteboardType::tiff)->isEmpty());
        QCOMPARE(board.providerRuns(PasteboardType::tiff), 1);
    }
};

SNIPVALE_TEST_MAIN(TestClipRoad)
#include "tst_cliproad.moc"

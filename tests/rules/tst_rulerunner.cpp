/*
 * Runs automation rules against a real ClipService and a model store in a temporary directory,
 * with fakes for the clock, text recognition, search index and other platform services. Fixture
 * wires these together: setRules writes rules into the settings, add captures a clip through the
 * service, and the service consults the RuleRunner during ingest. Tests then compare the stored
 * clip, the boards, the deletion schedule and the rule log. Conditions on text in a picture are
 * undecided at capture and are resumed once recognition has finished, so those tests poll for the
 * outcome. A few tests call the runner or the log directly to cover single actions and messages.
 */
#include "snipvaletest.h"

#include "awaitfuture.h"

#include "clips/clipservice.h"
#include "clips/imagerecognition.h"
#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/uuidtext.h"
#include "platform/fake/fakebarcodereader.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesearchindex.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/faketextrecognizer.h"
#include "rules/autodeletescheduler.h"
#include "rules/rulelog.h"
#include "rules/rulerunner.h"
#include "rules/webhooksender.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Lets background work run dry. Work done in a pool may post an event, and handling that event may
// start more pool work, so one pass is not enough. Each wait lasts at most 2000 ms and returns at
// once when its pool is idle, which keeps the 20 rounds cheap in the usual case.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QThreadPool::globalInstance()->waitForDone(2000);
        ClipService::utilityPool()->waitForDone(2000);
        QCoreApplication::processEvents();
    }
}

CapturedClip text(const QString &t)
{
    CapturedClip c;
    c.kind = ClipKind::Text;
    c.text = t;
    c.sourceApp = QStringLiteral("Editor");
    return c;
}

// Produces real PNG bytes, so code that decodes the image works on it. The sides differ, 16 by 12,
// so a mix-up of width and height would be noticed.
CapturedClip picture()
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    CapturedClip c;
    c.kind = ClipKind::Image;
    c.imageData = bytes;
    c.imageSize = QSize(16, 12);
    return c;
}

// Fills the single value only. Operators that read a list, such as IsOneOf, need values to be set
// by the caller afterwards.
RuleCondition cond(RuleField field, RuleOp op, const QString &value = QString())
{
    RuleCondition c;
    c.field = field;
    c.op = op;
    c.value = value;
    return c;
}

// An empty condition list makes a rule that applies to any clip these tests capture; several tests
// pass {} for that purpose. The rule starts enabled, so a test that wants it off must clear the
// flag itself.
AutomationRule rule(const QString &name, QList<RuleCondition> conditions, QList<RuleAction> actions,
                    bool stopAfter = false)
{
    AutomationRule r;
    r.name = name;
    r.conditions.conditions = conditions;
    r.actions = actions;
    r.stopAfter = stopAfter;
    return r;
}

// Starts from the defaults of the kind and lets the optional callback change them. Without a
// callback a Transform is therefore a trim, which several tests rely on. The check is needed
// because calling an empty std::function throws.
RuleAction action(RuleActionKind kind, std::function<void(RuleAction &)> edit = {})
{
    RuleAction a = RuleAction::ofKind(kind);
    if (edit)
        edit(a);
    return a;
}

// Owns the whole set of objects a rule needs to run. Many of them hold raw pointers to others, so
// the declaration order matters: members are built from top to bottom and destroyed in reverse,
// and clock, for example, must come before log.
struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Defaults> defaults;
    FakeKeyValueStore kvs;
    FakeClock clock;
    std::unique_ptr<SettingsStore> settings;
    std::shared_ptr<ModelStore> store;
    FakeSearchIndex index;
    FakeTextRecognizer recognizer;
    FakeBarcodeReader barcodes;
    std::unique_ptr<ImageRecognition> recognition;
    std::unique_ptr<ClipService> service;
    RuleLog log{&clock};
    std::unique_ptr<AutoDeleteScheduler> scheduler;
    std::unique_ptr<RuleRunner> runner;

    // The given lines are what the fake recognizer reports for a picture. With none, recognition
    // finishes without finding text, which is a different state from not having run yet.
    explicit Fixture(QStringList ocrLines = {})
        : recognizer(ocrLines)
    {
        defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("config")));
        // This pointer and the search index below are set through static functions and shared
        // beyond this object. Two Fixtures alive at once would replace each other's, and the
        // destructor of one would clear both.
        Defaults::setStandard(defaults.get());
        settings = std::make_unique<SettingsStore>(defaults.get(), &kvs, &clock);
        store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")), nullptr);
        Spotlight::setIndex(&index);
        recognition = std::make_unique<ImageRecognition>(&recognizer, &barcodes);
        ClipService::Options options;
        options.store = store;
        options.settings = settings.get();
        options.clock = &clock;
        options.recognition = recognition.get();
        service = std::make_unique<ClipService>(options);
        scheduler = std::make_unique<AutoDeleteScheduler>(
            defaults.get(), &clock, AutoDeleteScheduler::accessFor(service.get()), &log);
        // The webhooks service is not set here, so this runner has no sender. The test that needs
        // a real HTTP request builds its own runner.
        RuleRunner::Services s;
        s.clips = service.get();
        s.settings = settings.get();
        s.scheduler = scheduler.get();
        s.log = &log;
        s.clock = &clock;
        runner = std::make_unique<RuleRunner>(s);
        // From here on ingest consults the runner. Without this call, rules in the settings would
        // have no effect on added clips.
        service->setCaptureRules(runner.get());
    }
    ~Fixture()
    {
        // The order matters. Pending work is finished while the objects it uses still exist, then
        // the rules are detached, then the service is destroyed, and last the shared pointers are
        // cleared. Runner, scheduler and store are members, so they go away after this body.
        settle();
        service->setCaptureRules(nullptr);
        service.reset();
        Spotlight::setIndex(nullptr);
        Defaults::setStandard(nullptr);
    }
    void setRules(const QList<AutomationRule> &rules)
    {
        // Reads the current preferences and replaces just the rules, so other settings a test has
        // made are kept. The rules pass through their JSON form, as they would when loaded from
        // settings.
        SyncedPrefs p = settings->prefs();
        p.rulesV2 = AutomationRule::listToJson(rules);
        settings->setPrefs(p);
    }
    // Waits for the ingest to finish. An empty result means that nothing was stored, which is how
    // a rule with Ignore shows itself to the caller.
    std::optional<IngestResult> add(const CapturedClip &clip) { return awaitFuture(service->ingest(clip)); }
    // A failed query gives -1, which cannot be mistaken for an expected count, not even for an
    // empty store.
    qint64 count() { return service->mainContext()->countClips(ClipQuery()).value_or(-1); }
    QStringList messages() const
    {
        QStringList out;
        // The log keeps its newest entry first. Prepending turns that round, so tests can list
        // messages in the order they happened.
        for (const RuleLogEntry &e : log.entries())
            out.prepend(e.message);
        return out;
    }
};

} // namespace

class TestRuleRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dontSaveStoresNothing()
    {
        Fixture f;
        // Stored before any rule exists, so there is a clip with the same text for the later
        // capture to collide with.
        const auto first = f.add(text(QStringLiteral("hello there")));
        QVERIFY(first);
        const QDateTime used = f.service->item(first->item.id)->lastUsedAt;
        // Moves the time on, so a refreshed lastUsedAt would differ from the remembered one.
        // Without it the comparison below could pass even if the dropped duplicate had touched the
        // stored clip.
        f.clock.advance(5000);
        f.setRules({rule(
            QStringLiteral("Drop"), {cond(RuleField::Text, RuleOp::Contains, QStringLiteral("hello"))},
            {action(RuleActionKind::AddToBoard, [](RuleAction &a) { a.boardName = QStringLiteral("B"); }),
             action(RuleActionKind::Ignore)})});
        QVERIFY(!f.add(text(QStringLiteral("hello there"))));
        QVERIFY(!f.add(text(QStringLiteral("hello again"))));
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.service->item(first->item.id)->lastUsedAt, used);
        // AddToBoard stands before Ignore in the rule, yet board B must not be created: actions
        // that need a stored clip have no effect when the clip is dropped.
        QVERIFY(f.service->boards().isEmpty());
        QCOMPARE(f.messages(), (QStringList{QStringLiteral("Not saved."), QStringLiteral("Not saved.")}));
        QCOMPARE(f.log.entries().first().action, QStringLiteral("Don't save this clip"));
        QCOMPARE(f.log.entries().first().rule, QStringLiteral("Drop"));
    }

    void transformsChangeTheStoredText()
    {
        Fixture f;
        // Traces "  abc  " through four transforms: the default trim gives "abc", the first upper
        // gives "ABC", the second upper changes nothing and the last names no script. That makes
        // two "Text changed." entries, and the mark from the second rule brings the log to three.
        f.setRules(
            {rule(QStringLiteral("Shout"), {},
                  {action(RuleActionKind::Transform),
                   action(RuleActionKind::Transform,
                          [](RuleAction &a) { a.transformRef = QStringLiteral("upper"); }),
                   action(RuleActionKind::Transform,
                          [](RuleAction &a) { a.transformRef = QStringLiteral("upper"); }),
                   action(RuleActionKind::Transform,
                          [](RuleAction &a) { a.transformRef = QStringLiteral("user:1234"); })}),
             // Later rules see the new text.
             rule(QStringLiteral("Seen"), {cond(RuleField::Text, RuleOp::Contains, QStringLiteral("ABC"))},
                  {action(RuleActionKind::MarkSensitive)})});
        const auto stored = f.add(text(QStringLiteral("  abc  ")));
        QVERIFY(stored);
        QCOMPARE(f.service->item(stored->item.id)->text, QStringLiteral("ABC"));
        QVERIFY(f.service->item(stored->item.id)->isSensitive);
        const QStringList m = f.messages();
        QCOMPARE(m.count(QStringLiteral("Text changed.")), 2);
        QVERIFY(m.contains(QStringLiteral("Marked as sensitive.")));
        // A "user:" id that names no script changes nothing and logs nothing.
        QCOMPARE(m.size(), 3);
    }

    void transformTurnsTextIntoALinkForLaterRules()
    {
        Fixture f;
        // The clip is captured as plain text with spaces around the address. The default transform
        // trims it, and the next rule's type condition must then see a link, so the kind has to be
        // worked out again between rules.
        f.setRules({rule(QStringLiteral("Trim"), {}, {action(RuleActionKind::Transform)}),
                    rule(QStringLiteral("Links"), {[] {
                             // Built in a lambda called on the spot, because IsOneOf takes its
                             // candidates from values and cond sets only value.
                             RuleCondition c = cond(RuleField::Type, RuleOp::IsOneOf);
                             c.values = {QStringLiteral("link")};
                             return c;
                         }()},
                         {action(RuleActionKind::AddToBoard,
                                 [](RuleAction &a) { a.boardName = QStringLiteral("Links"); })})});
        const auto stored = f.add(text(QStringLiteral("   https://example.com/page   ")));
        QVERIFY(stored);
        QVERIFY(!f.service->item(stored->item.id)->pinboardID.isEmpty());
    }

    void setAsideActionsApplyToTheStoredClip()
    {
        Fixture f;
        const Pinboard existing = f.service->createBoard(QStringLiteral("Work Stuff"), QStringLiteral("pin"),
                                                         QStringLiteral("#000000"));
        f.setRules({rule(
            QStringLiteral("All"), {},
            {action(RuleActionKind::AddToBoard,
                    [](RuleAction &a) { a.boardName = QStringLiteral("  work stuff\t"); }),
             action(RuleActionKind::DeleteAfter, [](RuleAction &a) { a.minutes = 1440; }),
             action(RuleActionKind::SetType, [](RuleAction &a) { a.typeToken = QStringLiteral("code"); }),
             action(RuleActionKind::MarkSensitive)})});
        const auto stored = f.add(text(QStringLiteral("plain words")));
        QVERIFY(stored);
        // The result the ingest hands back already shows the rules' changes (same main-thread step).
        QCOMPARE(stored->item.pinboardID, uuidText(existing.id));
        QVERIFY(stored->item.isSensitive);
        QCOMPARE(stored->item.kindRaw, QStringLiteral("code"));
        QCOMPARE(f.service->boards().size(), 1);
        // The schedule is keyed by the text form of the clip's id, the same form used for
        // pinboardID above.
        QVERIFY(f.scheduler->dueMap().contains(uuidText(stored->item.id)));
        QCOMPARE(f.messages(),
                 (QStringList{QStringLiteral("Added to “Work Stuff”."),
                              QStringLiteral("Will be deleted in 1 days."),
                              QStringLiteral("Type set to Code."), QStringLiteral("Marked as sensitive.")}));
    }

    void stopAfterAndWaitingRules()
    {
        Fixture f;
        const AutomationRule waits = rule(
            QStringLiteral("A"), {cond(RuleField::OcrText, RuleOp::Contains, QStringLiteral("total"))},
            {action(RuleActionKind::MarkSensitive)}, true);
        const AutomationRule stops = rule(
            QStringLiteral("B"), {},
            {action(RuleActionKind::AddToBoard, [](RuleAction &a) { a.boardName = QStringLiteral("Pics"); })},
            true);
        // Its condition is on picture text as well, so if disabled rules were not skipped, its id
        // would show up in the waiting list beside that of A.
        AutomationRule disabled = rule(QStringLiteral("D"), {cond(RuleField::OcrText, RuleOp::IsEmpty)}, {});
        disabled.enabled = false;
        const AutomationRule never = rule(QStringLiteral("C"), {}, {action(RuleActionKind::MarkSensitive)});
        // The order of the list is the order of evaluation. A waits for text and has stopAfter
        // set, B applies and stops the pass, and C would mark the clip if it were reached.
        f.setRules({disabled, waits, stops, never});
        SyncedPrefs p = f.settings->prefs();
        // With recognition of pictures turned off, A stays undecided, so its waiting state can
        // still be observed after the capture. The preferences are read after setRules, so writing
        // them back keeps the rules.
        p.ocrImages = false;
        f.settings->setPrefs(p);
        const auto stored = f.add(picture());
        QVERIFY(stored);
        // A's unknown did not stop the pass; B stopped it before C.
        QCOMPARE(f.runner->awaitingOCR(stored->item.id), QList<QUuid>{waits.id});
        QVERIFY(!stored->item.pinboardID.isEmpty());
        QVERIFY(!stored->item.isSensitive);
        // A text clip never waits.
        const auto textual = f.add(text(QStringLiteral("x")));
        QVERIFY(f.runner->awaitingOCR(textual->item.id).isEmpty());
    }

    void pictureWithoutTextDecidesWaitingRules()
    {
        Fixture f; // the recognizer finds no text
        f.setRules({rule(QStringLiteral("Blank"), {cond(RuleField::OcrText, RuleOp::IsEmpty)},
                         {action(RuleActionKind::MarkSensitive), action(RuleActionKind::Transform)})});
        const auto stored = f.add(picture());
        QVERIFY(stored);
        // Recognition finishes after add has returned, so the change is polled for. Finding no
        // text is a result too: it makes IsEmpty true, where missing recognition leaves it
        // undecided.
        QTRY_VERIFY(f.service->item(stored->item.id)->isSensitive);
        QVERIFY(f.runner->awaitingOCR(stored->item.id).isEmpty());
        // The Transform in the same rule leaves no entry, since a picture has no text for it to
        // change.
        QCOMPARE(f.messages(), QStringList{QStringLiteral("Marked as sensitive.")});
    }

    void recognisedTextResumesWaitingRulesThatIgnore()
    {
        Fixture f(QStringList{QStringLiteral("Total: 42")});
        f.setRules({rule(QStringLiteral("Receipts"),
                         {cond(RuleField::OcrText, RuleOp::Contains, QStringLiteral("total"))},
                         {action(RuleActionKind::Ignore), action(RuleActionKind::MarkSensitive)}),
                    rule(QStringLiteral("Later"), {cond(RuleField::OcrText, RuleOp::IsNotEmpty)},
                         {action(RuleActionKind::MarkSensitive)})});
        const auto stored = f.add(picture());
        QVERIFY(stored);
        // The clip was already stored when its text became known, so Ignore now has to delete it.
        // The mark in the same rule and the rule after it would both apply too, but they leave
        // nothing in the log once the clip is gone.
        QTRY_VERIFY(!f.service->item(stored->item.id));
        QCOMPARE(f.messages(),
                 QStringList{QStringLiteral("Deleted the clip (the text in the picture matched).")});
        QCOMPARE(f.log.entries().first().action, QStringLiteral("Don't save this clip"));
    }

    // Qt Test turns the plain string literals into QString for these columns. Each row gives the
    // clip's kind and the requested type token, then the logged message and the kind and language
    // expected in the store.
    void setTypeRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kindAfter");
        QTest::addColumn<QString>("languageAfter");
        QTest::newRow("code on picture") << "image"
                                         << "code"
                                         << "Skipped: only text clips can change type."
                                         << "image"
                                         << "";
        QTest::newRow("screenshot on text") << "text"
                                            << "screenshot"
                                            << "Skipped: only pictures and files can be screenshots."
                                            << "text"
                                            << "";
        // Type tokens are matched with their case: "Link" is unknown, although "link" is accepted
        // in the last row.
        QTest::newRow("capitalised") << "text"
                                     << "Link"
                                     << "Skipped: unknown type."
                                     << "text"
                                     << "";
        // Being a screenshot is kept in the language member, while the kind stays file. That is
        // why the rows check both members.
        QTest::newRow("screenshot on file") << "file"
                                            << "screenshot"
                                            << "Marked as a screenshot."
                                            << "file"
                                            << "screenshot";
        QTest::newRow("text to image") << "text"
                                       << "image"
                                       << "Skipped: a text clip can't become a picture or a file."
                                       << "text"
                                       << "";
        QTest::newRow("text to file") << "text"
                                      << "file"
                                      << "Skipped: a text clip can't become a picture or a file."
                                      << "text"
                                      << "";
        // A kind that cannot be read is treated as text, so the change to link is allowed and
        // replaces the unreadable value.
        QTest::newRow("damaged kind counts as text") << "bogus"
                                                     << "link"
                                                     << "Type set to Link."
                                                     << "link"
                                                     << "";
    }
    void setTypeRefusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, token);
        QFETCH(QString, message);
        QFETCH(QString, kindAfter);
        QFETCH(QString, languageAfter);
        Fixture f;
        ClipItem clip;
        clip.createdAt = clip.lastUsedAt = f.clock.now();
        clip.kindRaw = kind;
        clip.text = QStringLiteral("/tmp/a.png");
        // Inserted directly, not through ingest, so the clip can carry any kind string, including
        // one that a capture would not produce.
        f.service->mainContext()->insert(clip);
        ClipItem item = *f.service->item(clip.id);
        f.runner->applyAction(action(RuleActionKind::SetType, [&](RuleAction &a) { a.typeToken = token; }),
                              QStringLiteral("R"), item);
        QCOMPARE(f.log.entries().first().message, message);
        // Reads the clip again from the service instead of looking at item, so the checks cover
        // what was stored and not just the object passed to the action.
        const ClipItem after = *f.service->item(clip.id);
        QCOMPARE(after.kindRaw, kindAfter);
        QCOMPARE(after.language, languageAfter);
        if (token == QLatin1String("screenshot") && kind == QLatin1String("file"))
            QVERIFY(RuleContext::fromItem(after).isScreenshot);
    }

    void sensitiveClipsAreNeverSentOut()
    {
        Fixture f;
        // The snapshot is taken after the mark, so the webhook is refused.
        f.setRules(
            {rule(QStringLiteral("Hook"), {},
                  {action(RuleActionKind::MarkSensitive), action(RuleActionKind::Webhook, [](RuleAction &a) {
                       a.url = QStringLiteral("http://127.0.0.1:9/x");
                   })})});
        QVERIFY(f.add(text(QStringLiteral("x"))));
        QCOMPARE(f.messages(),
                 (QStringList{QStringLiteral("Marked as sensitive."),
                              QStringLiteral("Skipped: sensitive clips are never sent out.")}));
        // Calls sendOut directly with a marked snapshot. The refusal must hold there as well, and
        // for shortcuts as much as for webhooks, whatever path led to the call.
        RuleClip secret;
        secret.isSensitive = true;
        f.runner->sendOut(action(RuleActionKind::RunShortcut), QStringLiteral("S"), secret);
        QCOMPARE(f.log.entries().first().message,
                 QStringLiteral("Skipped: sensitive clips are never sent out."));
        QCOMPARE(f.log.entries().first().action, QStringLiteral("Run a Shortcut with the clip"));
    }

    // Sending is decided after the marks of all matching rules are known, so a webhook is refused
    // even if the mark comes from a later rule or a later action. The messages column is in the
    // order of events, oldest first.
    void aMarkOfAnyRuleKeepsTheClipFromEveryWebhook_data()
    {
        QTest::addColumn<bool>("isPicture"); // recognised as "Total: 42"
        QTest::addColumn<QList<AutomationRule>>("rules");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("kept");
        const RuleAction webhook = action(
            RuleActionKind::Webhook, [](RuleAction &a) { a.url = QStringLiteral("http://127.0.0.1:9/x"); });
        const RuleAction mark = action(RuleActionKind::MarkSensitive);
        const RuleAction ignore = action(RuleActionKind::Ignore);
        const RuleCondition total = cond(RuleField::OcrText, RuleOp::Contains, QStringLiteral("total"));
        const RuleCondition anyText = cond(RuleField::OcrText, RuleOp::IsNotEmpty);
        const QString skipped = QStringLiteral("Skipped: sensitive clips are never sent out.");
        const QString marked = QStringLiteral("Marked as sensitive.");
        // The webhook belongs to the first rule, but its refusal is logged after the mark of the
        // second. This order shows that sending waits until the pass over the rules is done.
        QTest::newRow("a later rule marks the stored clip")
            << false << QList<AutomationRule>{rule("A", {}, {webhook}), rule("B", {}, {mark})}
            << QStringList{marked, skipped} << true;
        // No "Marked as sensitive." is expected here, because the clip is not stored and there is
        // nothing to mark. The mark must still be remembered across rules to hold back the
        // webhook.
        QTest::newRow("an earlier rule marks a clip that is not saved")
            << false << QList<AutomationRule>{rule("A", {}, {mark}), rule("B", {}, {webhook, ignore})}
            << QStringList{skipped, QStringLiteral("Not saved.")} << false;
        QTest::newRow("the ignoring rule marks it after its webhook")
            << false << QList<AutomationRule>{rule("A", {}, {webhook, mark, ignore})}
            << QStringList{skipped, QStringLiteral("Not saved.")} << false;
        QTest::newRow("a later rule marks it after recognition")
            << true << QList<AutomationRule>{rule("A", {total}, {webhook}), rule("B", {anyText}, {mark})}
            << QStringList{marked, skipped} << true;
        // Both rules wait for the picture's text. Although the clip is deleted in the end, the
        // mark placed after Ignore still counts against the webhook of the first rule.
        QTest::newRow("a later rule deletes and marks it after recognition")
            << true
            << QList<AutomationRule>{rule("A", {total}, {webhook}), rule("B", {anyText}, {ignore, mark})}
            << QStringList{skipped, QStringLiteral("Deleted the clip (the text in the picture matched).")}
            << false;
    }
    void aMarkOfAnyRuleKeepsTheClipFromEveryWebhook()
    {
        QFETCH(bool, isPicture);
        QFETCH(QList<AutomationRule>, rules);
        QFETCH(QStringList, messages);
        QFETCH(bool, kept);
        Fixture f(QStringList{QStringLiteral("Total: 42")});
        f.setRules(rules);
        const auto stored = f.add(isPicture ? picture() : text(QStringLiteral("words")));
        // Polls because the picture rows get their messages only after recognition. Comparing the
        // full list also fails if an unexpected entry, such as one from an attempted request, has
        // been logged.
        QTRY_COMPARE(f.messages(), messages);
        QCOMPARE(f.count(), kept ? 1 : 0);
        // When the capture itself drops the clip, stored is empty, so it may be dereferenced only
        // in the rows that keep the clip.
        if (kept)
            QVERIFY(f.service->item(stored->item.id)->isSensitive);
    }

    void anIgnoringRuleSendsItsWebhookFromTheCapture()
    {
        Fixture f;
        FakeSecretStore secrets;
        WebhookSender sender(&secrets, &f.clock);
        RuleRunner::Services s;
        s.clips = f.service.get();
        s.settings = f.settings.get();
        s.log = &f.log;
        s.clock = &f.clock;
        s.webhooks = &sender;
        RuleRunner runner(s);
        // Replaces the runner of the Fixture for this test. The local one has a webhook sender but
        // no scheduler, so rules here must not use timed deletion.
        f.service->setCaptureRules(&runner);

        QTcpServer server;
        // Without an explicit port the system picks a free one. The server must be listening
        // before the rule is built, because the rule's address includes that port.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray received;
        connect(&server, &QTcpServer::newConnection, this, [&]() {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket]() {
                // A request may arrive in several pieces, so the bytes are gathered over repeated
                // signals. The reply goes out once the blank line after the headers is there, at
                // least one byte of body follows and the data ends in a closing brace.
                received += socket->readAll();
                const qsizetype end = received.indexOf("\r\n\r\n");
                if (end >= 0 && received.size() > end + 4 && received.endsWith("}")) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                }
            });
        });
        f.setRules({rule(QStringLiteral("Gone"), {},
                         {action(RuleActionKind::Webhook,
                                 [&](RuleAction &a) {
                                     a.url = QStringLiteral("http://127.0.0.1:%1/h").arg(server.serverPort());
                                 }),
                          action(RuleActionKind::Ignore)})});
        // Nothing is stored, so the webhook cannot load the clip from the store afterwards. Its
        // content has to come from the capture itself.
        QVERIFY(!f.add(text(QStringLiteral("secret-free words"))));
        QCOMPARE(f.count(), 0);
        // "Not saved." is logged by the capture, while the HTTP result arrives later from the
        // network. Waiting for two entries also ensures that the request has been received before
        // its body is parsed.
        QTRY_COMPARE(f.log.entries().size(), 2);
        QCOMPARE(f.messages(), (QStringList{QStringLiteral("Not saved."), QStringLiteral("HTTP 200")}));
        const QJsonObject body =
            QJsonDocument::fromJson(received.mid(received.indexOf("\r\n\r\n") + 4)).object();
        QCOMPARE(body.value(QLatin1String("rule")).toString(), QStringLiteral("Gone"));
        const QJsonObject clip = body.value(QLatin1String("clip")).toObject();
        QCOMPARE(clip.value(QLatin1String("text")).toString(), QStringLiteral("secret-free words"));
        // The body carries a valid id even though no clip with that id was ever stored.
        QVERIFY(!QUuid::fromString(clip.value(QLatin1String("id")).toString()).isNull());
        // Puts the Fixture's runner back while the local one still exists. The local runner and
        // sender are destroyed before f, whose destructor still lets pending work run with the
        // rules attached.
        f.service->setCaptureRules(f.runner.get());
    }

    void captureContext()
    {
        CapturedClip files;
        files.kind = ClipKind::File;
        // File clips hold one path per line. The blank line and the trailing newline must not
        // count as files, so two names remain, and their case is kept. The byte count, in
        // contrast, is that of the whole text with those newlines included.
        files.text = QStringLiteral("/home/me/a.txt\n\n/home/me/Scan.PNG\n");
        files.sourceApp = QStringLiteral("Files");
        const RuleContext f = RuleRunner::contextFromCapture(files, ClipKind::File, QString(), false);
        QCOMPARE(f.kind, QStringLiteral("file"));
        QCOMPARE(f.fileNames, (QStringList{QStringLiteral("a.txt"), QStringLiteral("Scan.PNG")}));
        QCOMPARE(f.fileCount, 2);
        QCOMPARE(f.byteCount, files.text.toUtf8().size());
        // An empty optional means that the text is not known, which is what makes conditions on it
        // wait. An empty string would instead say that the picture has no text.
        QVERIFY(!f.ocrText);

        CapturedClip pic = picture();
        // With the reported size removed, the width and height can come only from the image data,
        // which is why picture supplies a real PNG.
        pic.imageSize.reset();
        const RuleContext p = RuleRunner::contextFromCapture(pic, ClipKind::Image, QString(), true);
        QCOMPARE(p.imageWidth, 16);
        QCOMPARE(p.imageHeight, 12);
        QCOMPARE(p.byteCount, pic.imageData->size());
        QVERIFY(p.text.isEmpty());
        QVERIFY(!p.ocrText);
        QVERIFY(p.isSensitive);
    }

    void logKeepsTheNewest60()
    {
        FakeClock clock;
        RuleLog log(&clock);
        // Adds messages "0" to "60", one more than the log holds. The oldest, "0", must drop out,
        // leaving "60" at the front and "1" at the end.
        for (int i = 0; i < 61; ++i)
            log.add(QStringLiteral("r"), RuleAction::ofKind(RuleActionKind::Webhook), true,
                    QString::number(i));
        QCOMPARE(log.entries().size(), 60);
        QCOMPARE(log.entries().first().message, QStringLiteral("60"));
        QCOMPARE(log.entries().last().message, QStringLiteral("1"));
        QCOMPARE(log.entries().first().action, QStringLiteral("Call a webhook with the clip"));
        log.clear();
        QVERIFY(log.entries().isEmpty());
        // This overload takes the action's description as text, for entries that do not come from
        // a RuleAction. It also shows that a cleared log accepts new entries.
        log.add(QStringLiteral("Timed delete"), QStringLiteral("Delete"), true, QStringLiteral("x"));
        QCOMPARE(log.entries().size(), 1);
    }

    // The largest unit that divides the minutes evenly is used: 2880 is 2 days and 120 is 2 hours,
    // but 90 is not a whole number of hours and stays in minutes. The unit is plural even for one
    // day.
    void durationsInMessages_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("message");
        QTest::newRow("1440") << 1440 << "Will be deleted in 1 days.";
        QTest::newRow("2880") << 2880 << "Will be deleted in 2 days.";
        QTest::newRow("120") << 120 << "Will be deleted in 2 hours.";
        QTest::newRow("90") << 90 << "Will be deleted in 90 minutes.";
        QTest::newRow("45") << 45 << "Will be deleted in 45 minutes.";
    }
    void durationsInMessages()
    {
        QFETCH(int, minutes);
        QFETCH(QString, message);
        Fixture f;
        // This clip is never inserted into the store. The test looks just at the wording of the
        // log entry, so it needs no stored clip.
        ClipItem clip;
        f.runner->applyAction(
            action(RuleActionKind::DeleteAfter, [&](RuleAction &a) { a.minutes = minutes; }),
            QStringLiteral("R"), clip);
        QCOMPARE(f.log.entries().first().message, message);
    }
};

SNIPVALE_TEST_MAIN(TestRuleRunner)
#include "tst_rulerunner.moc"

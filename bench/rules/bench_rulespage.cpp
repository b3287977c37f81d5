// The Automation Rules page with 200 rules (two groups, six conditions, three webhook actions with two
// headers each, whose values are stored) and 500 apps, under the tests' private X server: opening the page
// and a rule's sheet (built, shown and painted), the main thread's longest stall of each keystroke in the
// name field and in a condition value (the rule stored, the settings published twice, the header hook run,
// the sheet and the row updated), and of each keystroke in the tester with a 50,000-character sample.
// Prints the median and the maximum with the targets; asserts nothing.

#include "../support/underx11.h"

#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesecretstore.h"
#include "rules/installrules.h"
#include "rules/rulelog.h"
#include "rules/ui/conditioneditor.h"
#include "rules/ui/ruleeditor.h"
#include "rules/ui/ruleeditsources.h"
#include "rules/ui/rulegroupeditor.h"
#include "rules/ui/ruleliststore.h"
#include "rules/ui/rulesmanagerview.h"
#include "rules/ui/ruletestersection.h"
#include "rules/webhooksender.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRules = 200;
constexpr int kApps = 500;

// The main thread's own time of the last keystroke: on a busy machine the wall time also counts the
// turns other processes took.
std::vector<double> g_cpu;

void report(const char *what, std::vector<double> ms, double target);

// A keystroke's figures: its wall time, then the main thread's own time of the same strokes.
void reportStrokes(const char *what, const std::vector<double> &ms, double target)
{
    report(what, ms, target);
    report("  the same, main thread's own time", g_cpu, target);
}

void report(const char *what, std::vector<double> ms, double target)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const auto over = std::count_if(ms.begin(), ms.end(), [target](double v) { return v > target; });
    std::printf("%-58s median %7.2f ms   max %7.2f ms   target %4.0f ms   %s (%d of %d over)\n", what, median,
                ms.back(), target,
                ms.back() <= target ? "met" : (median <= target ? "median met" : "NOT MET"), int(over),
                int(ms.size()));
}

class Sources final : public RuleEditSources
{
public:
    QList<AppEntry> appList;
    QList<AppEntry> apps() const override { return appList; }
    QList<UserScript> scripts() const override { return {}; }
    QStringList boards() const override { return {QStringLiteral("Code"), QStringLiteral("Work")}; }
};

RuleCondition condition(RuleField field, RuleOp op, const QString &value, const QStringList &values = {})
{
    RuleCondition c;
    c.field = field;
    c.op = op;
    c.value = value;
    c.values = values;
    return c;
}

QList<AutomationRule> makeRules(FakeSecretStore &secrets)
{
    QList<AutomationRule> rules;
    for (int i = 0; i < kRules; ++i) {
        AutomationRule rule;
        rule.name = QStringLiteral("Rule %1 for the team's links").arg(i);
        rule.conditions.conditions = {
            condition(RuleField::Text, RuleOp::Contains, QStringLiteral("token-%1").arg(i)),
            condition(RuleField::App, RuleOp::IsOneOf, {},
                      {QStringLiteral("org.example.app%1").arg(i % kApps),
                       QStringLiteral("org.example.app%1").arg((i + 7) % kApps)}),
            condition(RuleField::Type, RuleOp::IsOneOf, {},
                      {QStringLiteral("link"), QStringLiteral("text")})};
        RuleGroup any;
        any.matchAll = false;
        any.conditions = {condition(RuleField::Domain, RuleOp::MatchesDomain, QStringLiteral("example.org")),
                          condition(RuleField::Length, RuleOp::GreaterThan, QStringLiteral("%1").arg(i * 10)),
                          condition(RuleField::FileExtension, RuleOp::IsOneOf, {},
                                    {QStringLiteral("png"), QStringLiteral("pdf")})};
        rule.conditions.groups = {any};
        for (int a = 0; a < 3; ++a) {
            RuleAction action = RuleAction::ofKind(RuleActionKind::Webhook);
            action.url = QStringLiteral("https://hooks.example.com/rule/%1/%2").arg(i).arg(a);
            action.headerNames = {QStringLiteral("Authorization"), QStringLiteral("X-Key")};
            action.bodyTemplate = QStringLiteral("{\"text\": \"{{text}}\", \"rule\": \"{{rule}}\"}");
            for (const QString &name : std::as_const(action.headerNames))
                secrets.writePassword(WebhookSender::kService, WebhookSender::account(action.id, name),
                                      QByteArrayLiteral("secret value"));
            rule.actions.append(action);
        }
        rules.append(rule);
    }
    return rules;
}

// One keystroke into the focused field: the key, the writes it causes and the paint that follows.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double keystroke(QWidget *field, QWidget *window, char key)
{
    const double cpu = threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(field, key);
    window->repaint();
    QCoreApplication::processEvents();
    g_cpu.push_back(threadCpuMs() - cpu);
    return timer.nsecsElapsed() / 1e6;
}

std::vector<double> typeInto(QWidget *field, QWidget *window, const char *text)
{
    field->setFocus();
    QCoreApplication::processEvents();
    g_cpu.clear();
    std::vector<double> ms;
    for (const char *c = text; *c; ++c)
        ms.push_back(keystroke(field, window, *c));
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0])) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("config")));
    Defaults::setStandard(&defaults);
    FakeKeyValueStore kvs;
    SettingsStore settings(&defaults, &kvs, Clock::system());
    FakeSecretStore secrets;
    WebhookSender webhooks(&secrets, Clock::system());
    installRuleSecretsHook(&settings, &webhooks);
    RuleLog log(Clock::system());
    for (int i = 0; i < 60; ++i)
        log.add(QStringLiteral("Rule %1 for the team's links").arg(i), QStringLiteral("Call a webhook"),
                i % 3, QStringLiteral("Sent. HTTP 200"));
    Sources sources;
    for (int i = 0; i < kApps; ++i)
        sources.appList.append(
            AppEntry{QStringLiteral("App %1").arg(i), QStringLiteral("org.example.app%1").arg(i), kApps - i});
    {
        SyncedPrefs prefs = settings.prefs();
        prefs.rulesV2 = AutomationRule::listToJson(makeRules(secrets));
        settings.setPrefs(prefs);
    }
    std::printf("%d rules, %d apps, %lld stored header values\n", kRules, kApps,
                static_cast<long long>(secrets.itemCount()));
    const RulesManagerView::Services services{&settings, &log, &sources,
                                              RuleEditServices{&webhooks, Clock::system()}};

    std::vector<double> opening;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto *page = new RulesManagerView(services);
        page->resize(760, 900);
        page->show();
        page->repaint();
        QCoreApplication::processEvents();
        opening.push_back(timer.nsecsElapsed() / 1e6);
        if (!QTest::qWaitForWindowExposed(page))
            std::printf("  the page was never shown\n");
        delete page;
        QCoreApplication::processEvents();
    }
    report("opening the page (built, shown, painted)", opening, 100);

    RulesManagerView page(services);
    page.resize(760, 900);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        std::printf("  the page was never shown\n");
    QCoreApplication::processEvents();

    std::vector<double> sheets;
    for (int run = 0; run < 11; ++run) {
        const AutomationRule rule = page.store()->rules().at(run * 17 % kRules);
        QElapsedTimer timer;
        timer.start();
        page.openEditor(rule);
        RuleEditor *sheet = page.editor();
        sheet->repaint();
        QCoreApplication::processEvents();
        sheets.push_back(timer.nsecsElapsed() / 1e6);
        if (!QTest::qWaitForWindowExposed(sheet))
            std::printf("  the sheet was never shown\n");
        sheet->accept();
        QTest::qWait(50);
    }
    report("opening a rule's sheet (built, shown, painted)", sheets, 100);

    page.openEditor(page.store()->rules().at(kRules / 2));
    RuleEditor *sheet = page.editor();
    if (!QTest::qWaitForWindowExposed(sheet))
        std::printf("  the sheet was never shown\n");
    sheet->activateWindow();
    if (!QTest::qWaitForWindowActive(sheet))
        std::printf("  the sheet never became active\n");
    // What opening left to do (header values read, Shortcuts listed) lands before the user types.
    QTest::qWait(300);

    reportStrokes("keystroke in the name field (stored, published, drawn)",
                  typeInto(sheet->nameField(), sheet, " edited by hand"), 16);
    QLineEdit *value = sheet->groupEditor()->conditionEditors().first()->textField();
    reportStrokes("keystroke in a condition value (stored, published, drawn)",
                  typeInto(value, sheet, "-and-more-text"), 16);

    // A pasted text of lines, typed into at its start: every keystroke changes the text that is analysed.
    QString lines;
    while (lines.size() < 50000)
        lines += QStringLiteral(
            "Some words and a link https://example.org/page?id=42 with token-100 inside.\n");
    lines.truncate(50000);
    QPlainTextEdit *tester = sheet->tester()->sampleField();
    tester->setPlainText(lines);
    tester->moveCursor(QTextCursor::Start);
    QCoreApplication::processEvents();
    reportStrokes("tester keystroke, 50,000 characters in lines, at the start",
                  typeInto(tester, sheet, "and more "), 16);
    // One paragraph of 50,000 characters, typed into at its end: the text field lays the paragraph out again.
    tester->setPlainText(QString(lines).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    tester->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    reportStrokes("tester keystroke, one 50,000-character line, at its end",
                  typeInto(tester, sheet, " and more"), 16);

    // The save that follows the last keystroke by 0.4 s is a stall of its own.
    std::vector<double> saves;
    for (int run = 0; run < 5; ++run) {
        keystroke(sheet->nameField(), sheet, 'x');
        QElapsedTimer save;
        save.start();
        settings.flushPendingPersist();
        saves.push_back(save.nsecsElapsed() / 1e6);
    }
    report("saving the settings record after a keystroke", saves, 16);
    sheet->accept();
    QCoreApplication::processEvents();
    return 0;
}

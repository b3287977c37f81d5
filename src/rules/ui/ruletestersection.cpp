/*
 * Shows live whether a sample matches a rule and which actions would follow. Edits to either
 * field, as well as setRule() and setEnv(), lead to update(), which decides whether the sample
 * needs a new analysis; showResult() then evaluates the conditions and refreshes the labels. A
 * long sample is analysed in the background, and a run counter ties each answer to the request
 * that started it. What was last shown is remembered, so unchanged parts are left alone.
 */
#include "rules/ui/ruletestersection.h"

#include "model/clipkind.h"
#include "model/graphemes.h"
#include "platform/background.h"
#include "rules/rulechecks.h"
#include "rules/ui/rulestyle.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

RuleTesterSection::RuleTesterSection(const AutomationRule &rule, const RuleEditEnv &env, QWidget *parent)
    : QGroupBox(tr("Try it"), parent)
    , m_rule(rule)
    , m_env(env)
{
    auto *column = new QVBoxLayout(this);
    m_sample = new QPlainTextEdit(this);
    m_sample->setPlaceholderText(tr("Paste or type a sample clip (text or a link)"));
    m_sample->setAccessibleName(tr("Sample clip"));
    m_sample->setTabChangesFocus(true);
    m_sample->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_sample, &QPlainTextEdit::textChanged, this, [this]() {
        fitSampleHeight();
        update();
    });
    column->addWidget(m_sample);
    m_app = new QLineEdit(this);
    m_app->setPlaceholderText(tr("Pretend it was copied from this app (optional)"));
    m_app->setAccessibleName(tr("Source app"));
    // textEdited reports the user's typing only; text put in by code with setText() does not start
    // an evaluation.
    connect(m_app, &QLineEdit::textEdited, this, &RuleTesterSection::update);
    column->addWidget(m_app);

    m_result = new QWidget(this);
    auto *result = new QVBoxLayout(m_result);
    result->setContentsMargins(0, 0, 0, 0);
    auto *verdictLine = new QHBoxLayout;
    verdictLine->setSpacing(6);
    m_verdictIcon = new QLabel(m_result);
    verdictLine->addWidget(m_verdictIcon);
    m_verdictText = new QLabel(m_result);
    verdictLine->addWidget(m_verdictText, 1);
    result->addLayout(verdictLine);
    m_classification = RuleStyle::label(QString(), TextStyle::Caption, m_result);
    result->addWidget(m_classification);
    m_actions = new QWidget(m_result);
    m_actionsLayout = new QVBoxLayout(m_actions);
    m_actionsLayout->setContentsMargins(0, 0, 0, 0);
    result->addWidget(m_actions);
    column->addWidget(m_result);

    auto *footer = RuleStyle::label(tr("Nothing is changed or sent while you test."), TextStyle::Caption,
                                    this);
    column->addWidget(footer);

    // These come last because update() reaches into the result widgets, which must exist by then.
    fitSampleHeight();
    update();
}

RuleTesterSection::~RuleTesterSection() = default;

// Only conditions and actions influence what is shown. A rule that differs elsewhere, for example
// in its name, is not taken over, so m_rule may hold an older name.
void RuleTesterSection::setRule(const AutomationRule &rule)
{
    if (rule.conditions == m_rule.conditions && rule.actions == m_rule.actions)
        return;
    m_rule = rule;
    update();
}

void RuleTesterSection::setEnv(const RuleEditEnv &env)
{
    if (env == m_env)
        return;
    m_env = env;
    update();
}

// Describes a plain text clip: no recognised text and never a screenshot, whatever the sample
// says. The bundle ID is filled from the first app whose name equals appName apart from case, and
// keeps its default when none does.
RuleContext RuleTesterSection::context(const QString &sample, const QString &appName,
                                       const Analysis &analysis, const QList<AppEntry> &apps)
{
    RuleContext c;
    c.text = sample;
    c.ocrText = std::nullopt;
    c.kind = analysis.kindRaw;
    c.isScreenshot = false;
    c.appName = appName;
    for (const AppEntry &app : apps) {
        if (app.name.compare(appName, Qt::CaseInsensitive) == 0) {
            c.bundleID = app.bundleID;
            break;
        }
    }
    c.isSensitive = analysis.sensitive;
    c.language = analysis.language;
    // Counts UTF-8 bytes of the whole sample, not characters: "é" is one character in the text but
    // adds two here.
    c.byteCount = sample.toUtf8().size();
    return c;
}

QStringList RuleTesterSection::actionLines() const
{
    return m_shownActions;
}

// Hides QWidget::update(), so calling it in this class re-evaluates the sample instead of asking
// for a repaint.
void RuleTesterSection::update()
{
    const QString sample = m_sample->toPlainText();
    m_result->setVisible(!sample.isEmpty());
    if (sample.isEmpty()) {
        m_verdict.reset();
        m_analysedSample.clear();
        m_analysing = false;
        // Advancing the counter makes a background analysis still under way count as outdated, so
        // it cannot bring back a result for an emptied field. Clearing m_analysedSample above
        // makes the same text be analysed afresh when it returns.
        ++m_analysisRun;
        return;
    }
    // The analysis reads the beginning of a long sample, with the secret test on whatever the setting;
    // the conditions see the whole sample.
    const QString cut = sample.size() > kAnalysisCharacters ? Graphemes::prefix(sample, kAnalysisCharacters)
                                                            : sample;
    // Skips the analysis when only the app, the rule or the far end of a long sample changed. In a
    // 60,000-character sample, an edit at 55,000 leaves the cut the same, yet the conditions are
    // still evaluated again on the full text.
    if (cut != m_analysedSample || m_analysedSample.isEmpty()) {
        m_analysedSample = cut;
        const int run = ++m_analysisRun;
        // A cut of 4,000 characters is analysed right here; one of 4,001 goes to the background.
        if (cut.size() <= kForegroundCharacters) {
            m_analysis = Analysis::analyze(cut, true);
        } else {
            // A long sample is read away from the main thread, so that typing into it stays smooth; what
            // is shown stays until its analysis is in, and only the newest one is shown.
            m_analysing = true;
            runInBackground(
                nullptr, this, [cut]() { return Analysis::analyze(cut, true); },
                [this, run](Analysis analysis) {
                    // If run 7 is pending when the user types on and run 8 starts, the answer to 7
                    // is dropped here. It must leave m_analysing alone, since run 8 is still out.
                    if (run != m_analysisRun)
                        return;
                    m_analysing = false;
                    m_analysis = analysis;
                    showResult();
                });
            return;
        }
        // Reached after a foreground analysis, which may have replaced a long sample still being
        // read. That older answer fails the run check, so nothing else would clear the flag.
        m_analysing = false;
    }
    // While an analysis is pending, a changed rule, environment or app shows nothing yet. The
    // callback calls showResult(), which reads the values current at that moment.
    if (!m_analysing)
        showResult();
}

void RuleTesterSection::showResult()
{
    const QString sample = m_sample->toPlainText();
    if (sample.isEmpty())
        return;
    const Tri verdict = RuleEngine::evaluateGroup(m_rule.conditions,
                                                  context(sample, m_app->text(), m_analysis, m_env.apps));
    m_verdict = verdict;
    // Only Yes counts as a match on screen; any other verdict shows as no match, while m_verdict
    // keeps the exact value.
    const bool matches = verdict == Tri::Yes;
    // m_shownMatch starts without a value, which differs from both true and false, so the first
    // result always sets the icon and text.
    if (m_shownMatch != matches) {
        m_shownMatch = matches;
        const int iconSize = m_verdictText->fontMetrics().height();
        if (matches)
            m_verdictIcon->setPixmap(Symbols::tinted(QStringLiteral("checkmark.circle.fill"),
                                                     RuleStyle::green(), iconSize, devicePixelRatioF()));
        else
            Symbols::show(m_verdictIcon, QStringLiteral("xmark.circle.fill"), QPalette::PlaceholderText,
                          iconSize);
        m_verdictText->setText(matches ? tr("This rule matches.") : tr("This rule does not match."));
    }

    // A raw kind that has no ClipKind is shown under the title of Text.
    const std::optional<ClipKind> kind = ClipKinds::fromRaw(m_analysis.kindRaw);
    const QString kindText = RuleChecks::lowercasedForSentence(
        ClipKinds::title(kind.value_or(ClipKind::Text)));
    m_classification->setText(m_analysis.sensitive ? tr("Seen as: %1, looks like a secret").arg(kindText)
                                                   : tr("Seen as: %1").arg(kindText));

    QStringList lines;
    QStringList symbols;
    if (matches) {
        const QList<UserScript> scripts = m_env.scripts;
        for (const RuleAction &action : std::as_const(m_rule.actions)) {
            lines.append(RuleChecks::actionSummary(action, [&scripts](const QString &ref) {
                return RuleChecks::transformDisplayName(ref, scripts);
            }));
            symbols.append(RuleActionKinds::symbol(action.kind));
        }
    }
    m_actions->setVisible(!lines.isEmpty());
    // The symbols are compared as well as the phrases, so a change in either one refreshes the
    // lines.
    if (lines == m_shownActions && symbols == m_shownSymbols)
        return;
    m_shownActions = lines;
    m_shownSymbols = symbols;
    // One line per action: its symbol, then its phrase.
    while (m_actionLines.size() > lines.size())
        delete m_actionLines.takeLast();
    // Lines are reused by position. Going from one action to three, i = 0 only gets new contents,
    // while i = 1 and i = 2 each find the list exactly i long and append a line first. Surplus
    // lines were deleted above, so both lists end up equally long.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == m_actionLines.size()) {
            auto *line = new QWidget(m_actions);
            auto *layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(6);
            layout->addWidget(new QLabel(line));
            auto *text = new QLabel(line);
            text->setTextFormat(Qt::PlainText);
            text->setWordWrap(true);
            AppFontModifier::apply(text, TextStyle::Callout);
            layout->addWidget(text, 1);
            m_actionsLayout->addWidget(line);
            m_actionLines.append(line);
        }
        // Children are found in the order they were created: the symbol label is 0 and the phrase
        // label is 1. Creating another label directly in the line before these would shift both
        // indexes.
        const QList<QLabel *> labels = m_actionLines.at(i)->findChildren<QLabel *>(
            Qt::FindDirectChildrenOnly);
        labels.at(1)->setText(lines.at(i));
        const int size = labels.at(1)->fontMetrics().height();
        Symbols::show(labels.at(0), symbols.at(i), QPalette::WindowText, size);
        labels.at(0)->setProperty("symbol", symbols.at(i));
    }
}

void RuleTesterSection::fitSampleHeight()
{
    // One to four lines, following what was typed.
    const int laidOut = int(m_sample->document()->documentLayout()->documentSize().height());
    // A plain text edit's document layout gives its height in lines, not pixels, and counts
    // wrapped lines. The block count is a lower bound for when the layout reports less. Two
    // paragraphs wrapped into three lines give 3, nine lines give 4, and an empty field gives 1.
    const int lines = std::clamp(std::max(laidOut, m_sample->document()->blockCount()), 1, 4);
    const QMargins margins = m_sample->contentsMargins();
    // Three lines at a spacing of 17, a document margin of 4 and contents margins of 1 give 51 + 8
    // + 2 + 2 = 63 pixels.
    const int height = lines * m_sample->fontMetrics().lineSpacing() +
        2 * int(m_sample->document()->documentMargin()) + margins.top() + margins.bottom() + 2;
    if (m_sample->height() != height)
        m_sample->setFixedHeight(height);
}

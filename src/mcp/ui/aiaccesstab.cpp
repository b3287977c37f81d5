/*
 * Builds a settings page of six sections in the constructor and then keeps them in step with the
 * MCP service and the stored defaults. Signals drive two refreshers: refreshStatus() for the
 * switch, dot, status and error text, and rebuildActivity() for the request rows. The allowed list
 * goes another way, through the copy in m_allowed that readAllowed() fills and rebuildAllowed()
 * draws. A click on the switch or on Remove first changes the service or the defaults, and the
 * widgets are then redrawn from what those hold. The sections have to exist before refreshStatus()
 * or rebuildActivity() runs.
 */
#include "mcp/ui/aiaccesstab.h"

#include "capture/pasteboardwriter.h"
#include "forms/formsection.h"
#include "forms/settingsbinding.h"
#include "forms/statusdot.h"
#include "forms/valuepicker.h"
#include "lock/lockmanager.h"
#include "mcp/mcpclientinfo.h"
#include "mcp/mcpservice.h"
#include "model/defaults.h"
#include "platform/clock.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"
#include "style/systemcolors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Returns a label owned by parent, its pixmap made for the device pixel ratio parent has at the
// time of the call. A frameWidth above 0 fixes the width, so texts beside icons of different
// shapes line up; 0 leaves the natural width.
QLabel *symbolIcon(const QString &symbol, const QColor &color, QWidget *parent, int frameWidth = 0)
{
    auto *icon = new QLabel(parent);
    icon->setPixmap(Symbols::tinted(symbol, color, 16, parent->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    // A pixmap does not tell which symbol it shows, so the name is kept beside it.
    icon->setProperty("symbol", symbol);
    if (frameWidth > 0)
        icon->setFixedWidth(frameWidth);
    return icon;
}

// Takes only the direct children, since deleting a row also deletes the labels and buttons inside
// it.
void clearRows(QWidget *rows)
{
    // A row's own button may be what asked for the rebuild, so old rows go once it has returned.
    for (QWidget *row : rows->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Hiding frees the row's space in the layout at once, while deleteLater() waits for the
        // event loop. Until then old and new rows share the container, and the cleared name tells
        // them apart.
        row->hide();
        row->setObjectName(QString());
        row->deleteLater();
    }
}

// The texts of the named labels in rows still shown (rows on their way out have lost their name).
QStringList shownTexts(const QWidget *rows, const QString &label)
{
    QStringList texts;
    // The search is recursive because the labels sit inside the rows. The parent checked below is
    // the row itself, as a layout is not a widget's parent.
    for (auto *text : rows->findChildren<QLabel *>(label)) {
        if (!text->parentWidget()->objectName().isEmpty())
            texts << text->text();
    }
    return texts;
}

} // namespace

AIAccessTab::AIAccessTab(const SettingsServices &services, QWidget *parent)
    : SettingsForm(parent)
    , m_services(services)
{
    // Has to come before buildAllowed(), which already draws its rows from m_allowed.
    readAllowed();
    addSection(buildAccess());
    addSection(buildAlwaysTrue());
    addSection(buildLimits());
    addSection(buildConnect());
    addSection(buildAllowed());
    addSection(buildActivity());

    MCPService *mcp = m_services.mcp;
    connect(mcp, &MCPService::runningChanged, this, &AIAccessTab::refreshStatus);
    connect(mcp, &MCPService::connectionsChanged, this, &AIAccessTab::refreshStatus);
    connect(mcp, &MCPService::lastErrorChanged, this, &AIAccessTab::refreshStatus);
    connect(mcp, &MCPService::activityChanged, this, &AIAccessTab::rebuildActivity);
    // Catches the setting being written from outside this page; other keys are ignored.
    connect(m_services.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == MCPService::kEnabledKey)
            refreshStatus();
    });
    // The signals report changes only, so the first state is fetched by hand.
    refreshStatus();
    rebuildActivity();
}

AIAccessTab::~AIAccessTab() = default;

// Falls back to a fixed path when Qt reports none, so the set-up texts still name a command.
QString AIAccessTab::executablePath()
{
    const QString path = QCoreApplication::applicationFilePath();
    return path.isEmpty() ? QStringLiteral("/usr/bin/snipvale") : path;
}

QString AIAccessTab::configurationText(const QString &path)
{
    // The path as a JSON string: quotes, backslashes and control characters escaped.
    QByteArray quoted = QJsonDocument(QJsonArray{path}).toJson(QJsonDocument::Compact);
    // The array is there only to have a lone string written as JSON. The path /opt/a"b gives
    // ["/opt/a\"b"], and cutting the first and last byte, the brackets, leaves "/opt/a\"b".
    quoted = quoted.mid(1, quoted.size() - 2);
    const QStringList lines{
        QStringLiteral("{"),
        QStringLiteral("  \"mcpServers\": {"),
        QStringLiteral("    \"snipvale\": {"),
        QStringLiteral("      \"command\": ") + QString::fromUtf8(quoted) + QLatin1Char(','),
        QStringLiteral("      \"args\": [\"--mcp\"]"),
        QStringLiteral("    }"),
        QStringLiteral("  }"),
        QStringLiteral("}"),
    };
    return lines.join(QLatin1Char('\n'));
}

QString AIAccessTab::commandText(const QString &path)
{
    // In single quotes nothing is special to the shell but the quote itself, which is closed, escaped and
    // reopened.
    QString word = path;
    // With the outer quotes added below, /opt/it's/app becomes '/opt/it'\''s/app'. Spaces need no
    // treatment inside the quotes.
    word.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QStringLiteral("claude mcp add snipvale -- '") + word + QStringLiteral("' --mcp");
}

// The count matters only while running is true. Below 1 it reads as waiting; from 1 on, %Ln
// inserts the number in the locale's format and selects the plural form.
QString AIAccessTab::statusText(bool running, int connections)
{
    if (!running)
        return tr("Off. No AI app can see your clips");
    if (connections < 1)
        return tr("On. Waiting for an AI app");
    return tr("On. %Ln AI apps connected", nullptr, connections);
}

// Creates the switch, dot, status and error widgets without their values, which refreshStatus()
// sets at the end of the constructor.
FormSection *AIAccessTab::buildAccess()
{
    auto *section = new FormSection(tr("AI access (MCP)"), this);
    section->setObjectName(QStringLiteral("access"));
    m_enable = new QCheckBox(tr("Let AI apps read my clipboard history"), section);
    m_enable->setObjectName(QStringLiteral("enable"));
    // clicked follows a press and not setChecked(), so refreshStatus() can set the box without
    // requesting a change. The argument is the state the box has already taken.
    connect(m_enable, &QCheckBox::clicked, this, [this](bool on) {
        // The switch shows what is stored until the change went through.
        {
            const QSignalBlocker blocker(m_enable);
            // Back to the state before the click, so a refusal in setAccessEnabled() leaves
            // nothing to undo.
            m_enable->setChecked(!on);
        }
        setAccessEnabled(on);
    });
    section->addRow(m_enable);

    auto *status = new QHBoxLayout;
    status->setSpacing(8);
    m_dot = new StatusDot(section);
    m_dot->setObjectName(QStringLiteral("statusDot"));
    m_status = new QLabel(section);
    m_status->setObjectName(QStringLiteral("status"));
    status->addWidget(m_dot, 0, Qt::AlignVCenter);
    status->addWidget(m_status, 0, Qt::AlignVCenter);
    status->addStretch(1);
    section->addRow(status);
    m_error = FormSection::colouredLabel(QString(), SystemColors::red(), TextStyle::Caption, section);
    m_error->setObjectName(QStringLiteral("lastError"));
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    section->addRow(m_error);
    section->setFooter(tr(
        "Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up "
        "what you copied: its text, type, category, source app, board and time. It is off until you turn "
        "it on, read-only, and runs only on this computer through a private local connection. Nothing is "
        "sent to the internet by Snipvale."));
    return section;
}

// The section is kept in a member because refreshStatus() shows it only while access is enabled.
FormSection *AIAccessTab::buildAlwaysTrue()
{
    m_alwaysTrue = new FormSection(tr("Always true"), this);
    m_alwaysTrue->setObjectName(QStringLiteral("alwaysTrue"));
    const struct
    {
        const char *symbol;
        QString text;
    } rows[] = {
        {"eye", tr("Read-only: AI apps cannot change, copy or delete anything")},
        {"lock.shield", tr("Sensitive clips (passwords, keys, cards) are never shared")},
        {"photo", tr("Images and files are not sent, only their text (OCR) and names")},
        {"touchid", tr("Refused while Snipvale is locked (password)")},
    };
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    for (const auto &row : rows) {
        auto *line = new QHBoxLayout;
        line->setSpacing(10);
        // The shared width of 22 makes the four texts start at the same place.
        line->addWidget(symbolIcon(QString::fromLatin1(row.symbol), secondary, m_alwaysTrue, 22), 0,
                        Qt::AlignVCenter);
        auto *text = new QLabel(row.text, m_alwaysTrue);
        text->setWordWrap(true);
        line->addWidget(text, 1, Qt::AlignVCenter);
        m_alwaysTrue->addRow(line);
    }
    return m_alwaysTrue;
}

// Both controls are bound to stored settings and have no handler here. Their object names are the
// settings keys.
FormSection *AIAccessTab::buildLimits()
{
    auto *section = new FormSection(tr("Limits"), this);
    section->setObjectName(QStringLiteral("limits"));
    m_days = new QComboBox(section);
    m_days->setObjectName(MCPService::kWindowDaysKey);
    // 0 is a choice like the others and gets its label from windowLabel() too.
    for (qint64 days : {1, 7, 30, 90, 0})
        ValuePicker::addChoice(m_days, MCPService::windowLabel(days), days);
    SettingsBinding::bindPicker(m_days, m_services.defaults, MCPService::kWindowDaysKey, qint64(30));
    section->addRow(tr("AI apps can see"), m_days);
    m_ask = new QCheckBox(tr("Ask me before a new AI app connects"), section);
    m_ask->setObjectName(MCPService::kAskKey);
    SettingsBinding::bindSwitch(m_ask, m_services.defaults, MCPService::kAskKey, true);
    section->addRow(m_ask);
    section->setFooter(
        tr("Only clips used within this time can be read. Copying or pasting a clip again brings "
           "it back into the window."));
    return section;
}

// Reads the path once, so the three rows name the same program. The first and third carry the JSON
// text, the second the shell command.
QList<AIAccessTab::SetupRow> AIAccessTab::setupRows() const
{
    const QString path = executablePath();
    return {
        {tr("Claude Desktop"),
         tr("Claude > Settings > Developer > Edit Config, paste inside the file, then restart Claude."),
         configurationText(path)},
        {tr("Claude Code"), tr("Run this once in a terminal."), commandText(path)},
        {tr("Cursor and other MCP apps"), tr("Cursor: ~/.cursor/mcp.json. Other apps: command and argument."),
         configurationText(path)},
    };
}

FormSection *AIAccessTab::buildConnect()
{
    auto *section = new FormSection(tr("Connect an AI app"), this);
    section->setObjectName(QStringLiteral("connect"));
    for (const SetupRow &row : setupRows()) {
        auto *line = new QHBoxLayout;
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new QLabel(row.title, section));
        texts->addWidget(FormSection::secondaryLabel(row.hint, TextStyle::Caption, section));
        line->addLayout(texts, 1);
        auto *copy = new QPushButton(section);
        copy->setObjectName(QStringLiteral("copy:") + row.title);
        // The title ties a row, its button and m_copied together, so titles have to differ between
        // rows, in translations too.
        copy->setProperty("rowTitle", row.title);
        m_copyButtons << copy;
        // The row is captured by value because the list from setupRows() is gone after the loop.
        connect(copy, &QPushButton::clicked, this, [this, row] { copyText(row.text, row.title); });
        line->addWidget(copy, 0, Qt::AlignTop);
        section->addRow(line);
    }
    // The buttons are made without text and get it here, once the last one has joined
    // m_copyButtons.
    refreshCopyButtons();
    section->setFooter(tr("Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. "
                          "The AI app starts it by itself.")
                           .arg(executablePath()));
    return section;
}

FormSection *AIAccessTab::buildAllowed()
{
    auto *section = new FormSection(tr("Allowed AI apps"), this);
    section->setObjectName(QStringLiteral("allowedSection"));
    m_noneAllowed = FormSection::secondaryLabel(tr("No AI app has been allowed yet."), TextStyle::Body,
                                                section);
    m_noneAllowed->setObjectName(QStringLiteral("noneAllowed"));
    section->addRow(m_noneAllowed);
    // The rows get a widget of their own, so clearRows() can empty it without touching the
    // placeholder label.
    m_allowedRows = new QWidget(section);
    auto *rows = new QVBoxLayout(m_allowedRows);
    rows->setContentsMargins(0, 0, 0, 0);
    section->addRow(m_allowedRows);
    section->setFooter(tr("An app you remove asks again the next time it connects (when “Ask me” is on)."));
    rebuildAllowed();
    return section;
}

// Laid out like the allowed list, but the rows stay empty here; the constructor calls
// rebuildActivity() once the sections are in place.
FormSection *AIAccessTab::buildActivity()
{
    auto *section = new FormSection(tr("Recent activity"), this);
    section->setObjectName(QStringLiteral("activity"));
    m_noActivity = FormSection::secondaryLabel(tr("Nothing yet. Requests from AI apps appear here."),
                                               TextStyle::Body, section);
    m_noActivity->setObjectName(QStringLiteral("noActivity"));
    section->addRow(m_noActivity);
    m_activityRows = new QWidget(section);
    auto *rows = new QVBoxLayout(m_activityRows);
    rows->setContentsMargins(0, 0, 0, 0);
    section->addRow(m_activityRows);
    m_clearActivity = new QPushButton(tr("Clear list"), section);
    m_clearActivity->setObjectName(QStringLiteral("clearActivity"));
    m_clearActivity->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // This empties the service's list only; the rows follow through activityChanged.
    connect(m_clearActivity, &QPushButton::clicked, this, [this] { m_services.mcp->setActivity({}); });
    section->addRow(m_clearActivity);
    return section;
}

// Turning access off passes the same check as turning it on, since the condition does not look at
// the wanted state.
void AIAccessTab::setAccessEnabled(bool on)
{
    // A setting that was never stored counts as off.
    const bool sensitiveLock = m_services.defaults->boolean(kLockSensitiveKey).value_or(false);
    if (!isHistoryLockOn(m_services.defaults) && !sensitiveLock) {
        applyEnabled(on);
        return;
    }
    // Without a grant nothing is written, and the switch keeps showing the stored state.
    m_services.lock->authenticate(LockManager::changeSettingsReason(), false, this, [this, on](bool granted) {
        if (granted)
            applyEnabled(on);
    });
}

void AIAccessTab::applyEnabled(bool on)
{
    m_services.defaults->setValue(MCPService::kEnabledKey, on);
    // The service is asked what now holds instead of reusing the argument, so the server follows
    // the stored setting.
    if (m_services.mcp->isEnabled())
        m_services.mcp->start();
    else
        m_services.mcp->stop();
    // A refresh set off by the write above would come before start() or stop(); this one shows
    // their outcome.
    refreshStatus();
}

// The switch follows the stored setting, while the dot and text follow the running server, so they
// can differ. Enabled but not running gives a ticked box, a dim dot and the "Off" text, with the
// service's last error below if there is one.
void AIAccessTab::refreshStatus()
{
    const bool enabled = m_services.mcp->isEnabled();
    {
        const QSignalBlocker blocker(m_enable);
        m_enable->setChecked(enabled);
    }
    m_alwaysTrue->setVisible(enabled);
    const bool running = m_services.mcp->isRunning();
    QColor idle = palette().color(QPalette::PlaceholderText);
    idle.setAlphaF(0.5f);
    m_dot->setColor(running ? SystemColors::green() : idle);
    m_status->setText(statusText(running, m_services.mcp->connections()));
    const QString error = m_services.mcp->lastError();
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
}

// Compares the property because the button's own text changes between "Copy" and "Copied". Returns
// nullptr for an unknown title.
QPushButton *AIAccessTab::copyButton(const QString &title) const
{
    for (QPushButton *button : m_copyButtons) {
        if (button->property("rowTitle").toString() == title)
            return button;
    }
    return nullptr;
}

void AIAccessTab::copyText(const QString &text, const QString &title)
{
    // The writer records the write as our own, so the set-up text never becomes a clip.
    m_services.writer->writePlainString(text, false);
    // One value serves all rows, so copying a second row takes the mark from the first.
    m_copied = title;
    refreshCopyButtons();
    QPointer<AIAccessTab> self(this);
    m_services.clock->singleShot(kCopiedMs, this, [self, title] {
        // If Claude Code is copied 1500 ms after Claude Desktop, the first timer fires at 2000 ms,
        // finds another title in m_copied and does nothing. The second clears the mark at 3500 ms.
        if (self && self->m_copied == title) {
            self->m_copied.reset();
            self->refreshCopyButtons();
        }
    });
}

// An empty m_copied equals no title, not even an empty one, so every button then reads "Copy".
void AIAccessTab::refreshCopyButtons()
{
    for (QPushButton *button : m_copyButtons)
        button->setText(m_copied == button->property("rowTitle").toString() ? tr("Copied") : tr("Copy"));
}

void AIAccessTab::readAllowed()
{
    m_allowed = m_services.mcp->allowedClients();
}

// Expects the entry as the service stores it, not the sanitized text on the label. The list is
// read back afterwards, so the rows show what the service kept.
void AIAccessTab::removeAllowed(const QString &entry)
{
    m_services.mcp->removeAllowedClient(entry);
    readAllowed();
    rebuildAllowed();
}

// Draws m_allowed as it stands without asking the service, so readAllowed() has to run first for
// current rows.
void AIAccessTab::rebuildAllowed()
{
    clearRows(m_allowedRows);
    m_noneAllowed->setVisible(m_allowed.isEmpty());
    m_allowedRows->setVisible(!m_allowed.isEmpty());
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    for (const QString &entry : std::as_const(m_allowed)) {
        auto *row = new QWidget(m_allowedRows);
        row->setObjectName(QStringLiteral("allowedRow"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(symbolIcon(QStringLiteral("sparkles"), secondary, row), 0, Qt::AlignVCenter);
        // Names and paths come from the clients themselves.
        auto *name = new QLabel(MCPClientInfo::sanitizedText(entry, 0), row);
        name->setObjectName(QStringLiteral("entry"));
        // Otherwise QLabel guesses the format and could render markup found in the text.
        name->setTextFormat(Qt::PlainText);
        line->addWidget(name, 1, Qt::AlignVCenter);
        auto *remove = new QPushButton(tr("Remove"), row);
        remove->setObjectName(QStringLiteral("remove"));
        // Captured by value, because m_allowed is replaced while the click is being handled.
        connect(remove, &QPushButton::clicked, this, [this, entry] { removeAllowed(entry); });
        line->addWidget(remove, 0, Qt::AlignVCenter);
        m_allowedRows->layout()->addWidget(row);
    }
}

// Makes all rows anew from one copy of the service's list, in its order. An empty list shows the
// placeholder and hides both the container and the clear button.
void AIAccessTab::rebuildActivity()
{
    clearRows(m_activityRows);
    const MCPActivityList activity = m_services.mcp->activity();
    m_noActivity->setVisible(activity.isEmpty());
    m_activityRows->setVisible(!activity.isEmpty());
    const QLocale locale;
    for (const MCPActivityEntry &entry : activity) {
        auto *row = new QWidget(m_activityRows);
        row->setObjectName(QStringLiteral("activityRow"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(symbolIcon(entry.ok ? QStringLiteral("checkmark.circle.fill")
                                            : QStringLiteral("exclamationmark.circle.fill"),
                                   entry.ok ? SystemColors::green() : SystemColors::orange(), row),
                        0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto *title = new QLabel(MCPClientInfo::sanitizedText(entry.client) + QStringLiteral(": ") +
                                     MCPClientInfo::sanitizedText(entry.tool),
                                 row);
        // activityTexts() finds the label by this name.
        title->setObjectName(QStringLiteral("title"));
        title->setTextFormat(Qt::PlainText);
        AppFontModifier::apply(title, 12, FontWeight::Medium);
        texts->addWidget(title);
        QLabel *summary = FormSection::secondaryLabel(MCPClientInfo::sanitizedText(entry.summary, 0),
                                                      TextStyle::Caption, row);
        summary->setObjectName(QStringLiteral("summary"));
        // At most two lines.
        summary->setMaximumHeight(2 * summary->fontMetrics().lineSpacing() + 2);
        texts->addWidget(summary);
        line->addLayout(texts, 1);
        // The entry's time is converted to local time and shown without its date.
        QLabel *time = FormSection::secondaryLabel(
            locale.toString(entry.date.toLocalTime().time(), QLocale::ShortFormat), TextStyle::Caption, row);
        time->setWordWrap(false);
        line->addWidget(time, 0, Qt::AlignTop);
        m_activityRows->layout()->addWidget(row);
    }
    m_clearActivity->setVisible(!activity.isEmpty());
}

QStringList AIAccessTab::allowedTexts() const
{
    return shownTexts(m_allowedRows, QStringLiteral("entry"));
}

QStringList AIAccessTab::activityTexts() const
{
    return shownTexts(m_activityRows, QStringLiteral("title"));
}

// Picks up entries added or removed since the constructor or the last showing.
void AIAccessTab::showEvent(QShowEvent *event)
{
    SettingsForm::showEvent(event);
    // The allowed list is read when the page is shown, not followed live.
    readAllowed();
    rebuildAllowed();
}

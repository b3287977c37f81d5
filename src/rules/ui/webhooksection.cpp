/*
 * Edits a webhook action: its method, address, headers and message, with a button to send a test.
 * Edits go into the action through the owner's modify(), and refresh() brings the widgets in line
 * with an action it is given. Header names are part of the action, but their values go to the
 * webhook service, with m_headerValues holding what the fields show. appeared() starts reading
 * stored values; since answers come later, m_reading and m_generation decide whether a read is
 * needed and whether its answer still counts.
 */
#include "rules/ui/webhooksection.h"

#include "platform/clock.h"
#include "rules/ui/actioneditor.h"
#include "rules/ui/rulestyle.h"
#include "rules/webhooksender.h"
#include "rules/webhooktext.h"
#include "style/appfontmodifier.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The combo box is filled in this order and refresh() uses indexOf() on the same list as the row
// index, so both must keep using it.
const QStringList &methods()
{
    static const QStringList list{QStringLiteral("POST"), QStringLiteral("PUT"), QStringLiteral("PATCH"),
                                  QStringLiteral("GET")};
    return list;
}

// Only spaces and tabs count as blank; other white space stays in a name and is then refused by
// isAcceptableHeaderName().
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

WebhookSection::WebhookSection(ActionEditor *owner, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *addressLine = new QHBoxLayout;
    m_method = new QComboBox(this);
    m_method->setAccessibleName(tr("Method"));
    m_method->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const QString &method : methods())
        m_method->addItem(method, method);
    connect(m_method, &QComboBox::activated, this, [this]() {
        const QString method = m_method->currentData().toString();
        // The function passed to modify() refers to a local variable, so it must have run by the
        // time modify() returns. The other modify() calls here rely on the same.
        m_owner->action().modify([&method](RuleAction &a) { a.method = method; });
    });
    addressLine->addWidget(m_method);
    m_address = new QLineEdit(this);
    m_address->setPlaceholderText(tr("https://example.com/webhook"));
    m_address->setAccessibleName(tr("Address"));
    m_address->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase |
                                   Qt::ImhUrlCharactersOnly);
    connect(m_address, &QLineEdit::textEdited, this,
            [this](const QString &url) { m_owner->action().modify([&url](RuleAction &a) { a.url = url; }); });
    addressLine->addWidget(m_address, 1);
    column->addLayout(addressLine);

    m_addressWarning = RuleStyle::label(QString(), TextStyle::Caption, this, RuleStyle::orange());
    column->addWidget(m_addressWarning);

    auto *headers = new QVBoxLayout;
    headers->setSpacing(6);
    headers->addWidget(RuleStyle::label(tr("Headers (values stay on this device, in the keyring)"),
                                        TextStyle::Caption, this));
    m_rowsBox = new QWidget(this);
    auto *rows = new QVBoxLayout(m_rowsBox);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    headers->addWidget(m_rowsBox);
    auto *addLine = new QHBoxLayout;
    m_newHeader = new QLineEdit(this);
    m_newHeader->setPlaceholderText(tr("Header name, e.g. Authorization"));
    m_newHeader->setAccessibleName(tr("Header name"));
    m_newHeader->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    addLine->addWidget(m_newHeader, 1);
    m_addHeader = new QPushButton(tr("Add header"), this);
    // Without this, pressing Enter in a dialog's field could trigger the button.
    m_addHeader->setAutoDefault(false);
    m_addHeader->setEnabled(false);
    // Only checks that something other than blanks was typed; addHeader() checks the characters
    // and looks for duplicates.
    connect(m_newHeader, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_addHeader->setEnabled(!trimmedName(text).isEmpty()); });
    connect(m_addHeader, &QPushButton::clicked, this, &WebhookSection::addHeader);
    addLine->addWidget(m_addHeader);
    headers->addLayout(addLine);
    column->addLayout(headers);

    m_message = new QWidget(this);
    auto *message = new QVBoxLayout(m_message);
    message->setContentsMargins(0, 0, 0, 0);
    message->setSpacing(4);
    message->addWidget(
        RuleStyle::label(tr("Message (leave empty for the standard JSON)"), TextStyle::Caption, m_message));
    m_template = new QPlainTextEdit(m_message);
    m_template->setAccessibleName(tr("Message"));
    m_template->setTabChangesFocus(true);
    AppFontModifier::apply(m_template, RuleStyle::designSize(12), std::nullopt, FontDesign::Monospaced);
    m_template->setMinimumHeight(74);
    // Five lines of text plus 12 pixels, but at least 74: a line spacing of 15 gives 87, while 12
    // gives 72 and is raised to 74.
    m_template->setFixedHeight(std::max(74, 5 * m_template->fontMetrics().lineSpacing() + 12));
    outlineTemplate();
    // Unlike the textEdited signal of the line edits, textChanged also reports text set by code.
    connect(m_template, &QPlainTextEdit::textChanged, this, [this]() {
        const QString text = m_template->toPlainText();
        m_owner->action().modify([&text](RuleAction &a) { a.bodyTemplate = text; });
    });
    message->addWidget(m_template);
    message->addWidget(
        RuleStyle::label(tr("Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} "
                            "{{id}} {{date}} {{rule}}. They are escaped for JSON, so put them "
                            "inside quotes."),
                         TextStyle::Caption2, m_message));
    column->addWidget(m_message);

    auto *testLine = new QHBoxLayout;
    m_sendTest = new QPushButton(tr("Send a Test"), this);
    m_sendTest->setAutoDefault(false);
    connect(m_sendTest, &QPushButton::clicked, this, &WebhookSection::sendTest);
    testLine->addWidget(m_sendTest);
    m_sendTestResult = RuleStyle::label(QString(), TextStyle::Caption, this);
    testLine->addWidget(m_sendTestResult, 1);
    testLine->addStretch(0);
    column->addLayout(testLine);

    column->addWidget(
        RuleStyle::label(tr("The clip leaves this computer when this runs. Only encrypted "
                            "addresses (https) are allowed, redirects are not followed, secrets "
                            "are never sent, and there is a limit of 20 calls a minute."),
                         TextStyle::Caption, this));
}

WebhookSection::~WebhookSection() = default;

void WebhookSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The border colour is written into the style sheet as a fixed value, so a new palette has no
    // effect on it until the sheet is built again.
    if (event->type() == QEvent::PaletteChange)
        outlineTemplate();
}

void WebhookSection::outlineTemplate()
{
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.18);
    // HexArgb keeps the alpha, which the default colour name drops: black text at 0.18 becomes
    // #2e000000.
    m_template->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 6px; }")
                                  .arg(line.name(QColor::HexArgb)));
}

// Strips blanks from both ends: a tab, "X-Key" and a space give "X-Key". With blanks only, start
// runs up to end, the second loop does nothing and the result is empty.
QString WebhookSection::trimmedName(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Accepts ASCII letters, digits, "-" and "_" only, so "X-Key_1" passes while "X Key", "X:Key" and
// an empty name fail. A colon ends the name in an HTTP header line, so it cannot be part of one.
bool WebhookSection::isAcceptableHeaderName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '-' || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

// Brings every widget in line with the action. Header rows are kept where their name is still
// listed, so a field in use is not replaced by a new one.
void WebhookSection::refresh(const RuleAction &a)
{
    {
        const QSignalBlocker blocker(m_method);
        m_method->setCurrentIndex(int(methods().indexOf(a.method)));
    }
    RuleStyle::showText(m_address, a.url);
    const std::optional<QString> problem = WebhookText::validateURL(a.url);
    // An empty address shows no warning, as nothing has been typed yet; the test button below
    // still follows the validation result.
    m_addressWarning->setVisible(!a.url.isEmpty() && problem.has_value());
    if (problem)
        m_addressWarning->setText(tr("Webhook: %1").arg(*problem));

    // Rows are told apart by their names: new names get a row, names that left lose theirs.
    QStringList order;
    // Rows are keyed by name, so a name listed twice gets one row at its first position: A, B, A
    // becomes A, B.
    for (const QString &name : a.headerNames) {
        if (!order.contains(name))
            order.append(name);
    }
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (order.contains(it.key())) {
            ++it;
            continue;
        }
        // The removal may have begun with a click on a button inside this very row, so the widget
        // is hidden at once but deleted only when control is back in the event loop.
        it->widget->hide();
        it->widget->deleteLater();
        // erase() returns the entry after the removed one, so only the branch that keeps a row
        // advances the iterator itself.
        it = m_rows.erase(it);
    }
    auto *rows = static_cast<QVBoxLayout *>(m_rowsBox->layout());
    for (const QString &name : std::as_const(order)) {
        if (!m_rows.contains(name))
            m_rows.insert(name, makeRow(name));
    }
    // addWidget() only appends, so a changed order is applied by taking all rows out and adding
    // them again. A new row enters the layout here too, because its name makes the order differ.
    if (order != m_rowOrder) {
        for (const QString &name : std::as_const(order))
            rows->removeWidget(m_rows.value(name).widget);
        for (const QString &name : std::as_const(order))
            rows->addWidget(m_rows.value(name).widget);
        m_rowOrder = order;
    }
    for (const QString &name : std::as_const(order)) {
        // A value that has not been read yet shows as empty until readValue() delivers it.
        RuleStyle::showText(m_rows.value(name).value, m_headerValues.value(name));
    }
    // GET only hides the message. The template stays in the action, so the text is there again
    // when another method is chosen.
    m_message->setVisible(a.method != QLatin1String("GET"));
    RuleStyle::showText(m_template, a.bodyTemplate);

    m_sendTest->setText(m_owner->testing() ? tr("Sending…") : tr("Send a Test"));
    m_sendTest->setEnabled(!m_owner->testing() && !problem.has_value());
    m_owner->showTestResult(m_sendTestResult);
}

// Creates the row's widgets but does not put them into the layout; refresh() does that once it
// knows the order.
WebhookSection::HeaderRow WebhookSection::makeRow(const QString &name)
{
    HeaderRow row;
    row.widget = new QWidget(m_rowsBox);
    auto *column = new QVBoxLayout(row.widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *line = new QHBoxLayout;
    auto *title = new QLabel(name, row.widget);
    title->setTextFormat(Qt::PlainText);
    title->setFixedWidth(130);
    AppFontModifier::apply(title, RuleStyle::designSize(12), std::nullopt, FontDesign::Monospaced);
    line->addWidget(title);
    row.value = new QLineEdit(row.widget);
    row.value->setEchoMode(QLineEdit::Password);
    row.value->setPlaceholderText(tr("value"));
    row.value->setAccessibleName(tr("value"));
    // The name is captured by value because the handler outlives the list that refresh() took it
    // from.
    connect(row.value, &QLineEdit::textEdited, this,
            [this, name](const QString &text) { typeValue(name, text); });
    line->addWidget(row.value, 1);
    QToolButton *remove = RuleStyle::removeButton(tr("Remove"), row.widget);
    connect(remove, &QToolButton::clicked, this, [this, name]() { removeHeader(name); });
    line->addWidget(remove);
    column->addLayout(line);
    row.warning = RuleStyle::label(tr("This value could not be stored on this device."), TextStyle::Caption,
                                   row.widget, RuleStyle::orange());
    row.warning->hide();
    column->addWidget(row.warning);
    return row;
}

// Starts a read for each listed header that has neither a known value nor a read under way, so
// calling this again does not repeat reads.
void WebhookSection::appeared()
{
    for (const QString &name : m_owner->action().get().headerNames) {
        if (!m_headerValues.contains(name) && !m_reading.contains(name))
            readValue(name);
    }
}

void WebhookSection::readValue(const QString &name)
{
    m_reading.insert(name);
    // Remembers how often this header has been removed so far; a name never removed gives 0.
    const int generation = m_generation.value(name);
    m_owner->services().webhooks->headerValue(
        m_owner->action().get().id, name, this, [this, name, generation](std::optional<QString> value) {
            // removeHeader() raised the count since this read began, so the answer belongs to a
            // removed header. Returning before m_reading is touched matters: if the name was added
            // again and is being read anew, that mark belongs to the newer read.
            if (m_generation.value(name) != generation)
                return;
            m_reading.remove(name);
            // What the user typed meanwhile stays.
            if (m_headerValues.contains(name))
                return;
            // A header without a stored value is recorded as empty, which also keeps appeared()
            // from reading it again.
            m_headerValues.insert(name, value.value_or(QString()));
            if (const auto row = m_rows.constFind(name); row != m_rows.cend())
                RuleStyle::showText(row->value, m_headerValues.value(name));
        });
}

void WebhookSection::typeValue(const QString &name, const QString &value)
{
    // Recorded before anything else, so a read still under way finds the name present and does not
    // overwrite the typed text.
    m_headerValues.insert(name, value);
    const auto row = m_rows.constFind(name);
    if (row == m_rows.cend())
        return;
    QLabel *warning = row->warning;
    // Runs at every edit of the field. The answer only touches the warning label, a child of the
    // row widget passed along with it.
    m_owner->services().webhooks->setHeaderValue(value, m_owner->action().get().id, name, row->widget,
                                                 [warning](bool ok) { warning->setVisible(!ok); });
}

void WebhookSection::addHeader()
{
    const QString name = trimmedName(m_newHeader->text());
    if (!isAcceptableHeaderName(name))
        return;
    for (const QString &listed : m_owner->action().get().headerNames) {
        // HTTP header names ignore case, so "authorization" is refused when "Authorization" is
        // listed. The typed name then stays in the field.
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            return;
    }
    m_owner->action().modify([&name](RuleAction &a) { a.headerNames.append(name); });
    // Emits textChanged, which disables the add button again.
    m_newHeader->clear();
}

// Takes the name out of the action and drops the stored value, then clears the local traces.
// Removing the cached value and the reading mark lets a header added again under this name be read
// afresh.
void WebhookSection::removeHeader(const QString &name)
{
    m_owner->action().modify([&name](RuleAction &a) { a.headerNames.removeAll(name); });
    m_owner->services().webhooks->forgetHeader(m_owner->action().get().id, name);
    m_headerValues.remove(name);
    m_reading.remove(name);
    // Makes a pending read of the old value outdated: one begun at 0 no longer matches 1.
    m_generation[name] += 1;
}

void WebhookSection::sendTest()
{
    // Works on the action as it stands in the editor, so edits made a moment ago are part of the
    // test. The clip is a test clip stamped with the clock's current time.
    const RuleAction action = m_owner->action().get();
    ActionEditor *owner = m_owner;
    owner->startTest(owner->services().webhooks->send(action, owner->ruleName(),
                                                      ActionEditor::testClip(owner->services().clock->now()),
                                                      true),
                     true);
}

// Returns null when the header has no row. The pointer belongs to the row and must not be kept
// past a refresh() that drops the name; the same goes for storeWarning().
QLineEdit *WebhookSection::valueField(const QString &name) const
{
    const auto row = m_rows.constFind(name);
    return row == m_rows.cend() ? nullptr : row->value;
}

QLabel *WebhookSection::storeWarning(const QString &name) const
{
    const auto row = m_rows.constFind(name);
    return row == m_rows.cend() ? nullptr : row->warning;
}

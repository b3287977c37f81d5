/*
 * Asks for a snippet's field values, previews the expanded text and copies it when the user
 * accepts. Each edit is stored in m_values and passes through refresh() to the preview; preview
 * and copy both take their text from resultText(). When the body uses the clipboard and the caller
 * fixed none, refresh() and copyResult() also read it and go on in a callback. copySnippetText()
 * is the last step, shared with the list for snippets without fields.
 */
#include "transforms/ui/snippetusesheet.h"

#include "capture/clipactions.h"
#include "clips/clipservice.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "style/appfontmodifier.h"
#include "transforms/ui/clipboardtext.h"
#include "transforms/ui/sheetform.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Needs a service: unlike the sheet, it has no fallback to the shared one.
void copySnippetText(ClipService *service, const Snippet &snippet, const QString &text)
{
    ClipActions::copyTextWithToast(text, SnippetUseSheet::copiedMessage(snippet));
    // The count on the stored record, which may have moved on since it was read.
    Snippet record = snippet;
    // When the fetch fails or finds no such row, the use is recorded with the snippet that was
    // passed in.
    if (const auto stored = service->mainContext()->fetchSnippets(QStringLiteral("rowid = ?"),
                                                                  {snippet.rowId});
        stored && !stored->isEmpty())
        record = stored->first();
    service->recordSnippetUse(record);
}

// Whether the sheet reads the clipboard is settled once, from the context as passed in. The body
// later puts a text into m_context.clipboard, so testing that member afterwards would always say
// that the caller had fixed it.
SnippetUseSheet::SnippetUseSheet(const Snippet &snippet, ClipService *service, QWidget *parent,
                                 const SnippetContext &context)
    : QDialog(parent)
    , m_snippet(snippet)
    , m_service(service)
    , m_context(context)
    , m_readsClipboard(!context.clipboard && ClipboardText::isUsedBy(snippet.body))
    , m_fields(snippetFields(snippet.body))
    , m_result(new QLabel(this))
    , m_buttons(new QDialogButtonBox(this))
{
    setWindowTitle(DefaultNames::display(snippet.name));
    setMinimumSize(kMinWidth, kMinHeight);
    auto *layout = new QVBoxLayout(this);

    auto *fill = new QGroupBox(tr("Fill in"), this);
    auto *form = new QFormLayout(fill);
    for (const SnippetField &field : std::as_const(m_fields)) {
        // The default only fills the input; m_values stays without an entry until the user edits
        // it.
        auto *input = new QLineEdit(field.defaultValue, fill);
        auto *label = new QLabel(field.name, fill);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(input);
        input->setAccessibleName(field.name);
        form->addRow(label, input);
        m_inputs << input;
        // textEdited reports the user's edits and not text set by code. The name is captured by
        // value because the loop's reference does not outlive the loop.
        connect(input, &QLineEdit::textEdited, this, [this, name = field.name](const QString &text) {
            m_values.insert(name, text);
            refresh();
        });
    }
    // Many fields scroll rather than push the result and the buttons off the sheet.
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(fill);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll);

    // Plain text keeps the preview true to the copy: with format detection, <b>x</b> could show as
    // a bold x.
    m_result->setTextFormat(Qt::PlainText);
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_result->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    m_result->setObjectName(QStringLiteral("snippetResult"));
    AppFontModifier::apply(m_result, TextStyle::Callout);
    auto *resultScroll = new QScrollArea(this);
    resultScroll->setWidget(m_result);
    resultScroll->setWidgetResizable(true);
    resultScroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(SheetForm::section(tr("Result"), {resultScroll}, this), 1);

    QPushButton *copy = m_buttons->addButton(tr("Copy"), QDialogButtonBox::AcceptRole);
    copy->setDefault(true);
    m_buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &SnippetUseSheet::copyResult);
    // An empty text stands in so that the first preview can be built before any read has answered.
    if (m_readsClipboard)
        m_context.clipboard = QString();
    refresh();
}

SnippetUseSheet::~SnippetUseSheet() = default;

QString SnippetUseSheet::copiedMessage(const Snippet &snippet)
{
    return tr("“%1” copied").arg(DefaultNames::display(snippet.name));
}

// Copy was added by its text and has no standard button id, so it is found by its role; Cancel can
// be looked up directly.
QPushButton *SnippetUseSheet::copyButton() const
{
    const auto buttons = m_buttons->buttons();
    for (QAbstractButton *button : buttons) {
        if (m_buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

QPushButton *SnippetUseSheet::cancelButton() const
{
    return m_buttons->button(QDialogButtonBox::Cancel);
}

ClipService *SnippetUseSheet::service() const
{
    return m_service ? m_service : ClipService::shared();
}

QString SnippetUseSheet::resultText() const
{
    return expandSnippet(m_snippet.body, m_values, m_context);
}

// Shows the new field values at once, then updates the preview again if the clipboard turns out to
// hold another text.
void SnippetUseSheet::refresh()
{
    m_result->setText(resultText());
    if (!m_readsClipboard)
        return;
    // The preview shows the last text read until the fresh one arrives.
    ClipboardText::read(this, [this](const QString &text) {
        // Once a copy has begun, a late preview read must not change the context that the copy
        // uses.
        if (m_copying || text == m_context.clipboard)
            return;
        m_context.clipboard = text;
        m_result->setText(resultText());
    });
}

// The first call finds m_copying false and sets it; further calls return, so a second press during
// a pending read neither copies nor counts twice. The read comes before the copy, which itself
// replaces the clipboard's content.
void SnippetUseSheet::copyResult()
{
    if (std::exchange(m_copying, true))
        return;
    if (!m_readsClipboard) {
        finishCopy();
        return;
    }
    ClipboardText::read(this, [this](const QString &text) {
        m_context.clipboard = text;
        finishCopy();
    });
}

void SnippetUseSheet::finishCopy()
{
    copySnippetText(service(), m_snippet, resultText());
    accept();
}

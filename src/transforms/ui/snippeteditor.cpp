/*
 * A dialog that keeps all edits in its own widgets and hands them to the clip service once Save is
 * accepted. The constructor builds the form, connects the signals, then fills in the given snippet
 * and works out whether Save is enabled; after that every change of name or text runs the same
 * check. The chosen icon lives in m_symbol, which follows the grid's signal. Saving creates a
 * snippet when none was given, and otherwise updates the stored record.
 */
#include "transforms/ui/snippeteditor.h"

#include "clips/clipservice.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "style/appfontmodifier.h"
#include "transforms/ui/sheetform.h"
#include "transforms/ui/snippeticongrid.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTextMinHeight = 170;

} // namespace

SnippetEditor::SnippetEditor(const std::optional<Snippet> &snippet, ClipService *service, QWidget *parent)
    : QDialog(parent)
    , m_snippet(snippet)
    , m_service(service)
    , m_name(new QLineEdit(this))
    , m_text(new QPlainTextEdit(this))
    , m_footer(new QLabel(this))
    , m_icons(new SnippetIconGrid(snippetIcons(), this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Save, this))
{
    setWindowTitle(snippet ? tr("Edit Snippet") : tr("New Snippet"));
    setMinimumSize(kMinWidth, kMinHeight);
    auto *layout = new QVBoxLayout(this);

    m_name->setPlaceholderText(tr("e.g. Meeting follow-up"));
    m_name->setAccessibleName(tr("Name"));
    layout->addWidget(SheetForm::section(tr("Name"), {m_name}, this));

    AppFontModifier::apply(m_text, TextStyle::Body, std::nullopt, FontDesign::Monospaced);
    m_text->setMinimumHeight(kTextMinHeight);
    // Tab moves on to the next widget instead of inserting a tab character, so the keyboard can
    // leave the editor.
    m_text->setTabChangesFocus(true);
    m_text->setAccessibleName(tr("Text"));
    m_footer->setText(tr("Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} "
                         "{{datetime}} {{weekday}} {{uuid}} {{clipboard}}."));
    SheetForm::styleFooter(m_footer);
    // The stretch of 1 gives the extra height to this section when the dialog grows; the other
    // parts have none.
    layout->addWidget(SheetForm::section(tr("Text"), {m_text}, this), 1);
    layout->addWidget(m_footer);

    layout->addWidget(SheetForm::section(tr("Icon"), {m_icons}, this));
    layout->addWidget(m_buttons);

    connect(m_icons, &SnippetIconGrid::symbolChosen, this,
            [this](const QString &symbol) { m_symbol = symbol; });
    connect(m_name, &QLineEdit::textChanged, this, &SnippetEditor::updateSave);
    connect(m_text, &QPlainTextEdit::textChanged, this, &SnippetEditor::updateSave);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // save() comes before accept(), so the snippet is written by the time the dialog reports that
    // it was accepted.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!saveButton()->isEnabled())
            return;
        save();
        accept();
    });
    // Setting the symbol on the grid emits nothing, so m_symbol and the grid are set separately.
    // This call shows the default icon, which load() replaces for an existing snippet.
    m_icons->setSymbol(m_symbol);
    load();
    // For a new snippet load() returns without touching a field, so no change signal has run the
    // check yet; this call disables Save for the empty form.
    updateSave();
}

SnippetEditor::~SnippetEditor() = default;

const QStringList &SnippetEditor::snippetIcons()
{
    static const QStringList icons{
        QStringLiteral("text.badge.plus"), QStringLiteral("envelope.fill"),
        QStringLiteral("signature"),       QStringLiteral("house.fill"),
        QStringLiteral("phone.fill"),      QStringLiteral("chevron.left.forwardslash.chevron.right"),
        QStringLiteral("cart.fill"),       QStringLiteral("briefcase.fill"),
        QStringLiteral("heart.fill"),      QStringLiteral("star.fill"),
        QStringLiteral("bolt.fill"),       QStringLiteral("globe"),
    };
    return icons;
}

QString SnippetEditor::name() const
{
    return m_name->text();
}

QString SnippetEditor::text() const
{
    return m_text->toPlainText();
}

QPushButton *SnippetEditor::saveButton() const
{
    return m_buttons->button(QDialogButtonBox::Save);
}

QPushButton *SnippetEditor::cancelButton() const
{
    return m_buttons->button(QDialogButtonBox::Cancel);
}

ClipService *SnippetEditor::service() const
{
    return m_service ? m_service : ClipService::shared();
}

void SnippetEditor::load()
{
    if (!m_snippet)
        return;
    // The field shows the display form of the name, and save() compares with that same form to
    // tell whether the user changed it.
    m_name->setText(DefaultNames::display(m_snippet->name));
    m_text->setPlainText(m_snippet->body);
    m_symbol = m_snippet->symbol;
    m_icons->setSymbol(m_symbol);
}

void SnippetEditor::updateSave()
{
    // Trimming serves this test only; save() passes the name on as typed. The text is not trimmed,
    // so a single space is enough for it.
    saveButton()->setEnabled(!SheetForm::trimSpacesAndTabs(name()).isEmpty() && !text().isEmpty());
}

void SnippetEditor::save()
{
    ClipService *clips = service();
    if (!m_snippet) {
        clips->createSnippet(name(), text(), m_symbol);
        return;
    }
    // The record as it is stored now: its use count may have moved on since the sheet opened. A snippet
    // deleted meanwhile stays deleted.
    Snippet record = *m_snippet;
    if (const auto stored = clips->mainContext()->fetchSnippets(QStringLiteral("rowid = ?"), {record.rowId});
        stored && !stored->isEmpty())
        record = stored->first();
    // Compared with the displayed name rather than the stored one: an untouched field would
    // otherwise overwrite a default name with its display form.
    if (name() != DefaultNames::display(record.name))
        record.name = name();
    record.body = text();
    record.symbol = m_symbol;
    clips->mainContext()->update(record);
    clips->markChanged(true);
}

/*
 * Fills a dialog from one transform record, or from a starter script when there is none, and turns
 * the fields back into a record on save. The constructor builds and connects the widgets, then
 * calls load() and updateSave() to set their first state. A language choice passes through
 * pickLanguage(), which renews the hint and may swap the starter script. A test run sets
 * m_running, m_output and m_failed, and showOutput() brings the widgets in line with them. Saving
 * and deleting write through the clip service's main context and then call markChanged().
 */
#include "transforms/ui/usertransformeditor.h"

#include "clips/clipservice.h"
#include "forms/enumpickerrow.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "model/settingsstore.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"
#include "transforms/scriptrunner.h"
#include "transforms/ui/deleteconfirmation.h"
#include "transforms/ui/sheetform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCodeMinHeight = 200;
constexpr int kSampleMinHeight = 60;
constexpr double kCodePoints = 13;
constexpr double kOutputPoints = 12;

// Shared by the message of a failed test and the text of the delete button.
const QColor kFailedColor(0xD7, 0x26, 0x26);

// Makes the script field and the sample field alike, apart from height and accessible name. The
// parent owns the result.
QPlainTextEdit *monospacedEditor(QWidget *parent, int minHeight, const QString &accessibleName)
{
    auto *editor = new QPlainTextEdit(parent);
    AppFontModifier::apply(editor, SheetForm::designPoints(kCodePoints), std::nullopt,
                           FontDesign::Monospaced);
    editor->setMinimumHeight(minHeight);
    // Tab types a tab character, as a script needs for indenting, so it does not move the focus
    // out of the field.
    editor->setTabChangesFocus(false);
    editor->setAccessibleName(accessibleName);
    SheetForm::leftToRight(editor);
    return editor;
}

} // namespace

UserTransformEditor::UserTransformEditor(const std::optional<UserTransform> &transform, ClipService *service,
                                         ScriptRunner *runner, QWidget *parent)
    : QDialog(parent)
    , m_transform(transform)
    , m_service(service)
    , m_runner(runner)
    , m_name(new QLineEdit(this))
    , m_languages(new QComboBox(this))
    , m_code(monospacedEditor(this, kCodeMinHeight, tr("Script")))
    , m_hint(new QLabel(this))
    , m_sample(monospacedEditor(this, kSampleMinHeight, tr("Sample")))
    , m_run(new QPushButton(this))
    , m_outputLabel(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Save, this))
{
    setWindowTitle(transform ? tr("Edit Transform") : tr("New Transform"));
    setMinimumSize(kMinWidth, kMinHeight);
    auto *layout = new QVBoxLayout(this);

    // Name and language, without a header; the name's label is only for assistive technology.
    auto *first = new QGroupBox(this);
    auto *form = new QFormLayout(first);
    m_name->setPlaceholderText(tr("e.g. Sort & dedupe"));
    m_name->setAccessibleName(tr("Name"));
    form->addRow(m_name);
    // The lambda needs this->runner(): the constructor's parameter of the same name hides the
    // method and may be null, while the method falls back to the shared runner.
    fillEnumPicker<ScriptLanguage>(m_languages, ScriptLanguages::all(), [this](ScriptLanguage language) {
        // Still a choice: a transform written on another computer keeps its language when edited here.
        return this->runner()->isAvailable(language)
            ? ScriptLanguages::title(language)
            : tr("%1 (not installed)").arg(ScriptLanguages::title(language));
    });
    m_languages->setAccessibleName(tr("Language"));
    form->addRow(tr("Language"), m_languages);
    layout->addWidget(first);

    // Must be the starter of m_language's initial value. languageChanged() compares the text with
    // the old language's starter, and any other text here would count as the user's own and
    // survive a change of language.
    m_code->setPlainText(ScriptLanguages::starterScript(ScriptLanguage::JavaScript));
    SheetForm::styleFooter(m_hint);
    // The stretch factors give the script three parts of the spare height for each part that the
    // sample section gets.
    layout->addWidget(SheetForm::section(tr("Script"), {m_code}, this), 3);
    layout->addWidget(m_hint);

    m_sample->setPlainText(initialSample());
    m_run->setIcon(Symbols::icon(QStringLiteral("play.fill"), QPalette::ButtonText));
    m_run->setText(tr("Run Test"));
    // Plain text, because a label left to detect the format would render output such as <b>x</b>
    // as markup instead of showing the characters.
    m_outputLabel->setTextFormat(Qt::PlainText);
    m_outputLabel->setWordWrap(true);
    m_outputLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_outputLabel->setObjectName(QStringLiteral("testOutput"));
    AppFontModifier::apply(m_outputLabel, SheetForm::designPoints(kOutputPoints), std::nullopt,
                           FontDesign::Monospaced);
    SheetForm::leftToRight(m_outputLabel);
    m_outputLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_outputLabel->hide();
    auto *runRow = new QHBoxLayout;
    runRow->addWidget(m_run);
    runRow->addStretch(1);
    auto *tryIt = SheetForm::section(tr("Try it"), {m_sample}, this);
    // The cast is unchecked: it holds only while SheetForm::section() lays its box out with a
    // QVBoxLayout.
    static_cast<QVBoxLayout *>(tryIt->layout())->addLayout(runRow);
    tryIt->layout()->addWidget(m_outputLabel);
    layout->addWidget(tryIt, 1);

    if (transform) {
        m_delete = new QPushButton(tr("Delete Transform"), this);
        QPalette destructive = m_delete->palette();
        destructive.setColor(QPalette::ButtonText, kFailedColor);
        m_delete->setPalette(destructive);
        layout->addWidget(SheetForm::section(QString(), {m_delete}, this));
        connect(m_delete, &QPushButton::clicked, this, &UserTransformEditor::requestDelete);
    }
    layout->addWidget(m_buttons);

    // Selected before the signal is connected, so this first choice does not run pickLanguage().
    selectEnumPickerRow<ScriptLanguage>(m_languages, m_language);
    connect(m_languages, &QComboBox::currentIndexChanged, this, [this] {
        if (const auto chosen = enumPickerChoice<ScriptLanguage>(m_languages))
            pickLanguage(*chosen);
    });
    connect(m_name, &QLineEdit::textChanged, this, &UserTransformEditor::updateSave);
    connect(m_code, &QPlainTextEdit::textChanged, this, &UserTransformEditor::updateSave);
    connect(m_run, &QPushButton::clicked, this, &UserTransformEditor::startTest);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Goes to save() rather than accept(), since save() closes the dialog itself once the record
    // is written.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        if (saveButton()->isEnabled())
            save();
    });
    // For a new transform load() returns early and pickLanguage() has not run, so the first hint
    // has to be set here.
    m_hint->setText(ScriptLanguages::hint(m_language));
    load();
    // A new transform has sent no text signal yet. Its code is the starter but its name is empty,
    // so this call turns Save off.
    updateSave();
}

UserTransformEditor::~UserTransformEditor() = default;

// Null before the first question and again once the box is destroyed, because m_confirmation is a
// QPointer.
QMessageBox *UserTransformEditor::currentConfirmation() const
{
    return m_confirmation;
}

QString UserTransformEditor::initialSample()
{
    return QStringLiteral("  Hello, Snipvale!  ");
}

QString UserTransformEditor::name() const
{
    return m_name->text();
}

QString UserTransformEditor::code() const
{
    return m_code->toPlainText();
}

QString UserTransformEditor::sample() const
{
    return m_sample->toPlainText();
}

QPushButton *UserTransformEditor::saveButton() const
{
    return m_buttons->button(QDialogButtonBox::Save);
}

QPushButton *UserTransformEditor::cancelButton() const
{
    return m_buttons->button(QDialogButtonBox::Cancel);
}

ClipService *UserTransformEditor::service() const
{
    return m_service ? m_service : ClipService::shared();
}

ScriptRunner *UserTransformEditor::runner() const
{
    return m_runner ? m_runner : ScriptRunner::shared();
}

// Takes effect once: m_loaded is set on the first call, even for a new transform, so a later call
// cannot overwrite what the user has typed.
void UserTransformEditor::load()
{
    if (std::exchange(m_loaded, true) || !m_transform)
        return;
    m_name->setText(DefaultNames::display(m_transform->name));
    m_code->setPlainText(m_transform->code);
    // The language moves from the initial JavaScript like any change, after the code is in, so an empty
    // stored script gets its language's starter.
    const ScriptLanguage stored = m_transform->language();
    selectEnumPickerRow<ScriptLanguage>(m_languages, stored);
    // If the picker's signal has already brought the language here, this call finds no change and
    // only sets the same hint again.
    pickLanguage(stored);
}

// m_language is updated before languageChanged() runs, so whatever reacts to the replaced script
// already sees the new language.
void UserTransformEditor::pickLanguage(ScriptLanguage language)
{
    const ScriptLanguage previous = std::exchange(m_language, language);
    m_hint->setText(ScriptLanguages::hint(language));
    if (previous != language)
        languageChanged(previous, language);
}

// Replaces the script only when it is empty or exactly the old language's starter. A starter with
// a single added space counts as the user's work and stays.
void UserTransformEditor::languageChanged(ScriptLanguage from, ScriptLanguage to)
{
    const QString current = code();
    if (current.isEmpty() || current == ScriptLanguages::starterScript(from))
        m_code->setPlainText(ScriptLanguages::starterScript(to));
}

// The name is trimmed before the test and the code is not: a name of spaces keeps Save off, while
// a script of spaces does not.
void UserTransformEditor::updateSave()
{
    saveButton()->setEnabled(!SheetForm::trimSpaceSeparators(name()).isEmpty() && !code().isEmpty());
}

// Has to be called after each change of m_running, m_output or m_failed. Empty output hides the
// label, both while a test runs and when a test succeeds with an empty text.
void UserTransformEditor::showOutput()
{
    m_outputLabel->setText(m_output);
    m_outputLabel->setVisible(!m_output.isEmpty());
    QPalette palette = m_outputLabel->palette();
    palette.setColor(QPalette::WindowText,
                     m_failed ? kFailedColor : this->palette().color(QPalette::WindowText));
    m_outputLabel->setPalette(palette);
    m_run->setText(m_running ? tr("Running…") : tr("Run Test"));
    m_run->setEnabled(!m_running);
}

// One test at a time: a call during a run does nothing. The script is taken from the fields as
// they stand, so unsaved edits are what gets tested.
void UserTransformEditor::startTest()
{
    if (m_running)
        return;
    m_running = true;
    m_output.clear();
    showOutput();
    const UserScript script{QUuid::createUuid(), name(), m_language, code()};
    ScriptRunner *scripts = runner();
    // Comes before run(), so that the run finds the script already trusted.
    scripts->trust(m_language, script.code);
    // The watcher goes with the sheet: a result that arrives after the sheet closed is dropped.
    auto *watcher = new QFutureWatcher<TransformResult>(this);
    connect(watcher, &QFutureWatcher<TransformResult>::finished, this, [this, watcher] {
        watcher->deleteLater();
        // A cancelled future can finish without a result, and asking it for one is not allowed.
        // That case becomes a failure with its own message.
        const TransformResult result = watcher->future().isValid() && watcher->future().resultCount() > 0
            ? watcher->result()
            : TransformResult::failure(TransformError(tr("The test did not finish.")));
        m_failed = !result.isOk();
        m_output = result.isOk() ? result.text() : result.error().message();
        // Cleared before showOutput(), which enables the button from it, and before
        // testFinished(), so a listener may start the next test at once.
        m_running = false;
        showOutput();
        Q_EMIT testFinished();
    });
    // Set after the connection, so that the end of a very quick run is not missed.
    watcher->setFuture(scripts->run(script, sample()));
}

// Does not check the fields itself: the caller makes sure that Save is enabled, as the handler of
// the button box does.
void UserTransformEditor::save()
{
    const QString trimmed = SheetForm::trimSpaceSeparators(name());
    runner()->trust(m_language, code());
    ModelContext *context = service()->mainContext();
    if (m_transform) {
        // The record as stored now, so that nothing else of it is written back stale. One deleted meanwhile
        // stays deleted.
        UserTransform record = *m_transform;
        // A failed or empty fetch leaves the copy held since the sheet opened.
        if (const auto stored = context->fetchTransforms(QStringLiteral("rowid = ?"), {record.rowId});
            stored && !stored->isEmpty())
            record = stored->first();
        // The field was filled with the display form of the name. Text equal to that form means no
        // edit, and the stored name, which may differ from it, is kept.
        if (trimmed != DefaultNames::display(record.name))
            record.name = trimmed;
        record.setLanguage(m_language);
        record.code = code();
        context->update(record);
    } else {
        UserTransform record(trimmed, m_language, code(), QStringLiteral("wand.and.stars"));
        const auto existing = context->fetchTransforms();
        // The number of stored transforms serves as the position: with three stored, the new one
        // gets 3. If the fetch fails it gets 0.
        record.sortOrder = existing ? existing->size() : 0;
        context->insert(record);
    }
    service()->markChanged(true);
    accept();
}

void UserTransformEditor::deleteRecord()
{
    if (!m_transform)
        return;
    // The record and the service are copied to locals because accept() can lead to the sheet's
    // destruction. No member may be used after it.
    const UserTransform record = *m_transform;
    ClipService *clips = service();
    accept();
    clips->mainContext()->remove(record);
    clips->markChanged(true);
}

void UserTransformEditor::requestDelete()
{
    if (SettingsStore::confirmDeleteSingle()) {
        // Closes an earlier question first, so that only the newest one is tracked. The deletion
        // itself comes later, through the callback.
        if (m_confirmation)
            m_confirmation->close();
        m_confirmation = openDeleteConfirmation(this, tr("Delete this transform?"), tr("Delete Transform"),
                                                [this] { confirmDelete(); });
        return;
    }
    deleteRecord();
}

void UserTransformEditor::confirmDelete()
{
    deleteRecord();
}

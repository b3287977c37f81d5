/*
 * Shows a script's code and size in a message box and reports whether the user chose to run it.
 * ask stores the callback, opens the box and returns; the finished handler, or the destructor if
 * the box is still open, then takes the callback and calls it. Taking it out of m_answer first
 * means it runs once. Whatever the way out, only a click on Run answers true.
 */
#include "transforms/ui/scriptapprovalbox.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCodeWidth = 560;
constexpr int kCodeHeight = 260;

QWidget *codeView(const ScriptApprovalRequest &request, QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *code = new QPlainTextEdit(area);
    code->setObjectName(QStringLiteral("scriptCode"));
    code->setReadOnly(true);
    code->setLineWrapMode(QPlainTextEdit::NoWrap);
    code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Code reads left to right whatever the language of the interface or of the text inside it.
    code->setLayoutDirection(Qt::LeftToRight);
    // The widget's direction does not settle that of the text: left on automatic, a paragraph
    // starting with a right-to-left letter would be laid out from the right.
    QTextOption option = code->document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    code->document()->setDefaultTextOption(option);
    code->setPlainText(request.shownCode());
    code->setMinimumSize(kCodeWidth, kCodeHeight);
    layout->addWidget(code);
    auto *size = new QLabel(ScriptApprovalBox::sizeText(request), area);
    size->setObjectName(QStringLiteral("scriptSize"));
    layout->addWidget(size);
    return area;
}

} // namespace

ScriptApprovalBox::ScriptApprovalBox(QObject *parent)
    : QObject(parent)
{ }

ScriptApprovalBox::~ScriptApprovalBox()
{
    if (m_box) {
        // Disconnected first, so that deleting the box cannot run the handler on a half-destroyed
        // object. The box has no parent and would otherwise outlive this one.
        m_box->disconnect(this);
        delete m_box.data();
    }
    // A caller still waiting hears a refusal instead of nothing.
    if (const auto answer = std::exchange(m_answer, {}))
        answer(false);
}

QString ScriptApprovalBox::sizeText(const ScriptApprovalRequest &request)
{
    const QString lines = tr("%Ln lines", nullptr, int(request.lineCount));
    const QString characters = tr("%Ln characters", nullptr, int(request.characterCount));
    // Both texts go in with one arg call, so a percent sign in the first is not taken for a place
    // marker.
    return tr("%1, %2", "line count, character count").arg(lines, characters);
}

void ScriptApprovalBox::ask(const ScriptApprovalRequest &request, std::function<void(bool run)> answer)
{
    // One question at a time: a second one while the first is open is refused rather than lost.
    if (m_box) {
        answer(false);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Snipvale"), request.message);
    box->setInformativeText(request.informative);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QPushButton *cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton *run = box->addButton(tr("Run"), QMessageBox::AcceptRole);
    // Return and Esc both land on Cancel, so running takes a deliberate choice.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);

    // The code goes between the texts and the buttons, open from the start: "Run" trusts all of it.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        auto *buttons = box->findChild<QDialogButtonBox *>();
        // Counted before the buttons are taken out. With three rows the code goes to row 3 and the
        // buttons return in row 4, each across all columns.
        const int row = grid->rowCount();
        if (buttons)
            grid->removeWidget(buttons);
        grid->addWidget(codeView(request, box), row, 0, 1, grid->columnCount());
        if (buttons)
            grid->addWidget(buttons, row + 1, 0, 1, grid->columnCount());
    }

    m_box = box;
    m_answer = std::move(answer);
    connect(box, &QMessageBox::finished, this, [this, box, run] {
        const bool chosen = box->clickedButton() == run;
        // Cleared before the answer runs, so the callback may ask the next question without being
        // refused. The box itself is deleted by its close attribute.
        m_box = nullptr;
        if (const auto answer = std::exchange(m_answer, {}))
            answer(chosen);
    });
    box->open();
    box->raise();
    box->activateWindow();
}

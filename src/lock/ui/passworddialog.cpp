/*
 * Asks for the account password and hands it as UTF-8 bytes to the submitted handler. open()
 * stores the handlers and resets the window, accept() empties the field and submits, and the
 * outcome comes back in through setChecking(), showFailure() or close(). Both close() and reject()
 * drop the handlers, empty the field and hide the window, but only reject() reports a
 * cancellation. m_checking keeps a second submission out while a check runs.
 */
#include "lock/ui/passworddialog.h"

#include "lock/ui/lockcard.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

namespace {
const QColor kErrorRed(255, 59, 48);
constexpr int kSymbolPx = 40;
} // namespace

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_reason(new QLabel(this))
    , m_user(new QLabel(this))
    , m_password(new QLineEdit(this))
    , m_message(new QLabel(this))
    , m_status(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(QStringLiteral("Snipvale"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(380);

    auto *symbol = new QLabel(this);
    symbol->setPixmap(LockCard::lockIcon(palette().color(QPalette::Highlight), kSymbolPx).pixmap(kSymbolPx));
    symbol->setAlignment(Qt::AlignTop);

    QFont bold = m_reason->font();
    bold.setWeight(QFont::DemiBold);
    m_reason->setFont(bold);
    m_reason->setWordWrap(true);

    m_password->setEchoMode(QLineEdit::Password);
    m_password->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_password->setContextMenuPolicy(Qt::NoContextMenu);

    m_message->setWordWrap(true);
    QPalette red = m_message->palette();
    red.setColor(QPalette::WindowText, kErrorRed);
    m_message->setPalette(red);
    m_message->hide();
    m_status->setText(tr("Checking…"));
    m_status->setForegroundRole(QPalette::PlaceholderText);
    m_status->hide();

    auto *form = new QFormLayout;
    form->addRow(tr("User name:"), m_user);
    form->addRow(tr("Password:"), m_password);

    auto *text = new QVBoxLayout;
    text->addWidget(m_reason);
    text->addLayout(form);
    text->addWidget(m_message);
    text->addWidget(m_status);

    auto *top = new QHBoxLayout;
    top->addWidget(symbol);
    top->addLayout(text, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &PasswordDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PasswordDialog::reject);
}

PasswordDialog::~PasswordDialog()
{
    clearField();
}

void PasswordDialog::open(const QString &reason, const QString &loginName, Handlers handlers)
{
    m_handlers = std::move(handlers);
    m_reason->setText(reason);
    m_user->setText(loginName);
    clearField();
    m_message->clear();
    m_message->hide();
    setChecking(false);
    show();
    raise();
    activateWindow();
    m_password->setFocus(Qt::OtherFocusReason);
}

void PasswordDialog::setChecking(bool checking)
{
    m_checking = checking;
    m_password->setReadOnly(checking);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!checking);
    m_status->setVisible(checking);
}

// Does not end the checking state: until setChecking(false) is called the field stays read-only
// and accept() returns early. Several messages appear one per line; an empty list hides the label
// but still empties the field.
void PasswordDialog::showFailure(const QStringList &messages)
{
    clearField();
    m_message->setText(messages.join(QLatin1Char('\n')));
    m_message->setVisible(!messages.isEmpty());
    m_password->setFocus(Qt::OtherFocusReason);
}

void PasswordDialog::close()
{
    m_handlers = {};
    clearField();
    setChecking(false);
    hide();
}

// The base class is not called, so OK neither hides the dialog nor emits finished(); it stays up
// until close() or reject(). Before open() and after close() there is no submitted handler and the
// call does nothing. An empty password is submitted like any other, as empty bytes.
void PasswordDialog::accept()
{
    if (m_checking || !m_handlers.submitted)
        return;
    QString typed = m_password->text();
    clearField();
    QByteArray bytes = typed.toUtf8();
    // Once the field has let go of its text this is the last copy of it; it is wiped before the check.
    if (!typed.isEmpty())
        explicit_bzero(static_cast<void *>(typed.data()), size_t(typed.size()) * sizeof(QChar));
    m_handlers.submitted(std::move(bytes));
}

// setText, unlike clear(), also drops the field's undo history, which would keep the typed text.
void PasswordDialog::clearField()
{
    m_password->setText(QString());
}

void PasswordDialog::reject()
{
    // The handlers are taken out first and called last, when the dialog is already reset and
    // hidden. A cancelled handler can therefore call open() again without its new handlers or
    // visible window being undone here.
    Handlers handlers = std::move(m_handlers);
    m_handlers = {};
    clearField();
    setChecking(false);
    hide();
    if (handlers.cancelled)
        handlers.cancelled();
}

/*
 * Asks for the Syncthing ID of another computer in a window-modal dialog and hands it to
 * Syncthing. validate() runs on each edit and decides both whether Add is enabled and whether the
 * form error shows. add() starts the request and holds the field locked through m_busy until the
 * callback arrives. The callback either puts the error into the same message label or emits
 * deviceAdded and closes the dialog.
 */
#include "settings/adddevicedialog.h"

#include "forms/formsection.h"
#include "platform/syncthing.h"
#include "style/systemcolors.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddDeviceDialog::AddDeviceDialog(Syncthing *syncthing, QWidget *parent)
    : QDialog(parent)
    , m_syncthing(syncthing)
    , m_id(new QLineEdit(this))
    , m_message(FormSection::colouredLabel(QString(), SystemColors::red(), TextStyle::Callout, this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Add Device"));
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormSection::secondaryLabel(
        tr("Enter the Syncthing ID of your other computer. You find it on that computer's Sync & Backup page, "
           "or in Syncthing under Actions › Show ID. Add this computer's ID there too."),
        TextStyle::Callout, this));
    m_id->setObjectName(QStringLiteral("deviceId"));
    m_id->setPlaceholderText(QStringLiteral("XXXXXXX-XXXXXXX-XXXXXXX-XXXXXXX-XXXXXXX-XXXXXXX-XXXXXXX-XXXXXXX"));
    m_id->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // An ID reads left to right in every language.
    m_id->setLayoutDirection(Qt::LeftToRight);
    // Measured after the fixed-width font is set, so the whole placeholder fits: eight groups of
    // seven and seven hyphens make 63 characters, with 24 pixels to spare.
    m_id->setMinimumWidth(m_id->fontMetrics().horizontalAdvance(m_id->placeholderText()) + 24);
    layout->addWidget(m_id);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setVisible(false);
    layout->addWidget(m_message);
    m_add = m_buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    layout->addWidget(m_buttons);
    // Only now: the button box picks a default of its own when it joins the dialog.
    m_add->setDefault(true);

    connect(m_id, &QLineEdit::textChanged, this, &AddDeviceDialog::validate);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &AddDeviceDialog::add);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    validate();
}

QString AddDeviceDialog::message() const
{
    // isVisible() is also false while the dialog itself is not on screen, so the text counts only
    // when the user can see it.
    return m_message->isVisible() ? m_message->text() : QString();
}

void AddDeviceDialog::validate()
{
    const bool valid = Syncthing::normalizedDeviceId(m_id->text()).has_value();
    const bool typed = !m_id->text().trimmed().isEmpty();
    // m_syncthing is a guarded pointer: once the service is destroyed it reads as null, and Add
    // stays disabled.
    m_add->setEnabled(valid && !m_busy && m_syncthing);
    m_message->setText(tr("That isn't a Syncthing device ID. It has eight groups of seven letters and digits."));
    m_message->setVisible(typed && !valid);
}

void AddDeviceDialog::add()
{
    if (!m_syncthing || m_busy || !Syncthing::normalizedDeviceId(m_id->text()))
        return;
    m_busy = true;
    m_id->setReadOnly(true);
    validate();
    // The answer may come after the dialog has been destroyed; the guarded pointer is null then
    // and the callback does nothing.
    QPointer<AddDeviceDialog> self(this);
    m_syncthing->addDevice(m_id->text(), [self](const QString &error) {
        if (!self)
            return;
        self->m_busy = false;
        self->m_id->setReadOnly(false);
        // Has to run before the error is shown, because validate() overwrites the label's text and
        // hides it for a valid ID.
        self->validate();
        if (!error.isEmpty()) {
            self->m_message->setText(error);
            self->m_message->setVisible(true);
            return;
        }
        Q_EMIT self->deviceAdded();
        self->accept();
    });
}

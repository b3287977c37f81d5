/*
 * Builds the settings group for notification and sound choices and keeps its rows in step with
 * them. Checkbox changes are written to the defaults at once, then updateRows() decides which rows
 * show. Turning a notification on also asks for permission; the answer leads to refreshStatus(),
 * which fetches the current status and calls updateRows() again. Both sound rows come from
 * makeSoundRow() and read their stored name afresh when used. The defaults must not be null, while
 * a null center turns the permission request, the test and the sounds into no-ops.
 */
#include "capture/ui/feedbacksettingssection.h"

#include "capture/feedbackcenter.h"
#include "model/defaults.h"
#include "platform/sounds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by all sections and read at click time, so it may be set after a section is built; while
// it is empty, the button does nothing.
std::function<void()> g_openNotificationSettings;

const QColor kOrange(255, 149, 0);

} // namespace

FeedbackSettingsSection::FeedbackSettingsSection(FeedbackCenter *center, Defaults *defaults, QWidget *parent)
    : QGroupBox(parent)
    , m_center(center)
    , m_defaults(defaults)
{
    // A group box reads "&" as a mnemonic marker; the title shows it as it stands.
    setTitle(tr("Notifications & sounds").replace(QLatin1Char('&'), QLatin1String("&&")));
    auto *layout = new QVBoxLayout(this);

    m_notifyCopy = new QCheckBox(tr("Show a notification when something is copied"), this);
    m_notifyCopy->setObjectName(QStringLiteral("notifyCopy"));
    layout->addWidget(m_notifyCopy);
    m_notifyPaste = new QCheckBox(tr("Show a notification when a clip is pasted"), this);
    m_notifyPaste->setObjectName(QStringLiteral("notifyPaste"));
    layout->addWidget(m_notifyPaste);

    // Icon, text and button sit in one widget so that updateRows() can hide them together.
    m_warning = new QWidget(this);
    m_warning->setObjectName(QStringLiteral("warning"));
    auto *warningRow = new QHBoxLayout(m_warning);
    warningRow->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(m_warning);
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));
    auto *warningText = new QLabel(tr("Notifications are off for Snipvale in your desktop's settings"),
                                   m_warning);
    // Copying the label's palette and changing one role keeps the other colours of the theme.
    QPalette orange = warningText->palette();
    orange.setColor(QPalette::WindowText, kOrange);
    warningText->setPalette(orange);
    m_openSettings = new QPushButton(tr("Open Settings…"), m_warning);
    m_openSettings->setObjectName(QStringLiteral("openSettings"));
    warningRow->addWidget(icon, 0, Qt::AlignVCenter);
    warningRow->addWidget(warningText, 0, Qt::AlignVCenter);
    warningRow->addStretch(1);
    warningRow->addWidget(m_openSettings, 0, Qt::AlignVCenter);
    layout->addWidget(m_warning);

    m_test = new QPushButton(tr("Send a Test Notification"), this);
    m_test->setObjectName(QStringLiteral("sendTest"));
    layout->addWidget(m_test, 0, Qt::AlignLeft);

    m_soundCopy = new QCheckBox(tr("Play a sound when something is copied"), this);
    m_soundCopy->setObjectName(QStringLiteral("soundCopy"));
    layout->addWidget(m_soundCopy);
    // The last argument is the name used while nothing is stored under the key; building the row
    // does not write it.
    m_copyRow = makeSoundRow(tr("Copy sound"), FeedbackCenter::kSoundCopyName, QStringLiteral("Pop"));
    m_copyRow.row->setObjectName(QStringLiteral("copySoundRow"));
    layout->addWidget(m_copyRow.row);

    m_soundPaste = new QCheckBox(tr("Play a sound when a clip is pasted"), this);
    m_soundPaste->setObjectName(QStringLiteral("soundPaste"));
    layout->addWidget(m_soundPaste);
    m_pasteRow = makeSoundRow(tr("Paste sound"), FeedbackCenter::kSoundPasteName, QStringLiteral("Tink"));
    m_pasteRow.row->setObjectName(QStringLiteral("pasteSoundRow"));
    layout->addWidget(m_pasteRow.row);

    auto *footer = new QLabel(
        tr("Banners show a short preview of the clip. Sensitive clips are never shown, and a "
           "locked Snipvale only says it is locked. Sounds come from your desktop's sound theme. "
           "This is per computer."),
        this);
    footer->setObjectName(QStringLiteral("footer"));
    footer->setWordWrap(true);
    QFont caption = footer->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    footer->setFont(caption);
    layout->addWidget(footer);

    // The saved states are set before the signals are connected. The other way round, opening the
    // section would write the values back and ask for permission for a saved notification choice.
    m_notifyCopy->setChecked(m_defaults->boolean(FeedbackCenter::kNotifyCopy, false));
    m_notifyPaste->setChecked(m_defaults->boolean(FeedbackCenter::kNotifyPaste, false));
    m_soundCopy->setChecked(m_defaults->boolean(FeedbackCenter::kPlaySound, false));
    m_soundPaste->setChecked(m_defaults->boolean(FeedbackCenter::kSoundPaste, false));

    connect(m_notifyCopy, &QCheckBox::toggled, this,
            [this](bool on) { requestPermission(FeedbackCenter::kNotifyCopy, on); });
    connect(m_notifyPaste, &QCheckBox::toggled, this,
            [this](bool on) { requestPermission(FeedbackCenter::kNotifyPaste, on); });
    connect(m_soundCopy, &QCheckBox::toggled, this, [this](bool on) {
        m_defaults->setValue(FeedbackCenter::kPlaySound, on);
        updateRows();
    });
    connect(m_soundPaste, &QCheckBox::toggled, this, [this](bool on) {
        m_defaults->setValue(FeedbackCenter::kSoundPaste, on);
        updateRows();
    });
    connect(m_openSettings, &QPushButton::clicked, this, [] {
        if (g_openNotificationSettings)
            g_openNotificationSettings();
    });
    connect(m_test, &QPushButton::clicked, this, [this] {
        if (m_center)
            m_center->sendTest();
    });
    // No connected handler ran for the setChecked() calls, so the rows are brought in line here.
    updateRows();
}

FeedbackSettingsSection::~FeedbackSettingsSection() = default;

void FeedbackSettingsSection::setNotificationSettingsOpener(std::function<void()> opener)
{
    g_openNotificationSettings = std::move(opener);
}

void FeedbackSettingsSection::addTaggedTextRow(QComboBox *picker, const QString &text)
{
    // The name is stored as item data too, which is what findData() and itemData() work with.
    picker->addItem(text, text);
}

FeedbackSettingsSection::SoundRow
FeedbackSettingsSection::makeSoundRow(const QString &label, const QString &key, const QString &fallback)
{
    // The lambdas below capture this struct by value; the copies hold the same widget pointers,
    // and the widgets belong to this section.
    SoundRow r;
    r.key = key;
    r.row = new QWidget(this);
    auto *row = new QHBoxLayout(r.row);
    row->setContentsMargins(0, 0, 0, 0);
    auto *text = new QLabel(label, r.row);
    r.picker = new QComboBox(r.row);
    r.picker->setObjectName(QStringLiteral("picker"));
    text->setBuddy(r.picker);
    for (const QString &name : FeedbackCenter::soundNames())
        addTaggedTextRow(r.picker, name);
    r.play = new QToolButton(r.row);
    r.play->setObjectName(QStringLiteral("play"));
    r.play->setAutoRaise(true);
    r.play->setIcon(
        QIcon::fromTheme(QStringLiteral("audio-volume-high"), style()->standardIcon(QStyle::SP_MediaVolume)));
    r.play->setToolTip(tr("Play this sound"));
    r.play->setAccessibleName(tr("Play this sound"));
    row->addWidget(text, 0, Qt::AlignVCenter);
    row->addWidget(r.picker, 1, Qt::AlignVCenter);
    row->addWidget(r.play, 0, Qt::AlignVCenter);
    syncPicker(r, fallback);

    // Only the user's choice plays; filling the picker does not.
    connect(r.picker, &QComboBox::activated, this, [this, r, fallback](int index) {
        const QString name = r.picker->itemData(index).toString();
        // Choosing the entry already selected is no change.
        if (name == m_defaults->string(r.key).value_or(fallback))
            return;
        // With nothing stored, choosing Pop in the copy row equals the fallback and returns above;
        // choosing another name stores it and then plays it.
        m_defaults->setValue(r.key, name);
        if (m_center && m_center->sounds())
            m_center->sounds()->play(name);
    });
    connect(r.play, &QToolButton::clicked, this, [this, r, fallback] {
        // The stored name as it stands: a name outside the list still plays when the desktop has it.
        const QString name = m_defaults->string(r.key).value_or(fallback);
        if (m_center && m_center->sounds())
            m_center->sounds()->play(name);
    });
    return r;
}

void FeedbackSettingsSection::syncPicker(const SoundRow &row, const QString &fallback)
{
    const QString name = m_defaults->string(row.key).value_or(fallback);
    // Keeps listeners from seeing this as a change of choice.
    const QSignalBlocker block(row.picker);
    // findData() gives -1 for a stored name outside the list, which leaves the picker with no
    // selection while the stored name stays untouched.
    row.picker->setCurrentIndex(row.picker->findData(name));
}

void FeedbackSettingsSection::requestPermission(const QString &key, bool on)
{
    // The choice is stored whatever the permission turns out to be. If it is denied, the box stays
    // ticked and the warning row explains why no banner appears.
    m_defaults->setValue(key, on);
    updateRows();
    if (!on || !m_center || !m_center->center())
        return;
    // The reply may come after the section is destroyed; the guarded pointer is null then and the
    // callback does nothing.
    QPointer<FeedbackSettingsSection> self(this);
    // The yes or no in the reply is ignored, because the rows depend on the full status, which is
    // asked for separately.
    m_center->center()->requestAuthorization(this, [self](bool) {
        if (self)
            self->refreshStatus();
    });
}

void FeedbackSettingsSection::refreshStatus()
{
    if (!m_center)
        return;
    m_center->authorizationStatus(this, [this](Notifier::AuthorizationStatus status) {
        m_status = status;
        updateRows();
    });
}

void FeedbackSettingsSection::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    // Asking on every show picks up a permission changed in the desktop's settings while the
    // section was hidden.
    refreshStatus();
}

void FeedbackSettingsSection::updateRows()
{
    // Either notification box is enough. With only paste ticked, a Denied status shows the
    // warning, Authorized shows the test button, and any other status shows neither.
    const bool banners = m_notifyCopy->isChecked() || m_notifyPaste->isChecked();
    m_warning->setVisible(banners && m_status == Notifier::AuthorizationStatus::Denied);
    m_test->setVisible(banners && m_status == Notifier::AuthorizationStatus::Authorized);
    m_copyRow.row->setVisible(m_soundCopy->isChecked());
    m_pasteRow.row->setVisible(m_soundPaste->isChecked());
}

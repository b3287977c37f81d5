/*
 * Shows the lock settings and keeps the controls in step with the store. The store is the only
 * source: refresh() fills the controls from it, and a click on a switch is first undone, then
 * written once the manager grants it. The write comes back as Defaults::changed, as does a change
 * made elsewhere, and settingChanged() then refreshes the controls and, if the app or history lock
 * flipped, has the manager update desktop search.
 */
#include "lock/ui/locksettingssection.h"

#include "lock/lockgrace.h"
#include "lock/lockmanager.h"
#include "lock/ui/lockcard.h"
#include "model/defaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

LockSettingsSection::LockSettingsSection(LockManager *lock, Defaults *settings, QWidget *parent)
    : QGroupBox(tr("Security"), parent)
    , m_lock(lock)
    , m_defaults(settings)
    , m_app(new QCheckBox(tr("Lock Snipvale"), this))
    , m_history(new QCheckBox(tr("Lock clipboard history"), this))
    , m_sensitive(new QCheckBox(tr("Ask again for sensitive clips"), this))
    , m_grace(new QComboBox(this))
    , m_lockNow(new QPushButton(tr("Lock Now"), this))
    , m_footer(new QLabel(this))
{
    auto *form = new QFormLayout(this);
    form->addRow(m_app);
    form->addRow(m_history);
    form->addRow(m_sensitive);
    // The seconds are kept as item data, so both storing and finding the current choice go by
    // value, not by position in the list.
    for (LockGrace grace : LockGraces::all())
        m_grace->addItem(LockGraces::title(grace), LockGraces::seconds(grace));
    form->addRow(tr("Ask again"), m_grace);
    m_lockNow->setIcon(LockCard::lockIcon(palette().color(QPalette::ButtonText), 16));
    m_lockNow->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    form->addRow(m_lockNow);
    m_footer->setWordWrap(true);
    m_footer->setForegroundRole(QPalette::PlaceholderText);
    QFont caption = m_footer->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_footer->setFont(caption);
    form->addRow(m_footer);

    guardedChange(m_app, kLockEnabledKey);
    guardedChange(m_history, kLockHistoryKey);
    guardedChange(m_sensitive, kLockSensitiveKey);
    // activated is emitted only for a choice made by the user, so setCurrentIndex() in refresh()
    // doesn't write the setting back.
    connect(m_grace, &QComboBox::activated, this, [this](int index) {
        defaults()->setValue(LockGraces::kSettingKey, qint64(m_grace->itemData(index).toInt()));
    });
    connect(m_lockNow, &QPushButton::clicked, this, [this] {
        if (m_lock)
            m_lock->lockNow();
    });
    connect(defaults(), &Defaults::changed, this, &LockSettingsSection::settingChanged);
    // Locking and unlocking change no setting, so Lock Now needs this signal to be enabled and
    // disabled in time.
    if (lock)
        connect(lock, &LockManager::unlockedUntilChanged, this, &LockSettingsSection::refresh);

    // The starting point for settingChanged(). Without it, a lock already on at launch would look
    // newly switched on at the first change of, say, the grace.
    m_appLockSeen = defaults()->boolean(kLockEnabledKey, false);
    m_historyLockSeen = defaults()->boolean(kLockHistoryKey, false);
    refresh();
}

LockSettingsSection::~LockSettingsSection() = default;

Defaults *LockSettingsSection::defaults() const
{
    return m_defaults ? m_defaults : Defaults::standard();
}

// The flip itself writes nothing: the switch goes back to the stored value, and the new one is written only
// when the authentication grants it.
void LockSettingsSection::guardedChange(QCheckBox *box, const QString &key)
{
    // clicked, unlike toggled, is not emitted by setChecked(), so refresh() can move the box
    // without starting a prompt. The key is captured by value because the lambda outlives this
    // call.
    connect(box, &QCheckBox::clicked, this, [this, key](bool wanted) {
        // The box has already flipped by now, and wanted holds the new state. Unticking a stored
        // true gives wanted = false; the box is ticked again here, and false is written only if
        // granted.
        refresh();
        if (!m_lock)
            return;
        // With the app already unlocked the answer comes inside this call, so the box takes its
        // new state within the same click. Passing this as context drops the answer if the section
        // is destroyed while the prompt is open.
        m_lock->authenticate(LockManager::changeSettingsReason(), false, this,
                             [this, key, wanted](bool granted) {
                                 if (granted)
                                     defaults()->setValue(key, wanted);
                                 refresh();
                             });
    });
}

void LockSettingsSection::settingChanged(const QString &key)
{
    if (key != kLockEnabledKey && key != kLockHistoryKey && key != kLockSensitiveKey &&
        key != LockGraces::kSettingKey)
        return;
    refresh();
    const bool appLock = defaults()->boolean(kLockEnabledKey, false);
    const bool historyLock = defaults()->boolean(kLockHistoryKey, false);
    // The sensitive switch and the grace have no bearing on desktop search, so changing them stops
    // here and spares a rebuild of the index.
    if (appLock == m_appLockSeen && historyLock == m_historyLockSeen)
        return;
    m_appLockSeen = appLock;
    m_historyLockSeen = historyLock;
    if (m_lock)
        m_lock->applyHistoryLockToSpotlight();
}

void LockSettingsSection::refresh()
{
    const Defaults *d = defaults();
    const bool appLock = d->boolean(kLockEnabledKey, false);
    const bool sensitiveLock = d->boolean(kLockSensitiveKey, false);
    const bool historyOn = isHistoryLockOn(d);
    m_app->setChecked(appLock);
    m_history->setChecked(d->boolean(kLockHistoryKey, false));
    // The app lock includes the history, so this switch is greyed while that one is on, yet keeps
    // showing its own stored value. With app on and history off, it is unticked and disabled while
    // historyOn is true.
    m_history->setEnabled(!appLock);
    m_sensitive->setChecked(sensitiveLock);

    const int index = m_grace->findData(LockGraces::seconds(LockGraces::current(d)));
    m_grace->setCurrentIndex(index);
    // The grace matters only while some lock is on; with all three switches off there is nothing
    // to ask again for.
    m_grace->setEnabled(historyOn || sensitiveLock);

    m_lockNow->setVisible(historyOn || sensitiveLock);
    m_lockNow->setEnabled(m_lock && m_lock->isUnlocked());

    m_footer->setText(
        tr("Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and "
           "history "
           "panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, "
           "copied or "
           "pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you "
           "choose. While history is locked it is also kept out of desktop search, the tray menu and the "
           "keyboard. This is per device.")
            .arg(m_lock ? m_lock->biometryName() : tr("your password")));
}

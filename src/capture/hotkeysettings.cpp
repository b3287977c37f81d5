/*
 * Holds the five application shortcuts and keeps memory, stored settings and the hot key registry
 * in step. The constructor loads each id and sends the result through setValue(), the same path a
 * user's change takes. A press comes back from the registry into runAction(), which calls the
 * wired targets. The targets are looked up at the time of the press, so they may be set after
 * registration.
 */
#include "capture/hotkeysettings.h"

#include "capture/boardhotkeys.h"
#include "capture/hotkeymanager.h"
#include "model/defaults.h"
#include "platform/hotkeys.h"

namespace {
HotKeySettings *g_override = nullptr;
} // namespace

HotKeySettings::HotKeySettings(HotKeyManager *manager, Defaults *defaults, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_defaults(defaults)
{
    // setValue() also saves, so a default is written out on the first start, and a stored
    // combination that cannot be used is replaced by the default.
    for (quint32 id : kIds) {
        const Loaded loaded = load(id);
        switch (loaded.outcome) {
        case Stored::Combination:
            setValue(id, loaded.combo);
            break;
        case Stored::Cleared:
            setValue(id, std::nullopt);
            break;
        case Stored::None:
            setValue(id, defaultCombo(id));
            break;
        }
    }
}

HotKeySettings::~HotKeySettings() = default;

HotKeySettings *HotKeySettings::shared()
{
    if (g_override)
        return g_override;
    // The first call without an override builds the instance, which at once loads, saves and
    // registers the shortcuts.
    static HotKeySettings *instance = new HotKeySettings(HotKeyManager::shared(), Defaults::standard());
    return instance;
}

void HotKeySettings::setShared(HotKeySettings *settings)
{
    g_override = settings;
}

HotKeyCombo HotKeySettings::defaultCombo(quint32 id)
{
    switch (id) {
    case Panel:
        return {9, HotKeys::Shift | HotKeys::Command, QStringLiteral("V")};
    case StackToggle:
        return {1, HotKeys::Option | HotKeys::Shift | HotKeys::Command, QStringLiteral("S")};
    case PasteNext:
        return {9, HotKeys::Control | HotKeys::Option, QStringLiteral("V")};
    case Settings:
        return {43, HotKeys::Option | HotKeys::Command, QStringLiteral(",")};
    case Library:
        return {37, HotKeys::Option | HotKeys::Command, QStringLiteral("L")};
    default:
        return {};
    }
}

QString HotKeySettings::comboKey(quint32 id)
{
    return QStringLiteral("hotkey.") + QString::number(id);
}

// A separate marker is needed because a missing combination means "use the default"; without it a
// removed shortcut would come back at the next start.
QString HotKeySettings::clearedKey(quint32 id)
{
    return comboKey(id) + QStringLiteral(".cleared");
}

int HotKeySettings::index(quint32 id)
{
    // Ids 1 to 5 map to slots 0 to 4; -1 marks other ids, which value() and setValue() check
    // before touching the array.
    return id >= 1 && id <= 5 ? int(id) - 1 : -1;
}

std::optional<HotKeyCombo> HotKeySettings::value(quint32 id) const
{
    const int i = index(id);
    return i < 0 ? std::nullopt : m_values[size_t(i)];
}

void HotKeySettings::setValue(quint32 id, const std::optional<HotKeyCombo> &combo)
{
    const int i = index(id);
    if (i < 0)
        return;
    m_values[size_t(i)] = combo;
    // Listeners run before the save and the registration: value() already gives the new
    // combination, while the store and the registry still hold the old one.
    Q_EMIT changed(id);
    save(id, combo);
    // The registry reports no refusal here, so a combination the desktop turns down stays in
    // memory and in the store.
    m_manager->registerHotKey(id, combo, [this, id] { runAction(id); });
}

HotKeySettings::Loaded HotKeySettings::load(quint32 id) const
{
    // The marker is checked first and wins over a combination stored beside it.
    if (m_defaults->string(clearedKey(id)) == QStringLiteral("1"))
        return {Stored::Cleared, std::nullopt};
    const auto data = m_defaults->data(comboKey(id));
    if (!data)
        return {};
    const auto combo = HotKeyCombo::fromJsonData(*data);
    // A combination that parses but fails isValid(), such as shift with a letter, counts as not
    // stored.
    if (!combo || !combo->isValid())
        return {};
    return {Stored::Combination, combo};
}

// Writes one key and removes the other, so load() never meets a stale marker or combination.
void HotKeySettings::save(quint32 id, const std::optional<HotKeyCombo> &combo)
{
    if (combo) {
        m_defaults->setValue(comboKey(id), combo->toJsonData());
        m_defaults->remove(clearedKey(id));
    } else {
        m_defaults->remove(comboKey(id));
        m_defaults->setValue(clearedKey(id), QStringLiteral("1"));
    }
}

void HotKeySettings::hidePanel(bool animated)
{
    if (m_targets.hidePanel)
        m_targets.hidePanel(animated);
}

void HotKeySettings::runAction(quint32 id)
{
    // Calling an empty std::function throws, so targets that are not wired are skipped.
    auto call = [](const std::function<void()> &fn) {
        if (fn)
            fn();
    };
    switch (id) {
    case Panel:
        if (m_targets.isPanelVisible && m_targets.isPanelVisible())
            hidePanel(true);
        else
            call(m_targets.showPanel);
        break;
    case StackToggle:
        call(m_targets.toggleClipQueue);
        break;
    case PasteNext:
        call(m_targets.pasteNextQueued);
        break;
    case Settings:
        // The panel goes without animation before the window is asked to open.
        hidePanel(false);
        call(m_targets.showSettings);
        break;
    case Library:
        hidePanel(false);
        call(m_targets.showLibrary);
        break;
    default:
        break;
    }
}

void HotKeySettings::registerGlobalHotKeys(BoardHotKeys *boards)
{
    // Registering again is harmless, as the registry first drops what the id held.
    for (quint32 id : kIds)
        m_manager->registerHotKey(id, value(id), [this, id] { runAction(id); });
    if (boards)
        boards->registerAll();
}

void HotKeySettings::registerGlobalHotKeys()
{
    registerGlobalHotKeys(BoardHotKeys::shared());
}

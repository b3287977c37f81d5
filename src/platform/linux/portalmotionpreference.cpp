/*
 * Follows the desktop's animation settings through the settings portal on the session bus. The
 * constructor subscribes to changes and then asks for the GNOME and KDE values; replies and
 * signals both end in apply(), which lets reducesMotion() interpret the value and emits changed
 * when the overall answer moves.
 */
#include "platform/linux/portalmotionpreference.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cmath>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGnome = QStringLiteral("org.gnome.desktop.interface");
const QString kGnomeKey = QStringLiteral("enable-animations");
const QString kKde = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kKdeKey = QStringLiteral("AnimationDurationFactor");

// The portal wraps the value in one variant, older versions of Read in two.
QVariant unwrap(QVariant value)
{
    // fromValue() in ask() and settingChanged() makes the outer layer, and a double wrap by the
    // portal adds one more. The limit of three keeps odd nesting from looping on.
    for (int i = 0; i < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++i)
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalMotionPreference::PortalMotionPreference(QObject *parent)
    : PortalMotionPreference(QDBusConnection::sessionBus(), parent)
{ }

PortalMotionPreference::PortalMotionPreference(const QDBusConnection &bus, QObject *parent)
    : MotionPreference(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // Subscribed before the first questions, so a change made while they are under way is not
    // missed.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    ask(kGnome, kGnomeKey);
    ask(kKde, kKdeKey);
}

PortalMotionPreference::~PortalMotionPreference() = default;

// known tells a real "no" from a value that says nothing. For GNOME, false gives true; for KDE, a
// factor of 0 gives true and 0.5 gives false. Text that is not a number leaves known false.
bool PortalMotionPreference::reducesMotion(const QString &space, const QString &key, const QVariant &value,
                                           bool *known)
{
    const QVariant v = unwrap(value);
    *known = false;
    if (space == kGnome && key == kGnomeKey && v.typeId() == QMetaType::Bool) {
        *known = true;
        return !v.toBool();
    }
    if (space == kKde && key == kKdeKey) {
        bool ok = false;
        const double factor = v.toDouble(&ok);
        if (ok && std::isfinite(factor)) {
            *known = true;
            return factor <= 0;
        }
    }
    return false;
}

// Asks without blocking. An error, as from a desktop that lacks the key, leaves the stored flag as
// it was.
void PortalMotionPreference::ask(const QString &space, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << space << key;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, space, key] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (!reply.isError())
            apply(space, key, QVariant::fromValue(reply.value()));
    });
}

void PortalMotionPreference::settingChanged(const QString &space, const QString &key,
                                            const QDBusVariant &value)
{
    apply(space, key, QVariant::fromValue(value));
}

void PortalMotionPreference::apply(const QString &space, const QString &key, const QVariant &value)
{
    bool known = false;
    const bool reduce = reducesMotion(space, key, value, &known);
    // The signal covers other portal settings too; those stop here.
    if (!known)
        return;
    // Read before and after the flag is stored, so a value that leaves the combined answer
    // unchanged emits nothing.
    const bool before = reduceMotion();
    (space == kGnome ? m_gnomeOff : m_kdeOff) = reduce;
    if (reduceMotion() != before)
        Q_EMIT changed(reduceMotion());
}

#pragma once

#include "platform/motionpreference.h"

#include <QDBusConnection>
#include <QDBusVariant>

// The desktop's animation switch through the settings portal (org.freedesktop.portal.Settings):
// "enable-animations" of org.gnome.desktop.interface turned off, or KDE's animation speed factor at 0, mean
// reduced motion. The portal is asked once, without waiting for it, and followed through its SettingChanged
// signal. Without a portal (or before it answers) motion is not reduced.
class PortalMotionPreference final : public MotionPreference
{
    Q_OBJECT
public:
    explicit PortalMotionPreference(QObject *parent = nullptr);
    PortalMotionPreference(const QDBusConnection &bus, QObject *parent = nullptr);
    ~PortalMotionPreference() override;

    bool reduceMotion() const override { return m_gnomeOff || m_kdeOff; }

    // How a setting's value reads: the one rule of both the first answer and the change signal.
    static bool reducesMotion(const QString &space, const QString &key, const QVariant &value, bool *known);

private Q_SLOTS:
    void settingChanged(const QString &space, const QString &key, const QDBusVariant &value);

private:
    void ask(const QString &space, const QString &key);
    void apply(const QString &space, const QString &key, const QVariant &value);

    QDBusConnection m_bus;
    bool m_gnomeOff = false;
    bool m_kdeOff = false;
};

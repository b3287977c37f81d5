#pragma once

#include "forms/formsection.h"

#include <QPointer>

class Defaults;
class LibraryStats;
class QCheckBox;
class QLabel;

// "Sync": whether the clip store is mirrored through the sync folder from the next start on (only the choice is recorded), the
// clips counted, and this computer's name.
class SyncSwitchSection : public FormSection
{
    Q_OBJECT
public:
    static inline const QString kSyncKey = QStringLiteral("iCloudSync");

    SyncSwitchSection(Defaults *defaults, LibraryStats *stats, QWidget *parent = nullptr);
    ~SyncSwitchSection() override;

    QCheckBox *syncSwitch() const { return m_switch; }
    bool needsRestart() const { return m_needsRestart; }

    // The desktop's pretty name for this computer (PRETTY_HOSTNAME of /etc/machine-info), else its host
    // name, else a plain "This computer".
    static QString deviceName();
    static QString deviceName(const QByteArray &machineInfo, const QString &hostName);

private:
    void refreshCount();

    Defaults *m_defaults;
    QPointer<LibraryStats> m_stats;
    QCheckBox *m_switch;
    QLabel *m_clips;
    int m_noteRow;
    bool m_needsRestart = false;
};

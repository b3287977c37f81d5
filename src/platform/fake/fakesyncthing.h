#pragma once

#include "platform/syncthing.h"

#include <QHash>
#include <QStringList>

// A Syncthing kept in memory that behaves as the real one does to its client: the same checks of device ids,
// one folder of Snipvale's id, devices added once, answers in a later turn of the event loop. Tests set its
// state and read back what was asked.
class FakeSyncthing final : public Syncthing
{
    Q_OBJECT
public:
    using Syncthing::Syncthing;

    void checkStatus(std::function<void(const SyncthingStatus &)> done) override;
    void folder(std::function<void(const SyncthingFolder &, const QString &error)> done) override;
    void ensureFolder(const QString &path, Done done) override;
    void addDevice(const QString &deviceId, Done done) override;
    void rescanFolder(Done done) override;
    QUrl guiAddress() const override;

    SyncthingStatus status{SyncthingStatus::State::Running, {},
                           QStringLiteral("MFZWI3D-BONSGYC-YLTMRWG-C43ENR5-QXGZDMM-FZWI3DP-BONSGYY-LTMRWAD")};
    // Syncthing's folder of Snipvale's id; not existing until ensureFolder or a test makes it.
    SyncthingFolder syncFolder;
    QUrl gui = QUrl(QStringLiteral("http://127.0.0.1:8384/"));
    // When set, every request fails with this text.
    QString failure;

    int statusChecks = 0;
    int rescans = 0;
    QStringList addedDevices;

private:
    bool running() const { return status.state == SyncthingStatus::State::Running; }
};

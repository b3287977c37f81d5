#pragma once

#include "forms/formsection.h"
#include "platform/syncthing.h"

#include <QPointer>
#include <QUrl>

#include <functional>

class AddDeviceDialog;
class Clock;
class ClockTimer;
class PasteboardWriter;
class QLabel;
class QPushButton;
class QVBoxLayout;

// "Syncthing": whether the user's Syncthing is there and how to start it when it is not; this computer's
// Syncthing ID to give to the other computer; the sync folder, set up from here; the devices it is shared
// with and their connection; adding a device; Syncthing's own page for everything else. Asks again each
// time it is shown and every few seconds while it is.
class SyncthingSection : public FormSection
{
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl &)>;

    // folderPath: where the store's sync folder is. writer copies the ID (none: the clipboard directly);
    // opener opens Syncthing's page (none: the desktop's URL opener).
    SyncthingSection(Syncthing *syncthing, const QString &folderPath, PasteboardWriter *writer, Clock *clock,
                     UrlOpener opener = {}, QWidget *parent = nullptr);
    ~SyncthingSection() override;

    void refresh();

    std::optional<SyncthingStatus::State> state() const { return m_state; }
    QLabel *stateLabel() const { return m_stateLabel; }
    QLabel *helpLabel() const { return m_help; }
    QLabel *deviceIdLabel() const { return m_deviceId; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *setUpButton() const { return m_setUp; }
    QPushButton *addDeviceButton() const { return m_addDevice; }
    QPushButton *openButton() const { return m_open; }
    QLabel *errorLabel() const { return m_error; }
    QLabel *folderLabel() const { return m_folderPath; }
    // One line per device the folder is shared with: its name (or the start of its ID) and its state.
    QStringList deviceLines() const;
    AddDeviceDialog *addDeviceDialog() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyStatus(const SyncthingStatus &status);
    void applyFolder(const SyncthingFolder &folder, const QString &error);
    void setUpFolder();
    void openAddDevice();
    void copyId();
    void showError(const QString &error);

    QPointer<Syncthing> m_syncthing;
    QString m_folder;
    PasteboardWriter *m_writer;
    UrlOpener m_opener;
    ClockTimer *m_timer;
    // Answers to an older question are dropped.
    int m_generation = 0;
    std::optional<SyncthingStatus::State> m_state;

    QLabel *m_stateLabel;
    QLabel *m_help;
    QPushButton *m_checkAgain;
    int m_helpRow;
    int m_checkRow;
    QLabel *m_deviceId;
    QPushButton *m_copy;
    int m_idRow;
    QLabel *m_folderPath;
    QPushButton *m_setUp;
    int m_folderRow;
    QLabel *m_folderNote;
    int m_folderNoteRow;
    QWidget *m_devices;
    QVBoxLayout *m_deviceList;
    int m_devicesRow;
    QPushButton *m_addDevice;
    QPushButton *m_open;
    int m_buttonsRow;
    QLabel *m_error;
    QPointer<AddDeviceDialog> m_dialog;
};

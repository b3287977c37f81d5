#pragma once

#include "forms/formsection.h"

#include <QDate>

#include <functional>

class BackupService;
class LockManager;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// "Backup": exports the whole store to a JSON file the user places, and merges such a file back without
// duplicating or overwriting anything. Its switch and status line start afresh each time it is created.
class BackupSettingsSection : public FormSection
{
    Q_OBJECT
public:
    // The place for a new backup, given the suggested file name; empty when the user cancels.
    using SaveChooser = std::function<QString(QWidget *parent, const QString &suggestedName)>;
    // A backup file to import; empty when the user cancels.
    using OpenChooser = std::function<QString(QWidget *parent)>;

    // lock null: the shared lock manager.
    explicit BackupSettingsSection(BackupService *backup, LockManager *lock = nullptr,
                                   QWidget *parent = nullptr);
    ~BackupSettingsSection() override;

    // The file dialogs by default.
    void setSaveChooser(SaveChooser chooser) { m_saveChooser = std::move(chooser); }
    void setOpenChooser(OpenChooser chooser) { m_openChooser = std::move(chooser); }

    // "Snipvale Backup 2025-03-01.json": the day in UTC.
    static QString suggestedFileName(const QDate &utcDay);

    bool isBusy() const { return m_busy; }
    QString message() const;
    QCheckBox *imagesSwitch() const { return m_images; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *importButton() const { return m_import; }
    QProgressBar *progress() const { return m_progress; }

    // Both hand over or take in the whole history: while it is locked, only after the user unlocked it.
    void exportBackup();
    void importBackup();

private:
    LockManager *lock() const;
    void exportUnlocked();
    void importUnlocked();
    void setBusy(bool busy);
    void setMessage(const QString &message);

    BackupService *m_backup;
    LockManager *m_lock;
    SaveChooser m_saveChooser;
    OpenChooser m_openChooser;
    bool m_busy = false;
    QCheckBox *m_images;
    QWidget *m_buttons;
    QPushButton *m_export;
    QPushButton *m_import;
    QProgressBar *m_progress;
    QLabel *m_message;
};

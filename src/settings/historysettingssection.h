#pragma once

#include "forms/formsection.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QUuid>

class ClipService;
class LockManager;
class QComboBox;
class QMessageBox;
class QPushButton;
class SettingsStore;

// "History": how much history the store keeps and what a copy brings along (fields of the synced record),
// and clearing the history, asked first while "confirmDeleteBulk" is on and, while the history is locked,
// only once the user has unlocked it.
class HistorySettingsSection : public FormSection
{
    Q_OBJECT
public:
    // lock null: the shared lock manager.
    HistorySettingsSection(SettingsStore *settings, ClipService *clips, LockManager *lock = nullptr,
                           QWidget *parent = nullptr);
    ~HistorySettingsSection() override;

    QComboBox *limitPicker() const { return m_limit; }
    QComboBox *retentionPicker() const { return m_retention; }
    QPushButton *clearButton() const { return m_clear; }
    // The confirmation while it is open.
    QMessageBox *confirmation() const { return m_confirm; }
    bool isConfirmingClear() const { return m_confirm != nullptr; }

    void requestClear();
    // Gathers the clips (all, or those on no board) and deletes them. The work is the clip service's and
    // runs to its end even when the settings window goes away.
    static void clearHistory(ClipService *clips, bool includePinned);
    static constexpr qsizetype kClearPart = 5000;

private:
    LockManager *lock() const;
    void confirmClear();
    static void deleteFrom(const QPointer<ClipService> &clips, const QList<QUuid> &ids, qsizetype start);
    SettingsStore *m_settings;
    ClipService *m_clips;
    LockManager *m_lock;
    QComboBox *m_limit;
    QComboBox *m_retention;
    QPushButton *m_clear;
    QPointer<QMessageBox> m_confirm;
};

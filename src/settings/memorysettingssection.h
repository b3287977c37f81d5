#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ClipService;
class ClockTimer;
class Clock;
class Defaults;
class FormSection;
class QCheckBox;
class QComboBox;
class QLabel;
class QMessageBox;
class QPushButton;
class StorageStats;

// The Memory & Storage page: what the process uses and the cap of the picture caches, the previews saved
// with copied picture files, the size limits of copies, and what the clip store holds.
class MemorySettingsSection : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kFootprintPollMs = 2000;

    struct Options
    {
        Defaults *defaults = nullptr;
        ClipService *clips = nullptr;
        Clock *clock = nullptr;
        // Bytes the process uses now; 0 when unknown.
        std::function<quint64()> footprint;
        // Whether the store opened with cloud mirroring in this run.
        std::function<bool()> cloudSyncActive;
    };

    explicit MemorySettingsSection(const Options &options, QWidget *parent = nullptr);
    ~MemorySettingsSection() override;

    StorageStats *storage() const { return m_storage; }
    quint64 footprint() const { return m_footprint; }
    quint64 peak() const { return m_peak; }
    bool isFreed() const { return m_freed; }
    QPushButton *freeButton() const { return m_free; }
    QCheckBox *previewSwitch() const { return m_previewFiles; }
    QPushButton *removePreviewsButton() const { return m_removePreviews; }
    QMessageBox *removeConfirmation() const { return m_confirm; }
    QComboBox *picker(const QString &key) const;
    // The value text of a "Storage" row by its object name: "clips", "bytes", "images", "previews", "cloud".
    QString storageText(const QString &row) const;

    // "Free Preview Memory Now".
    void freePreviewMemory();
    // "Remove Previews" in the confirmation.
    void removeSavedPreviews();

    // The label of a choice of the picture-cache picker: 1000 MB and more read as 1 GB.
    static QString cacheLimitLabel(qint64 megabytes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sampleFootprint();
    void refreshFootprint();
    void refreshPreviews();
    void refreshStorage();
    void askRemovePreviews();

    Options m_options;
    StorageStats *m_storage;
    FormSection *m_memoryBlock;
    FormSection *m_previewBlock;
    FormSection *m_storageBlock;
    ClockTimer *m_poll;
    QLabel *m_using;
    QLabel *m_highest;
    QPushButton *m_free;
    QCheckBox *m_previewFiles;
    QPushButton *m_removePreviews;
    int m_removeRow;
    QPointer<QMessageBox> m_confirm;
    quint64 m_footprint = 0;
    quint64 m_peak = 0;
    bool m_freed = false;
};

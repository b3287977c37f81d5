#pragma once

#include <QObject>

#include <memory>

class ModelStore;

// What the clip store holds, as the Memory & Storage page shows it.
struct StorageSnapshot
{
    qint64 clips = 0;
    qint64 images = 0;
    // File clips that carry a saved preview picture.
    qint64 previews = 0;
    qint64 bytes = 0;
    qint64 imageBytes = 0;

    friend bool operator==(const StorageSnapshot &, const StorageSnapshot &) = default;
};

// Counts the store in the background (what is saved), one count at a time, reading only each clip's kind and
// size (and a count of the saved previews); never a picture. Main thread.
class StorageStats : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBatch = 800;

    explicit StorageStats(std::shared_ptr<ModelStore> store, QObject *parent = nullptr);
    ~StorageStats() override;

    const StorageSnapshot &value() const { return m_value; }
    bool isLoading() const { return m_loading; }

    // Starts a count; while one runs, one more follows it, so that a change made meanwhile (previews removed)
    // is counted too. Each result arrives with valueChanged.
    void refresh();

    // The count itself, on the calling thread's own context. Errors keep what was counted so far.
    static StorageSnapshot computeSnapshot(const ModelStore &store);

Q_SIGNALS:
    void valueChanged();

private:
    std::shared_ptr<ModelStore> m_store;
    StorageSnapshot m_value;
    bool m_loading = false;
    bool m_again = false;
};

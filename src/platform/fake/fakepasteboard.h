#pragma once

#include "platform/pasteboard.h"

#include <QHash>
#include <QSet>

// An in-memory clipboard. Writes by the code under test and copies by "another application"
// (simulateCopy) both raise the change count by one and emit changed(); only the former are counted.
class FakePasteboard final : public Pasteboard
{
    Q_OBJECT
public:
    explicit FakePasteboard(QObject *parent = nullptr);
    ~FakePasteboard() override;

    qint64 changeCount() const override { return m_changeCount; }
    QStringList types() const override { return m_content.types(); }
    std::optional<QByteArray> data(const QString &type) const override;
    // Answers with the content as it is when the answer is delivered, as a slow transfer would.
    void requestData(const QString &type, qint64 maxBytes, QObject *context,
                     std::function<void(std::optional<QByteArray>)> callback) override;
    void write(const PasteboardContent &content) override;
    void clear() override;

    // Another application puts this on the clipboard.
    void simulateCopy(const PasteboardContent &content);
    // Convenience for the common copy of plain text by another application.
    void simulateCopyText(const QString &text);

    void setChangeCount(qint64 count) { m_changeCount = count; }
    // Plays a backend that tells of every change; by default the fake is polled, like one that cannot.
    bool reportsEveryChange() const override { return m_reportsEveryChange; }
    void setReportsEveryChange(bool reports) { m_reportsEveryChange = reports; }
    // Number of write() and clear() calls made through the interface.
    int ownWriteCount() const { return m_ownWrites; }
    bool isCurrentHostOnly() const { return m_content.currentHostOnly; }
    // How often a lazy provider was run, by type, since it was written.
    int providerRuns(const QString &type) const { return m_providerRuns.value(type); }

private:
    void replace(const PasteboardContent &content);

    mutable PasteboardContent m_content;
    mutable QHash<QString, int> m_providerRuns;
    // Lazy types whose provider ran and gave nothing: they stay listed but offer no data.
    mutable QSet<QString> m_failedLazy;
    qint64 m_changeCount = 0;
    int m_ownWrites = 0;
    bool m_reportsEveryChange = false;
};

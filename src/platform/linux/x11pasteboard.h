#pragma once

#include "platform/linux/xcbselectionreader.h"
#include "platform/pasteboard.h"

#include <memory>

// The X11 CLIPBOARD selection. Another application's copy is read by an XcbSelectionReader, off the main
// thread and on a connection of its own: the change count moves once the new owner's types are known, and
// the representations themselves come through requestData(), so a slow or silent owner never holds up the
// main thread. Our own writes are served by QClipboard; they carry PasteboardType::ownWrite, so a late
// owner notice for them is never taken for another application's copy.
class X11Pasteboard final : public Pasteboard
{
    Q_OBJECT
public:
    explicit X11Pasteboard(QObject *parent = nullptr);
    X11Pasteboard(const XcbSelectionReader::Options &reader, QObject *parent);
    ~X11Pasteboard() override;

    qint64 changeCount() const override { return m_changeCount; }
    QStringList types() const override;
    // Our own content in full; of another application's, only what was read with its types (the
    // password-manager hint). Everything else comes through requestData().
    std::optional<QByteArray> data(const QString &type) const override;
    void requestData(const QString &type, qint64 maxBytes, QObject *context,
                     std::function<void(std::optional<QByteArray>)> callback) override;
    void write(const PasteboardContent &content) override;
    void clear() override;
    // The count moves only when the reader's XFixes events tell of a new owner, or on a write of ours, and
    // both emit changed(): a poll would never see more.
    bool reportsEveryChange() const override { return m_reader->isConnected(); }

    // The target names another application offers now, as the X server spells them; for tests.
    QStringList rawFormats() const { return m_own ? QStringList() : m_foreign.targets; }
    const XcbSelectionReader *reader() const { return m_reader.get(); }

private:
    void snapshotArrived(const XcbSelectionReader::Snapshot &snapshot);
    quint32 currentOwner() const;
    void learnOwnWindow(quint32 ownerBefore);
    QString rawTargetFor(const QString &type) const;
    void bump();

    std::unique_ptr<XcbSelectionReader> m_reader;
    XcbSelectionReader::Snapshot m_foreign;
    // Set while the content on offer is ours: the last change was a write or clear of our own.
    std::optional<PasteboardContent> m_own;
    quint32 m_ownWindow = 0;
    qint64 m_changeCount = 0;
    bool m_clearedByUs = false;
};

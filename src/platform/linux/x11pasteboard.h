#pragma once

#include "platform/pasteboard.h"

// The X11 CLIPBOARD selection through QClipboard. Qt follows the selection owner with XFixes, so every
// change of owner reaches us at once; each one that is not ours raises the change count and emits
// changed(). Our writes carry PasteboardType::ownWrite, so a late owner notice for them is never taken
// for another application's copy.
class X11Pasteboard final : public Pasteboard
{
    Q_OBJECT
public:
    explicit X11Pasteboard(QObject *parent = nullptr);
    ~X11Pasteboard() override;

    qint64 changeCount() const override { return m_changeCount; }
    QStringList types() const override;
    std::optional<QByteArray> data(const QString &type) const override;
    void requestData(const QString &type, qint64 maxBytes, QObject *context,
                     std::function<void(std::optional<QByteArray>)> callback) override;
    void write(const PasteboardContent &content) override;
    void clear() override;

    // The raw target names on offer, as Qt reports them; for tests and diagnostics.
    QStringList rawFormats() const;

private:
    void ownerChanged();
    void bump();

    qint64 m_changeCount = 0;
    bool m_writing = false;
    bool m_clearedByUs = false;
};

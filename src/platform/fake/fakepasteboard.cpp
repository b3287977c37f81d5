/*
 * The clipboard is one content object, which writes, clears and simulated copies swap whole
 * through replace. Reads end in data, which runs a lazy provider on first demand and stores its
 * answer in that object; requestData makes the same read in a later turn.
 */
#include "platform/fake/fakepasteboard.h"

#include "platform/fake/runlater.h"

FakePasteboard::FakePasteboard(QObject *parent)
    : Pasteboard(parent)
{ }

FakePasteboard::~FakePasteboard() = default;

std::optional<QByteArray> FakePasteboard::data(const QString &type) const
{
    for (PasteboardRepresentation &r : m_content.representations) {
        if (r.type != type)
            continue;
        if (r.provider) {
            // Like the real clipboard, the provider runs once; its answer is kept for later readers.
            const auto provider = std::move(r.provider);
            // A moved-from std::function has an unspecified state, so only this reset makes sure
            // the provider isn't run again.
            r.provider = nullptr;
            ++m_providerRuns[type];
            r.data = provider();
            // An empty answer from a provider counts as failure, whereas empty data written
            // directly is returned as it is.
            if (r.data.isEmpty())
                m_failedLazy.insert(type);
        }
        if (m_failedLazy.contains(type))
            return std::nullopt;
        return r.data;
    }
    return std::nullopt;
}

void FakePasteboard::requestData(const QString &type, qint64 maxBytes, QObject *context,
                                 std::function<void(std::optional<QByteArray>)> callback)
{
    if (!callback)
        return;
    runLater(this, context, [this, type, maxBytes, callback = std::move(callback)] {
        std::optional<QByteArray> bytes = data(type);
        // The limit is inclusive: with maxBytes 10, ten bytes pass and eleven give nullopt, just
        // like a missing type.
        if (bytes && bytes->size() > maxBytes)
            bytes.reset();
        callback(bytes);
    });
}

void FakePasteboard::write(const PasteboardContent &content)
{
    ++m_ownWrites;
    replace(content);
}

void FakePasteboard::clear()
{
    ++m_ownWrites;
    replace({});
}

void FakePasteboard::simulateCopy(const PasteboardContent &content)
{
    replace(content);
}

void FakePasteboard::simulateCopyText(const QString &text)
{
    PasteboardContent content;
    content.setData(PasteboardType::string, text.toUtf8());
    simulateCopy(content);
}

void FakePasteboard::replace(const PasteboardContent &content)
{
    m_content = content;
    m_providerRuns.clear();
    m_failedLazy.clear();
    // Content and count are both updated before the signal, so a slot reads the new state.
    ++m_changeCount;
    Q_EMIT changed();
}

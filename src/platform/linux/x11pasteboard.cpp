#include "platform/linux/x11pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <memory>

namespace {

// Selection-protocol targets and Qt's own image alias say nothing about what was copied.
bool isProtocolTarget(const QString &format)
{
    static const QStringList names{QStringLiteral("TARGETS"),
                                   QStringLiteral("MULTIPLE"),
                                   QStringLiteral("TIMESTAMP"),
                                   QStringLiteral("SAVE_TARGETS"),
                                   QStringLiteral("DELETE"),
                                   QStringLiteral("INCR"),
                                   QStringLiteral("application/x-qt-image")};
    return names.contains(format);
}

// The plain-text targets we can read, best first; "STRING" is Latin-1, the others UTF-8.
const QStringList &plainTextTargets()
{
    static const QStringList names{QStringLiteral("UTF8_STRING"),
                                   QStringLiteral("text/plain;charset=utf-8"),
                                   QStringLiteral("text/plain;charset=UTF-8"),
                                   QStringLiteral("text/plain"),
                                   QStringLiteral("STRING"),
                                   QStringLiteral("TEXT")};
    return names;
}

bool isPlainTextFormat(const QString &format)
{
    return plainTextTargets().contains(format) || format.startsWith(QLatin1String("text/plain;"));
}

// Browsers offer HTML in UTF-16 with a byte-order mark; the rest of the road expects UTF-8.
QByteArray htmlAsUtf8(const QByteArray &bytes)
{
    const bool little = bytes.startsWith("\xFF\xFE");
    const bool big = bytes.startsWith("\xFE\xFF");
    if (!little && !big)
        return bytes;
    QString text;
    const qsizetype units = (bytes.size() - 2) / 2;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const auto a = uchar(bytes.at(2 + 2 * i));
        const auto b = uchar(bytes.at(3 + 2 * i));
        text.append(QChar(little ? char16_t(a | b << 8) : char16_t(b | a << 8)));
    }
    return text.toUtf8();
}

// Serves every representation of one write; lazy ones are made when a reader first asks, on the main
// thread where Qt answers selection requests.
class ContentMimeData final : public QMimeData
{
public:
    explicit ContentMimeData(const PasteboardContent &content)
        : m_content(content)
    {
        m_content.setData(PasteboardType::ownWrite, {});
    }

    QStringList formats() const override
    {
        QStringList list;
        for (const PasteboardRepresentation &r : m_content.representations) {
            list << r.type;
            // Plain-text readers ask for the short name (and Qt maps UTF8_STRING to it).
            if (r.type == PasteboardType::string)
                list << QStringLiteral("text/plain");
        }
        return list;
    }

    bool hasFormat(const QString &mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType) const override
    {
        const QString wanted = mimeType == QLatin1String("text/plain") ? QString(PasteboardType::string)
                                                                       : mimeType;
        for (PasteboardRepresentation &r : m_content.representations) {
            if (r.type != wanted)
                continue;
            if (r.provider) {
                const auto provider = std::move(r.provider);
                r.provider = nullptr;
                r.data = provider();
            }
            return r.data;
        }
        return {};
    }

private:
    mutable PasteboardContent m_content;
};

QClipboard *clipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                         : nullptr;
}

xcb_connection_t *qtConnection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

XcbSelectionReader::Options withReadAhead(XcbSelectionReader::Options options)
{
    // Tiny, never a secret itself, and needed before anything else is read: the capture asks it first.
    if (!options.readAhead.contains(PasteboardType::kdePasswordManagerHint))
        options.readAhead << PasteboardType::kdePasswordManagerHint;
    return options;
}

} // namespace

X11Pasteboard::X11Pasteboard(QObject *parent)
    : X11Pasteboard(XcbSelectionReader::Options(), parent)
{ }

X11Pasteboard::X11Pasteboard(const XcbSelectionReader::Options &reader, QObject *parent)
    : Pasteboard(parent)
    , m_reader(std::make_unique<XcbSelectionReader>(withReadAhead(reader)))
{
    connect(m_reader.get(), &XcbSelectionReader::snapshotReady, this, &X11Pasteboard::snapshotArrived);
}

X11Pasteboard::~X11Pasteboard() = default;

quint32 X11Pasteboard::currentOwner() const
{
    xcb_connection_t *c = qtConnection();
    if (!c)
        return 0;
    static const xcb_atom_t clipboardAtom = [c] {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 9, "CLIPBOARD"), nullptr), &free);
        return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    // A question to the X server alone; no other client is involved, so it cannot hang on one.
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboardAtom), nullptr), &free);
    return owner ? owner->owner : 0;
}

void X11Pasteboard::learnOwnWindow(quint32 ownerBefore)
{
    // Qt serves every write of ours from one window; a new owner right after our write is that window.
    const quint32 after = currentOwner();
    if (after == 0 || after == ownerBefore)
        return;
    m_ownWindow = after;
    m_reader->setOwnWindow(after);
}

void X11Pasteboard::snapshotArrived(const XcbSelectionReader::Snapshot &snapshot)
{
    const bool marked = snapshot.targets.contains(PasteboardType::ownWrite);
    if (marked && !m_ownWindow && snapshot.owner) {
        m_ownWindow = snapshot.owner;
        m_reader->setOwnWindow(snapshot.owner);
    }
    if (marked || (snapshot.owner && snapshot.owner == m_ownWindow))
        return; // a write of ours, counted when it was made
    if (snapshot.generation == 0) {
        // What was on offer when we started: there to read, but no change.
        if (!m_own)
            m_foreign = snapshot;
        return;
    }
    // A write of ours (or another owner) may have come after this owner: then its notice is on the way
    // and this content is gone.
    if (currentOwner() != snapshot.owner)
        return;
    if (!snapshot.owner && m_clearedByUs) {
        m_clearedByUs = false;
        return; // our own clear() giving the selection up
    }
    m_clearedByUs = false;
    m_foreign = snapshot;
    m_own.reset();
    bump();
}

void X11Pasteboard::bump()
{
    ++m_changeCount;
    Q_EMIT changed();
}

QStringList X11Pasteboard::types() const
{
    if (m_own)
        return m_own->types();
    QStringList list;
    bool text = false;
    for (const QString &format : m_foreign.targets) {
        if (isProtocolTarget(format) || format == PasteboardType::ownWrite)
            continue;
        if (isPlainTextFormat(format)) {
            if (!text)
                list << PasteboardType::string;
            text = true;
            continue;
        }
        // Other bare atom names (PIXMAP, BITMAP, COMPOUND_TEXT …) are X conventions we do not read.
        if (!format.contains(QLatin1Char('/')) && !format.contains(QLatin1Char('.')) &&
            !format.contains(QLatin1Char('-')) && format.toUpper() == format)
            continue;
        if (!list.contains(format))
            list << format;
    }
    return list;
}

QString X11Pasteboard::rawTargetFor(const QString &type) const
{
    if (type == PasteboardType::string) {
        for (const QString &name : plainTextTargets()) {
            if (m_foreign.targets.contains(name))
                return name;
        }
        for (const QString &name : m_foreign.targets) {
            if (name.startsWith(QLatin1String("text/plain;")))
                return name;
        }
        return {};
    }
    return m_foreign.targets.contains(type) ? type : QString();
}

std::optional<QByteArray> X11Pasteboard::data(const QString &type) const
{
    if (m_own) {
        for (const PasteboardRepresentation &r : m_own->representations) {
            if (r.type == type)
                return r.provider ? r.provider() : r.data;
        }
        return std::nullopt;
    }
    const auto found = m_foreign.readAhead.constFind(rawTargetFor(type));
    if (found == m_foreign.readAhead.cend())
        return std::nullopt;
    return *found;
}

void X11Pasteboard::requestData(const QString &type, qint64 maxBytes, QObject *context,
                                std::function<void(std::optional<QByteArray>)> callback)
{
    if (!callback)
        return;
    auto deliver = [context = QPointer<QObject>(context), hadContext = context != nullptr,
                    callback = std::move(callback)](std::optional<QByteArray> bytes) {
        if (hadContext && !context)
            return;
        callback(std::move(bytes));
    };
    if (m_own) {
        std::optional<QByteArray> bytes = data(type);
        if (bytes && bytes->size() > maxBytes)
            bytes.reset();
        // A later turn, as for another application's content, so the caller's turn ends first.
        QTimer::singleShot(0, this, [deliver = std::move(deliver), bytes = std::move(bytes)]() mutable {
            deliver(std::move(bytes));
        });
        return;
    }
    const QString raw = rawTargetFor(type);
    if (raw.isEmpty()) {
        QTimer::singleShot(0, this, [deliver = std::move(deliver)]() mutable { deliver(std::nullopt); });
        return;
    }
    m_reader->read(m_foreign.generation, raw, maxBytes,
                   [raw, deliver = std::move(deliver)](std::optional<QByteArray> bytes) mutable {
                       if (bytes && raw == QLatin1String("STRING"))
                           bytes = QString::fromLatin1(*bytes).toUtf8();
                       else if (bytes && raw == PasteboardType::html)
                           bytes = htmlAsUtf8(*bytes);
                       deliver(std::move(bytes));
                   });
}

void X11Pasteboard::write(const PasteboardContent &content)
{
    QClipboard *board = clipboard();
    const quint32 before = m_ownWindow ? 0 : currentOwner();
    m_clearedByUs = false;
    if (board) {
        board->setMimeData(new ContentMimeData(content), QClipboard::Clipboard);
        if (!m_ownWindow)
            learnOwnWindow(before);
    }
    m_own = content;
    bump();
}

void X11Pasteboard::clear()
{
    QClipboard *board = clipboard();
    if (board) {
        if (m_ownWindow && currentOwner() == m_ownWindow) {
            board->clear(QClipboard::Clipboard);
            m_clearedByUs = true;
        } else {
            // QClipboard would first ask the present owner what it offers, waiting on it; taking the
            // selection over with nothing on offer empties it just as well.
            const quint32 before = m_ownWindow ? 0 : currentOwner();
            board->setMimeData(new ContentMimeData(PasteboardContent()), QClipboard::Clipboard);
            if (!m_ownWindow)
                learnOwnWindow(before);
        }
    }
    m_own = PasteboardContent();
    bump();
}

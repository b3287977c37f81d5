#include "platform/linux/x11pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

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

bool isPlainTextFormat(const QString &format)
{
    return format == QLatin1String("text/plain") || format.startsWith(QLatin1String("text/plain;")) ||
        format == QLatin1String("UTF8_STRING") || format == QLatin1String("STRING") ||
        format == QLatin1String("TEXT") || format == QLatin1String("COMPOUND_TEXT");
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

} // namespace

X11Pasteboard::X11Pasteboard(QObject *parent)
    : Pasteboard(parent)
{
    if (QClipboard *board = clipboard()) {
        connect(board, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard)
                ownerChanged();
        });
    }
}

X11Pasteboard::~X11Pasteboard() = default;

void X11Pasteboard::ownerChanged()
{
    if (m_writing)
        return;
    QClipboard *board = clipboard();
    if (!board)
        return;
    if (board->ownsClipboard())
        return; // the late notice of a write of ours
    const QMimeData *mime = board->mimeData(QClipboard::Clipboard);
    const QStringList formats = mime ? mime->formats() : QStringList();
    if (formats.contains(PasteboardType::ownWrite))
        return;
    // Giving up the selection in clear() is announced once more as an owner change to nobody.
    if (m_clearedByUs && formats.isEmpty()) {
        m_clearedByUs = false;
        return;
    }
    m_clearedByUs = false;
    bump();
}

void X11Pasteboard::bump()
{
    ++m_changeCount;
    Q_EMIT changed();
}

QStringList X11Pasteboard::rawFormats() const
{
    QClipboard *board = clipboard();
    const QMimeData *mime = board ? board->mimeData(QClipboard::Clipboard) : nullptr;
    return mime ? mime->formats() : QStringList();
}

QStringList X11Pasteboard::types() const
{
    QStringList list;
    bool text = false;
    for (const QString &format : rawFormats()) {
        if (isProtocolTarget(format) || format == PasteboardType::ownWrite)
            continue;
        if (isPlainTextFormat(format) || format == PasteboardType::string) {
            if (!text)
                list << PasteboardType::string;
            text = true;
            continue;
        }
        // Other bare atom names (PIXMAP, BITMAP …) are X conventions, not representations of the copy.
        if (!format.contains(QLatin1Char('/')) && !format.contains(QLatin1Char('.')) &&
            !format.contains(QLatin1Char('-')) && format.toUpper() == format)
            continue;
        if (!list.contains(format))
            list << format;
    }
    return list;
}

std::optional<QByteArray> X11Pasteboard::data(const QString &type) const
{
    QClipboard *board = clipboard();
    const QMimeData *mime = board ? board->mimeData(QClipboard::Clipboard) : nullptr;
    if (!mime)
        return std::nullopt;
    const QStringList formats = mime->formats();
    if (type == PasteboardType::string) {
        const bool offered = std::any_of(formats.cbegin(), formats.cend(), [](const QString &f) {
            return isPlainTextFormat(f) || f == PasteboardType::string;
        });
        if (!offered)
            return std::nullopt;
        if (formats.contains(PasteboardType::string)) {
            const QByteArray bytes = mime->data(PasteboardType::string);
            if (!bytes.isEmpty())
                return bytes;
        }
        return mime->text().toUtf8();
    }
    if (!formats.contains(type))
        return std::nullopt;
    return mime->data(type);
}

void X11Pasteboard::requestData(const QString &type, qint64 maxBytes, QObject *context,
                                std::function<void(std::optional<QByteArray>)> callback)
{
    if (!callback)
        return;
    // QClipboard lives on the main thread; the transfer runs in a later turn so the caller's turn ends first.
    QTimer::singleShot(0, this,
                       [this, type, maxBytes, context = QPointer<QObject>(context),
                        hadContext = context != nullptr, callback = std::move(callback)] {
                           if (hadContext && !context)
                               return;
                           std::optional<QByteArray> bytes = data(type);
                           if (bytes && bytes->size() > maxBytes)
                               bytes.reset();
                           callback(std::move(bytes));
                       });
}

void X11Pasteboard::write(const PasteboardContent &content)
{
    QClipboard *board = clipboard();
    m_clearedByUs = false;
    m_writing = true;
    if (board)
        board->setMimeData(new ContentMimeData(content), QClipboard::Clipboard);
    m_writing = false;
    bump();
}

void X11Pasteboard::clear()
{
    QClipboard *board = clipboard();
    m_writing = true;
    if (board)
        board->clear(QClipboard::Clipboard);
    m_writing = false;
    m_clearedByUs = true;
    bump();
}

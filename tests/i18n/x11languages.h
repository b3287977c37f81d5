#pragma once

// What the real-X11 language tests share: the application's test probe on the session bus (the texts its
// windows show, a page of Settings, a pick, a press), a tray host's view of the tray menu (a StatusNotifier
// watcher in the test, so the application exports its menu over DBusMenu), and a catalogue read back from
// its .ts file to tell an English text that escaped the catalogue from one that was translated.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace X11Languages {

inline const QString kAppService = QStringLiteral("org.snipvale.Snipvale");

// The probe's answer; an invalid QVariant when the application did not answer.
inline QVariant probe(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(kAppService,
                                                       QStringLiteral("/org/snipvale/Snipvale/TestProbe"),
                                                       QStringLiteral("org.snipvale.TestProbe"), method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

struct ShownText
{
    QString className;
    QString objectName;
    QString text;
};

// The visible texts of the windows whose title matches windowTitle (all windows for an empty one).
inline QList<ShownText> shownTexts(const QString &windowTitle = {})
{
    QList<ShownText> texts;
    for (const QString &line : probe(QStringLiteral("Texts"), {windowTitle}).toStringList()) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() >= 3)
            texts.append({parts.at(0), parts.at(1), parts.mid(2).join(u'\t')});
    }
    return texts;
}

// The process that owns the application's name on the bus; 0 for none.
inline uint appProcess()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    call << kAppService;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toUInt() : 0;
}

// A tray host as a desktop panel is one: it registers as the StatusNotifier watcher, so that the
// application shows its icon as a StatusNotifierItem and exports its menu, which menuLabels() reads.
// Registered before the application starts, which looks for a watcher once.
class TrayHost : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    bool registerOnBus()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                                  QDBusConnection::ExportAllContents) &&
            bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }

    // The labels of the tray menu's visible items, submenus' items after their own, as the host reads them;
    // empty while no item registered.
    QStringList menuLabels() const
    {
        if (m_items.isEmpty())
            return {};
        QDBusMessage call = QDBusMessage::createMethodCall(m_items.constLast(), QStringLiteral("/MenuBar"),
                                                           QStringLiteral("com.canonical.dbusmenu"),
                                                           QStringLiteral("GetLayout"));
        call << 0 << -1 << QStringList();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        QStringList labels;
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
            readLayout(qvariant_cast<QDBusArgument>(reply.arguments().at(1)), labels);
        return labels;
    }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service, const QDBusMessage &message)
    {
        // Some items send their object path rather than their name.
        m_items << (service.startsWith(u'/') ? message.service() : service);
        Q_EMIT StatusNotifierItemRegistered(m_items.constLast());
    }
    void RegisterStatusNotifierHost(const QString &service) { Q_UNUSED(service) }

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);

private:
    static void readLayout(const QDBusArgument &item, QStringList &labels)
    {
        int id = 0;
        QVariantMap properties;
        item.beginStructure();
        item >> id >> properties;
        if (properties.value(QStringLiteral("visible"), true).toBool() &&
            properties.value(QStringLiteral("type")).toString() != QLatin1String("separator") &&
            properties.contains(QStringLiteral("label")))
            labels << properties.value(QStringLiteral("label")).toString();
        item.beginArray();
        while (!item.atEnd()) {
            QDBusVariant child;
            item >> child;
            readLayout(qvariant_cast<QDBusArgument>(child.variant()), labels);
        }
        item.endArray();
        item.endStructure();
    }

    QStringList m_items;
};

// A catalogue's singular messages, read from its .ts file.
class Catalogue
{
public:
    explicit Catalogue(const QString &tsFile)
    {
        QFile file(tsFile);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!translation.isEmpty()) {
                    m_translations[source].insert(translation);
                    m_translated.insert(translation);
                }
            }
        }
    }
    bool isEmpty() const { return m_translations.isEmpty(); }

    // An English source text shown as it stands where the language words it otherwise.
    bool isEscapedEnglish(const QString &text) const
    {
        const auto found = m_translations.constFind(text);
        return found != m_translations.constEnd() && !found->contains(text);
    }
    // A source text the language writes as English does (a name).
    bool isKeptAsItIs(const QString &text) const
    {
        const auto found = m_translations.constFind(text);
        return found != m_translations.constEnd() && found->contains(text);
    }
    // A text the catalogue words differently from its English source.
    bool isTranslated(const QString &text) const
    {
        return m_translated.contains(text) && !m_translations.contains(text);
    }

private:
    QHash<QString, QSet<QString>> m_translations;
    QSet<QString> m_translated;
};

} // namespace X11Languages

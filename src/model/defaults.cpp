/*
 * Keeps settings as key and value pairs in memory, backed by one JSON file per domain in a folder.
 * The constructor loads the file; reads look first at the argument overrides and then at the
 * stored values. A change updates the map, emits changed and schedules a write for the next turn
 * of the event loop, where sync() replaces the file as a whole. A file that exists but can't be
 * read sets a load error, which blocks writing for the life of the object.
 */
#include "model/defaults.h"

#include "platform/privatetemp.h"
#include "platform/propertylistjson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace {
// A QPointer clears itself when the override is destroyed, so standard() then falls back to the
// shared instance.
QPointer<Defaults> g_override;
}

Defaults::Defaults(const QString &folder, const QString &domain, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_path(folder + QLatin1Char('/') + domain + QStringLiteral(".json"))
{
    load();
}

// A pending zero timer dies with its object, so a change not yet written is written here.
Defaults::~Defaults()
{
    sync();
}

QString Defaults::standardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

Defaults *Defaults::standard()
{
    if (g_override)
        return g_override;
    static Defaults *instance = [] {
        auto *d = new Defaults(standardFolder());
        // Lives as long as the process; flushed when the application quits.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, d,
                             [d] { d->sync(); });
        return d;
    }();
    return instance;
}

void Defaults::setStandard(Defaults *defaults)
{
    g_override = defaults;
}

void Defaults::load()
{
    QFile file(m_path);
    // A missing file is no error: the map starts empty and the first sync() can create the file.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadError = tr("Snipvale couldn't read its settings file %1 (%2). It was left untouched; changes "
                         "made now are kept until Snipvale quits.")
                          .arg(m_path, file.errorString());
        return;
    }
    QString error;
    auto map = PropertyListJson::decodeDictionary(file.readAll(), &error);
    if (!map) {
        m_loadError = tr("Snipvale couldn't read its settings file %1 (%2). It was left untouched; changes "
                         "made now are kept until Snipvale quits.")
                          .arg(m_path, error);
        return;
    }
    m_values = *map;
}

QVariant Defaults::value(const QString &key) const
{
    auto it = m_arguments.constFind(key);
    if (it != m_arguments.constEnd())
        return *it;
    return m_values.value(key);
}

void Defaults::setValue(const QString &key, const QVariant &value)
{
    // An invalid variant stands for "no value", so storing one is the same as removing the key.
    if (!value.isValid()) {
        remove(key);
        return;
    }
    auto it = m_values.find(key);
    // The types are compared too, because QVariant can call an int 1 and a double 1.0 equal, and
    // the typed getters tell them apart.
    if (it != m_values.end() && it->typeId() == value.typeId() && *it == value)
        return;
    m_values.insert(key, value);
    scheduleWrite();
    Q_EMIT changed(key);
}

void Defaults::remove(const QString &key)
{
    if (!m_values.remove(key))
        return;
    scheduleWrite();
    Q_EMIT changed(key);
}

std::optional<bool> Defaults::boolean(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> Defaults::integer(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
        return v.toLongLong();
    default:
        return std::nullopt;
    }
}

// Takes whole numbers as well: a stored integer 3 gives 3.0, while a bool or a string gives
// nothing.
std::optional<double> Defaults::number(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return v.toDouble();
    if (auto i = integer(key))
        return double(*i);
    return std::nullopt;
}

std::optional<QString> Defaults::string(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> Defaults::data(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

// Arguments live apart from the stored values, so they hide a stored value of the same key but are
// never written to the file.
void Defaults::setArgument(const QString &key, const QVariant &value)
{
    m_arguments.insert(key, value);
    Q_EMIT changed(key);
}

bool Defaults::domainExists(const QString &domain) const
{
    return QFile::exists(m_folder + QLatin1Char('/') + domain + QStringLiteral(".json"));
}

QVariantMap Defaults::readDomain(const QString &domain) const
{
    QFile file(m_folder + QLatin1Char('/') + domain + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return PropertyListJson::decodeDictionary(file.readAll()).value_or(QVariantMap());
}

void Defaults::scheduleWrite()
{
    m_dirty = true;
    if (m_writeScheduled)
        return;
    m_writeScheduled = true;
    // Many keys change in one turn of the event loop (a migration, a settings page); one write covers them.
    QTimer::singleShot(0, this, [this] { sync(); });
}

bool Defaults::sync()
{
    // Cleared before any early return, so that a later change can schedule another attempt after a
    // failed one.
    m_writeScheduled = false;
    if (!m_dirty)
        return true;
    // Writing now would replace the unreadable file with only the values set since the start.
    if (!m_loadError.isEmpty())
        return false;
    if (!makePrivateFolder(m_folder))
        return false;
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(PropertyListJson::encodeDictionary(m_values));
    // QSaveFile puts the new file in place only here, and reports earlier write errors too. On
    // failure the old file remains and m_dirty stays set, so the next sync() tries again.
    if (!file.commit())
        return false;
    m_dirty = false;
    return true;
}

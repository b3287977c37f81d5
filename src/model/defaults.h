#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

#include <optional>

// The typed settings store of the application: one file per domain in the config folder (0600), written
// atomically, with a change signal for every key and a volatile argument domain that start-up may fill.
// Reads keep the stored type, so callers can tell "absent", "not a Boolean" and a value apart.
class Defaults : public QObject
{
    Q_OBJECT
public:
    static inline const QString kDomain = QStringLiteral("com.quillmark.snipvale");

    // folder holds the domain files; the standard instance uses the application's config folder.
    explicit Defaults(const QString &folder, const QString &domain = kDomain, QObject *parent = nullptr);
    ~Defaults() override;

    static Defaults *standard();
    // Tests swap in an instance of their own; nullptr goes back to the default one.
    static void setStandard(Defaults *defaults);
    static QString standardFolder();

    QVariant value(const QString &key) const;
    bool contains(const QString &key) const { return value(key).isValid(); }
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Present and of that type; nothing otherwise.
    std::optional<bool> boolean(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    // An integer or a double.
    std::optional<double> number(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;

    bool boolean(const QString &key, bool fallback) const { return boolean(key).value_or(fallback); }
    qint64 integer(const QString &key, qint64 fallback) const { return integer(key).value_or(fallback); }

    // The volatile argument domain: read before the stored values, never written to disk.
    void setArgument(const QString &key, const QVariant &value);

    // Another domain in the same folder, as stored (used once to bring over older settings).
    bool domainExists(const QString &domain) const;
    QVariantMap readDomain(const QString &domain) const;
    QVariantMap persistentValues() const { return m_values; }

    QString filePath() const { return m_path; }
    // Set when the file exists but could not be read. The file is then left exactly as it is and never
    // written, so nothing in it is lost; changes live until the process ends.
    QString loadError() const { return m_loadError; }

    // Writes pending changes now.
    bool sync();

Q_SIGNALS:
    void changed(const QString &key);

private:
    void load();
    void scheduleWrite();

    QString m_folder;
    QString m_path;
    QVariantMap m_values;
    QVariantMap m_arguments;
    QString m_loadError;
    bool m_dirty = false;
    bool m_writeScheduled = false;
};

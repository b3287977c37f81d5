#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class Clock;
class CloudKeyValueStore;
class Defaults;

// Keeps seven view preferences equal on the user's machines: they travel as one dictionary with a stamp,
// and the strictly newer side wins as a whole.
class ViewPrefsSync : public QObject
{
    Q_OBJECT
public:
    static inline const QStringList kKeys = {
        QStringLiteral("groupBy"),          QStringLiteral("viewMode"),    QStringLiteral("cardSize"),
        QStringLiteral("cardStyle"),        QStringLiteral("libPageSize"), QStringLiteral("libPagingMode"),
        QStringLiteral("libDefaultFilter"),
    };
    static inline const QString kKvsKey = QStringLiteral("snipvale.viewPrefs");
    static inline const QString kStampKey = QStringLiteral("viewPrefsModified");

    ViewPrefsSync(Defaults *defaults, CloudKeyValueStore *keyValueStore, Clock *clock,
                  QObject *parent = nullptr);

    static ViewPrefsSync *shared();

    // Idempotent.
    void start();

    QMap<QString, QString> snapshot() const;

private:
    void pull();
    void pushIfNewer();
    void localChanged();
    void push();
    double localStamp() const;
    double remoteStamp() const;
    double nowStamp() const;

    Defaults *m_defaults;
    QPointer<CloudKeyValueStore> m_keyValueStore;
    Clock *m_clock;
    QMap<QString, QString> m_lastSnapshot;
    bool m_started = false;
    bool m_applying = false;
};

#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

class LocalSearchIndex;

// Offers our search index to the desktop's search on the session bus, in the interface desktop shells ask
// search providers for. Opening a result asks the index to activate it; the application copies the clip.
class SearchProvider : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    static inline const QString kService = QStringLiteral("org.snipvale.Snipvale.SearchProvider");
    static inline const QString kPath = QStringLiteral("/org/snipvale/Snipvale/SearchProvider");
    static constexpr int kMaxResults = 50;

    explicit SearchProvider(LocalSearchIndex *index);

    // Registers the provider on the given bus; false when the name or path is taken.
    bool registerOn(QDBusConnection bus);

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList &terms);
    QStringList GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms);
    QList<QVariantMap> GetResultMetas(const QStringList &identifiers);
    void ActivateResult(const QString &identifier, const QStringList &terms, uint timestamp);
    void LaunchSearch(const QStringList &terms, uint timestamp);

Q_SIGNALS:
    void searchLaunched(const QStringList &terms);

private:
    LocalSearchIndex *m_index;
};

#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class LocalSearchIndex;

// Offers our search index to the desktop's search on the session bus, in the interface desktop shells ask
// search providers for. Opening a result asks the index to activate it; the application copies the clip.
// Every request first asks whether results may be given at all: while they may not (the history is locked,
// however that setting came about), nothing is found, described or opened, whatever the index holds.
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
    // Asked at every request; unset: always.
    void setMayAnswer(std::function<bool()> mayAnswer) { m_mayAnswer = std::move(mayAnswer); }

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList &terms);
    QStringList GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms);
    QList<QVariantMap> GetResultMetas(const QStringList &identifiers);
    void ActivateResult(const QString &identifier, const QStringList &terms, uint timestamp);
    void LaunchSearch(const QStringList &terms, uint timestamp);

Q_SIGNALS:
    void searchLaunched(const QStringList &terms);

private:
    bool mayAnswer() const { return !m_mayAnswer || m_mayAnswer(); }

    LocalSearchIndex *m_index;
    std::function<bool()> m_mayAnswer;
};

/*
 * Holds copies of the apps, transforms and board names for the rule editors. The apps follow the
 * library statistics directly, while boards and transforms follow the clip service through a
 * timer. changed() goes out after a copy that differs has been replaced, so a listener that reads
 * back gets the new values.
 */
#include "rules/ui/ruleeditsources.h"

#include "clips/clipservice.h"
#include "library/librarystats.h"
#include "model/pinboard.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

bool sameApps(const QList<AppEntry> &a, const QList<AppEntry> &b)
{
    // Compared place by place, so a new order counts as a change.
    if (a.size() != b.size())
        return false;
    // Counts move with every copy; the editors only show names and identifiers.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).name != b.at(i).name || a.at(i).bundleID != b.at(i).bundleID)
            return false;
    }
    return true;
}

class SharedSources final : public RuleEditSources
{
public:
    SharedSources()
        : RuleEditSources(QCoreApplication::instance())
    {
        m_stats = LibraryStats::shared();
        m_clips = ClipService::shared();
        m_apps = m_stats->value().apps;
        connect(m_stats, &LibraryStats::valueChanged, this, [this]() {
            const QList<AppEntry> apps = m_stats->value().apps;
            if (sameApps(apps, m_apps))
                return;
            m_apps = apps;
            Q_EMIT changed();
        });
        m_refetch.setSingleShot(true);
        // With an interval of 0 the timer fires once control is back in the event loop; starts
        // before that only restart it.
        m_refetch.setInterval(0);
        connect(&m_refetch, &QTimer::timeout, this, &SharedSources::fetch);
        // A burst of store changes costs one fetch of the boards and transforms.
        connect(m_clips, &ClipService::revisionChanged, &m_refetch, qOverload<>(&QTimer::start));
        // Fetched at once, so the getters have values before the event loop runs.
        fetch();
    }

    QList<AppEntry> apps() const override { return m_apps; }
    QList<UserScript> scripts() const override { return m_scripts; }
    QStringList boards() const override { return m_boards; }

private:
    void fetch()
    {
        // The service may be gone by the time the timer fires.
        if (!m_clips)
            return;
        QStringList boards;
        for (const Pinboard &board : m_clips->boards())
            boards.append(board.name);
        const QList<UserScript> scripts = m_clips->userScripts();
        if (boards == m_boards && scripts == m_scripts)
            return;
        m_boards = boards;
        m_scripts = scripts;
        Q_EMIT changed();
    }

    QPointer<LibraryStats> m_stats;
    QPointer<ClipService> m_clips;
    QList<AppEntry> m_apps;
    QList<UserScript> m_scripts;
    QStringList m_boards;
    QTimer m_refetch;
};

} // namespace

RuleEditSources::~RuleEditSources() = default;

RuleEditSources *RuleEditSources::shared()
{
    // The application object owns the instance. Once it is deleted the QPointer reads null, so no
    // dangling pointer is returned.
    static QPointer<RuleEditSources> instance;
    if (!instance)
        instance = new SharedSources;
    return instance;
}

#pragma once

#include "rules/automationrule.h"

#include <QDateTime>
#include <QObject>

class Clock;

struct RuleLogEntry
{
    QUuid id;
    QDateTime date;
    QString rule;
    QString action;
    bool ok = false;
    QString message;
};

// What the rules did, newest first, the 60 most recent entries, in memory only. Main thread.
class RuleLog : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLimit = 60;

    explicit RuleLog(Clock *clock, QObject *parent = nullptr);
    ~RuleLog() override;

    static RuleLog *shared();

    const QList<RuleLogEntry> &entries() const { return m_entries; }
    void add(const QString &rule, const QString &action, bool ok, const QString &message);
    // The action column is the label of the action's kind, in the current language.
    void add(const QString &ruleName, const RuleAction &action, bool ok, const QString &message);
    void clear();

Q_SIGNALS:
    void entriesChanged();

private:
    Clock *m_clock;
    QList<RuleLogEntry> m_entries;
};

#include "rules/rulelog.h"

#include "platform/clock.h"
#include "platform/platformlayers.h"

RuleLog::RuleLog(Clock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{ }

RuleLog::~RuleLog() = default;

RuleLog *RuleLog::shared()
{
    static RuleLog *instance = new RuleLog(PlatformLayers::clock());
    return instance;
}

void RuleLog::add(const QString &rule, const QString &action, bool ok, const QString &message)
{
    m_entries.prepend(RuleLogEntry{QUuid::createUuid(), m_clock->now(), rule, action, ok, message});
    while (m_entries.size() > kLimit)
        m_entries.removeLast();
    Q_EMIT entriesChanged();
}

void RuleLog::add(const QString &ruleName, const RuleAction &action, bool ok, const QString &message)
{
    add(ruleName, RuleActionKinds::label(action.kind), ok, message);
}

void RuleLog::clear()
{
    m_entries.clear();
    Q_EMIT entriesChanged();
}

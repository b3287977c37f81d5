#pragma once

#include "rules/automationrule.h"
#include "rules/ui/elementbinding.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QPointer>

#include "model/settingsstore.h"

// The stored rule list (rulesV2 of the synced settings record) as the rules editor sees it: decoded once,
// then kept in step with the record element by element, so that a keystroke decodes and encodes only the
// rule it changed. Every write assigns the settings record at once. A list that does not read shows as no
// rules and is left as it is until the user changes the list. Main thread.
class RuleListStore : public QObject
{
    Q_OBJECT
public:
    explicit RuleListStore(SettingsStore *settings, QObject *parent = nullptr);
    ~RuleListStore() override;

    SettingsStore *settings() const { return m_settings; }
    const QList<AutomationRule> &rules() const { return m_rules; }
    qsizetype size() const { return m_rules.size(); }
    // The position of the first rule with the id, or -1.
    qsizetype indexOf(const QUuid &id) const;
    std::optional<AutomationRule> find(const QUuid &id) const;

    // Replaces the first rule with the rule's id; false when there is none. Writing an equal rule writes
    // nothing.
    bool replace(const QUuid &id, const AutomationRule &rule);
    void append(const AutomationRule &rule);
    // The rules at these old positions, in this order, become the list; nothing is written when that is the
    // list as it is.
    void reorder(const QList<qsizetype> &positions);

    // What elementBinding needs for a rule of this list.
    ElementList<AutomationRule> elements();
    Binding<AutomationRule> ruleBinding(const QUuid &id, std::shared_ptr<LastKnown<AutomationRule>> holder);

Q_SIGNALS:
    // After the list changed, by the editor or from elsewhere: the ids of rules whose value changed, and
    // whether rules were added, removed or moved.
    void rulesChanged(const QList<QUuid> &changed, bool structure);

private:
    void sync();
    void commit(const QJsonArray &array, const QList<QUuid> &changed, bool structure);
    void rebuildIndex();

    QPointer<SettingsStore> m_settings;
    // The stored array the decoded list was made from.
    QJsonArray m_source;
    bool m_readable = true;
    QList<AutomationRule> m_rules;
    QHash<QUuid, qsizetype> m_index;
};

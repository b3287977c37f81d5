/*
 * Keeps two parallel lists, the stored JSON array and the rules decoded from it, with element i of
 * one standing for element i of the other while the array is readable. Edits change the decoded
 * list first, then go through commit, which writes the settings record and emits rulesChanged.
 * Changes made elsewhere arrive through prefsChanged into sync, which decodes the elements that
 * differ and emits the same signal. An index from id to position serves the lookups and must be
 * rebuilt whenever ids or positions change.
 */
#include "rules/ui/ruleliststore.h"

#include "model/settingsstore.h"

#include <QSet>

namespace {

// Element by element, so that elements the two arrays share compare at once without a deep walk.
bool sameElements(const QJsonArray &a, const QJsonArray &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

// An empty array reads whole; a single element that is not an object makes the entire list
// unreadable.
bool readsWhole(const QJsonArray &array)
{
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            return false;
    }
    return true;
}

QList<QUuid> idsOf(const QList<AutomationRule> &rules)
{
    QList<QUuid> ids;
    ids.reserve(rules.size());
    for (const AutomationRule &rule : rules)
        ids.append(rule.id);
    return ids;
}

} // namespace

// With null settings the store starts empty and readable, and edits then live in memory alone.
RuleListStore::RuleListStore(SettingsStore *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    if (m_settings) {
        m_source = m_settings->prefs().rulesV2;
        m_readable = readsWhole(m_source);
        if (m_readable)
            m_rules = AutomationRule::listFromJson(m_source);
        rebuildIndex();
        connect(m_settings, &SettingsStore::prefsChanged, this, &RuleListStore::sync);
    }
}

RuleListStore::~RuleListStore() = default;

qsizetype RuleListStore::indexOf(const QUuid &id) const
{
    return m_index.value(id, -1);
}

std::optional<AutomationRule> RuleListStore::find(const QUuid &id) const
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return std::nullopt;
    return m_rules.at(i);
}

// While the list is unreadable the index is empty, so this returns false and the stored array
// stays untouched.
bool RuleListStore::replace(const QUuid &id, const AutomationRule &rule)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return false;
    if (m_rules.at(i) == rule)
        return true;
    QJsonArray array = m_source;
    array.replace(i, rule.toJson());
    // The new rule may carry another id. Its position stays, but the index goes stale, and
    // listeners are given both ids and told of a structure change.
    const bool idChanged = rule.id != id;
    m_rules[i] = rule;
    if (idChanged)
        rebuildIndex();
    QList<QUuid> changed{id};
    if (idChanged)
        changed.append(rule.id);
    commit(array, changed, idChanged);
    return true;
}

void RuleListStore::append(const AutomationRule &rule)
{
    // A list that does not read is replaced by the user's first change to it.
    QJsonArray array = m_readable ? m_source : QJsonArray();
    if (!m_readable) {
        m_rules.clear();
        m_readable = true;
    }
    array.append(rule.toJson());
    m_rules.append(rule);
    rebuildIndex();
    commit(array, {rule.id}, true);
}

// Positions left out drop their rules: with three rules, [0, 1, 2] changes nothing, [2, 0, 1] puts
// the last first, and [0, 1] removes the last.
void RuleListStore::reorder(const QList<qsizetype> &positions)
{
    if (!m_readable)
        return;
    bool same = positions.size() == m_rules.size();
    for (qsizetype i = 0; same && i < positions.size(); ++i)
        same = positions.at(i) == i;
    if (same)
        return;
    // Built aside, so that a position out of range returns with the list unchanged. The stored
    // elements are carried over as they are, without encoding the rules again.
    QJsonArray array;
    QList<AutomationRule> rules;
    rules.reserve(positions.size());
    for (qsizetype p : positions) {
        if (p < 0 || p >= m_rules.size())
            return;
        array.append(m_source.at(p));
        rules.append(m_rules.at(p));
    }
    m_rules = rules;
    rebuildIndex();
    commit(array, {}, true);
}

ElementList<AutomationRule> RuleListStore::elements()
{
    // The callbacks may outlive the store; the guarded pointer then makes reads give nothing and
    // writes give false.
    QPointer<RuleListStore> self(this);
    return ElementList<AutomationRule>{[self](const QUuid &id) -> std::optional<AutomationRule> {
                                           return self ? self->find(id) : std::nullopt;
                                       },
                                       [self](const QUuid &id, const AutomationRule &rule) {
                                           return self && self->replace(id, rule);
                                       }};
}

Binding<AutomationRule> RuleListStore::ruleBinding(const QUuid &id,
                                                   std::shared_ptr<LastKnown<AutomationRule>> holder)
{
    return elementBinding(elements(), id, std::move(holder));
}

void RuleListStore::commit(const QJsonArray &array, const QList<QUuid> &changed, bool structure)
{
    // Must be set before setPrefs, because sync may run during that call and compares the record
    // with m_source. Callers update m_rules beforehand, since listeners read rules() when the
    // signal comes.
    m_source = array;
    if (m_settings) {
        SyncedPrefs prefs = m_settings->prefs();
        prefs.rulesV2 = array;
        // The store tells us about its own assignment; sync finds the array it already knows.
        m_settings->setPrefs(prefs);
    }
    Q_EMIT rulesChanged(changed, structure);
}

void RuleListStore::sync()
{
    if (!m_settings)
        return;
    const QJsonArray now = m_settings->prefs().rulesV2;
    if (sameElements(now, m_source)) {
        // Takes over the equal array so that its elements are shared with the record, which keeps
        // the next comparison cheap.
        m_source = now;
        return;
    }
    const QList<QUuid> before = idsOf(m_rules);
    const QHash<QUuid, qsizetype> previousIndex = m_index;
    const QList<AutomationRule> previous = m_rules;
    const bool wasReadable = m_readable;

    m_readable = readsWhole(now);
    QList<AutomationRule> rules;
    QList<QUuid> changed;
    if (m_readable) {
        rules.reserve(now.size());
        for (qsizetype i = 0; i < now.size(); ++i) {
            // An element equal to the old one at the same position keeps its decoded rule. This
            // needs wasReadable, since an unreadable list left previous empty.
            if (wasReadable && i < m_source.size() && now.at(i) == m_source.at(i)) {
                rules.append(previous.at(i));
                continue;
            }
            const AutomationRule rule = AutomationRule::fromJson(now.at(i).toObject());
            // Shifted elements are decoded again but compared by id. Going from A, B to X, A, B
            // decodes all three, yet reports X alone as changed, along with a structure change.
            const qsizetype old = previousIndex.value(rule.id, -1);
            if (old < 0 || !(previous.at(old) == rule))
                changed.append(rule.id);
            rules.append(rule);
        }
    }
    m_source = now;
    m_rules = rules;
    rebuildIndex();
    const bool structure = idsOf(m_rules) != before;
    // The JSON can differ while the rules decode the same; the new array is kept and no signal is
    // sent.
    if (changed.isEmpty() && !structure)
        return;
    Q_EMIT rulesChanged(changed, structure);
}

// With repeated ids the first position wins: A, B, A gives A at 0 and B at 1.
void RuleListStore::rebuildIndex()
{
    m_index.clear();
    m_index.reserve(m_rules.size());
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        if (!m_index.contains(m_rules.at(i).id))
            m_index.insert(m_rules.at(i).id, i);
    }
}

/*
 * Holds a ready-made display row for each stored rule, so painting reads cached text and does not
 * work out summaries or problems. Rows are built from the store at construction and again when the
 * environment's apps or scripts change. After that the store's rulesChanged signal drives sync,
 * which turns the difference between the held rows and the store's list into row removals, moves,
 * insertions and redraws. Dragging hands out ids as text, and idsOf turns that text back into ids
 * for the drop.
 */
#include "rules/ui/rulelistmodel.h"

#include "model/defaultnames.h"
#include "model/uuidtext.h"
#include "rules/rulechecks.h"
#include "rules/ui/ruleliststore.h"

#include <QMimeData>
#include <QSet>

RuleListModel::RuleListModel(RuleListStore *store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    for (const AutomationRule &rule : m_store->rules())
        m_rows.append(rowOf(rule));
    connect(m_store, &RuleListStore::rulesChanged, this, &RuleListModel::sync);
}

RuleListModel::~RuleListModel() = default;

void RuleListModel::setEnv(const RuleEditEnv &env)
{
    // Rows depend on the environment through its apps and scripts, so when both are equal the new
    // value is kept without rebuilding a row, and m_appNames still fits.
    if (env.apps == m_env.apps && env.scripts == m_env.scripts) {
        m_env = env;
        return;
    }
    m_env = env;
    m_appNames = appNamesByBundleID(env.apps);
    const QList<AutomationRule> &rules = m_store->rules();
    for (qsizetype i = 0; i < m_rows.size() && i < rules.size(); ++i)
        m_rows[i] = rowOf(rules.at(i));
    // One signal spans the first to the last row, since a new app or script name may alter any
    // summary.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

// Uses m_appNames and m_env as they stand, so both must be set before rows are built from a new
// environment.
RuleListModel::Row RuleListModel::rowOf(const AutomationRule &rule) const
{
    Row row;
    row.id = rule.id;
    row.name = DefaultNames::display(rule.name);
    row.enabled = rule.enabled;
    row.summary = RuleChecks::ruleSummary(rule, m_appNames, m_env.scripts);
    row.hasProblems = !RuleChecks::problems(rule).isEmpty();
    return row;
}

int RuleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RuleListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.name;
    case IdRole:
        return row.id;
    case EnabledRole:
        return row.enabled;
    case SummaryRole:
        return row.summary;
    case HasProblemsRole:
        return row.hasProblems;
    default:
        return {};
    }
}

// The invalid index stands for the space outside the rows. Accepting drops there but not on a row
// makes a drop land between rules, not on one.
Qt::ItemFlags RuleListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions RuleListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList RuleListModel::mimeTypes() const
{
    return {kMimeType};
}

// The indexes may come in selection order and may repeat a row, so rows are made unique and sorted
// first: indexes of rows 4, 1, 4 give the ids of rows 1 and 4. The caller owns the returned
// object.
QMimeData *RuleListModel::mimeData(const QModelIndexList &indexes) const
{
    QList<int> rows;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && !rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    QStringList ids;
    for (int row : rows)
        ids.append(uuidText(m_rows.at(row).id));
    auto *data = new QMimeData;
    data->setData(kMimeType, ids.join(QLatin1Char('\n')).toLatin1());
    return data;
}

// Null data or another format gives an empty list. Lines that do not parse as an id, including the
// single empty line of an empty payload, are dropped.
QList<QUuid> RuleListModel::idsOf(const QMimeData *data)
{
    QList<QUuid> ids;
    if (!data || !data->hasFormat(kMimeType))
        return ids;
    for (const QByteArray &line : data->data(kMimeType).split('\n')) {
        const QUuid id = QUuid::fromString(QLatin1String(line));
        if (!id.isNull())
            ids.append(id);
    }
    return ids;
}

// A row out of range gives the null id.
QUuid RuleListModel::idAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : QUuid();
}

void RuleListModel::sync(const QList<QUuid> &changed, bool structure)
{
    const QList<AutomationRule> &rules = m_store->rules();
    if (structure) {
        // Rows follow the store by id (the n-th row of an id stands for the n-th rule with it).
        auto key = [](const QUuid &id, QHash<QUuid, int> &seen) {
            // Counts repeats from 0, so ids A, B, A become (A,0), (B,0), (A,1) and every key in a
            // list is unique.
            return std::pair{id, seen[id]++};
        };
        QList<std::pair<QUuid, int>> target;
        QHash<QUuid, int> seen;
        for (const AutomationRule &rule : rules)
            target.append(key(rule.id, seen));
        const QSet<std::pair<QUuid, int>> wanted(target.cbegin(), target.cend());
        seen.clear();
        QList<std::pair<QUuid, int>> current;
        for (const Row &row : std::as_const(m_rows))
            current.append(key(row.id, seen));
        // Runs from the end, so that a removal does not shift the positions still to be visited.
        for (qsizetype i = current.size() - 1; i >= 0; --i) {
            if (wanted.contains(current.at(i)))
                continue;
            beginRemoveRows({}, int(i), int(i));
            m_rows.removeAt(i);
            current.removeAt(i);
            endRemoveRows();
        }
        // Before step i, rows 0 to i-1 already match the target. A key found further down is moved
        // up to i, and one not found is inserted there. For rows A, B, C and target C, A, B, step
        // 0 moves row 2 to 0 and the rest then match. m_rows and current must change together,
        // between the begin and end calls.
        for (qsizetype i = 0; i < target.size(); ++i) {
            if (i < current.size() && current.at(i) == target.at(i))
                continue;
            const qsizetype from = current.indexOf(target.at(i), i);
            if (from > i) {
                beginMoveRows({}, int(from), int(from), {}, int(i));
                m_rows.move(from, i);
                current.move(from, i);
                endMoveRows();
            } else {
                beginInsertRows({}, int(i), int(i));
                m_rows.insert(i, rowOf(rules.at(i)));
                current.insert(i, target.at(i));
                endInsertRows();
            }
        }
    }
    // Rows and rules now stand at the same positions, so row i is rebuilt from rule i. Ids in the
    // list that no rule has any more match nothing.
    const QSet<QUuid> touched(changed.cbegin(), changed.cend());
    for (qsizetype i = 0; i < m_rows.size() && i < rules.size(); ++i) {
        if (!touched.contains(rules.at(i).id))
            continue;
        m_rows[i] = rowOf(rules.at(i));
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

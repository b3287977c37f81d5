#pragma once

#include "rules/automationrule.h"
#include "rules/ui/ruleeditenv.h"

#include <QAbstractListModel>
#include <QPointer>

class RuleListStore;

// The rows of the rules page, one per stored rule in run order, kept in step with the store by id:
// rows of new rules are inserted, rows of rules that left are removed, moved rules are moved, and only
// rows whose rule changed are drawn again. Dragging rows carries the rules' ids.
class RuleListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        EnabledRole,
        SummaryRole,
        HasProblemsRole,
    };
    static inline const QString kMimeType = QStringLiteral("application/x-snipvale-rule-ids");

    explicit RuleListModel(RuleListStore *store, QObject *parent = nullptr);
    ~RuleListModel() override;

    void setEnv(const RuleEditEnv &env);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    // The ids a drag carries, in row order.
    static QList<QUuid> idsOf(const QMimeData *data);
    QUuid idAt(int row) const;

private:
    struct Row
    {
        QUuid id;
        QString name;
        bool enabled = true;
        QString summary;
        bool hasProblems = false;
    };
    Row rowOf(const AutomationRule &rule) const;
    void sync(const QList<QUuid> &changed, bool structure);

    QPointer<RuleListStore> m_store;
    RuleEditEnv m_env;
    QHash<QString, QString> m_appNames;
    QList<Row> m_rows;
};

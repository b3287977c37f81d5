/*
 * Builds the rules page and turns what the user does there into edits of the rule store. Rows from
 * the list are resolved to rule ids, and changes reach the store through append, reorder or a rule
 * binding; the store's signal then updates what the page shows. At most one editor is current,
 * tracked by the pair m_editingID and m_editor, which setEditingID and the editor's finished
 * handler keep in step. The log part is separate: its rows are rebuilt whole when the log reports
 * a change.
 */
#include "rules/ui/rulesmanagerview.h"

#include "model/defaultnames.h"
#include "model/settingsstore.h"
#include "rules/rulelog.h"
#include "rules/ui/ruleeditor.h"
#include "rules/ui/ruleeditsources.h"
#include "rules/ui/rulelistmodel.h"
#include "rules/ui/ruleliststore.h"
#include "rules/ui/rulelistview.h"
#include "rules/ui/rulerowdelegate.h"
#include "rules/ui/rulestyle.h"
#include "rules/ui/ruletemplates.h"
#include "rules/webhooksender.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

// The values are matched to the members by position, so a member added to or moved within Services
// must be changed here too.
RulesManagerView::Services RulesManagerView::Services::shared()
{
    return Services{SettingsStore::shared(), RuleLog::shared(), RuleEditSources::shared(),
                    RuleEditServices::shared()};
}

RulesManagerView::RulesManagerView(QWidget *parent)
    : RulesManagerView(Services::shared(), parent)
{ }

RulesManagerView::RulesManagerView(const Services &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setWindowTitle(tr("Automation"));
    m_store = new RuleListStore(m_services.settings, this);
    m_model = new RuleListModel(m_store, this);
    m_model->setEnv(editorEnv());

    auto *page = new QVBoxLayout(this);
    page->addWidget(RuleStyle::label(
        tr("A rule says: if a copied clip matches these conditions, do these things. Rules run the instant "
           "something is copied, from the top down, before it reaches your history. For example: never save "
           "text that contains a password word, clean tracking from links, delete screenshots after a day, "
           "or "
           "send links to a webhook."),
        TextStyle::Callout, this));

    auto *rulesBox = new QGroupBox(tr("Rules"), this);
    auto *rules = new QVBoxLayout(rulesBox);
    m_empty = RuleStyle::label(tr("No rules yet. Start from an example or build your own."), TextStyle::Body,
                               rulesBox);
    rules->addWidget(m_empty);
    m_list = new RuleListView(rulesBox);
    m_list->setModel(m_model);
    auto *delegate = new RuleRowDelegate(m_list);
    m_list->setItemDelegate(delegate);
    m_list->setAccessibleName(tr("Rules"));
    rules->addWidget(m_list, 1);
    connect(m_list, &RuleListView::switchRequested, this, [this](int row) {
        // The row is looked up again when the signal arrives, and a row without a rule is ignored.
        // The new state is the opposite of what the store holds, not of what was last painted.
        if (const auto rule = m_store->find(m_model->idAt(row)))
            setRuleEnabled(rule->id, !rule->enabled);
    });
    connect(m_list, &RuleListView::openRequested, this, [this](int row) {
        if (const auto rule = m_store->find(m_model->idAt(row)))
            openEditor(*rule);
    });
    connect(m_list, &RuleListView::deleteRequested, this, &RulesManagerView::deleteAtOffsets);
    connect(m_list, &RuleListView::menuRequested, this, &RulesManagerView::showRowMenu);
    // A drag names its rules by id, so they are turned into their current positions here. Unknown
    // ids and repeats are dropped, and if none is left nothing moves. The destination is passed on
    // as it is, counted in the list before the rules are taken out.
    connect(m_list, &RuleListView::moveRequested, this, [this](const QList<QUuid> &ids, int destination) {
        QList<int> positions;
        for (const QUuid &id : ids) {
            const qsizetype at = m_store->indexOf(id);
            if (at >= 0 && !positions.contains(int(at)))
                positions.append(int(at));
        }
        if (!positions.isEmpty())
            moveAtOffsets(positions, destination);
    });

    m_newRule = RuleStyle::menuButton(tr("New Rule"), QStringLiteral("plus.circle.fill"), rulesBox);
    m_newRuleMenu = new QMenu(m_newRule);
    connect(m_newRuleMenu->addAction(tr("Blank rule")), &QAction::triggered, this,
            &RulesManagerView::addBlankRule);
    m_newRuleMenu->addSeparator();
    m_newRuleMenu->addSection(tr("Examples"));
    for (const RuleTemplates::Template &example : RuleTemplates::all()) {
        QAction *item = m_newRuleMenu->addAction(RuleStyle::menuText(example.title));
        // The object name keeps the plain title, while the item's text has its ampersands doubled.
        item->setObjectName(example.title);
        // Copied so that the menu item owns its maker after the loop is over. It runs at each
        // choice, so every pick builds the rule anew.
        const auto make = example.make;
        connect(item, &QAction::triggered, this, [this, make]() { addRule(make()); });
    }
    m_newRule->setMenu(m_newRuleMenu);
    rules->addWidget(m_newRule, 0, Qt::AlignLeft);
    rules->addWidget(
        RuleStyle::label(tr("Rules are checked in this order. Use “Move Up” and “Move Down” in the "
                            "menu of a rule, or drag it, to change it."),
                         TextStyle::Footnote, rulesBox));
    page->addWidget(rulesBox);

    auto *logBox = new QGroupBox(tr("Recent activity"), this);
    auto *log = new QVBoxLayout(logBox);
    m_logEmpty = RuleStyle::label(
        tr("Nothing has run yet. What your rules do (and any problem) shows up here."), TextStyle::Body,
        logBox);
    log->addWidget(m_logEmpty);
    m_logRowsBox = new QWidget(logBox);
    m_logRowsLayout = new QVBoxLayout(m_logRowsBox);
    m_logRowsLayout->setContentsMargins(0, 0, 0, 0);
    log->addWidget(m_logRowsBox);
    m_clearLog = new QPushButton(tr("Clear list"), logBox);
    m_clearLog->setAutoDefault(false);
    connect(m_clearLog, &QPushButton::clicked, this, &RulesManagerView::clearLog);
    log->addWidget(m_clearLog, 0, Qt::AlignLeft);
    page->addWidget(logBox);
    page->addStretch(1);

    // The last item of the page's layout must stay the spacer added just above, because it is
    // found by its index, count() - 1. Exactly one of the rules box and the spacer has stretch 1,
    // so they never share the spare room.
    auto showCount = [this, page, rulesBox]() {
        const bool empty = m_store->size() == 0;
        m_empty->setVisible(empty);
        m_list->setVisible(!empty);
        // A long list takes the page's spare room; a short one leaves it below the log.
        const bool long_ = RuleListView::isLong(int(m_store->size()));
        page->setStretchFactor(rulesBox, long_ ? 1 : 0);
        page->setStretch(page->count() - 1, long_ ? 0 : 1);
    };
    // Only a change of the number of rules can change what is shown or how the page shares its room.
    connect(m_store, &RuleListStore::rulesChanged, this, [showCount](const QList<QUuid> &, bool structure) {
        if (structure)
            showCount();
    });
    // The signal tells only of later changes, so the first state is set by hand, as is the log's
    // further down.
    showCount();
    if (m_services.sources)
        connect(m_services.sources, &RuleEditSources::changed, this, &RulesManagerView::envChanged);
    if (m_services.log)
        connect(m_services.log, &RuleLog::entriesChanged, this, &RulesManagerView::refreshLog);
    refreshLog();
}

// The editor is a child of the page and is destroyed by the base class, after this class's members
// are gone. Cutting its connections first keeps the finished handler from touching those members.
RulesManagerView::~RulesManagerView()
{
    if (m_editor)
        m_editor->disconnect(this);
}

RuleEditEnv RulesManagerView::editorEnv() const
{
    RuleEditEnv env;
    if (m_services.sources) {
        env.apps = m_services.sources->apps();
        env.scripts = m_services.sources->scripts();
        env.boards = m_services.sources->boards();
    }
    return env;
}

// An open editor was given its own environment when it was made, so it has to be told along with
// the model.
void RulesManagerView::envChanged()
{
    const RuleEditEnv env = editorEnv();
    m_model->setEnv(env);
    if (m_editor)
        m_editor->setEnv(env);
}

void RulesManagerView::openEditor(const AutomationRule &rule)
{
    setEditingID(rule.id);
}

// Opens, switches or closes the editor; an empty id closes it. Asking for the rule already being
// edited changes nothing, unless its editor is gone, in which case a new one is made. The old
// editor is closed before the new id is stored.
void RulesManagerView::setEditingID(std::optional<QUuid> id)
{
    if (id == m_editingID && (!id || m_editor))
        return;
    closeEditor();
    m_editingID = id;
    if (m_editingID)
        presentEditor();
}

// Needs m_editingID to be set, since it is read without a check.
void RulesManagerView::presentEditor()
{
    const std::optional<AutomationRule> rule = m_store->find(*m_editingID);
    // A rule that is not in the list has no sheet.
    if (!rule) {
        m_editingID.reset();
        return;
    }
    const QUuid id = rule->id;
    // The editor is closed before the rule is deleted, so it is not left open on a rule that has
    // gone. The id is captured by value because the looked-up rule ends with this function.
    auto onDelete = [this, id]() {
        setEditingID(std::nullopt);
        deleteRules({id});
    };
    m_editor = new RuleEditor(m_store->ruleBinding(id, lastKnown(*rule)), editorEnv(), onDelete, m_store,
                              m_services.edit, this);
    m_editor->setWindowModality(Qt::WindowModal);
    RuleEditor *editor = m_editor;
    // When the user closes the sheet, m_editor still points to it and both members are reset. When
    // closeEditor did it, m_editor is already null and the state, perhaps already meant for
    // another rule, is left alone. The deletion is put off because this runs inside the dialog's
    // own signal.
    connect(editor, &QDialog::finished, this, [this, editor]() {
        if (m_editor == editor) {
            m_editor = nullptr;
            m_editingID.reset();
        }
        editor->deleteLater();
    });
    editor->open();
}

void RulesManagerView::closeEditor()
{
    if (!m_editor)
        return;
    RuleEditor *editor = m_editor;
    // Cleared before done(), which emits finished at once; the handler then sees that this editor
    // is no longer the current one.
    m_editor = nullptr;
    editor->done(QDialog::Accepted);
}

// The rule must be in the store first: the editor is opened by id, and an id the store does not
// know opens nothing.
void RulesManagerView::addRule(const AutomationRule &rule)
{
    m_store->append(rule);
    openEditor(rule);
}

void RulesManagerView::addBlankRule()
{
    AutomationRule rule;
    // The raw form of the default name is stored; the log below passes rule names through
    // DefaultNames::display before showing them.
    rule.name = DefaultNames::rawValue(DefaultNames::Known::NewRule);
    rule.enabled = true;
    rule.conditions = RuleGroup{};
    rule.stopAfter = false;
    addRule(rule);
}

// The copy goes to the end of the list, so it runs last, and no editor opens for it. It needs its
// own id because rules are looked up, moved and deleted by id.
void RulesManagerView::duplicateRule(const AutomationRule &rule)
{
    AutomationRule copy = rule;
    copy.id = QUuid::createUuid();
    copy.name = DefaultNames::copyName(rule.name);
    // Header values live under the action ids, so the copy's headers start without values.
    for (RuleAction &action : copy.actions)
        action.id = QUuid::createUuid();
    m_store->append(copy);
}

// Swaps the rule with the one offset places away. The position is looked up by id, as the rule
// passed in may be an older copy. A move past either end does nothing. With three rules, moving
// the last one up gives the order 0, 2, 1, where each number is an old position.
void RulesManagerView::moveRule(const AutomationRule &rule, int offset)
{
    const qsizetype from = m_store->indexOf(rule.id);
    if (from < 0)
        return;
    const qsizetype to = from + offset;
    if (to < 0 || to >= m_store->size())
        return;
    QList<qsizetype> order;
    for (qsizetype i = 0; i < m_store->size(); ++i)
        order.append(i);
    order.swapItemsAt(from, to);
    m_store->reorder(order);
}

// The rules to keep are handed to reorder as old positions, and those left out are removed:
// deleting the second of three passes 0, 2. Ids that match no rule are ignored, and if none
// matches the store is not touched.
void RulesManagerView::deleteRules(const QList<QUuid> &ids)
{
    const QSet<QUuid> doomed(ids.cbegin(), ids.cend());
    QList<qsizetype> keep;
    QList<AutomationRule> removed;
    const QList<AutomationRule> &rules = m_store->rules();
    for (qsizetype i = 0; i < rules.size(); ++i) {
        if (doomed.contains(rules.at(i).id))
            removed.append(rules.at(i));
        else
            keep.append(i);
    }
    if (removed.isEmpty())
        return;
    // The webhook sender is told of each action of the removed rules. They are read from the
    // copies in removed, not from the store's own list.
    if (WebhookSender *webhooks = m_services.edit.webhooks) {
        for (const AutomationRule &rule : std::as_const(removed)) {
            for (const RuleAction &action : rule.actions)
                webhooks->forgetAction(action);
        }
    }
    m_store->reorder(keep);
}

// All positions become ids before anything is deleted, so one removal cannot shift the next.
// Positions out of range are skipped and the others still deleted.
void RulesManagerView::deleteAtOffsets(const QList<int> &positions)
{
    QList<QUuid> ids;
    for (int position : positions) {
        if (position >= 0 && position < m_store->size())
            ids.append(m_store->rules().at(position).id);
    }
    deleteRules(ids);
}

// Moves the given rules as one block, in their present order, to before the rule now at
// destination; a destination equal to the count means the end. Unlike deletion, a single position
// out of range cancels the whole move.
void RulesManagerView::moveAtOffsets(const QList<int> &positions, int destination)
{
    const qsizetype count = m_store->size();
    QList<int> block;
    for (int position : positions) {
        if (position < 0 || position >= count)
            return;
        if (!block.contains(position))
            block.append(position);
    }
    std::sort(block.begin(), block.end());
    const int target = std::clamp(destination, 0, int(count));
    QList<qsizetype> rest;
    int before = 0;
    for (int i = 0; i < count; ++i) {
        if (block.contains(i))
            before += i < target ? 1 : 0;
        else
            rest.append(i);
    }
    QList<qsizetype> order = rest;
    // Taking the block out shifts the target by the number of its rules that stood before it. With
    // five rules, positions 1 and 3 and destination 4, rest is 0, 2, 4 and before is 2, so the
    // block goes in at 2 and the order is 0, 2, 1, 3, 4.
    const qsizetype insertAt = target - before;
    for (qsizetype i = 0; i < block.size(); ++i)
        order.insert(insertAt + i, block.at(i));
    m_store->reorder(order);
}

void RulesManagerView::setRuleEnabled(const QUuid &id, bool enabled)
{
    const std::optional<AutomationRule> rule = m_store->find(id);
    if (!rule)
        return;
    // The edit is passed as a function that sets just the switch, so the copy found above is not
    // written back whole.
    m_store->ruleBinding(id, lastKnown(*rule)).modify([enabled](AutomationRule &r) { r.enabled = enabled; });
}

void RulesManagerView::clearLog()
{
    if (m_services.log)
        m_services.log->clear();
}

// Each call deletes the menu made before, so a pointer from an earlier call must not be kept. The
// QPointer is null if that menu has already deleted itself, and deleting null does nothing.
// Returns null when the row has no rule. The items hold the rule as it was when the menu was
// built: Duplicate copies that state, while the others use its id to find the current one.
QMenu *RulesManagerView::rowMenu(int row)
{
    delete m_rowMenu;
    const std::optional<AutomationRule> found = m_store->find(m_model->idAt(row));
    if (!found)
        return nullptr;
    const AutomationRule rule = *found;
    auto *menu = new QMenu(this);
    m_rowMenu = menu;
    connect(menu->addAction(tr("Edit…")), &QAction::triggered, this, [this, rule]() { openEditor(rule); });
    connect(menu->addAction(tr("Duplicate")), &QAction::triggered, this,
            [this, rule]() { duplicateRule(rule); });
    connect(menu->addAction(tr("Move Up")), &QAction::triggered, this,
            [this, rule]() { moveRule(rule, -1); });
    connect(menu->addAction(tr("Move Down")), &QAction::triggered, this,
            [this, rule]() { moveRule(rule, +1); });
    menu->addSeparator();
    QAction *remove = menu->addAction(Symbols::icon(QStringLiteral("trash"), RuleStyle::red()), tr("Delete"));
    connect(remove, &QAction::triggered, this, [this, id = rule.id]() { deleteRules({id}); });
    return menu;
}

void RulesManagerView::showRowMenu(int row, const QPoint &at)
{
    if (QMenu *menu = rowMenu(row)) {
        // popup() returns while the menu is still open, so the menu has to delete itself on
        // closing. This is set here and not in rowMenu, whose other callers keep the menu they
        // get.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }
}

QList<QPair<QString, QString>> RulesManagerView::logRows() const
{
    return m_logTexts;
}

void RulesManagerView::refreshLog()
{
    const QList<RuleLogEntry> entries = m_services.log ? m_services.log->entries() : QList<RuleLogEntry>();
    m_logEmpty->setVisible(entries.isEmpty());
    m_logRowsBox->setVisible(!entries.isEmpty());
    m_clearLog->setVisible(!entries.isEmpty());
    // takeAt gives up the layout item but does not delete the widget in it, so both are deleted
    // here; otherwise the old rows would stay on screen as children of the box.
    while (QLayoutItem *item = m_logRowsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_logTexts.clear();
    const QLocale locale;
    // The rows come from the front of the log's list: of 30 entries the first 12 are shown.
    for (qsizetype i = 0; i < entries.size() && i < kLogRows; ++i) {
        const RuleLogEntry &entry = entries.at(i);
        auto *row = new QWidget(m_logRowsBox);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto *icon = new QLabel(row);
        const QColor color = entry.ok ? RuleStyle::green() : RuleStyle::orange();
        icon->setPixmap(Symbols::tinted(entry.ok ? QStringLiteral("checkmark.circle.fill")
                                                 : QStringLiteral("exclamationmark.circle.fill"),
                                        color, 14, devicePixelRatioF()));
        line->addWidget(icon, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        // Both values are put in by one call, so a rule name that itself contains "%2" is shown as
        // written and not filled in with the action.
        const QString title = tr("%1: %2").arg(DefaultNames::display(entry.rule), entry.action);
        auto *titleLabel = new QLabel(title, row);
        titleLabel->setTextFormat(Qt::PlainText);
        AppFontModifier::apply(titleLabel, RuleStyle::designSize(12), FontWeight::Medium);
        texts->addWidget(titleLabel);
        QLabel *message = RuleStyle::label(entry.message, TextStyle::Caption, row);
        // Room for two lines and 2 pixels more, 30 at a line spacing of 14. A longer message is
        // cut off here, but logRows still returns it whole.
        message->setMaximumHeight(2 * message->fontMetrics().lineSpacing() + 2);
        texts->addWidget(message);
        line->addLayout(texts, 1);
        QLabel *time = RuleStyle::label(
            locale.toString(entry.date.toLocalTime().time(), QLocale::ShortFormat), TextStyle::Caption, row);
        // The label helper turns wrapping on; a time must stay on one line.
        time->setWordWrap(false);
        line->addWidget(time, 0, Qt::AlignTop);
        m_logRowsLayout->addWidget(row);
        m_logTexts.append({title, entry.message});
    }
}

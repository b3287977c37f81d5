/*
 * Keeps a map from board id to key combination and mirrors it into the stored defaults and the hot
 * key manager. Each change takes the same steps: edit the map, emit combosChanged, store, then
 * register everything anew. The constructor only loads, so registerAll() has to run before a
 * loaded shortcut can work. A key press comes back with its board id and is passed to the handler
 * set by setShowBoard().
 */
#include "capture/boardhotkeys.h"

#include "capture/hotkeymanager.h"
#include "model/defaults.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Not owned. While set, it takes the place of the instance that shared() creates; null brings that
// one back.
BoardHotKeys *g_override = nullptr;
} // namespace

BoardHotKeys::BoardHotKeys(HotKeyManager *manager, Defaults *defaults, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_defaults(defaults)
{
    const auto data = m_defaults->data(kStoreKey);
    if (!data)
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return;
    const QJsonObject object = doc.object();
    // Filled separately and assigned at the end, so that an early return leaves the map empty and
    // not half loaded.
    QMap<QString, HotKeyCombo> loaded;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto combo = HotKeyCombo::fromJson(it.value());
        // One damaged entry spoils the whole map, as a failed decode of the whole would.
        if (!combo)
            return;
        // An entry that can be read but is not a valid combination is left out alone; the others
        // still load.
        if (combo->isValid())
            loaded.insert(it.key(), *combo);
    }
    m_combos = loaded;
}

BoardHotKeys::~BoardHotKeys() = default;

BoardHotKeys *BoardHotKeys::shared()
{
    if (g_override)
        return g_override;
    static BoardHotKeys *instance = new BoardHotKeys(HotKeyManager::shared(), Defaults::standard());
    return instance;
}

void BoardHotKeys::setShared(BoardHotKeys *boards)
{
    g_override = boards;
}

std::optional<HotKeyCombo> BoardHotKeys::combo(const QString &boardId) const
{
    const auto it = m_combos.constFind(boardId);
    if (it == m_combos.constEnd())
        return std::nullopt;
    return *it;
}

void BoardHotKeys::setCombo(const std::optional<HotKeyCombo> &combo, const QString &boardId)
{
    if (combo && combo->isValid())
        m_combos.insert(boardId, *combo);
    else
        m_combos.remove(boardId);
    // Listeners already see the new map here, but hotKeyId() still answers from the previous pass
    // until registerAll() has run.
    Q_EMIT combosChanged();
    store();
    registerAll();
}

void BoardHotKeys::store()
{
    QJsonObject object;
    for (auto it = m_combos.cbegin(); it != m_combos.cend(); ++it)
        object.insert(it.key(), it.value().toJson());
    m_defaults->setValue(kStoreKey, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void BoardHotKeys::registerAll()
{
    // Every id of the last pass is given up first, because the numbers shift. With boards on 100,
    // 101 and 102, removing the first moves the others to 100 and 101, and 102 must not keep its
    // old callback.
    for (quint32 id : std::as_const(m_usedIds))
        m_manager->registerHotKey(id, std::nullopt, {});
    m_usedIds.clear();
    m_idsByBoard.clear();
    // QMap keeps its keys in ascending order, which is the order the ids follow.
    quint32 id = kFirstId;
    for (auto it = m_combos.cbegin(); it != m_combos.cend(); ++it, ++id) {
        const QString boardId = it.key();
        // The callback holds the board id and not the number, which may belong to another board
        // after the next pass.
        m_manager->registerHotKey(id, it.value(), [this, boardId] { boardHotKeyPressed(boardId); });
        m_usedIds.append(id);
        m_idsByBoard.insert(boardId, id);
    }
}

void BoardHotKeys::prune(const QSet<QString> &existingBoardIds)
{
    // Collected first, since removing entries during the walk would invalidate the iterator.
    QStringList gone;
    for (auto it = m_combos.cbegin(); it != m_combos.cend(); ++it) {
        if (!existingBoardIds.contains(it.key()))
            gone.append(it.key());
    }
    // With nothing to drop there is no signal, no write and no new registration.
    if (gone.isEmpty())
        return;
    for (const QString &boardId : std::as_const(gone))
        m_combos.remove(boardId);
    Q_EMIT combosChanged();
    store();
    registerAll();
}

std::optional<quint32> BoardHotKeys::hotKeyId(const QString &boardId) const
{
    const auto it = m_idsByBoard.constFind(boardId);
    if (it == m_idsByBoard.constEnd())
        return std::nullopt;
    return *it;
}

void BoardHotKeys::boardHotKeyPressed(const QString &boardId)
{
    if (m_showBoard)
        m_showBoard(boardId);
}

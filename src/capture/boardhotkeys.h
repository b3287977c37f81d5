#pragma once

#include "capture/hotkeycombo.h"

#include <QMap>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class Defaults;
class HotKeyManager;

// One global shortcut per board, stored per device under "boardHotkeys" as a JSON object of board id text
// to combination. Registered with ids from 100 in ascending board-id order, handed out afresh on every pass.
class BoardHotKeys : public QObject
{
    Q_OBJECT
public:
    static inline const QString kStoreKey = QStringLiteral("boardHotkeys");
    static constexpr quint32 kFirstId = 100;

    // Loads the stored map; registers nothing.
    BoardHotKeys(HotKeyManager *manager, Defaults *defaults, QObject *parent = nullptr);
    ~BoardHotKeys() override;

    static BoardHotKeys *shared();
    static void setShared(BoardHotKeys *boards);

    QMap<QString, HotKeyCombo> combos() const { return m_combos; }
    std::optional<HotKeyCombo> combo(const QString &boardId) const;
    // An invalid combination removes the board's entry, as no combination does.
    void setCombo(const std::optional<HotKeyCombo> &combo, const QString &boardId);
    void registerAll();
    // Drops the entries of boards not in the set.
    void prune(const QSet<QString> &existingBoardIds);

    // The ids the last registration pass registered or tried to.
    QList<quint32> usedIds() const { return m_usedIds; }
    // The hot-key id a board's shortcut holds now; nothing when it has none.
    std::optional<quint32> hotKeyId(const QString &boardId) const;

    // The history panel shows one board's clips; wired by the application shell, nothing until then.
    void setShowBoard(std::function<void(const QString &boardId)> showBoard)
    {
        m_showBoard = std::move(showBoard);
    }
    void boardHotKeyPressed(const QString &boardId);

Q_SIGNALS:
    void combosChanged();

private:
    void store();

    HotKeyManager *m_manager;
    Defaults *m_defaults;
    QMap<QString, HotKeyCombo> m_combos;
    QList<quint32> m_usedIds;
    QMap<QString, quint32> m_idsByBoard;
    std::function<void(const QString &)> m_showBoard;
};

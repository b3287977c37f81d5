#pragma once

#include "model/clipitem.h"

#include <QList>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

// The Clip Queue: clips collected while it is on, pasted one after another, oldest first. Not kept
// between launches. Main thread.
class PasteStack : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QList<QUuid> queue READ queue WRITE setQueue NOTIFY queueChanged)
public:
    struct Hooks
    {
        // The clip with this id from the store; ClipService::item by default.
        std::function<std::optional<ClipItem>(const QUuid &)> lookup;
        // The history panel's pick: writes the clip back, reports the paste and presses Ctrl+V.
        std::function<void(const ClipItem &)> choose;
        std::function<void(const QString &text, const QString &symbol)> showMessage;
        // The display text of the paste-next shortcut; empty when none is set.
        std::function<QString()> pasteNextShortcut;
    };

    explicit PasteStack(Hooks hooks = {}, QObject *parent = nullptr);
    ~PasteStack() override;

    static PasteStack *shared();
    static void setShared(PasteStack *stack);

    void setHooks(Hooks hooks);

    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    QList<QUuid> queue() const { return m_queue; }
    void setQueue(const QList<QUuid> &queue);

    void toggle();
    void add(const ClipItem &item);
    void load(const QList<ClipItem> &items);
    void pasteNext();

Q_SIGNALS:
    void activeChanged(bool active);
    void queueChanged();

private:
    void show(const QString &text, const QString &symbol);

    Hooks m_hooks;
    bool m_isActive = false;
    QList<QUuid> m_queue;
};

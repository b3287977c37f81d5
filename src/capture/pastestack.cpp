/*
 * Keeps an ordered list of clip ids and pastes them front first. Items enter one at a time through
 * add() while the queue is on, or as a whole through load(), which also switches it on;
 * pasteNext() takes the front id off and hands its clip to the choose hook. The store, the
 * messages and the shortcut text are reached through replaceable hooks. State changes pass through
 * setActive() and setQueue(), so signals fire only on a real change.
 */
#include "capture/pastestack.h"

#include "capture/hotkeysettings.h"
#include "capture/screenmessage.h"
#include "clips/clipservice.h"

namespace {
PasteStack *g_shared = nullptr;
const QString kStackSymbol = QStringLiteral("square.stack.3d.up.fill");
} // namespace

PasteStack::PasteStack(Hooks hooks, QObject *parent)
    : QObject(parent)
{
    setHooks(std::move(hooks));
}

PasteStack::~PasteStack()
{
    if (g_shared == this)
        g_shared = nullptr;
}

PasteStack *PasteStack::shared()
{
    if (!g_shared)
        g_shared = new PasteStack;
    return g_shared;
}

void PasteStack::setShared(PasteStack *stack)
{
    g_shared = stack;
}

void PasteStack::setHooks(Hooks hooks)
{
    // Missing hooks get a default here, except choose, which pasteNext() tests before calling.
    if (!hooks.lookup)
        hooks.lookup = [](const QUuid &id) {
            return ClipService::shared()->item(id);
        };
    if (!hooks.showMessage)
        hooks.showMessage = [](const QString &text, const QString &symbol) {
            showHUD(text, symbol);
        };
    if (!hooks.pasteNextShortcut) {
        hooks.pasteNextShortcut = [] {
            HotKeySettings *settings = HotKeySettings::shared();
            const auto combo = settings ? settings->pasteNext() : std::nullopt;
            return combo ? combo->display() : QString();
        };
    }
    m_hooks = std::move(hooks);
}

void PasteStack::setActive(bool active)
{
    if (m_isActive == active)
        return;
    m_isActive = active;
    Q_EMIT activeChanged(active);
}

void PasteStack::setQueue(const QList<QUuid> &queue)
{
    if (m_queue == queue)
        return;
    m_queue = queue;
    Q_EMIT queueChanged();
}

void PasteStack::show(const QString &text, const QString &symbol)
{
    m_hooks.showMessage(text, symbol);
}

void PasteStack::toggle()
{
    setActive(!m_isActive);
    if (!m_isActive)
        setQueue({});
    if (m_isActive)
        show(tr("Clip Queue on: copy items, then paste them in order"), kStackSymbol);
    else
        show(tr("Clip Queue off"), QStringLiteral("square.stack.3d.up.slash"));
}

void PasteStack::add(const ClipItem &item)
{
    if (!m_isActive || m_queue.contains(item.id))
        return;
    // The change is made on a copy: setQueue() compares with m_queue, so appending in place would
    // look like no change and queueChanged would not fire.
    QList<QUuid> queue = m_queue;
    queue.append(item.id);
    setQueue(queue);
    show(tr("Stacked %Ln", nullptr, int(m_queue.size())), kStackSymbol);
}

void PasteStack::load(const QList<ClipItem> &items)
{
    QList<QUuid> ids;
    for (const ClipItem &item : items)
        ids << item.id;
    // An empty selection leaves the current queue and state alone.
    if (ids.isEmpty())
        return;
    setQueue(ids);
    setActive(true);
    QString shortcut = m_hooks.pasteNextShortcut();
    if (shortcut.isEmpty())
        shortcut = tr("the Paste Next shortcut");
    show(tr("Clip Queue loaded (%Ln). Press %1 to paste each.", nullptr, int(ids.size())).arg(shortcut),
         kStackSymbol);
}

void PasteStack::pasteNext()
{
    // A queued clip deleted since is dropped, and the next one is tried.
    while (!m_queue.isEmpty()) {
        const QUuid id = m_queue.first();
        const std::optional<ClipItem> clip = m_hooks.lookup(id);
        QList<QUuid> rest = m_queue;
        rest.removeFirst();
        // The id leaves the queue before choose runs, so code called from there sees the remaining
        // ids. With A, B, C queued and A deleted, A is dropped, B is pasted and C stays.
        setQueue(rest);
        if (!clip)
            continue;
        if (m_hooks.choose)
            m_hooks.choose(*clip);
        return;
    }
    show(tr("Clip Queue is empty"), QStringLiteral("tray"));
}

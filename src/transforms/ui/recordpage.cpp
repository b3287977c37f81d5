/*
 * Gives a page its link to the store, its single sheet and question, and its row menu and keys. A
 * store change goes through scheduleReload, which queues one reload for the next turn of the event
 * loop. The sheet and the question are held by guarded pointers that turn null when the dialogs
 * delete themselves, so no close handler has to clear them.
 */
#include "transforms/ui/recordpage.h"

#include "clips/clipservice.h"
#include "style/symbols.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

RecordPage::RecordPage(ClipService *service, QWidget *parent)
    : QWidget(parent)
    , m_service(service)
{ }

RecordPage::~RecordPage() = default;

QDialog *RecordPage::currentSheet() const
{
    return m_sheet;
}

QMessageBox *RecordPage::currentConfirmation() const
{
    return m_confirmation;
}

ClipService *RecordPage::service() const
{
    // Looked up on each call, so the shared service is not touched before it is needed.
    return m_service ? m_service : ClipService::shared();
}

void RecordPage::followStore()
{
    connect(service(), &ClipService::revisionChanged, this, &RecordPage::scheduleReload);
}

void RecordPage::scheduleReload()
{
    // A burst of changes (a capture, an import) reads the store once.
    if (std::exchange(m_reloadPending, true))
        return;
    // Three changes in one turn queue one reload. The flag is cleared before reload runs, so a
    // change made during it queues another.
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(m_reloadPending, false))
            reload();
    });
}

void RecordPage::openSheet(QDialog *sheet)
{
    if (m_sheet)
        m_sheet->close();
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    m_sheet = sheet;
    sheet->open();
}

void RecordPage::setConfirmation(QMessageBox *box)
{
    // Setting the same box again leaves it open.
    if (m_confirmation && m_confirmation != box)
        m_confirmation->close();
    m_confirmation = box;
}

void RecordPage::popupMenu(QAbstractItemView *list, const QPoint &position, const QList<MenuItem> &items)
{
    const QColor color = palette().color(QPalette::WindowText);
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // With the page as context, an action does not run once the page is gone.
    for (const MenuItem &item : items)
        menu->addAction(Symbols::icon(item.symbol, color), item.text, this, item.action);
    // The position is in viewport coordinates, as item views report it. popup returns at once, so
    // the menu has to delete itself.
    menu->popup(list->viewport()->mapToGlobal(position));
}

void RecordPage::handleRowKeys(QAbstractItemView *list, std::function<void()> open,
                               std::function<void()> remove)
{
    // One list at a time: a later call replaces the list and both actions. Neither may be empty,
    // since calling an empty std::function throws.
    m_keyList = list;
    m_open = std::move(open);
    m_remove = std::move(remove);
    list->installEventFilter(this);
}

bool RecordPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the number pad carries the keypad modifier, so that one is ignored;
        // Shift+Delete and the like still reach the list.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                m_open();
                return true;
            case Qt::Key_Delete:
            case Qt::Key_Backspace:
                m_remove();
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

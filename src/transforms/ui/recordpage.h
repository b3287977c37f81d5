#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class ClipService;
class QAbstractItemView;
class QDialog;
class QMessageBox;

// What the snippets page and the transforms page share: the store they follow, re-read once per burst of
// changes; the one sheet and the one question they show at a time; a row's menu; and the keys that reach a
// row's actions. Main thread.
class RecordPage : public QWidget
{
    Q_OBJECT
public:
    ~RecordPage() override;

    // The sheet or the question open now, if any.
    QDialog *currentSheet() const;
    QMessageBox *currentConfirmation() const;

    // Reads the store again now (it also does so by itself after every change).
    virtual void reload() = 0;

protected:
    struct MenuItem
    {
        QString symbol;
        QString text;
        std::function<void()> action;
    };

    // service null: the shared clip service.
    RecordPage(ClipService *service, QWidget *parent);

    ClipService *service() const;
    // Re-reads the store after its changes from now on.
    void followStore();
    // Window-modal, closed by itself; replaces a sheet still open.
    void openSheet(QDialog *sheet);
    // Keeps the question as the current one, replacing one still open.
    void setConfirmation(QMessageBox *box);
    void popupMenu(QAbstractItemView *list, const QPoint &position, const QList<MenuItem> &items);
    // Return and Enter run open, Delete and Backspace run remove, while the list has the keyboard.
    void handleRowKeys(QAbstractItemView *list, std::function<void()> open, std::function<void()> remove);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleReload();

    ClipService *m_service;
    QPointer<QDialog> m_sheet;
    QPointer<QMessageBox> m_confirmation;
    QAbstractItemView *m_keyList = nullptr;
    std::function<void()> m_open;
    std::function<void()> m_remove;
    bool m_reloadPending = false;
};

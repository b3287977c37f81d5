#pragma once

#include <QPointer>
#include <QWidget>

class LibraryStore;
class QLabel;
class QMenu;
class QToolButton;

// Numbered pages of the Library's clips: first, previous, a menu of pages, next, last, and the number of
// clips. It only reads the store and asks it to go to a page.
class PagerBar : public QWidget
{
    Q_OBJECT
public:
    // The page menu lists at most this many pages; the arrows reach the rest.
    static constexpr int kMenuPages = 200;

    explicit PagerBar(LibraryStore *store, QWidget *parent = nullptr);
    ~PagerBar() override;

    void setStore(LibraryStore *store);

    QToolButton *firstButton() const { return m_first; }
    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }
    QToolButton *lastButton() const { return m_last; }
    QToolButton *pageMenuButton() const { return m_pages; }
    QMenu *pageMenu() const { return m_menu; }
    QString totalText() const;

    void refresh();
    // Fills the page menu as it is about to open.
    void fillMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void go(qint64 page);
    void pointArrows();

    QPointer<LibraryStore> m_store;
    QToolButton *m_first;
    QToolButton *m_previous;
    QToolButton *m_pages;
    QMenu *m_menu;
    QToolButton *m_next;
    QToolButton *m_last;
    QLabel *m_total;
    QList<QMetaObject::Connection> m_connections;
};

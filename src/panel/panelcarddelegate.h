#pragma once

#include <QStyledItemDelegate>

class LockManager;

// Draws the panel's list: a card for each clip (its source, age, state marks, the Ctrl-number badge, a short
// preview and the kind) and a header for each section: a narrow upright strip before the section's first
// card in the horizontal list, a row in the vertical one. The cards fill the sizes the list gives it.
class PanelCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kCardRadius = 16;

    explicit PanelCardDelegate(QObject *parent = nullptr);
    ~PanelCardDelegate() override;

    // The list's orientation, a card's size and the gap between neighbours; the header strip is as tall
    // (horizontal) or as wide (vertical) as a card.
    void setLayout(bool horizontal, QSize cardSize, int gap);
    bool isHorizontal() const { return m_horizontal; }
    QSize cardSize() const { return m_card; }
    // Where the card of a row lies within the row's cell.
    QRect cardRect(const QRect &cell) const;
    // lock null: the shared lock manager.
    void setLock(LockManager *lock) { m_lock = lock; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The Ctrl-number badge of the first nine cards.
    static QString shortcutText(int number);

private:
    void paintHeader(QPainter *painter, const QRect &cell, const QModelIndex &index,
                     const QPalette &palette) const;
    void paintCard(QPainter *painter, const QRect &cell, const QModelIndex &index,
                   const QPalette &palette) const;

    bool m_horizontal = true;
    QSize m_card{262, 150};
    int m_gap = 14;
    LockManager *m_lock = nullptr;
};

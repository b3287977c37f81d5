#pragma once

#include "views/clipcard.h"

class Clock;
class Defaults;

// Draws the panel's list: each clip as the shared clip card, filling the size the list gives it, and each
// section's header: a narrow upright strip before the section's first card in the horizontal list, a row in
// the vertical one. The hover bar's Transform opens the Library; its Delete asks as the panel's delete does.
class PanelCardDelegate : public ClipCard
{
    Q_OBJECT
public:
    explicit PanelCardDelegate(QObject *parent = nullptr, Clock *clock = nullptr,
                               Defaults *defaults = nullptr);
    ~PanelCardDelegate() override;

    // The list's orientation, a card's size and the gap between neighbours; the header strip is as tall
    // (horizontal) or as wide (vertical) as a card.
    void setLayout(bool horizontal, QSize cardSize, int gap);
    bool isHorizontal() const { return m_horizontal; }
    QSize panelCardSize() const { return m_card; }
    // Where the card of a row lies within the row's cell.
    QRect cardRect(const QRect &cell) const;
    // How far a row's drawing may reach past its cell: the shared card keeps its drawing, its widest
    // shadow included, within 24 pixels around the card.
    static constexpr int kReach = 24;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    // The item rect the shared card draws into: the card with the card's shadow room around it.
    QStyleOptionViewItem cardOption(const QStyleOptionViewItem &option) const;
    void paintHeader(QPainter *painter, const QRect &cell, const QModelIndex &index,
                     const QPalette &palette) const;

    bool m_horizontal = true;
    QSize m_card{262, 150};
    int m_gap = 14;
};

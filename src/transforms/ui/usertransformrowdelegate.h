#pragma once

#include <QStyledItemDelegate>

// A row of the user's transforms: the symbol in the accent colour, the shown name over the language's title,
// and a chevron at the end.
class UserTransformRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Role { LanguageRole = Qt::UserRole + 1, SymbolRole };

    static constexpr int kIconWidth = 24;
    static constexpr int kSpacing = 12;

    explicit UserTransformRowDelegate(QObject *parent = nullptr);
    ~UserTransformRowDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

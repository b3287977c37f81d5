#pragma once

#include <QFont>
#include <QStyledItemDelegate>

// A row of the snippets page: the icon on an accent square, the name over a two-line preview of the body,
// the field count in an accent capsule when the body asks for fields, and the Use button. Every row is as
// tall as two preview lines, so the list never measures its rows one by one.
class SnippetRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kIcon = 32;
    static constexpr int kSpacing = 12;
    static constexpr int kPadding = 3;

    explicit SnippetRowDelegate(QObject *parent = nullptr);
    ~SnippetRowDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where a row's Use button is drawn.
    QRect useButtonRect(const QStyleOptionViewItem &option) const;
    static QString fieldsText(int count);
    QString useText() const;

private:
    QFont nameFont() const;
    QFont previewFont() const;
    QFont badgeFont() const;
    QSize useButtonSize(const QStyleOptionViewItem &option) const;
};

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;

// The icons a snippet can have, as a grid of cells: as many columns as fit (each at least 38 wide), cells
// centred, rows 8 apart. The chosen cell is filled with the accent at 22 % and outlined in it; a symbol that
// is none of the cells chooses none. Clicking a cell chooses its symbol.
class SnippetIconGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCell = 34;
    static constexpr int kMinColumn = 38;
    static constexpr int kRowSpacing = 8;

    explicit SnippetIconGrid(const QStringList &symbols, QWidget *parent = nullptr);
    ~SnippetIconGrid() override;

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    QList<QAbstractButton *> cells() const { return m_cells; }
    int columnCount() const { return columnsFor(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void symbolChosen(const QString &symbol);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int spacing() const;
    int columnsFor(int width) const;
    void place();

    QStringList m_symbols;
    QList<QAbstractButton *> m_cells;
    QString m_symbol;
};

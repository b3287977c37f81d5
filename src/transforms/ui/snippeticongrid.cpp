/*
 * Places checkable icon cells by hand, without a layout, and keeps the chosen symbol in step with
 * their checked states. A click goes through setSymbol(), and symbolChosen follows; setSymbol()
 * called from outside emits nothing. The reported height and the cell positions both start from
 * columnsFor(), so they agree for the same width.
 */
#include "transforms/ui/snippeticongrid.h"

#include "style/symbols.h"
#include "style/theme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

constexpr qreal kRadius = 9;
constexpr qreal kBorder = 1.5;
constexpr int kGlyph = 18;

// Painted wholly by hand. The focus ring shows only on an unchecked cell, since a checked one
// already has its border.
class IconCell : public QAbstractButton
{
public:
    IconCell(const QString &symbol, QWidget *parent)
        : QAbstractButton(parent)
        , m_symbol(symbol)
    {
        setCheckable(true);
        // Tab reaches the cell but a click does not focus it, so choosing with the mouse leaves
        // the keyboard focus where it was.
        setFocusPolicy(Qt::TabFocus);
        // The symbol's name is an id, not a text in the user's language; the board editor's icons read so
        // too.
        setAccessibleName(SnippetIconGrid::tr("Icon"));
        setFixedSize(SnippetIconGrid::kCell, SnippetIconGrid::kCell);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override { return {SnippetIconGrid::kCell, SnippetIconGrid::kCell}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor accent = Theme::accentColor();
        const QColor primary = palette().color(QPalette::WindowText);
        // The border lies just inside the edge.
        const QRectF frame = QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
        QPainterPath shape;
        // A pen is centred on its path. With the frame inset by 0.75, half of the 1.5 border, the
        // outline ends at the widget's edge instead of being cut off there.
        shape.addRoundedRect(frame, kRadius, kRadius);
        QColor fill = isChecked() ? accent : primary;
        fill.setAlphaF(isChecked() ? 0.22 : 0.06);
        p.fillPath(shape, fill);
        if (isChecked()) {
            p.setPen(QPen(accent, kBorder));
            p.drawPath(shape);
        } else if (hasFocus()) {
            QColor ring = accent;
            ring.setAlphaF(0.6);
            p.setPen(QPen(ring, 1));
            p.drawPath(shape);
        }
        const QPixmap glyph = Symbols::tinted(m_symbol, primary, kGlyph, devicePixelRatioF());
        // On a scaled display the pixmap has more pixels than it covers, so it is centred by its
        // device-independent size.
        const QSizeF size = glyph.deviceIndependentSize();
        p.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), glyph);
    }

private:
    QString m_symbol;
};

} // namespace

SnippetIconGrid::SnippetIconGrid(const QStringList &symbols, QWidget *parent)
    : QWidget(parent)
    , m_symbols(symbols)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (const QString &symbol : symbols) {
        auto *cell = new IconCell(symbol, this);
        connect(cell, &QAbstractButton::clicked, this, [this, symbol] {
            // A click on the chosen cell has already toggled it off at this point; setSymbol()
            // checks it again.
            setSymbol(symbol);
            Q_EMIT symbolChosen(symbol);
        });
        m_cells << cell;
    }
    place();
}

SnippetIconGrid::~SnippetIconGrid() = default;

void SnippetIconGrid::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    // Cells and symbols share their indexes, as the constructor adds one cell for each symbol.
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setChecked(m_symbols[i] == symbol);
}

int SnippetIconGrid::spacing() const
{
    const int s = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    // A style may answer with a negative value when it has no single spacing to give.
    return s >= 0 ? s : 6;
}

int SnippetIconGrid::columnsFor(int width) const
{
    // n columns take n * kMinColumn plus n - 1 spacings; one more spacing on both sides turns this
    // into a division. With a spacing of 6, a width of 300 gives 306 / 44 = 6 columns. The minimum
    // of 1 keeps the divisions by the column count valid.
    return qMax(1, (width + spacing()) / (kMinColumn + spacing()));
}

int SnippetIconGrid::heightForWidth(int width) const
{
    const int columns = columnsFor(width);
    // Rounded up: 12 cells in 5 columns make 16 / 5 = 3 rows, which are 3 * 34 + 2 * 8 = 118 high.
    const int rows = (int(m_cells.size()) + columns - 1) / columns;
    return rows * kCell + qMax(0, rows - 1) * kRowSpacing;
}

QSize SnippetIconGrid::sizeHint() const
{
    // The preferred width is that of all cells in a single row; the minimum is one column.
    const int columns = int(m_cells.size());
    const int width = columns * kMinColumn + (columns - 1) * spacing();
    return {width, heightForWidth(width)};
}

QSize SnippetIconGrid::minimumSizeHint() const
{
    return {kMinColumn, heightForWidth(kMinColumn)};
}

void SnippetIconGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void SnippetIconGrid::place()
{
    const int columns = columnsFor(width());
    const qreal column = (width() - (columns - 1) * spacing()) / qreal(columns);
    for (int i = 0; i < m_cells.size(); ++i) {
        const int row = i / columns;
        const int col = i % columns;
        // Each cell is centred in its column. At width 300 with 6 columns and a spacing of 6, a
        // column is 45 wide, so the cell in column 1 starts at 51 + 5.5 = 56.5, rounded to 57.
        const qreal left = col * (column + spacing()) + (column - kCell) / 2;
        int x = qRound(left);
        // Mirrored within the width: 57 becomes 300 - 57 - 34 = 209.
        if (layoutDirection() == Qt::RightToLeft)
            x = width() - x - kCell;
        m_cells[i]->move(x, row * (kCell + kRowSpacing));
    }
}

/*
 * Paints a snippet row from its two ends inwards: the icon on the leading side, the Use button on
 * the trailing side, a badge with the field count before the button, then the name and preview in
 * the width that is left. Each part is placed against the one before it, so the order of the steps
 * matters, and each is mirrored for right to left. The button is drawn rather than being a widget;
 * useButtonRect() gives its place, and its height also counts in sizeHint().
 */
#include "transforms/ui/snippetrowdelegate.h"

#include "style/appfont.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "transforms/ui/rowtexts.h"
#include "transforms/ui/sheetform.h"
#include "transforms/ui/snippetlistmodel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

namespace {

constexpr qreal kIconRadius = 9;
constexpr int kGlyph = 17;
constexpr int kTextSpacing = 2;
constexpr int kMargin = 8;
constexpr int kBadgeH = 7;
constexpr int kBadgeV = 2;
constexpr int kPreviewLines = 2;

// Up to lines lines of text wrapped to width; the last one elided when the text goes on.
QStringList wrapped(const QString &text, const QFont &font, int width, int lines)
{
    QStringList out;
    QTextLayout layout(text, font);
    QTextOption option;
    // Lines break between words where possible, and inside a word that is wider than the line, so
    // a long unbroken text still wraps.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const QFontMetrics metrics(font);
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.createLine();
        // The text ran out before the allowed number of lines, so fewer are returned; an empty
        // preview is no problem for the caller's loop-free use of the list.
        if (!line.isValid())
            break;
        // How much text the line holds is settled only once its width is set, so textLength() is
        // read after this.
        line.setLineWidth(width);
        const QString piece = text.mid(line.textStart(), line.textLength());
        // Everything from the start of the last line on goes to elidedText(), not just this line's
        // piece: the piece alone fits the width and would show no sign that the text goes on.
        if (i == lines - 1 && line.textStart() + line.textLength() < text.size())
            out << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
        else
            out << piece.trimmed();
    }
    layout.endLayout();
    return out;
}

} // namespace

SnippetRowDelegate::SnippetRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

SnippetRowDelegate::~SnippetRowDelegate() = default;

QFont SnippetRowDelegate::nameFont() const
{
    return AppFont::font(SheetForm::designPoints(14), FontWeight::Semibold);
}

QFont SnippetRowDelegate::previewFont() const
{
    return AppFont::font(TextStyle::Caption);
}

QFont SnippetRowDelegate::badgeFont() const
{
    return AppFont::font(TextStyle::Caption2, FontWeight::Semibold);
}

QString SnippetRowDelegate::fieldsText(int count)
{
    // English has its singular here; other languages bring their plural forms with their catalogue.
    return count == 1 ? tr("1 field") : tr("%Ln fields", nullptr, count);
}

QString SnippetRowDelegate::useText() const
{
    return tr("Use");
}

QSize SnippetRowDelegate::useButtonSize(const QStyleOptionViewItem &option) const
{
    const QFont font = AppFont::font(TextStyle::Callout);
    const QFontMetrics metrics(font);
    QStyleOptionButton button;
    button.text = useText();
    button.iconSize = QSize(14, 14);
    button.fontMetrics = metrics;
    // The text's width plus 14 for the icon and 6 for the gap beside it: a text 30 wide makes a
    // content 50 wide.
    const QSize content(metrics.horizontalAdvance(button.text) + 14 + 6, qMax(metrics.height(), 14));
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_PushButton, &button, content, widget);
    // The style's answer is kept within limits: at most 10 higher than the text, and at least 16
    // wider than the content. With metrics 16 high and a content 50 wide, the button is at most 26
    // high and at least 66 wide.
    size.setHeight(qMin(size.height(), metrics.height() + 10));
    size.setWidth(qMax(size.width(), content.width() + 16));
    return size;
}

QRect SnippetRowDelegate::useButtonRect(const QStyleOptionViewItem &option) const
{
    const QSize size = useButtonSize(option);
    const QRect row = option.rect.adjusted(kMargin, 0, -kMargin, 0);
    const int top = row.top() + (row.height() - size.height()) / 2;
    const bool rtl = option.direction == Qt::RightToLeft;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: with a row ending at
    // 291 and a button 60 wide, left is 232 and the button's last pixel is 291 as well.
    return QRect(rtl ? row.left() : row.right() - size.width() + 1, top, size.width(), size.height());
}

QSize SnippetRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Both preview lines are counted even if the body fills only one. The index is not used, so
    // the height does not depend on a row's content.
    const int text = QFontMetrics(nameFont()).height() + kTextSpacing +
        kPreviewLines * QFontMetrics(previewFont()).lineSpacing();
    const int height = qMax(qMax(kIcon, text), useButtonSize(option).height()) + 2 * kPadding + 8;
    return {300, height};
}

void SnippetRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // initStyleOption() fills in the index's data, which needs a copy because the option passed in
    // is const.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    RowTexts::drawBackground(painter, opt);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();

    // The view paints its rows with the same painter, so the font, pen and render hint set below
    // must not carry over; the restore() at the end belongs to this call.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect row = option.rect.adjusted(kMargin, kPadding, -kMargin, -kPadding);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    const QColor primary = RowTexts::ink(option).primary;

    // Icon: the symbol in white on the accent's gradient.
    const QRect icon(rtl ? row.right() - kIcon + 1 : row.left(), row.top() + (row.height() - kIcon) / 2,
                     kIcon, kIcon);
    QPainterPath square;
    square.addRoundedRect(icon, kIconRadius, kIconRadius);
    painter->fillPath(square, Theme::gradient(icon, option.direction));
    const QPixmap glyph = Symbols::tinted(index.data(SnippetListModel::SymbolRole).toString(), Qt::white,
                                          kGlyph, painter->device()->devicePixelRatioF());
    const QSizeF glyphSize = glyph.deviceIndependentSize();
    painter->drawPixmap(QPointF(icon.center().x() + 0.5 - glyphSize.width() / 2,
                                icon.center().y() + 0.5 - glyphSize.height() / 2),
                        glyph);

    // Use button.
    const QRect use = useButtonRect(option);
    QStyleOptionButton button;
    // initFrom() takes the rectangle, state and palette of the whole view, so it has to run before
    // the button's own values are set.
    button.initFrom(widget);
    button.rect = use;
    button.text = useText();
    button.icon = Symbols::icon(QStringLiteral("doc.on.doc"), palette.color(QPalette::ButtonText));
    button.iconSize = QSize(14, 14);
    // The state is replaced, not added to: the focus or hover of the view would otherwise show on
    // the button of every row.
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    // The option's hover flag speaks for the row as a whole, so the cursor's position is tested
    // against the button as well.
    if ((option.state & QStyle::State_MouseOver) && widget) {
        const QPoint mouse = widget->mapFromGlobal(QCursor::pos());
        if (use.contains(mouse))
            button.state |= QStyle::State_MouseOver;
    }
    button.fontMetrics = QFontMetrics(AppFont::font(TextStyle::Callout));
    painter->save();
    // The same font that useButtonSize() measures with; a larger one could outgrow the rectangle.
    painter->setFont(AppFont::font(TextStyle::Callout));
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    painter->restore();

    // Field badge, before the button.
    int trailing = rtl ? use.right() + 1 + kSpacing : use.left() - kSpacing;
    const int fields = index.data(SnippetListModel::FieldCountRole).toInt();
    // Without fields no badge is drawn and trailing stays at the button, so the texts get that
    // room.
    if (fields > 0) {
        const QFont font = badgeFont();
        const QFontMetrics metrics(font);
        const QString text = fieldsText(fields);
        const int w = metrics.horizontalAdvance(text) + 2 * kBadgeH;
        const int h = metrics.height() + 2 * kBadgeV;
        // Left to right, trailing is one past the last free pixel: with trailing at 200 and a
        // badge 50 wide, it covers 150 to 199. Right to left, trailing is the first free pixel and
        // so the badge's left edge.
        const QRect badge(rtl ? trailing : trailing - w, row.top() + (row.height() - h) / 2, w, h);
        QColor fill = Theme::accentColor();
        fill.setAlphaF(0.15);
        QPainterPath capsule;
        // A radius of half the height rounds both ends fully.
        capsule.addRoundedRect(badge, h / 2.0, h / 2.0);
        painter->fillPath(capsule, fill);
        painter->setFont(font);
        painter->setPen(selected ? primary : Theme::accentColor());
        painter->drawText(badge, Qt::AlignCenter, text);
        // The limit moves past the badge, so the texts end before it rather than before the
        // button.
        trailing = rtl ? badge.right() + 1 + kSpacing : badge.left() - kSpacing;
    }

    // Texts between the icon and whatever stands at the end.
    const int start = rtl ? trailing : icon.right() + 1 + kSpacing;
    // start is the left edge and end the right one in both directions; right to left only swaps
    // which neighbour each comes from.
    const int end = rtl ? icon.left() - kSpacing : trailing;
    // In a narrow row the button and badge can reach past the icon: start 60 and end 45 would give
    // -15, which becomes 0.
    const int width = qMax(0, end - start);
    const QFont preview = previewFont();
    // The preview is wrapped with the same font and width as the block it is drawn in, so its
    // lines fit there.
    RowTexts::drawBlock(
        painter, QRect(start, row.top(), width, row.height()), option, nameFont(),
        index.data(Qt::DisplayRole).toString(), preview,
        wrapped(index.data(SnippetListModel::BodyPreviewRole).toString(), preview, width, kPreviewLines),
        kTextSpacing);
    painter->restore();
}

#include "panel/panelcarddelegate.h"

#include "app/appfont.h"
#include "app/symbols.h"
#include "app/theme.h"
#include "capture/toastcenter.h"
#include "lock/lockmanager.h"
#include "model/clipitem.h"
#include "model/defaultnames.h"
#include "panel/panellistmodel.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHeaderStrip = 30;
constexpr int kHeaderRow = 22;
constexpr int kPad = 14;
constexpr int kBadge = 27;
constexpr int kPreviewLines = 6;

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// The source app's name, else the kind's title (a kind text that names no kind counts as text).
QString sourceTitle(const ClipItem &clip)
{
    if (!clip.sourceApp.isEmpty())
        return DefaultNames::display(clip.sourceApp);
    return ClipKinds::title(ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text));
}

QString previewText(const ClipItem &clip)
{
    switch (ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text)) {
    case ClipKind::Image:
        return clip.imageWidth > 0 ? QStringLiteral("%1 × %2").arg(clip.imageWidth).arg(clip.imageHeight)
                                   : ClipKinds::title(ClipKind::Image);
    case ClipKind::File:
        return clip.fileNames().join(QLatin1Char('\n'));
    default:
        // Only what a card can show is laid out.
        return clip.text.left(600);
    }
}

} // namespace

PanelCardDelegate::PanelCardDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

PanelCardDelegate::~PanelCardDelegate() = default;

QString PanelCardDelegate::shortcutText(int number)
{
    return tr("Ctrl+%1").arg(number);
}

void PanelCardDelegate::setLayout(bool horizontal, QSize cardSize, int gap)
{
    m_horizontal = horizontal;
    m_card = cardSize;
    m_gap = gap;
}

QRect PanelCardDelegate::cardRect(const QRect &cell) const
{
    if (m_horizontal)
        return QRect(cell.x() + m_gap / 2, cell.y(), m_card.width(), m_card.height());
    return QRect(cell.x(), cell.y() + m_gap / 2, cell.width(), m_card.height());
}

QSize PanelCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const bool header = index.data(PanelListModel::IsHeaderRole).toBool();
    if (m_horizontal)
        return QSize((header ? kHeaderStrip : m_card.width()) + m_gap, m_card.height());
    return QSize(m_card.width(), (header ? kHeaderRow + 4 : m_card.height()) + m_gap);
}

void PanelCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(PanelListModel::IsHeaderRole).toBool())
        paintHeader(painter, option.rect, index, option.palette);
    else
        paintCard(painter, option.rect, index, option.palette);
    painter->restore();
}

void PanelCardDelegate::paintHeader(QPainter *painter, const QRect &cell, const QModelIndex &index,
                                    const QPalette &palette) const
{
    const QColor primary = palette.color(QPalette::WindowText);
    const QColor secondary = palette.color(QPalette::PlaceholderText);
    const QString title = index.data(PanelListModel::SectionTitleRole).toString();
    const QString count = QString::number(index.data(PanelListModel::SectionCountRole).toInt());
    const QImage icon = appIcon(index.data(PanelListModel::SectionBundleRole).toString());
    if (!m_horizontal) {
        int x = cell.x() + 4;
        const int y = cell.y() + m_gap / 2 + 4;
        if (!icon.isNull()) {
            painter->drawImage(QRect(x, y + 2, 18, 18), icon);
            x += 26;
        }
        painter->setFont(AppFont::font(12, FontWeight::Semibold));
        painter->setPen(primary);
        const QFontMetrics metrics(painter->font());
        painter->drawText(QRect(x, y, cell.right() - x, kHeaderRow), Qt::AlignVCenter | Qt::AlignLeft, title);
        x += metrics.horizontalAdvance(title) + 8;
        painter->setFont(AppFont::font(11));
        painter->setPen(secondary);
        painter->drawText(QRect(x, y, cell.right() - x, kHeaderRow), Qt::AlignVCenter | Qt::AlignLeft, count);
        return;
    }
    const QRect strip(cell.x() + m_gap / 2, cell.y(), kHeaderStrip, m_card.height());
    painter->setPen(Qt::NoPen);
    painter->setBrush(withAlpha(primary, 0.07));
    painter->drawRoundedRect(strip, kHeaderStrip / 2.0, kHeaderStrip / 2.0);
    int top = strip.y() + 8;
    if (!icon.isNull()) {
        painter->drawImage(QRect(strip.x() + 5, top, 20, 20), icon);
        top += 28;
    }
    const int bottom = strip.bottom() - 8 - 16;
    // The title reads from bottom to top.
    painter->save();
    painter->translate(strip.center().x(), (top + bottom) / 2.0);
    painter->rotate(-90);
    painter->setFont(AppFont::font(11, FontWeight::Semibold));
    painter->setPen(primary);
    const int length = std::max(0, bottom - top);
    painter->drawText(QRect(-length / 2, -7, length, 14), Qt::AlignCenter,
                      QFontMetrics(painter->font()).elidedText(title, Qt::ElideRight, length));
    painter->restore();
    painter->setFont(AppFont::font(10));
    painter->setPen(secondary);
    painter->drawText(QRect(strip.x(), strip.bottom() - 8 - 14, strip.width(), 14), Qt::AlignCenter, count);
}

void PanelCardDelegate::paintCard(QPainter *painter, const QRect &cell, const QModelIndex &index,
                                  const QPalette &palette) const
{
    const ClipItem clip = index.data(PanelListModel::ClipRole).value<ClipItem>();
    const bool selected = index.data(PanelListModel::SelectedRole).toBool();
    const int shortcut = index.data(PanelListModel::ShortcutRole).toInt();
    const QRect card = cardRect(cell).adjusted(1, 1, -1, -1);
    const QColor primary = palette.color(QPalette::WindowText);
    const QColor secondary = palette.color(QPalette::PlaceholderText);
    const QColor accent = Theme::accentColor();
    const ClipKind kind = ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text);
    const QColor tint = ClipKinds::tint(kind);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;

    QPainterPath shape;
    shape.addRoundedRect(QRectF(card), kCardRadius, kCardRadius);
    painter->fillPath(shape, palette.color(QPalette::Base));
    QLinearGradient glow(card.topLeft(), QPoint(card.left(), card.top() + 92));
    glow.setColorAt(0, withAlpha(tint, 0.18));
    glow.setColorAt(1, withAlpha(tint, 0));
    painter->fillPath(shape, glow);
    painter->setPen(selected ? QPen(accent, 2.5) : QPen(withAlpha(primary, 0.1), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(shape);

    // Header: badge, source and age, state marks, the Ctrl-number.
    const QRect badge(card.x() + kPad, card.y() + 11, kBadge, kBadge);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withAlpha(tint, 0.9));
    painter->drawRoundedRect(badge, 8, 8);
    painter->drawPixmap(badge.adjusted(6, 6, -6, -6),
                        Symbols::tinted(ClipKinds::symbol(kind), Qt::white, 15, dpr));
    int right = card.right() - kPad;
    if (shortcut > 0) {
        const QFont font = AppFont::font(10.5, FontWeight::Semibold, FontDesign::Rounded);
        const QString text = shortcutText(shortcut);
        const int width = QFontMetrics(font).horizontalAdvance(text) + 12;
        const QRect pill(right - width, badge.center().y() - 9, width, 18);
        painter->setBrush(withAlpha(primary, 0.08));
        painter->drawRoundedRect(pill, 9, 9);
        painter->setFont(font);
        painter->setPen(secondary);
        painter->drawText(pill, Qt::AlignCenter, text);
        right = pill.left() - 6;
    }
    if (clip.isPinned()) {
        painter->drawPixmap(QRect(right - 12, badge.center().y() - 6, 12, 12),
                            Symbols::tinted(QStringLiteral("pin.fill"), tint, 12, dpr));
        right -= 16;
    }
    if (clip.isSensitive) {
        painter->drawPixmap(QRect(right - 12, badge.center().y() - 6, 12, 12),
                            Symbols::tinted(QStringLiteral("lock.fill"), QColor(255, 149, 0), 12, dpr));
        right -= 16;
    }
    const int textX = badge.right() + 9;
    painter->setPen(primary);
    painter->setFont(AppFont::font(12.5, FontWeight::Semibold));
    painter->drawText(
        QRect(textX, badge.y() - 1, right - textX - 4, 16), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(painter->font()).elidedText(sourceTitle(clip), Qt::ElideRight, right - textX - 4));
    painter->setPen(secondary);
    painter->setFont(AppFont::font(10.5));
    painter->drawText(QRect(textX, badge.y() + 15, right - textX - 4, 14), Qt::AlignLeft | Qt::AlignVCenter,
                      relativeDateText(clip.lastUsedAt, QDateTime::currentDateTime()));

    // Preview: a sensitive clip shows nothing of itself while its lock holds.
    LockManager *lock = m_lock ? m_lock : LockManager::shared();
    const bool masked = clip.isSensitive && lock->isLocked(LockScope::Sensitive);
    const QRect preview(card.x() + kPad, badge.bottom() + 8, card.width() - 2 * kPad,
                        card.bottom() - badge.bottom() - 8 - 28);
    painter->setFont(AppFont::font(TextStyle::Callout));
    painter->setPen(masked ? secondary : primary);
    const QString body = masked ? tr("Sensitive: unlock to view") : previewText(clip);
    const QFontMetrics metrics(painter->font());
    const int lines = std::max(
        1, std::min(kPreviewLines, preview.height() / std::max(1, metrics.lineSpacing())));
    painter->drawText(QRect(preview.x(), preview.y(), preview.width(), lines * metrics.lineSpacing()),
                      (masked ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap, body);

    // Footer: the kind.
    painter->setFont(AppFont::font(10.5));
    painter->setPen(secondary);
    painter->drawText(QRect(card.x() + 12, card.bottom() - 24, card.width() - 24, 16),
                      Qt::AlignLeft | Qt::AlignVCenter, ClipKinds::title(kind));
}

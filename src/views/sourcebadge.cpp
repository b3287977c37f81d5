/*
 * Draws a clip's origin as a glyph without a background. drawAppIcon() reports whether it painted,
 * so a caller knows when to draw its own fallback; here that is the symbol chosen by
 * glyphSymbol().
 */
#include "views/sourcebadge.h"

#include "capture/toastcenter.h"
#include "views/cliplabels.h"
#include "views/viewpaint.h"

#include <QPainter>

bool drawAppIcon(QPainter *painter, const QRectF &rect, const QString &bundleId)
{
    const QImage icon = appIcon(bundleId);
    // A null image leaves the painter untouched.
    if (icon.isNull())
        return false;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    ViewPaint::drawPicture(painter, rect, icon, false);
    painter->restore();
    return true;
}

SourceBadge::SourceBadge(const ClipItem &item, qreal size, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
    , m_size(size)
{
    setFixedSize(sizeHint());
}

void SourceBadge::setItem(const ClipItem &item)
{
    m_item = item;
    update();
}

QSize SourceBadge::sizeHint() const
{
    return QSize(int(std::ceil(m_size)), int(std::ceil(m_size)));
}

QString SourceBadge::glyphSymbol(const ClipItem &item)
{
    if (!appIcon(item.sourceBundleID).isNull())
        return {};
    // A known app name outranks the clip's kind, which decides only when both the icon and the
    // name are missing.
    if (!item.sourceApp.isEmpty())
        return QStringLiteral("app.fill");
    return ClipKinds::symbol(clipKindOf(item));
}

void SourceBadge::paint(QPainter *painter, const QRectF &rect, const ClipItem &item)
{
    if (drawAppIcon(painter, rect, item.sourceBundleID))
        return;
    const qreal size = std::min(rect.width(), rect.height());
    // The shorter side sets the symbol size: a 24 × 30 rect gives 14.88, rounded to 15.
    ViewPaint::drawSymbol(painter, rect, glyphSymbol(item), Qt::white, std::round(size * 0.62));
}

void SourceBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(&painter, QRectF(rect()), m_item);
}

/*
 * Draws an SVG as a one-colour icon at whatever size and pixel ratio is asked. Both paint() and
 * pixmap() end in scaledPixmap(), which renders the picture afresh on each call. The theme is
 * consulted only at construction, so a later theme change leaves the stored name as it was.
 */
#include "app/symboliciconengine.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

SymbolicIconEngine::SymbolicIconEngine(const QString &svgPath, const QString &themeName, const QColor &color)
    : m_svgPath(svgPath)
    , m_themeName(QIcon::hasThemeIcon(themeName) ? themeName : QString())
    , m_color(color)
{ }

void SymbolicIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
}

QPixmap SymbolicIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap SymbolicIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    // Logical size times scale gives device pixels: 22x22 at 1.5 makes 33x33. An empty size leaves
    // before a painter is opened on a null image.
    const QSize pixels = (QSizeF(size) * scale).toSize();
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer renderer(m_svgPath);
    renderer.render(&painter);
    // Only the coverage of the picture is kept; the colour is ours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // Disabled halves the alpha, so 0.8 becomes 0.4; other modes look alike.
    QColor color = m_color;
    if (mode == QIcon::Disabled)
        color.setAlphaF(color.alphaF() * 0.5f);
    painter.fillRect(image.rect(), color);
    painter.end();
    // Set only after drawing, so the steps above work in raw pixels.
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(image);
}

QList<QSize> SymbolicIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    // The sizes trays ask for most.
    return {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
}

QIconEngine *SymbolicIconEngine::clone() const
{
    return new SymbolicIconEngine(*this);
}

QString SymbolicIconEngine::iconName()
{
    return m_themeName;
}

QString SymbolicIconEngine::key() const
{
    return QStringLiteral("SymbolicIconEngine");
}

QIcon SymbolicIconEngine::icon(const QString &svgPath, const QString &themeName, const QColor &color)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SymbolicIconEngine(svgPath, themeName, color));
}

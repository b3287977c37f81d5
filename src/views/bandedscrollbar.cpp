#include "views/bandedscrollbar.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// The application's style, but scroll bars drawn band by band: each band into a picture of its own rows,
// whatever clip the style sets inside, then copied onto the bar's place.
class BandedStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const QRect area = option->rect;
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QTransform &device = painter->deviceTransform();
        const int rows = std::max(1, int(BandedScrollBar::kBandRows / dpr));
        // Bands land on the same pixels only under whole pixel steps.
        const bool whole = device.type() <= QTransform::TxTranslate &&
            device.dx() == std::round(device.dx()) && device.dy() == std::round(device.dy()) &&
            dpr == std::round(dpr) && painter->opacity() == 1.0 &&
            painter->compositionMode() == QPainter::CompositionMode_SourceOver;
        if (control != CC_ScrollBar || area.height() <= rows || area.isEmpty() || !whole) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QSize pixels(area.width() * int(dpr), rows * int(dpr));
        if (m_band.size() != pixels || m_band.devicePixelRatio() != dpr) {
            m_band = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_band.setDevicePixelRatio(dpr);
        }
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->setRenderHint(QPainter::Antialiasing, false);
        for (int top = area.top(); top <= area.bottom(); top += rows) {
            m_band.fill(Qt::transparent);
            {
                QPainter band(&m_band);
                band.setRenderHints(painter->renderHints());
                band.setLayoutDirection(painter->layoutDirection());
                band.setFont(painter->font());
                band.translate(-area.left(), -top);
                QProxyStyle::drawComplexControl(control, option, &band, widget);
            }
            const int height = std::min(rows, area.bottom() + 1 - top);
            painter->drawImage(QRect(area.left(), top, area.width(), height), m_band,
                               QRect(0, 0, pixels.width(), height * int(dpr)));
        }
        painter->restore();
    }

private:
    // The canvas of one band, kept from one drawing to the next (main thread, as all drawing of widgets).
    mutable QImage m_band;
};

// One banded proxy of each application style in use, kept until the application ends: a widget does not own
// the style it draws with, and the application's style is replaced only when the appearance changes.
QStyle *bandedStyle()
{
    struct Made
    {
        QPointer<QStyle> app;
        QPointer<QStyle> banded;
    };
    static Made made;
    QStyle *app = QApplication::style();
    if (!app)
        return nullptr;
    if (made.app != app || !made.banded) {
        QStyle *base = QStyleFactory::create(app->name());
        if (!base)
            return nullptr;
        made.app = app;
        made.banded = new BandedStyle(base);
        made.banded->setParent(QCoreApplication::instance());
    }
    return made.banded;
}

} // namespace

BandedScrollBar::BandedScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    followApplicationStyle();
}

void BandedScrollBar::followApplicationStyle()
{
    QStyle *banded = bandedStyle();
    if (banded && style() != banded)
        setStyle(banded);
}

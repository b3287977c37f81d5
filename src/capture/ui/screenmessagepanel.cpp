/*
 * Shows a short message in a floating capsule and fades it out on request. present fills the
 * labels, sizes and places the window, sets its shape and shows it at full opacity; fadeOut then
 * animates the opacity, and the end of that animation hides the window. Either may be called
 * during a fade, since both stop the running animation first.
 */
#include "capture/ui/screenmessagepanel.h"

#include "capture/ui/symbolicon.h"
#include "platform/linux/xcbhelpers.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QRegion>
#include <QScreen>

ScreenMessagePanel::ScreenMessagePanel(QWidget *parent)
    : QWidget(parent,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                  Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                  Qt::X11BypassWindowManagerHint)
    , m_symbol(new QLabel(this))
    , m_text(new QLabel(this))
    , m_fade(new QPropertyAnimation(this, "windowOpacity", this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(this);
    // A clear margin round a capsule with 18 × 11 inside.
    row->setContentsMargins(kMargin + 18, kMargin + 11, kMargin + 18, kMargin + 11);
    row->setSpacing(8);
    row->addWidget(m_symbol);
    row->addWidget(m_text);
    QFont font = m_text->font();
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    m_text->setFont(font);
    // Hides the window once it is invisible; the small tolerance avoids an exact comparison of a
    // floating-point opacity with zero.
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        if (windowOpacity() <= 0.01)
            hide();
    });
}

ScreenMessagePanel::~ScreenMessagePanel() = default;

QString ScreenMessagePanel::text() const
{
    return m_text->text();
}

QRect ScreenMessagePanel::capsule() const
{
    // The widget less its clear margin: 240 × 80 leaves a capsule of 200 × 40.
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

void ScreenMessagePanel::present(const QString &text, const QString &symbol)
{
    if (!m_translucent) {
        // Decided once, before the window exists: its visual depends on it.
        m_translucent = Xcb::translucentWindowsShowThrough();
        setAttribute(Qt::WA_TranslucentBackground, *m_translucent);
    }
    // A fade still running from the last message would go on lowering the opacity of this one.
    m_fade->stop();
    m_text->setText(text);
    m_symbol->setPixmap(symbolIcon(symbol, palette().color(QPalette::Highlight)).pixmap(16, 16));
    setLayoutDirection(QGuiApplication::layoutDirection());
    adjustSize();
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // The cursor may lie on no screen, and there may be no primary screen either; the window then
    // keeps its old position.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = sizeHint();
        // Centred, with the window's bottom 40 px above the usable area's. In a 1920 × 1040 area
        // at the origin, a 300 × 80 window goes to (810, 920); its clear margin puts the visible
        // capsule 60 px above the bottom.
        move(area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() - 40 - size.height());
    }
    // Without a compositor the clear margin would come out black: the window takes the capsule's shape.
    if (*m_translucent) {
        clearMask();
    } else {
        QPainterPath shape;
        const QRect area = capsule();
        shape.addRoundedRect(area, area.height() / 2.0, area.height() / 2.0);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
    setWindowOpacity(1.0);
    show();
    raise();
}

void ScreenMessagePanel::fadeOut(qint64 durationMs)
{
    m_fade->stop();
    m_fade->setDuration(int(durationMs));
    // Starts from the present opacity, so a second call in mid-fade does not flash back to full.
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(0.0);
    m_fade->start();
}

void ScreenMessagePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px border on whole pixels and keeps it inside the capsule.
    const QRectF area = QRectF(capsule()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(area, area.height() / 2, area.height() / 2);
    QColor fill = palette().color(QPalette::Window);
    if (m_translucent.value_or(true))
        fill.setAlphaF(0.94f);
    painter.fillPath(path, fill);
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.1f);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
}

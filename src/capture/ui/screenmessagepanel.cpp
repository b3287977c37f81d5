#include "capture/ui/screenmessagepanel.h"

#include "capture/ui/symbolicon.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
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
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(this);
    // 20 of transparent margin round a capsule with 18 × 11 inside.
    row->setContentsMargins(38, 31, 38, 31);
    row->setSpacing(8);
    row->addWidget(m_symbol);
    row->addWidget(m_text);
    QFont font = m_text->font();
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    m_text->setFont(font);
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

void ScreenMessagePanel::present(const QString &text, const QString &symbol)
{
    m_fade->stop();
    m_text->setText(text);
    m_symbol->setPixmap(symbolIcon(symbol, palette().color(QPalette::Highlight)).pixmap(16, 16));
    setLayoutDirection(QGuiApplication::layoutDirection());
    adjustSize();
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = sizeHint();
        move(area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() - 40 - size.height());
    }
    setWindowOpacity(1.0);
    show();
    raise();
}

void ScreenMessagePanel::fadeOut(qint64 durationMs)
{
    m_fade->stop();
    m_fade->setDuration(int(durationMs));
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(0.0);
    m_fade->start();
}

void ScreenMessagePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(20.5, 20.5, -20.5, -20.5);
    QPainterPath path;
    path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    QColor fill = palette().color(QPalette::Window);
    fill.setAlphaF(0.94f);
    painter.fillPath(path, fill);
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.1f);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
}

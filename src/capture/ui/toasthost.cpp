/*
 * Shows the current message of a ToastCenter as an overlay inside a window. Each change signal
 * runs update, which copies the message, colour and symbol into the labels, or hides the widget
 * when there is no message. place sizes and positions it, and runs again when the window is
 * resized, which the event filter reports.
 */
#include "capture/ui/toasthost.h"

#include "capture/toastcenter.h"
#include "capture/ui/symbolicon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

// The window must not be null, as the filter is installed on it at once; a null center means the
// shared one.
ToastHost::ToastHost(QWidget *window, ToastCenter *center)
    : QWidget(window)
    , m_center(center ? center : ToastCenter::shared())
    , m_symbol(new QLabel(this))
    , m_text(new QLabel(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(8);
    row->addWidget(m_symbol);
    row->addWidget(m_text);
    m_text->setWordWrap(true);
    QFont font = m_text->font();
    font.setWeight(QFont::Medium);
    m_text->setFont(font);
    window->installEventFilter(this);
    connect(m_center, &ToastCenter::changed, this, &ToastHost::update);
    update();
}

ToastHost::~ToastHost() = default;

// Also empty while the window itself is hidden, since isVisible counts the ancestors.
QString ToastHost::text() const
{
    return isVisible() ? m_text->text() : QString();
}

// Hides QWidget::update(): within this class the name means reading the center again, not asking
// for a repaint.
void ToastHost::update()
{
    if (!m_center || !m_center->message()) {
        hide();
        return;
    }
    m_text->setText(*m_center->message());
    const QColor color = m_center->isError() ? QColor(255, 149, 0) : palette().color(QPalette::Highlight);
    m_symbol->setPixmap(symbolIcon(m_center->symbol(), color).pixmap(16, 16));
    place();
    show();
    raise();
}

void ToastHost::place()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    adjustSize();
    // Leaves at least 16 px at each side: in a window 400 wide the toast gets at most 368, and its
    // height stops at 200.
    const QSize size = sizeHint().boundedTo(QSize(window->width() - 32, 200));
    resize(size);
    move((window->width() - size.width()) / 2, window->height() - 18 - size.height());
}

bool ToastHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void ToastHost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.fillPath(path, palette().color(QPalette::Window));
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.08f);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
}

#include "panel/clippanel.h"

#include "panel/panelrootview.h"

#include <QDialog>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QVBoxLayout>

ClipPanel::ClipPanel(bool translucent, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_translucent(translucent)
{
    setObjectName(QStringLiteral("historyPanel"));
    setWindowTitle(tr("Clipboard History"));
    if (translucent)
        setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    resize(kInitialWidth, kInitialHeight);
}

ClipPanel::~ClipPanel() = default;

void ClipPanel::setContent(QWidget *content)
{
    m_content = content;
    layout()->addWidget(content);
}

bool ClipPanel::hasSheet() const
{
    const QList<QDialog *> dialogs = findChildren<QDialog *>();
    for (QDialog *dialog : dialogs) {
        if (dialog->isVisible() && dialog->windowModality() == Qt::WindowModal)
            return true;
    }
    return false;
}

void ClipPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateMask();
}

void ClipPanel::updateMask()
{
    // Without a compositor nothing shows through the corners, so the window itself takes their shape.
    if (m_translucent)
        return;
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), PanelRootView::kCornerRadius, PanelRootView::kCornerRadius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

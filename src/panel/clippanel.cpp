/*
 * Sets up the panel as a frameless tool window that stays on top, with a layout without margins
 * that lets the content fill it.
 */
#include "panel/clippanel.h"

#include <QDialog>
#include <QVBoxLayout>

ClipPanel::ClipPanel(bool translucent, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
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
    // Adding to the layout makes the panel the content's parent, and so its owner.
    layout()->addWidget(content);
}

bool ClipPanel::hasSheet() const
{
    // The search is recursive, so dialogs opened by nested views count as well.
    const QList<QDialog *> dialogs = findChildren<QDialog *>();
    for (QDialog *dialog : dialogs) {
        if (dialog->isVisible() && dialog->windowModality() == Qt::WindowModal)
            return true;
    }
    return false;
}

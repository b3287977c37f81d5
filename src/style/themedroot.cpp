/*
 * Dresses a wrapper widget with locale, direction and font, then makes the content its child,
 * which inherits locale and direction unless it set its own.
 */
#include "style/themedroot.h"

#include "style/appfontroot.h"
#include "style/theme.h"

#include <QVBoxLayout>

ThemedRoot::ThemedRoot(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
{
    setLocale(Theme::appLocale());
    setLayoutDirection(Theme::isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    AppFontRoot::apply(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (content)
        layout->addWidget(content);
}

ThemedRoot::~ThemedRoot() = default;

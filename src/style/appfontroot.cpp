/*
 * Gives a root widget the app's body font, now and after each settings revision, or an empty font
 * while the settings are default.
 */
#include "style/appfontroot.h"

#include "style/appfont.h"
#include "style/fontsettings.h"

AppFontRoot::AppFontRoot(QWidget *root)
    : QObject(root)
    , m_root(root)
{
    connect(FontSettings::shared(), &FontSettings::revisionChanged, this, &AppFontRoot::update);
    update();
}

AppFontRoot::~AppFontRoot() = default;

AppFontRoot *AppFontRoot::apply(QWidget *root)
{
    if (!root)
        return nullptr;
    // There is nothing to reconfigure, so a second call keeps the first object and its connection.
    if (auto *existing = root->findChild<AppFontRoot *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new AppFontRoot(root);
}

void AppFontRoot::update()
{
    if (!m_root)
        return;
    // A font with nothing set makes the root inherit the application's font again.
    m_root->setFont(AppFont::config().isDefault() ? QFont() : AppFont::font(TextStyle::Body));
}

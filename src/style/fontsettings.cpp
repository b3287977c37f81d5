/*
 * Rereads the app font's configuration and announces a new revision, except when it was and stays
 * the default one.
 */
#include "style/fontsettings.h"

#include "style/appfont.h"

FontSettings::FontSettings(QObject *parent)
    : QObject(parent)
{ }

FontSettings::~FontSettings() = default;

FontSettings *FontSettings::shared()
{
    static FontSettings *instance = new FontSettings;
    return instance;
}

void FontSettings::reload()
{
    // Kept from before the reload for the comparison below.
    const AppFont::Config previous = AppFont::config();
    AppFont::reload();
    const AppFont::Config &now = AppFont::config();
    if (now == previous && now.isDefault())
        return;
    ++m_revision;
    Q_EMIT revisionChanged(m_revision);
}

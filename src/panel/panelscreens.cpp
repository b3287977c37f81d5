/*
 * Answers from Qt afresh on each call and caches nothing, so a screen plugged in or removed shows
 * up at the next call.
 */
#include "panel/panelscreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

class SystemScreens final : public PanelScreens
{
public:
    QList<PanelScreen> screens() const override
    {
        QList<PanelScreen> result;
        for (QScreen *screen : QGuiApplication::screens())
            result.append({screen->name(), screen->geometry(), screen->availableGeometry()});
        return result;
    }
    int primaryIndex() const override
    {
        // Counts in the same QGuiApplication list that screens() walks, so the index fits its
        // result; indexOf gives -1 for a null primary screen.
        return int(QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen()));
    }
    QPoint cursorPosition() const override { return QCursor::pos(); }
};

} // namespace

PanelScreens *PanelScreens::system()
{
    static SystemScreens screens;
    return &screens;
}

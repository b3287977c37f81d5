/*
 * Picks the window system backend once the platform is known, so forPlatform needs the
 * QGuiApplication to exist.
 */
#include "panel/panelwindowsystem.h"

#include "panel/x11panelwindowsystem.h"

#include <QGuiApplication>
#include <QWidget>

void QtPanelWindowSystem::takeKeyboard(QWidget *window, bool)
{
    window->raise();
    window->activateWindow();
}

PanelWindowSystem *PanelWindowSystem::forPlatform()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Built on the first call under xcb; without a connection the plain backend serves
        // instead.
        static X11PanelWindowSystem x11;
        if (x11.isConnected())
            return &x11;
    }
    static QtPanelWindowSystem plain;
    return &plain;
}

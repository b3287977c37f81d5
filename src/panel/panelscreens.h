#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// A screen as the panel frames itself against it: the whole screen (where the mouse may be) and the part
// that panels and docks leave free (what the panel lays itself out in). Global coordinates, y downwards.
struct PanelScreen
{
    QString name;
    QRect frame;
    QRect available;
    friend bool operator==(const PanelScreen &, const PanelScreen &) = default;
};

// Where the screens and the mouse are. The application asks Qt; tests give screens of their own, so the
// framing runs without a desktop. Main thread.
class PanelScreens
{
public:
    virtual ~PanelScreens() = default;
    // In the system's order.
    virtual QList<PanelScreen> screens() const = 0;
    // The index of the main screen in screens(); -1 when there is none.
    virtual int primaryIndex() const = 0;
    virtual QPoint cursorPosition() const = 0;

    // QGuiApplication's screens and QCursor.
    static PanelScreens *system();
};

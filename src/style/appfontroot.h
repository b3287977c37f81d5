#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Put once on the root of a window (or of a view shown outside the windows): its texts inherit the app
// font's body style while the font settings are away from their defaults, and the desktop's font while
// they are not, following each change. Owned by the widget.
class AppFontRoot : public QObject
{
    Q_OBJECT
public:
    static AppFontRoot *apply(QWidget *root);
    ~AppFontRoot() override;

private:
    explicit AppFontRoot(QWidget *root);
    void update();

    QPointer<QWidget> m_root;
};

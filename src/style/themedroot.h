#pragma once

#include <QPointer>
#include <QWidget>

// The wrapper every window's content sits in: the application's locale and writing direction, the app
// font, and the accent through the application palette. An accent change repaints the content in place
// and never rebuilds it, so what the user is typing or has scrolled to stays.
class ThemedRoot : public QWidget
{
    Q_OBJECT
public:
    explicit ThemedRoot(QWidget *content, QWidget *parent = nullptr);
    ~ThemedRoot() override;

    QWidget *content() const { return m_content; }

private:
    QPointer<QWidget> m_content;
};

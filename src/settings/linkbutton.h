#pragma once

#include <QPushButton>

// A button drawn as a link: flat, with the pointing hand, its text in the link colour of the palette in
// force, also after the appearance changes.
class LinkButton : public QPushButton
{
    Q_OBJECT
public:
    explicit LinkButton(const QString &text, QWidget *parent = nullptr);
    ~LinkButton() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void followLinkColour();
};

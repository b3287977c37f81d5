#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// An empty state: a large symbol, a title, a description and, when asked for, one prominent action button,
// centred in the space it is given.
class ContentUnavailableView : public QWidget
{
    Q_OBJECT
public:
    ContentUnavailableView(const QString &symbol, const QString &title, const QString &description,
                           QWidget *parent = nullptr);
    ~ContentUnavailableView() override;

    // Adds the action button (once); its clicks are the caller's.
    QPushButton *addAction(const QString &label);

    QLabel *titleLabel() const { return m_title; }
    QLabel *descriptionLabel() const { return m_description; }
    QPushButton *actionButton() const { return m_action; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateSymbol();

    QString m_symbol;
    QLabel *m_icon;
    QLabel *m_title;
    QLabel *m_description;
    QPushButton *m_action = nullptr;
};

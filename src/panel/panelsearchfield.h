#pragma once

#include <QWidget>

class PanelModel;
class QLineEdit;
class QToolButton;

// The panel's search field: a magnifier, the text field bound to the model's query, and a clear button
// while there is text; on a capsule. What the text means is the library's search syntax.
class PanelSearchField : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHorizontalWidth = 300;

    explicit PanelSearchField(PanelModel *model, QWidget *parent = nullptr);
    ~PanelSearchField() override;

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *clearButton() const { return m_clear; }
    void focusText();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void modelChanged();

    PanelModel *m_model;
    QLineEdit *m_edit;
    QToolButton *m_clear;
};

#pragma once

#include <QScrollArea>

class QVBoxLayout;

// A settings page laid out as a grouped form: sections stacked top to bottom in a scrolling column.
class SettingsForm : public QScrollArea
{
    Q_OBJECT
public:
    explicit SettingsForm(QWidget *parent = nullptr);
    ~SettingsForm() override;

    // Appends a section (or any widget) below the others; the form takes it over.
    void addSection(QWidget *section);

private:
    QVBoxLayout *m_column;
};

#pragma once

#include "style/appfont.h"

#include <QGroupBox>

#include <optional>

class QFormLayout;
class QLabel;
class QLayout;
class QVBoxLayout;

// One section of a grouped settings form: its header as the box's title, labelled rows, and an optional
// footer in the caption style and the secondary text colour under the rows.
class FormSection : public QGroupBox
{
    Q_OBJECT
public:
    explicit FormSection(const QString &header, QWidget *parent = nullptr);
    ~FormSection() override;

    QFormLayout *form() const { return m_form; }
    // A row with its label on the leading side; returns the row's index.
    int addRow(const QString &label, QWidget *field);
    int addRow(const QString &label, QLayout *field);
    // A row across the whole width.
    int addRow(QWidget *wide);
    int addRow(QLayout *wide);
    void setRowVisible(int row, bool visible);

    QLabel *setFooter(const QString &text);
    QLabel *footer() const { return m_footer; }

    // A wrapped text in a text style of the app font, in the secondary text colour of the palette (it
    // follows the palette when the appearance changes).
    static QLabel *secondaryLabel(const QString &text, TextStyle style, QWidget *parent = nullptr);
    // A text in a fixed colour (orange notes, red errors) and a text style.
    static QLabel *colouredLabel(const QString &text, const QColor &color, TextStyle style,
                                 QWidget *parent = nullptr);
    // A symbol beside a text, both in one colour (none: the secondary text colour), in a text style.
    static QWidget *symbolLabel(const QString &symbol, const QString &text,
                                const std::optional<QColor> &color, TextStyle style,
                                QWidget *parent = nullptr);

private:
    QVBoxLayout *m_layout;
    QFormLayout *m_form;
    QLabel *m_footer = nullptr;
};

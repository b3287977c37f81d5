/*
 * Builds a titled box with two nested layouts: a form layout holding the rows, and an outer
 * vertical layout that keeps the footer beneath them. Each addRow appends to the form and returns
 * the new row's index, which setRowVisible takes later. The static label makers need no section;
 * setFooter and symbolLabel build their texts through them.
 */
#include "forms/formsection.h"

#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FormSection::FormSection(const QString &header, QWidget *parent)
    : QGroupBox(header, parent)
    , m_layout(new QVBoxLayout(this))
    , m_form(new QFormLayout)
{
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_form->setLabelAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    // The form was created without a parent; adding it here gives it to the outer layout and makes
    // it the first item, above any footer.
    m_layout->addLayout(m_form);
}

FormSection::~FormSection() = default;

int FormSection::addRow(const QString &label, QWidget *field)
{
    m_form->addRow(label, field);
    // Rows count from 0, so the first row added returns 1 - 1 = 0. Inserting or removing a row
    // above through form() shifts the indexes already handed out.
    return m_form->rowCount() - 1;
}

int FormSection::addRow(const QString &label, QLayout *field)
{
    m_form->addRow(label, field);
    return m_form->rowCount() - 1;
}

int FormSection::addRow(QWidget *wide)
{
    m_form->addRow(wide);
    return m_form->rowCount() - 1;
}

int FormSection::addRow(QLayout *wide)
{
    m_form->addRow(wide);
    return m_form->rowCount() - 1;
}

void FormSection::setRowVisible(int row, bool visible)
{
    m_form->setRowVisible(row, visible);
}

QLabel *FormSection::setFooter(const QString &text)
{
    // The label is made on the first call only; later calls change its text, so a pointer returned
    // earlier stays good.
    if (!m_footer) {
        m_footer = secondaryLabel(text, TextStyle::Caption, this);
        m_footer->setObjectName(QStringLiteral("footer"));
        m_layout->addWidget(m_footer);
    }
    m_footer->setText(text);
    return m_footer;
}

QLabel *FormSection::secondaryLabel(const QString &text, TextStyle style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Plain text keeps markup in the string from being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    AppFontModifier::apply(label, style);
    return label;
}

QLabel *FormSection::colouredLabel(const QString &text, const QColor &color, TextStyle style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    // Set on the label's own palette, so this colour stays when the application's palette changes.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    AppFontModifier::apply(label, style);
    return label;
}

QWidget *FormSection::symbolLabel(const QString &symbol, const QString &text,
                                  const std::optional<QColor> &color, TextStyle style, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    QLabel *label = color ? colouredLabel(text, *color, style, row) : secondaryLabel(text, style, row);
    label->setObjectName(QStringLiteral("text"));
    auto *icon = new QLabel(row);
    icon->setObjectName(QStringLiteral("symbol"));
    // Measured after the text style was applied to the label, so the symbol matches the height of
    // the text beside it.
    const int size = QFontMetrics(label->font()).height();
    if (color)
        icon->setPixmap(Symbols::tinted(symbol, *color, size, row->devicePixelRatioF()));
    else
        Symbols::show(icon, symbol, QPalette::PlaceholderText, size);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    // Stretch 1 gives the text all spare width, while the symbol keeps its own.
    layout->addWidget(label, 1, Qt::AlignVCenter);
    return row;
}

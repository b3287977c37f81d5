/*
 * Makes and styles the small widgets of the rules pages, so that they share fonts, colours and
 * button looks. The functions keep no state; a widget they create belongs to the parent passed in.
 */
#include "rules/ui/rulestyle.h"

#include "forms/removebuttonicon.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace RuleStyle {

QColor green()
{
    return QColor(52, 199, 89);
}

QColor orange()
{
    return QColor(255, 149, 0);
}

QColor red()
{
    return QColor(255, 59, 48);
}

// At a body size of 13 the result equals points; at 15, a size of 12 becomes 12 * 15 / 13, about
// 13.8.
double designSize(double points)
{
    return AppFont::styleSize(TextStyle::Body) * points / 13.0;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // Both roles are set because labels draw with WindowText while text fields draw with Text.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
    // A secondary line draws with another role; the colour given is the one it shows from now on.
    widget->setForegroundRole(QPalette::WindowText);
}

void setSecondary(QWidget *widget)
{
    // Only the role changes, so the colour still follows the widget's palette.
    widget->setForegroundRole(QPalette::PlaceholderText);
}

QLabel *label(const QString &text, TextStyle style, QWidget *parent, std::optional<QColor> color)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    AppFontModifier::apply(label, style);
    if (color)
        setTextColor(label, *color);
    else
        setSecondary(label);
    return label;
}

QToolButton *borderlessButton(const QString &title, const QString &symbol, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(title);
    button->setAutoRaise(true);
    // Without a symbol the button keeps its default style and shows the title alone.
    if (!symbol.isEmpty()) {
        button->setIcon(Symbols::icon(symbol, QPalette::Highlight));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

// The caller sets the menu afterwards.
QToolButton *menuButton(const QString &title, const QString &symbol, QWidget *parent)
{
    QToolButton *button = borderlessButton(title, symbol, parent);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

QToolButton *removeButton(const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(removeButtonIcon());
    button->setToolTip(tip);
    // The button has no text, so the tip also names it for screen readers.
    button->setAccessibleName(tip);
    return button;
}

QString menuText(const QString &text)
{
    // "Save & send" becomes "Save && send", which Qt draws with one ampersand.
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}

void showText(QLineEdit *field, const QString &text)
{
    if (field->hasFocus() || field->text() == text)
        return;
    field->setText(text);
}

void showText(QPlainTextEdit *field, const QString &text)
{
    if (field->hasFocus() || field->toPlainText() == text)
        return;
    // QPlainTextEdit emits textChanged for changes made by code too, so without the blocker a
    // shown value would be reported like typed text. The line edit version does not block: its
    // setText emits textChanged but not textEdited.
    const QSignalBlocker blocker(field);
    field->setPlainText(text);
}

} // namespace RuleStyle

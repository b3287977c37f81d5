#pragma once

#include "style/appfont.h"

#include <QColor>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QWidget;

// The small look of the rules editor: its three signal colours, caption lines in the app font, and the
// borderless buttons and menus of its rows.
namespace RuleStyle {

QColor green();
QColor orange();
QColor red();

// A fixed size of the design (given against a 13-point body text) on this desktop: the same proportion of
// the desktop's body size, so that the font settings scale it like every text style.
double designSize(double points);

// A wrapping line in the app font at a text style, in the secondary text colour unless given one.
QLabel *label(const QString &text, TextStyle style, QWidget *parent, std::optional<QColor> color = {});
void setTextColor(QWidget *widget, const QColor &color);
void setSecondary(QWidget *widget);

// A borderless button with a symbol and a title beside it.
QToolButton *borderlessButton(const QString &title, const QString &symbol, QWidget *parent);
// A borderless button that opens its menu at once.
QToolButton *menuButton(const QString &title, const QString &symbol, QWidget *parent);
// The remove button of a list row.
QToolButton *removeButton(const QString &tip, QWidget *parent);

// A text shown as a menu item exactly as written ("&" is no mnemonic).
QString menuText(const QString &text);

// Shows a value the store holds without disturbing the user: a field with focus keeps its own text and
// caret, and a field that already shows the value is not touched.
void showText(QLineEdit *field, const QString &text);
void showText(QPlainTextEdit *field, const QString &text);

} // namespace RuleStyle

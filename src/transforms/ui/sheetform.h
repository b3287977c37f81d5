#pragma once

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

// What the sheets and pages of snippets and transforms share: a form section as a group box, the small grey
// footer under it, and the two ways names are trimmed.
namespace SheetForm {

// A group box titled title (no title: none) holding the widgets one under another.
QGroupBox *section(const QString &title, const QList<QWidget *> &widgets, QWidget *parent);
// Caption size, secondary colour, wrapped, plain text.
void styleFooter(QLabel *label);
// Spaces and tabs off both ends; nothing else.
QString trimSpacesAndTabs(const QString &text);
// Tabs and every Unicode space separator off both ends; line breaks stay.
QString trimSpaceSeparators(const QString &text);
// A point size of the reference design, whose body text is 13 points, on this desktop, whose body text is
// its interface font: 13 gives the body size, 14 a little more.
double designPoints(double points);
// Text left to right whatever the interface's direction, for code and samples.
void leftToRight(QWidget *editor);

} // namespace SheetForm

/*
 * Builds the common parts of form sheets: widgets are stacked into a group box, labels get their
 * footer look and editors are fixed to left to right. The two trims share one scan and differ only
 * in the test for a character that may go.
 */
#include "transforms/ui/sheetform.h"

#include "style/appfontmodifier.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

namespace SheetForm {

QGroupBox *section(const QString &title, const QList<QWidget *> &widgets, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return box;
}

void styleFooter(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    AppFontModifier::apply(label, TextStyle::Caption);
}

namespace {

// Two indexes close in from the ends. The start < end guards stop them on a text that is blank
// throughout, which gives an empty string.
template<typename Trimmed> QString trimBy(const QString &text, Trimmed trimmed)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && trimmed(text.at(start)))
        ++start;
    while (end > start && trimmed(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString trimSpacesAndTabs(const QString &text)
{
    return trimBy(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}

QString trimSpaceSeparators(const QString &text)
{
    return trimBy(text, [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; });
}

double designPoints(double points)
{
    // With a Body style size of 10, designPoints(14) gives 14 * 10 / 13, about 10.8.
    return points * AppFont::styleSize(TextStyle::Body) / 13.0;
}

void leftToRight(QWidget *editor)
{
    editor->setLayoutDirection(Qt::LeftToRight);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(editor)) {
        // defaultTextOption() returns a copy, so the changed option has to be set on the document
        // again.
        QTextOption option = plain->document()->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        plain->document()->setDefaultTextOption(option);
    }
}

} // namespace SheetForm

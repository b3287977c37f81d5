/*
 * Builds a centred column of symbol, title and description, with room for one button added later.
 * The symbol and the button take their colours from the palette at the moment they are set, so
 * updateSymbol runs after construction, after the button is added and on each palette change.
 */
#include "transforms/ui/contentunavailableview.h"

#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSymbolSize = 44;
constexpr int kTextWidth = 360;

} // namespace

ContentUnavailableView::ContentUnavailableView(const QString &symbol, const QString &title,
                                               const QString &description, QWidget *parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_icon(new QLabel)
    , m_title(new QLabel(title))
    , m_description(new QLabel(description))
{
    // A column as wide as the space allows up to kTextWidth, centred: wrapped texts get the whole column.
    auto *row = new QHBoxLayout(this);
    auto *column = new QWidget(this);
    column->setMaximumWidth(kTextWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addStretch(1);
    // The 100 to 1 stretch gives the column nearly all the width until it reaches its maximum; the
    // outer stretches then share the rest. With 1000 to spare it gets 360, and 320 stays on either
    // side.
    row->addWidget(column, 100);
    row->addStretch(1);
    auto *layout = new QVBoxLayout(column);
    layout->addStretch(1);
    m_icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_icon);
    layout->addSpacing(6);
    for (QLabel *label : {m_title, m_description}) {
        // A title or description with angle brackets is shown as typed, not read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    m_title->setObjectName(QStringLiteral("emptyTitle"));
    m_description->setObjectName(QStringLiteral("emptyDescription"));
    AppFontModifier::apply(m_title, TextStyle::Title2, FontWeight::Bold);
    AppFontModifier::apply(m_description, TextStyle::Body);
    m_description->setForegroundRole(QPalette::PlaceholderText);
    layout->addStretch(1);
    updateSymbol();
}

ContentUnavailableView::~ContentUnavailableView() = default;

QPushButton *ContentUnavailableView::addAction(const QString &label)
{
    // A second call keeps the first button and ignores the new label.
    if (m_action)
        return m_action;
    m_action = new QPushButton(label, this);
    m_action->setDefault(true);
    // The title's parent is the column, whose layout no field keeps. The bottom stretch is its
    // last item, so inserting at count() - 1 puts the gap, then the button, above it and keeps the
    // block centred.
    auto *box = static_cast<QVBoxLayout *>(m_title->parentWidget()->layout());
    box->insertSpacing(box->count() - 1, 10);
    box->insertWidget(box->count() - 1, m_action, 0, Qt::AlignHCenter);
    updateSymbol();
    return m_action;
}

void ContentUnavailableView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The pixmap has its colour baked in and does not follow the palette by itself.
    if (event->type() == QEvent::PaletteChange)
        updateSymbol();
}

void ContentUnavailableView::updateSymbol()
{
    m_icon->setPixmap(Symbols::tinted(m_symbol, palette().color(QPalette::PlaceholderText), kSymbolSize,
                                      devicePixelRatioF()));
    // The prominent action is filled with the accent, and follows it when the accent changes.
    if (m_action) {
        QPalette filled = palette();
        filled.setColor(QPalette::Button, filled.color(QPalette::Highlight));
        filled.setColor(QPalette::ButtonText, filled.color(QPalette::HighlightedText));
        // This changes the button's own palette, not this widget's, so it does not come back
        // through changeEvent.
        m_action->setPalette(filled);
    }
}

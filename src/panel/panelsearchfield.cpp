/*
 * Keeps a line edit and the model's query in step, in both directions. Typing passes through
 * textChanged to the model's setQuery, and queryChanged brings the model's text back through
 * modelChanged, which also shows or hides the clear button. The clear button touches the model
 * alone, and the edit empties when the query change comes back.
 */
#include "panel/panelsearchfield.h"

#include "panel/panelmodel.h"
#include "style/symbols.h"
#include "views/viewpaint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int kSymbol = 14;
} // namespace

PanelSearchField::PanelSearchField(PanelModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_edit(new QLineEdit(this))
    , m_clear(new QToolButton(this))
{
    setObjectName(QStringLiteral("searchField"));
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(11, 7, 11, 7);
    layout->setSpacing(6);
    auto *glass = new QLabel(this);
    glass->setPixmap(
        Symbols::tinted(QStringLiteral("magnifyingglass"), secondary, kSymbol, devicePixelRatioF()));
    layout->addWidget(glass);

    m_edit->setFrame(false);
    m_edit->setAccessibleName(tr("Search clips"));
    m_edit->setPlaceholderText(tr("Search, e.g. kind:link app:browser"));
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Lets the capsule drawn in paintEvent show through the edit.
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    layout->addWidget(m_edit, 1);

    m_clear->setAutoRaise(true);
    // A click on the button leaves the keyboard in the edit, so typing can go on at once.
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setIcon(Symbols::icon(QStringLiteral("xmark.circle.fill"), secondary));
    m_clear->setToolTip(tr("Clear search"));
    m_clear->setAccessibleName(tr("Clear search"));
    m_clear->setObjectName(QStringLiteral("clearSearch"));
    // No taller than the text, so that the field keeps its height when the button comes with the first
    // character typed: a taller field would shrink the list and redraw every card in it.
    m_clear->setMaximumHeight(std::max(m_edit->sizeHint().height(), glass->sizeHint().height()));
    layout->addWidget(m_clear);

    connect(m_edit, &QLineEdit::textChanged, model, &PanelModel::setQuery);
    connect(m_clear, &QToolButton::clicked, model, [model] { model->setQuery(QString()); });
    connect(model, &PanelModel::queryChanged, this, &PanelSearchField::modelChanged);
    // Takes over a query the model already holds and hides the clear button if there is none,
    // since no signal has come yet.
    modelChanged();
}

PanelSearchField::~PanelSearchField() = default;

void PanelSearchField::modelChanged()
{
    const QString query = m_model->query();
    // setText moves the cursor to the end and drops the undo history, so it must not run for text
    // the edit itself just sent: a letter typed in the middle of a word would throw the cursor to
    // the end.
    if (m_edit->text() != query)
        m_edit->setText(query);
    // Any text at all, a single space too, can be cleared.
    m_clear->setVisible(!query.isEmpty());
}

void PanelSearchField::focusText()
{
    m_edit->setFocus(Qt::OtherFocusReason);
}

void PanelSearchField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(0.09f);
    const QRectF area(rect());
    // A radius of half the height makes the ends half circles: 16 for a field 32 high.
    ViewPaint::fillRounded(&painter, area, area.height() / 2, Qt::NoPen, fill);
}

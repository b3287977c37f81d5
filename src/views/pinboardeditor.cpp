/*
 * Builds the board sheet and keeps its widgets in step with three values: the text in the name
 * field, m_color and m_symbol. A click on a swatch or icon goes through setColor() or setSymbol(),
 * and typing goes through textChanged; all of them end in refresh(), which works out the checked
 * buttons and whether Save is enabled. Buttons are matched to boardColors() and boardSymbols() by
 * index, so they must be created in the order of those lists. save() then either changes the
 * stored board or asks the clip service for a new one.
 */
#include "views/pinboardeditor.h"

#include "clips/clipservice.h"
#include "clips/colorsyntax.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "views/adaptivegridlayout.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each column is 4 wider than the button it holds: 32 for a swatch of 28, 38 for an icon square of
// 34.
constexpr int kSwatch = 28;
constexpr int kSwatchColumn = 32;
constexpr int kIconSquare = 34;
constexpr int kIconColumn = 38;
constexpr int kIconRadius = 9;
constexpr int kIconPoints = 16;
constexpr int kColumnSpacing = 8;
constexpr int kRowSpacing = 10;
constexpr int kGridInset = 4;

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// One colour of the list: a filled circle, ringed in white while it is the chosen one.
class SwatchButton final : public QAbstractButton
{
public:
    SwatchButton(const QString &value, QWidget *parent)
        : QAbstractButton(parent)
        , m_value(value)
    {
        // A click toggles a checkable button before clicked() is emitted, so clicking the chosen
        // swatch unchecks it for a moment; the refresh() that follows checks it again.
        setCheckable(true);
        setFixedSize(kSwatch, kSwatch);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by half the width of the outline pen, so the outline covers 0 to 28 and is not cut
        // off at the widget's edge.
        const QRectF circle(0.5, 0.5, kSwatch - 1, kSwatch - 1);
        painter.setPen(Qt::NoPen);
        // A text that is not a colour is drawn grey.
        painter.setBrush(colorFromText(m_value).value_or(QColor(Qt::gray)));
        painter.drawEllipse(circle);
        if (isChecked()) {
            // The ring's centre line lies 0.5 + 1.5 = 2 from the edge, so its 3-wide stroke covers
            // 0.5 to 3.5 and stays within the filled circle.
            painter.setPen(QPen(Qt::white, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(1.5, 1.5, -1.5, -1.5));
        }
        // Drawn after the ring, so that the faint edge stays visible over the white.
        painter.setPen(QPen(withAlpha(palette().color(QPalette::WindowText), 0.2), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
            painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
        }
    }

private:
    QString m_value;
};

// One icon of the list on a rounded square; the chosen one is white on the chosen colour.
class IconChoiceButton final : public QAbstractButton
{
public:
    // The colour comes from a function called at each paint, not from a stored copy, so a newly
    // chosen colour needs only a repaint to show.
    IconChoiceButton(const QString &symbol, std::function<QColor()> chosenColor, QWidget *parent)
        : QAbstractButton(parent)
        , m_symbol(symbol)
        , m_chosenColor(std::move(chosenColor))
    {
        setCheckable(true);
        setFixedSize(kIconSquare, kIconSquare);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor primary = palette().color(QPalette::WindowText);
        QPainterPath square;
        square.addRoundedRect(QRectF(rect()), kIconRadius, kIconRadius);
        painter.fillPath(square, isChecked() ? m_chosenColor() : withAlpha(primary, 0.06));
        // In one colour: some theme icons for these names are full-colour pictures.
        const QRect glyph((width() - kIconPoints) / 2, (height() - kIconPoints) / 2, kIconPoints,
                          kIconPoints);
        // The glyph starts (34 - 16) / 2 = 9 from the left and top, which centres it in the
        // square.
        painter.drawPixmap(glyph,
                           Symbols::tinted(m_symbol, isChecked() ? QColor(Qt::white) : primary, kIconPoints,
                                           devicePixelRatioF()));
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), kIconRadius,
                                    kIconRadius);
        }
    }

private:
    QString m_symbol;
    std::function<QColor()> m_chosenColor;
};

// The box has no parent yet. Adding it to the dialog's layout gives it, along with the widgets in
// its content, to the dialog.
QGroupBox *section(const QString &title, QLayout *content)
{
    auto *box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

} // namespace

// The first entry is the colour a new board starts with. refresh() compares the texts exactly, so
// a board stored with "#12a37f" in lower case would show no swatch as chosen.
const QStringList &PinboardEditor::boardColors()
{
    static const QStringList colors{
        QStringLiteral("#12A37F"), QStringLiteral("#3B82F6"), QStringLiteral("#8B5CF6"),
        QStringLiteral("#EC4899"), QStringLiteral("#F97316"), QStringLiteral("#EAB308"),
        QStringLiteral("#EF4444"), QStringLiteral("#14B8A6"), QStringLiteral("#64748B"),
    };
    return colors;
}

// The first entry is a new board's icon. The names are stored with boards as they stand here, so
// renaming one leaves boards that use the old name without a checked button.
const QStringList &PinboardEditor::boardSymbols()
{
    static const QStringList symbols{
        QStringLiteral("pin.fill"),       QStringLiteral("star.fill"),
        QStringLiteral("heart.fill"),     QStringLiteral("bolt.fill"),
        QStringLiteral("briefcase.fill"), QStringLiteral("house.fill"),
        QStringLiteral("cart.fill"),      QStringLiteral("graduationcap.fill"),
        QStringLiteral("hammer.fill"),    QStringLiteral("chevron.left.forwardslash.chevron.right"),
        QStringLiteral("envelope.fill"),  QStringLiteral("key.fill"),
        QStringLiteral("person.fill"),    QStringLiteral("flag.fill"),
        QStringLiteral("bookmark.fill"),  QStringLiteral("folder.fill"),
    };
    return symbols;
}

QString PinboardEditor::trimmedName(const QString &name)
{
    // Line feeds are control characters, not space separators, so they end the trimming: in "\t
    // Notes \n" the start moves to 2 but the end stays at 9, which leaves "Notes \n". A no-break
    // space does count as a space here.
    const auto horizontal = [](QChar ch) {
        return ch == u'\t' || ch.category() == QChar::Separator_Space;
    };
    qsizetype start = 0;
    qsizetype end = name.size();
    while (start < end && horizontal(name.at(start)))
        ++start;
    // Bounded by start, so a name of nothing but spaces ends with start equal to end and gives an
    // empty text.
    while (end > start && horizontal(name.at(end - 1)))
        --end;
    return name.mid(start, end - start);
}

PinboardEditor::PinboardEditor(const std::optional<Pinboard> &board, QWidget *parent)
    : QDialog(parent)
    , m_board(board)
    , m_color(boardColors().first())
    , m_symbol(boardSymbols().first())
    , m_name(new QLineEdit)
    , m_save(new QPushButton(tr("Save")))
    , m_cancel(new QPushButton(tr("Cancel")))
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(board ? tr("Edit Board") : tr("New Board"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto *layout = new QVBoxLayout(this);

    auto *nameLayout = new QVBoxLayout;
    m_name->setPlaceholderText(tr("e.g. Email replies"));
    m_name->setAccessibleName(tr("Board name"));
    nameLayout->addWidget(m_name);
    layout->addWidget(section(tr("Name"), nameLayout));

    auto *colors = new AdaptiveGridLayout(kSwatchColumn, kColumnSpacing, kRowSpacing);
    colors->setContentsMargins(0, kGridInset, 0, kGridInset);
    int position = 0;
    for (const QString &value : boardColors()) {
        auto *button = new SwatchButton(value, this);
        button->setAccessibleName(tr("Color %1").arg(++position));
        button->setToolTip(value);
        // Connected to clicked(), not toggled(): the setChecked() calls in refresh() emit
        // toggled(), which would lead back into setColor() for each swatch that changes.
        connect(button, &QAbstractButton::clicked, this, [this, value] { setColor(value); });
        colors->addWidget(button);
        m_colorButtons << button;
    }
    layout->addWidget(section(tr("Color"), colors));

    auto *icons = new AdaptiveGridLayout(kIconColumn, kColumnSpacing, kRowSpacing);
    icons->setContentsMargins(0, kGridInset, 0, kGridInset);
    // Reads m_color whenever a button paints. A board may hold a text that is no colour, and the
    // accent colour then takes its place.
    const auto chosenColor = [this] {
        return colorFromText(m_color).value_or(Theme::accentColor());
    };
    for (const QString &symbol : boardSymbols()) {
        auto *button = new IconChoiceButton(symbol, chosenColor, this);
        button->setAccessibleName(tr("Icon"));
        connect(button, &QAbstractButton::clicked, this, [this, symbol] { setSymbol(symbol); });
        icons->addWidget(button);
        m_iconButtons << button;
    }
    layout->addWidget(section(tr("Icon"), icons));
    layout->addStretch(1);

    auto *buttons = new QDialogButtonBox;
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    buttons->addButton(m_save, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    // Only a button already inside the dialog becomes its default: made so earlier, the dialog would pick
    // the first button of the box (Cancel) as well when shown, and Return would cancel.
    m_save->setDefault(true);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &PinboardEditor::save);
    connect(m_name, &QLineEdit::textChanged, this, &PinboardEditor::refresh);

    load();
    // load() returns at once for a new board, so this call is what marks the default colour and
    // icon and disables Save while the name is empty.
    refresh();
}

PinboardEditor::~PinboardEditor() = default;

QString PinboardEditor::name() const
{
    return m_name->text();
}

void PinboardEditor::setColor(const QString &color)
{
    m_color = color;
    refresh();
}

void PinboardEditor::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    refresh();
}

// Calling this again drops unsaved edits to an existing board; for a new board it changes nothing.
void PinboardEditor::load()
{
    if (!m_board)
        return;
    m_name->setText(DefaultNames::display(m_board->name));
    m_color = m_board->colorHex;
    m_symbol = m_board->symbol;
    // The refresh set off by setText() ran before the colour and symbol were taken over, and does
    // not run at all if the text stayed the same.
    refresh();
}

void PinboardEditor::refresh()
{
    // setColor() takes any text, so a colour outside the list leaves every swatch unchecked and is
    // still what gets saved.
    for (int i = 0; i < m_colorButtons.size(); ++i)
        m_colorButtons.at(i)->setChecked(boardColors().at(i) == m_color);
    for (int i = 0; i < m_iconButtons.size(); ++i) {
        m_iconButtons.at(i)->setChecked(boardSymbols().at(i) == m_symbol);
        // The chosen icon's square takes the chosen colour at once.
        m_iconButtons.at(i)->update();
    }
    // Uses the same trimming as save(), so a name of spaces alone cannot be saved.
    m_save->setEnabled(!trimmedName(m_name->text()).isEmpty());
}

void PinboardEditor::save()
{
    const QString trimmed = trimmedName(m_name->text());
    // save() is public and can be called without the button, whose disabled state would otherwise
    // keep an empty name out.
    if (trimmed.isEmpty())
        return;
    ClipService *service = ClipService::shared();
    if (m_board) {
        // Only the three fields this sheet shows are written, onto the board as it is stored now, so that an
        // order changed while the sheet was open is kept.
        const auto stored = service->mainContext()->fetchBoards(QStringLiteral("id = ?"),
                                                                {m_board->idText()});
        // If the read fails or the board is no longer stored, the copy from when the sheet opened
        // is used, and update() below is skipped.
        Pinboard board = stored && !stored->isEmpty() ? stored->first() : *m_board;
        // The field was filled with the display form of the name, which need not equal the stored
        // one. An untouched field therefore leaves the stored name alone.
        if (trimmed != DefaultNames::display(board.name))
            board.name = trimmed;
        board.colorHex = m_color;
        board.symbol = m_symbol;
        if (stored && !stored->isEmpty())
            service->mainContext()->update(board);
        service->markChanged(true);
    } else {
        service->createBoard(trimmed, m_symbol, m_color);
    }
    accept();
}

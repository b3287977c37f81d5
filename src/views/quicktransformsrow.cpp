/*
 * Shows a heading above a sideways scrolling row of chips, one for each favourite transform that
 * can be resolved, followed by a button for the full picker. chips() turns the stored ids into
 * titles and symbols, and rebuild() compares that list with the shown one and replaces the buttons
 * only when it differs. Changed preferences and a new list of user transforms both lead to
 * rebuild(). The clip is merely kept: a chip reads it at the moment of the click.
 */
#include "views/quicktransformsrow.h"

#include "capture/clipactions.h"
#include "model/settingsstore.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "transforms/scriptrunner.h"
#include "transforms/texttransform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int kSpacing = 8;
constexpr int kChipPaddingX = 10;
constexpr int kChipPaddingY = 6;

// A titled symbol on a capsule of its own colour.
class ChipButton final : public QToolButton
{
public:
    ChipButton(const QString &title, const QString &symbol, bool accent, QWidget *parent)
        : QToolButton(parent)
        , m_accent(accent)
    {
        setText(title);
        setIcon(Symbols::icon(symbol, QPalette::ButtonText));
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setAutoRaise(true);
        setCursor(Qt::PointingHandCursor);
        // Sets the font that sizeHint() and paintEvent() both measure with, so they agree on the
        // layout.
        AppFontModifier::apply(this, TextStyle::Caption, FontWeight::Medium);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        const int icon = metrics.height();
        // With a font height of 16 and a text 50 wide, this gives 16 + 4 + 50 + 20 = 90 by 16 + 12
        // = 28. paintEvent() uses the same numbers, so a change to the gap of 4 or the padding
        // belongs in both places.
        return QSize(icon + 4 + metrics.horizontalAdvance(text()) + 2 * kChipPaddingX,
                     std::max(icon, metrics.height()) + 2 * kChipPaddingY);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = m_accent ? Theme::accentColor() : palette().color(QPalette::WindowText);
        fill.setAlphaF(m_accent ? 0.14 : 0.08);
        // Pressing deepens the tint: 0.14 becomes 0.252 for an accented chip and 0.08 becomes
        // 0.144 for a plain one.
        if (isDown())
            fill.setAlphaF(fill.alphaF() * 1.8);
        QPainterPath capsule;
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // A radius of half the height makes the ends full half circles.
        capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.fillPath(capsule, fill);
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
            painter.drawPath(capsule);
        }
        const QFontMetrics metrics(font());
        const int iconSize = metrics.height();
        QRect content(kChipPaddingX, 0, width() - 2 * kChipPaddingX, height());
        // visualRect() mirrors the place for right-to-left layouts: in a chip 90 wide, an icon 16
        // wide at x 10 moves to x 64.
        const QRect iconRect = QStyle::visualRect(
            layoutDirection(), rect(), QRect(content.left(), (height() - iconSize) / 2, iconSize, iconSize));
        icon().paint(&painter, iconRect);
        // For the chip of 90 this starts at 10 + 16 + 4 = 30 and is 70 - 20 = 50 wide, just what
        // sizeHint() reserved for the text.
        const QRect textRect = QStyle::visualRect(
            layoutDirection(), rect(),
            QRect(content.left() + iconSize + 4, 0, content.width() - iconSize - 4, height()));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, text());
    }

private:
    bool m_accent;
};

// A row that scrolls sideways without showing a scroll bar; the mouse wheel scrolls it too.
class SidewaysScroll final : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        const QPoint delta = event->angleDelta();
        // A sideways movement wins over a vertical one, so touchpads and tilting wheels scroll
        // directly and a plain wheel is redirected.
        const int step = delta.x() != 0 ? delta.x() : delta.y();
        QScrollBar *bar = horizontalScrollBar();
        // When all chips fit there is nothing to scroll, and the ignored event goes on to the
        // parent, so a surrounding scroll area can still move.
        if (bar->maximum() == 0) {
            event->ignore();
            return;
        }
        // A usual wheel notch of 120 moves the row by 60 pixels; the bar clamps the value at both
        // ends.
        bar->setValue(bar->value() - step / 2);
        event->accept();
    }
};

} // namespace

QuickTransformsRow::QuickTransformsRow(QWidget *parent)
    : QWidget(parent)
    , m_scroll(new SidewaysScroll)
    , m_row(new QHBoxLayout)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    auto *heading = new QLabel(tr("QUICK TRANSFORMS"));
    heading->setForegroundRole(QPalette::PlaceholderText);
    AppFontModifier::apply(heading, TextStyle::Caption2, FontWeight::Semibold);
    column->addWidget(heading);

    auto *content = new QWidget;
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(kSpacing);
    content->setLayout(m_row);
    // The layout is set on the content before this call, as QScrollArea requires for the widget to
    // be sized and shown properly.
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    // setWidget() turns the content's background filling on, so it has to be switched off after
    // that call for the parent's background to show through.
    content->setAutoFillBackground(false);
    column->addWidget(m_scroll);

    m_more = new ChipButton(tr("More…"), QStringLiteral("ellipsis.circle"), false, content);
    connect(m_more, &QAbstractButton::clicked, this, &QuickTransformsRow::moreRequested);
    m_row->addWidget(m_more);
    // Takes up the spare width at the end, so the chips keep their natural size at the leading
    // side.
    m_row->addStretch(1);

    connect(SettingsStore::shared(), &SettingsStore::prefsChanged, this, &QuickTransformsRow::rebuild);
    // Comes after m_more is created, because rebuild() takes the chips' parent and the row's
    // height from it.
    rebuild();
}

QuickTransformsRow::~QuickTransformsRow() = default;

QList<QuickTransformsRow::Chip> QuickTransformsRow::chips(const QStringList &favorites,
                                                          const QList<UserTransform> &transforms)
{
    QList<UserScript> scripts;
    scripts.reserve(transforms.size());
    for (const UserTransform &transform : transforms)
        scripts << transform.userScript();
    QList<Chip> found;
    for (const QString &id : favorites) {
        // Built-ins are looked up first, so an id that names one never reaches the user's
        // transforms.
        if (const TextTransform *builtin = TextTransform::byId(id)) {
            found << Chip{id, ScriptRunner::displayName(id, scripts), builtin->symbol()};
            continue;
        }
        for (const UserTransform &transform : transforms) {
            if (transform.transformId() == id) {
                found << Chip{id, ScriptRunner::displayName(id, scripts), QStringLiteral("wand.and.stars")};
                // The first match ends the search, so one stored id gives at most one chip.
                break;
            }
        }
    }
    return found;
}

void QuickTransformsRow::setClip(const ClipItem &clip)
{
    // No rebuild is needed, since neither titles nor symbols depend on the clip.
    m_clip = clip;
}

void QuickTransformsRow::setUserTransforms(const QList<UserTransform> &transforms)
{
    m_transforms = transforms;
    rebuild();
}

void QuickTransformsRow::rebuild()
{
    const QList<Chip> chips = QuickTransformsRow::chips(SettingsStore::shared()->prefs().favoriteTransforms,
                                                        m_transforms);
    // Keeping the buttons when nothing changed preserves their focus and pressed state across
    // unrelated preference changes.
    if (chips == m_chips && m_buttons.size() == chips.size())
        return;
    m_chips = chips;
    // Deleting a button also takes it out of the layout; the list is cleared right after, as its
    // pointers are then dangling.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    int at = 0;
    for (const Chip &chip : m_chips) {
        auto *button = new ChipButton(chip.title, chip.symbol, true, m_more->parentWidget());
        // The handler gets its own copy of the id, because the loop's chip does not outlive
        // m_chips being replaced.
        const QString id = chip.id;
        connect(button, &QAbstractButton::clicked, this,
                [this, id] { ClipActions::runTransformOnClip(m_clip, id, false); });
        // Counting up from 0 keeps the stored order and leaves the "More…" button and the stretch
        // behind the chips.
        m_row->insertWidget(at++, button);
        m_buttons << button;
    }
    m_scroll->setFixedHeight(m_more->sizeHint().height());
}

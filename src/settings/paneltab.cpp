/*
 * Builds the settings page for the panel's edge, size and pasting behaviour, and keeps its
 * controls in step with Defaults. Tiles, slider and terminal field write to their keys, and the
 * changed signal leads back to refreshEdge or refreshTerminals, so a change made elsewhere arrives
 * by the same route. Check boxes and the arrange picker are tied to their keys by SettingsBinding
 * instead. The paste permission is no stored key: a timer asks keySynth for it while the page is
 * visible, and refreshTrust redraws the status row when the answer differs.
 */
#include "settings/paneltab.h"

#include "capture/terminalapps.h"
#include "forms/formsection.h"
#include "forms/settingsbinding.h"
#include "library/groupby.h"
#include "model/defaults.h"
#include "platform/clock.h"
#include "platform/keysynth.h"
#include "settings/edgeoption.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"
#include "style/systemcolors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sizes in points, used by storedSize when the store holds no number or one that is not finite.
constexpr double kDefaultHeight = 330;
constexpr double kDefaultWidth = 400;
// Points per slider position: position 33 means 330 points, and the heights from 260 to 520 become
// positions 26 to 52.
constexpr int kStep = 10;

} // namespace

// keySynth may be null, which counts as not trusted; clock and defaults must be there. The trust
// state is read once here so that the first status row is right without waiting for a poll.
PanelTab::PanelTab(const SettingsServices &services, QWidget *parent)
    : SettingsForm(parent)
    , m_services(services)
    , m_trusted(services.keySynth && services.keySynth->isTrusted())
    , m_poll(services.clock->createTimer(this))
{
    addSection(buildPlacement());
    addSection(buildPasting());
    // The timer repeats, so one start in showEvent keeps it ticking until hideEvent stops it. It
    // is not started here.
    m_poll->setSingleShot(false);
    m_poll->setInterval(kTrustPollMs);
    connect(m_poll, &ClockTimer::timeout, this, &PanelTab::pollTrust);
    // All three placement keys lead to refreshEdge, because the edge decides which of the two
    // sizes is on show.
    connect(m_services.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == kEdgeKey || key == kHeightKey || key == kWidthKey)
            refreshEdge();
        else if (key == TerminalApps::kDefaultsKey)
            refreshTerminals();
    });
    // The refresh calls write into widgets made by buildPlacement and buildPasting, so both
    // sections must exist first.
    refreshEdge();
    refreshTerminals();
    refreshTrust();
}

// The child widgets are deleted by the QWidget destructor, after this class's members are gone. An
// editingFinished sent at that point would run a lambda that reads m_services.
PanelTab::~PanelTab()
{
    // The field loses the focus while the page goes away, after the page is no longer whole.
    m_terminals->disconnect(this);
}

// Creates the controls without their values: refreshEdge later fills in the slider's range and
// position, its name and the size label.
FormSection *PanelTab::buildPlacement()
{
    auto *section = new FormSection(tr("Where the history panel appears"), this);
    section->setObjectName(QStringLiteral("placement"));

    // The tiles name screen edges, which do not swap in a right-to-left language.
    auto *tiles = new QWidget(section);
    tiles->setLayoutDirection(Qt::LeftToRight);
    auto *row = new QHBoxLayout(tiles);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(14);
    // Together with the stretch after the loop this centres the tiles.
    row->addStretch(1);
    for (PanelEdge edge : PanelEdges::all()) {
        auto *option = new EdgeOption(edge, tiles);
        option->setObjectName(PanelEdges::raw(edge));
        m_edges << option;
        row->addWidget(option);
        // The edge is captured by value, since the loop variable is gone by the time a tile is
        // clicked.
        connect(option, &EdgeOption::clicked, this, [this, edge] { chooseEdge(edge); });
    }
    row->addStretch(1);
    section->addRow(tiles);

    auto *size = new QHBoxLayout;
    m_slider = new QSlider(Qt::Horizontal, section);
    m_slider->setObjectName(QStringLiteral("size"));
    m_slider->setFixedWidth(220);
    // An arrow key moves the size by 10 points, a page step by 20.
    m_slider->setSingleStep(1);
    m_slider->setPageStep(2);
    m_sizeValue = new QLabel(section);
    m_sizeValue->setObjectName(QStringLiteral("sizeValue"));
    m_sizeValue->setMinimumWidth(60);
    m_sizeValue->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    AppFontModifier::apply(m_sizeValue, TextStyle::Body, std::nullopt, FontDesign::Monospaced);
    size->addWidget(m_slider);
    size->addWidget(m_sizeValue);
    size->addStretch(1);
    m_sizeName = new QLabel(section);
    m_sizeName->setObjectName(QStringLiteral("sizeName"));
    section->form()->addRow(m_sizeName, size);
    connect(m_slider, &QSlider::valueChanged, this, [this](int steps) {
        // Only what the user moves is stored; showing a stored size sets the slider with signals blocked.
        const bool horizontal = PanelEdges::isHorizontal(currentEdge());
        // The edge is looked up at each move, so height and width keep separate values: position
        // 35 stores 350.0 under panelHeight for a horizontal edge, otherwise under panelWidth.
        m_services.defaults->setValue(horizontal ? kHeightKey : kWidthKey, double(steps * kStep));
    });

    // The key serves both as the object name and as the defaults key, so renaming one renames the
    // other.
    const auto addSwitch = [this, section](const QString &key, const QString &label, bool fallback) {
        auto *box = new QCheckBox(label, section);
        box->setObjectName(key);
        SettingsBinding::bindSwitch(box, m_services.defaults, key, fallback);
        section->addRow(box);
    };
    addSwitch(QStringLiteral("followMouse"), tr("Open on the screen where the mouse is"), true);
    addSwitch(QStringLiteral("closeOnBlur"), tr("Close when I click elsewhere"), true);

    auto *arrange = new QComboBox(section);
    arrange->setObjectName(QStringLiteral("panelGroupBy"));
    SettingsBinding::bindEnumPicker<GroupBy>(
        arrange, m_services.defaults,
        {QStringLiteral("panelGroupBy"), GroupBy::None, GroupBys::raw, GroupBys::fromRaw}, GroupBys::all(),
        GroupBys::title);
    section->addRow(tr("Arrange clips"), arrange);
    return section;
}

FormSection *PanelTab::buildPasting()
{
    auto *section = new FormSection(tr("Pasting"), this);
    section->setObjectName(QStringLiteral("pasting"));
    const auto addSwitch = [this, section](const QString &key, const QString &label, bool fallback) {
        auto *box = new QCheckBox(label, section);
        box->setObjectName(key);
        SettingsBinding::bindSwitch(box, m_services.defaults, key, fallback);
        section->addRow(box);
    };
    addSwitch(QStringLiteral("pasteOnSelect"), tr("Paste automatically after choosing a clip"), true);
    addSwitch(QStringLiteral("plainByDefault"), tr("Paste as plain text by default (Shift flips it)"), false);

    m_terminals = new QLineEdit(section);
    m_terminals->setObjectName(TerminalApps::kDefaultsKey);
    m_terminals->setPlaceholderText(tr("Window classes, separated by commas"));
    m_terminals->setClearButtonEnabled(true);
    // QLineEdit sends this on Return as well as on losing the focus, so the field may still have
    // the focus here. A list equal to the stored one is not written again.
    connect(m_terminals, &QLineEdit::editingFinished, this, [this] {
        const QStringList classes = TerminalApps::parse(m_terminals->text());
        if (classes != TerminalApps::added(m_services.defaults))
            TerminalApps::setAdded(m_services.defaults, classes);
        // Shown as stored, so that what was typed reads back in its tidied form.
        m_terminals->setModified(false);
        // Works only because the modified flag was cleared first: after Return the field still has
        // the focus, and refreshTerminals leaves a focused, modified field alone.
        refreshTerminals();
    });
    auto *terminals = new QVBoxLayout;
    terminals->setSpacing(2);
    terminals->addWidget(m_terminals);
    terminals->addWidget(FormSection::secondaryLabel(
        tr("Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other "
           "terminal here by its window class (WM_CLASS)."),
        TextStyle::Caption, section));
    section->addRow(tr("Other terminals"), terminals);

    auto *status = new QHBoxLayout;
    m_trustSymbol = new QLabel(section);
    m_trustSymbol->setObjectName(QStringLiteral("trustSymbol"));
    m_trustText = new QLabel(section);
    m_trustText->setObjectName(QStringLiteral("trustText"));
    AppFontModifier::apply(m_trustText, TextStyle::Callout);
    m_allow = new QPushButton(tr("Allow…"), section);
    m_allow->setObjectName(QStringLiteral("allow"));
    // The outcome of the request is not read here; pollTrust picks up a grant at a later tick.
    connect(m_allow, &QPushButton::clicked, this, [this] {
        if (m_services.keySynth)
            m_services.keySynth->requestTrust();
    });
    status->addWidget(m_trustSymbol, 0, Qt::AlignVCenter);
    status->addWidget(m_trustText, 0, Qt::AlignVCenter);
    status->addStretch(1);
    status->addWidget(m_allow, 0, Qt::AlignVCenter);
    section->addRow(status);
    section->setFooter(tr("Without the permission Snipvale still copies the clip. You just press Ctrl+V "
                          "yourself."));
    return section;
}

PanelEdge PanelTab::currentEdge() const
{
    return PanelEdges::current(m_services.defaults);
}

// refreshEdge may run twice for a real change, once through the changed signal. That does no harm,
// as it only sets widgets from the store.
void PanelTab::chooseEdge(PanelEdge edge)
{
    m_services.defaults->setValue(kEdgeKey, PanelEdges::raw(edge));
    // Clicking the chosen tile again stores nothing, but its look must come back.
    refreshEdge();
}

// Replaces a missing, NaN or infinite value but does not clamp: a stored height of 900 comes back
// as 900, so the label reads 900 pt while the slider rests at its end, 52.
double PanelTab::storedSize(bool horizontal) const
{
    const double fallback = horizontal ? kDefaultHeight : kDefaultWidth;
    const double value = m_services.defaults->number(horizontal ? kHeightKey : kWidthKey).value_or(fallback);
    return std::isfinite(value) ? value : fallback;
}

// Cuts the fraction off rather than rounding. The limit keeps the cast within the range of qint64,
// outside which it is undefined; a value beyond it, or one that is not finite, gives "0 pt".
QString PanelTab::sizeText(double points)
{
    const qint64 whole = std::isfinite(points) && std::abs(points) < 1e15 ? qint64(points) : 0;
    return tr("%1 pt").arg(whole);
}

void PanelTab::refreshEdge()
{
    const PanelEdge edge = currentEdge();
    for (EdgeOption *option : m_edges)
        option->setSelected(option->edge() == edge);
    const bool horizontal = PanelEdges::isHorizontal(edge);
    m_sizeName->setText(horizontal ? tr("Height") : tr("Width"));
    m_slider->setAccessibleName(m_sizeName->text());
    const double size = storedSize(horizontal);
    {
        // Changing the range can move the slider by itself. Going from a width of 640 (position
        // 64) to a horizontal edge clamps it to 52, and without the blocker that would store 520
        // as the height.
        const QSignalBlocker blocker(m_slider);
        if (horizontal)
            m_slider->setRange(260 / kStep, 520 / kStep);
        else
            m_slider->setRange(320 / kStep, 640 / kStep);
        // Rounds to the nearest step: 333.7 gives 33 and 335 gives 34.
        m_slider->setValue(int(std::lround(size / kStep)));
    }
    // Taken from the stored size, not from the slider, so 333.7 reads 333 pt although the slider
    // stands for 330.
    m_sizeValue->setText(sizeText(size));
    // As wide as the widest value in the interface language, so that the slider stays put as the value
    // changes.
    m_sizeValue->setFixedWidth(std::max(60, m_sizeValue->fontMetrics().horizontalAdvance(sizeText(640)) + 4));
}

// A field that has the focus but no edits is still overwritten, so it follows changes made
// elsewhere.
void PanelTab::refreshTerminals()
{
    // Someone typing keeps the text; it is stored when the field is left.
    if (m_terminals->hasFocus() && m_terminals->isModified())
        return;
    m_terminals->setText(TerminalApps::added(m_services.defaults).join(QStringLiteral(", ")));
    m_terminals->setModified(false);
}

void PanelTab::pollTrust()
{
    const bool trusted = m_services.keySynth && m_services.keySynth->isTrusted();
    // Without a change nothing is redrawn, which spares rendering the symbol at each tick.
    if (trusted == m_trusted)
        return;
    m_trusted = trusted;
    refreshTrust();
}

// Draws from m_trusted alone, so that field must be set before the call.
void PanelTab::refreshTrust()
{
    const QColor color = m_trusted ? SystemColors::green() : SystemColors::orange();
    const QString symbol = m_trusted ? QStringLiteral("checkmark.seal.fill")
                                     : QStringLiteral("exclamationmark.triangle.fill");
    // Rendered at the screen's pixel ratio so that the symbol stays sharp on high-density
    // displays.
    m_trustSymbol->setPixmap(Symbols::tinted(symbol, color, 16, devicePixelRatioF()));
    m_trustSymbol->setProperty("tint", color);
    m_trustText->setText(m_trusted ? tr("Auto-Paste is allowed")
                                   : tr("Auto-Paste needs Accessibility permission"));
    m_allow->setVisible(!m_trusted);
}

// The first tick comes a full interval after showing, so a permission changed while the page was
// hidden appears about 1.2 seconds later.
void PanelTab::showEvent(QShowEvent *event)
{
    SettingsForm::showEvent(event);
    m_poll->start();
}

// Also reached when SettingsView hides this page to switch to another, which ends the polling
// before the page is deleted.
void PanelTab::hideEvent(QHideEvent *event)
{
    SettingsForm::hideEvent(event);
    m_poll->stop();
}

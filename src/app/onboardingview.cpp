/*
 * Builds a fixed-size first-run view of three pages and keeps it in step with outside state. The
 * constructor fills in missing options, builds the widgets, then runs the refresh methods, which
 * write the changing text, colours and visibility into them. Afterwards shortcut changes, the tray
 * setting, a repeating trust poll and palette or direction events each lead back to the refresh
 * they affect. The current page number drives the stack, the dots and the buttons, and the last
 * page's button stores the onboarded flag before calling the close callback.
 */
#include "app/onboardingview.h"

#include "app/windowmanager.h"
#include "capture/hotkeysettings.h"
#include "model/defaults.h"
#include "platform/clock.h"
#include "platform/keysynth.h"
#include "platform/platformlayers.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"
#include "style/systemcolors.h"
#include "style/theme.h"

#include <QCheckBox>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace {

const QString kOnboarded = QStringLiteral("onboarded");

const QString kShowMenuBar = QStringLiteral("showMenuBar");

// The welcome band: the accent gradient behind the icon and the greeting.
class WelcomeBand : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::gradient(QRectF(rect()), layoutDirection()));
    }
};

// A filled circle, for the page dots and the step numbers.
class Dot : public QWidget
{
public:
    explicit Dot(int diameter, QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedSize(diameter, diameter);
    }
    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    QColor m_color;
};

QString rgba(const QColor &c, double alpha)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(alpha);
}

// The text colour at 60 percent, for symbols, which are pixmaps a stylesheet cannot colour.
// restyle uses the same 0.6 for labels, so change both together.
QColor secondary(const QWidget *w)
{
    QColor c = w->palette().color(QPalette::WindowText);
    c.setAlphaF(0.6f);
    return c;
}

// The parts of a combination as its key caps: "Shift+Super+V" gives Shift, Super, V ("+" itself can be the
// key).
QStringList capsOf(const QString &display)
{
    // A plus that is itself the key leaves empty parts: "Ctrl++" splits into Ctrl and two empty
    // strings. Those are dropped and one "+" is put back, giving Ctrl and +. A lone "+" splits
    // into two empty strings and ends as a single cap.
    QStringList parts = display.split(u'+');
    if (display.endsWith(QLatin1StringView("++")) || display == QLatin1StringView("+")) {
        while (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        parts << QStringLiteral("+");
    }
    parts.removeAll(QString());
    return parts;
}

} // namespace

OnboardingView::OnboardingView(std::function<void()> close, QWidget *parent)
    : OnboardingView(std::move(close), Options(), parent)
{ }

OnboardingView::OnboardingView(std::function<void()> close, Options options, QWidget *parent)
    : QWidget(parent)
    , m_close(std::move(close))
    , m_options(std::move(options))
{
    // Every gap is filled before anything is built, because the code below uses these members
    // without checking them. Objects passed in are kept as plain pointers and not deleted here, so
    // they must outlive the view.
    if (!m_options.hotKeys)
        m_options.hotKeys = HotKeySettings::shared();
    if (!m_options.keySynth)
        m_options.keySynth = PlatformLayers::keySynth();
    if (!m_options.clock)
        m_options.clock = PlatformLayers::clock();
    if (!m_options.defaults)
        m_options.defaults = Defaults::standard();
    if (!m_options.openSettings)
        m_options.openSettings = [](const QString &page) {
            WindowManager::shared()->showSettings(page);
        };
    if (!m_options.trayAvailable)
        m_options.trayAvailable = [] {
            return QSystemTrayIcon::isSystemTrayAvailable();
        };
    // Read before the first refreshTrust, so the page opens with the real state; pollTrust
    // refreshes only on a difference.
    m_trusted = m_options.keySynth->isTrusted();

    // The band takes 190 of the 660 pixels, which leaves 470 for the scrolling pages and the
    // navigation bar.
    setFixedSize(560, 660);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildBand());

    // The order of these calls is the page index that m_page selects. Their number must equal
    // kPageCount, which sets the dots, the limit of goNext and when the trailing button finishes.
    // The step numbers in the headers are written by hand to match.
    m_pages = new QStackedWidget;
    m_pages->addWidget(buildShortcutPage());
    m_pages->addWidget(buildPlacementPage());
    m_pages->addWidget(buildAutoPastePage());
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("pageArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_pages);
    layout->addWidget(scroll, 1);
    layout->addWidget(buildNavigationBar());

    connect(m_options.hotKeys, &HotKeySettings::changed, this, &OnboardingView::refreshShortcuts);
    // The checkbox writes this key, and the tray warning is updated only by way of this signal,
    // not by the checkbox itself.
    connect(m_options.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == kShowMenuBar)
            refreshPlacement();
    });
    m_poll = m_options.clock->createTimer(this);
    m_poll->setSingleShot(false);
    connect(m_poll, &ClockTimer::timeout, this, &OnboardingView::pollTrust);
    m_poll->start(kTrustPollMs);

    // The refreshes need every page in place: they write into widgets the builders made, and
    // setVisible(true) on a widget without a parent would open it as a window. restyle also finds
    // the step circles by searching the view's children.
    refreshShortcuts();
    refreshPlacement();
    refreshTrust();
    refreshNavigation();
    restyle();
}

OnboardingView::~OnboardingView() = default;

QWidget *OnboardingView::buildBand()
{
    auto *band = new WelcomeBand;
    band->setObjectName(QStringLiteral("welcomeBand"));
    band->setFixedHeight(190);
    auto *column = new QVBoxLayout(band);
    column->setContentsMargins(0, 22, 0, 22);
    column->setSpacing(8);
    column->setAlignment(Qt::AlignCenter);

    auto *icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/icons/snipvale.svg")).pixmap(72, 72));
    icon->setAlignment(Qt::AlignCenter);
    auto *shadow = new QGraphicsDropShadowEffect(icon);
    shadow->setColor(QColor(0, 0, 0, 84));
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 4);
    icon->setGraphicsEffect(shadow);
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto *title = new QLabel(tr("Welcome to Snipvale"));
    title->setObjectName(QStringLiteral("welcomeTitle"));
    AppFontModifier::apply(title, 26.0, FontWeight::Bold, FontDesign::Rounded);
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    auto *tagline = new QLabel(tr("Everything you copy, instantly searchable, on every device."));
    tagline->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.9);"));
    tagline->setAlignment(Qt::AlignCenter);
    tagline->setWordWrap(true);
    column->addWidget(tagline);
    return band;
}

QWidget *OnboardingView::stepHeader(int number, const QString &title)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *circle = new Dot(28);
    // The circle has no colour yet: restyle finds it by this name and gives it the accent.
    circle->setObjectName(QStringLiteral("stepDot"));
    auto *digit = new QLabel(QLocale().toString(number), circle);
    AppFontModifier::apply(digit, 14.0, FontWeight::Bold, FontDesign::Rounded);
    digit->setStyleSheet(QStringLiteral("color: white;"));
    digit->setAlignment(Qt::AlignCenter);
    // No layout places the digit, so this rectangle has to match the circle's diameter of 28.
    digit->setGeometry(0, 0, 28, 28);
    layout->addWidget(circle);
    auto *label = new QLabel(title);
    label->setObjectName(QStringLiteral("stepTitle"));
    AppFontModifier::apply(label, 20.0, FontWeight::Bold, FontDesign::Rounded);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    return row;
}

QLabel *OnboardingView::bodyText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    // The stylesheet in restyle picks out labels by this property and dims them. The constructor
    // applies the sheet after the labels exist; changing the property later would need the label's
    // style polished again.
    label->setProperty("secondaryText", true);
    AppFontModifier::apply(label, TextStyle::Callout);
    return label;
}

// out, if given, receives the text label so that it can be rewritten later, as refreshShortcuts
// does with the one created empty.
QWidget *OnboardingView::infoRow(const QString &symbol, const QColor &color, const QString &text,
                                 QLabel **out)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->setAlignment(Qt::AlignTop);
    auto *icon = new QLabel;
    icon->setFixedWidth(18);
    icon->setPixmap(Symbols::tinted(symbol, color, 16, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(icon, 0, Qt::AlignTop);
    QLabel *label = bodyText(text);
    layout->addWidget(label, 1);
    if (out)
        *out = label;
    return row;
}

QWidget *OnboardingView::optionRow(const QString &symbol, const QString &title, const QString &detail)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *icon = new QLabel;
    icon->setFixedWidth(26);
    icon->setPixmap(Symbols::tinted(symbol, Theme::accentColor(), 20, devicePixelRatioF()));
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleLabel = new QLabel(title);
    AppFontModifier::apply(titleLabel, TextStyle::Headline);
    texts->addWidget(titleLabel);
    texts->addWidget(bodyText(detail));
    layout->addLayout(texts, 1);
    return row;
}

// The object name gives the frame its background and rounded border, through the QFrame#card rule
// in restyle. The layout makes the frame the parent, and so the owner, of content.
QWidget *OnboardingView::card(QWidget *content)
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("card"));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(content);
    m_cards << frame;
    return frame;
}

namespace {

// Adding a row to the layout makes the page its parent, so the page owns the rows from then on.
// The closing stretch keeps them at the top, and a hidden row takes up no space.
QWidget *pageStack(const QList<QWidget *> &rows)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(36, 26, 36, 12);
    layout->setSpacing(16);
    for (QWidget *row : rows)
        layout->addWidget(row);
    layout->addStretch(1);
    return page;
}

} // namespace

QWidget *OnboardingView::buildShortcutPage()
{
    m_keyCaps = new QWidget;
    m_keyCaps->setObjectName(QStringLiteral("keyCaps"));
    // Key caps read left to right in every language.
    m_keyCaps->setLayoutDirection(Qt::LeftToRight);
    auto *caps = new QHBoxLayout(m_keyCaps);
    caps->setContentsMargins(0, 0, 0, 0);
    caps->setSpacing(10);
    // This stretch has to stay the last item: refreshShortcuts removes everything before it and
    // inserts the new caps in front of it.
    caps->addStretch(1);

    m_noShortcut = new QLabel(tr("No shortcut set"));
    m_noShortcut->setObjectName(QStringLiteral("noShortcut"));
    m_noShortcut->setProperty("secondaryText", true);
    AppFontModifier::apply(m_noShortcut, TextStyle::Title3);

    auto *changeRow = new QWidget;
    auto *change = new QHBoxLayout(changeRow);
    change->setContentsMargins(0, 0, 0, 0);
    change->setSpacing(10);
    auto *changeButton = new QPushButton(tr("Change shortcut…"));
    changeButton->setObjectName(QStringLiteral("changeShortcut"));
    connect(changeButton, &QPushButton::clicked, this,
            [this] { m_options.openSettings(QStringLiteral("shortcuts")); });
    change->addWidget(changeButton);
    m_defaultShortcut = bodyText(QString());
    m_defaultShortcut->setObjectName(QStringLiteral("defaultShortcut"));
    m_defaultShortcut->setWordWrap(false);
    change->addWidget(m_defaultShortcut);
    change->addStretch(1);

    // The last row also sets m_handyShortcuts, the last of the widgets refreshShortcuts needs, so
    // changeEvent can take that pointer as a sign that all of them exist.
    return pageStack({
        stepHeader(1, tr("Open your history from any app")),
        bodyText(tr("Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press "
                    "Enter, and it is pasted for you.")),
        m_keyCaps,
        m_noShortcut,
        changeRow,
        infoRow(QStringLiteral("keyboard"), secondary(this), QString(), &m_handyShortcuts),
    });
}

QWidget *OnboardingView::buildPlacementPage()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(optionRow(QStringLiteral("menubar.rectangle"), tr("Show icon in the system tray"),
                                   tr("A vale in your panel's tray: click it for the Library, Settings and "
                                      "more.")),
                         1);
    m_menuBarToggle = new QCheckBox;
    m_menuBarToggle->setObjectName(QStringLiteral("menuBarToggle"));
    m_menuBarToggle->setAccessibleName(tr("Show icon in the system tray"));
    rowLayout->addWidget(m_menuBarToggle, 0, Qt::AlignTop);
    column->addWidget(row);
    // The Dock row stays out: this desktop has no Dock. Its setting is kept as it is.
    connect(m_menuBarToggle, &QCheckBox::toggled, this,
            [this](bool on) { m_options.defaults->setValue(kShowMenuBar, on); });

    m_trayWarning = infoRow(
        QStringLiteral("exclamationmark.triangle"), SystemColors::orange(),
        tr("Without an icon in the tray, Snipvale only opens from your keyboard shortcut. "
           "To bring up the Library, launch Snipvale again from your applications menu."));
    m_trayWarning->setObjectName(QStringLiteral("trayWarning"));

    return pageStack({
        stepHeader(2, tr("Where should Snipvale live?")),
        bodyText(tr("Snipvale runs quietly in the background. Choose how you want to find it. You can change "
                    "this any time in Settings.")),
        card(content),
        m_trayWarning,
    });
}

QWidget *OnboardingView::buildAutoPastePage()
{
    auto *status = new QWidget;
    status->setObjectName(QStringLiteral("trustStatus"));
    auto *row = new QHBoxLayout(status);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_trustSymbol = new QLabel;
    m_trustSymbol->setFixedWidth(30);
    row->addWidget(m_trustSymbol, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_trustTitle = new QLabel;
    m_trustTitle->setObjectName(QStringLiteral("trustTitle"));
    AppFontModifier::apply(m_trustTitle, TextStyle::Headline);
    texts->addWidget(m_trustTitle);
    m_trustDetail = bodyText(QString());
    m_trustDetail->setObjectName(QStringLiteral("trustDetail"));
    texts->addWidget(m_trustDetail);
    row->addLayout(texts, 1);

    auto *allow = new QPushButton(tr("Allow Auto-Paste…"));
    allow->setObjectName(QStringLiteral("allowAutoPaste"));
    // Fixed keeps the button at its natural size; the vertical layout would otherwise stretch it
    // across the page.
    allow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Nothing waits for the outcome here: pollTrust notices when the key synth reports a different
    // state.
    connect(allow, &QPushButton::clicked, this, [this] { m_options.keySynth->requestTrust(); });
    m_allowButton = allow;
    m_allowInfo = infoRow(QStringLiteral("info.circle"), secondary(this),
                          tr("In your desktop's settings, allow Snipvale to send keystrokes to other apps. "
                             "This page updates by itself. You can also skip this and allow it later."));

    return pageStack({
        stepHeader(3, tr("Let Snipvale paste for you")),
        bodyText(
            tr("To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses "
               "this permission for that one keystroke only.")),
        card(status),
        allow,
        m_allowInfo,
    });
}

QWidget *OnboardingView::buildNavigationBar()
{
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("navigationBar"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(28, 18, 28, 18);
    auto *back = new QPushButton(tr("Back"));
    back->setObjectName(QStringLiteral("back"));
    connect(back, &QPushButton::clicked, this, &OnboardingView::goBack);
    m_back = back;
    layout->addWidget(back);
    layout->addStretch(1);
    auto *dots = new QHBoxLayout;
    dots->setSpacing(7);
    for (int i = 0; i < kPageCount; ++i) {
        auto *dot = new Dot(7);
        m_dots << dot;
        dots->addWidget(dot);
    }
    layout->addLayout(dots);
    layout->addStretch(1);
    auto *next = new QPushButton;
    next->setObjectName(QStringLiteral("next"));
    next->setDefault(true);
    next->setAutoDefault(true);
    next->setMinimumHeight(32);
    // The choice is made at the click: pages 0 and 1 move on, page 2 finishes. refreshNavigation
    // words the button by the same test, so the two conditions must stay alike.
    connect(next, &QPushButton::clicked, this, [this] {
        if (m_page < kPageCount - 1)
            goNext();
        else
            finish();
    });
    m_next = next;
    layout->addWidget(next);
    // Return presses the trailing button, as a dialog's default button would.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        // Works while the focus is in this view or one of its children, not across the whole
        // application. Key_Enter is the keypad's key, hence the two shortcuts.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, next, &QPushButton::click);
    }
    return bar;
}

void OnboardingView::goBack()
{
    // The method is public, so it keeps the range itself and does not rely on the button being
    // disabled.
    if (m_page <= 0)
        return;
    --m_page;
    refreshNavigation();
}

void OnboardingView::goNext()
{
    if (m_page >= kPageCount - 1)
        return;
    ++m_page;
    refreshNavigation();
}

void OnboardingView::finish()
{
    // Stored before the callback, so code that runs from it already finds onboarding done. With an
    // empty callback only the flag is set.
    m_options.defaults->setValue(kOnboarded, true);
    if (m_close)
        m_close();
}

void OnboardingView::refreshShortcuts()
{
    auto *caps = static_cast<QHBoxLayout *>(m_keyCaps->layout());
    // Removes the old caps from the front and leaves the closing stretch. takeAt hands over the
    // layout item without deleting its widget, so both are deleted here.
    while (caps->count() > 1) {
        QLayoutItem *item = caps->takeAt(0);
        delete item->widget();
        delete item;
    }
    const std::optional<HotKeyCombo> panel = m_options.hotKeys->panel();
    if (panel) {
        const QStringList parts = capsOf(panel->display());
        for (int i = 0; i < parts.size(); ++i) {
            auto *cap = new QLabel(parts[i]);
            cap->setObjectName(QStringLiteral("keyCap"));
            cap->setAlignment(Qt::AlignCenter);
            cap->setMinimumSize(56, 56);
            cap->setContentsMargins(12, 0, 12, 0);
            AppFontModifier::apply(cap, 30.0, FontWeight::Semibold, FontDesign::Rounded);
            // The caps keep their order before the stretch: Shift+Super+V takes places 0, 1 and 2,
            // and the stretch moves to 3.
            caps->insertWidget(i, cap);
        }
    }
    m_keyCaps->setVisible(panel.has_value());
    m_noShortcut->setVisible(!panel.has_value());

    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const auto shown = [rightToLeft](const std::optional<HotKeyCombo> &combo) {
        return combo ? Theme::keysText(combo->display(), rightToLeft) : tr("your shortcut");
    };
    // One sentence, so that a translation can put the shortcuts where its language wants them.
    m_handyShortcuts->setText(
        tr("Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.")
            .arg(shown(m_options.hotKeys->stackToggle()), shown(m_options.hotKeys->settings())));
    m_defaultShortcut->setText(
        tr("Default: %1")
            .arg(
                Theme::keysText(HotKeySettings::defaultCombo(HotKeySettings::Panel).display(), rightToLeft)));
}

void OnboardingView::refreshPlacement()
{
    // A setting that was never stored counts as on.
    const bool menuBar = m_options.defaults->boolean(kShowMenuBar).value_or(true);
    {
        // setChecked would emit toggled, whose handler writes the setting. Without the block,
        // opening the view with no stored value would turn the new, unchecked box on and save that
        // as if the user had chosen it.
        const QSignalBlocker block(m_menuBarToggle);
        m_menuBarToggle->setChecked(menuBar);
    }
    // The setting alone does not decide: with it on but no tray on the desktop, the warning still
    // shows.
    m_trayWarning->setVisible(!menuBar || !m_options.trayAvailable());
}

// Shows m_trusted and does not ask the key synth, so a caller updates that field first. Once the
// permission is there, the button and its hint are hidden, as nothing is left to ask for.
void OnboardingView::refreshTrust()
{
    const QColor symbolColor = m_trusted ? SystemColors::green() : Theme::accentColor();
    m_trustSymbol->setPixmap(Symbols::tinted(m_trusted ? QStringLiteral("checkmark.seal.fill")
                                                       : QStringLiteral("hand.raised.fill"),
                                             symbolColor, 26, devicePixelRatioF()));
    m_trustTitle->setText(m_trusted ? tr("Auto-Paste is allowed") : tr("Accessibility permission needed"));
    m_trustDetail->setText(m_trusted
                               ? tr("Pick a clip and it lands in the app you were using.")
                               : tr("Without it, picking a clip copies it and you press Ctrl+V yourself."));
    m_allowButton->setVisible(!m_trusted);
    m_allowInfo->setVisible(!m_trusted);
}

void OnboardingView::refreshNavigation()
{
    m_pages->setCurrentIndex(m_page);
    // Back keeps its place on the first page, invisible and inert.
    auto *opacity = m_back->graphicsEffect();
    // Made on the first call and reused. Nothing else in this class sets an effect on the button,
    // which is what makes the cast below valid.
    if (!opacity) {
        auto *effect = new QGraphicsOpacityEffect(m_back);
        m_back->setGraphicsEffect(effect);
        opacity = effect;
    }
    static_cast<QGraphicsOpacityEffect *>(opacity)->setOpacity(m_page == 0 ? 0.0 : 1.0);
    // Opacity alone would leave the unseen button open to clicks and keyboard focus.
    m_back->setEnabled(m_page > 0);
    m_next->setText(m_page < kPageCount - 1 ? tr("Next") : tr("Start Using Snipvale"));
    for (int i = 0; i < m_dots.size(); ++i) {
        QColor off = palette().color(QPalette::WindowText);
        off.setAlphaF(0.3f);
        // The header cannot name Dot, which is local to this source file, so the list holds plain
        // widgets; buildNavigationBar puts only Dots in it.
        static_cast<Dot *>(m_dots[i])->setColor(i == m_page ? Theme::accentColor() : off);
    }
}

void OnboardingView::pollTrust()
{
    const bool trusted = m_options.keySynth->isTrusted();
    // Without a change nothing is redrawn. A change counts either way, so a withdrawn permission
    // brings the button back.
    if (trusted == m_trusted)
        return;
    m_trusted = trusted;
    refreshTrust();
}

void OnboardingView::restyle()
{
    const QColor primary = palette().color(QPalette::WindowText);
    // Done before the early return, because the accent can change while the text colour stays the
    // same. Dot has no meta-object of its own, so the name is what singles out the circles; give
    // it to no other kind of widget.
    for (Dot *dot : findChildren<Dot *>(QStringLiteral("stepDot")))
        dot->setColor(Theme::accentColor());
    // The sheet below depends only on the text colour. m_styledFor starts invalid, so the first
    // call goes through. Should applying the sheet bring on another palette change, the unchanged
    // colour ends it here.
    if (primary == m_styledFor)
        return;
    m_styledFor = primary;
    const QString secondaryColor = rgba(primary, 0.6);
    // Fill and border are the text colour at 4.5 and 10 percent, so they suit light and dark
    // palettes alike.
    setStyleSheet(
        QStringLiteral("QLabel[secondaryText=\"true\"] { color: %1; }"
                       "QFrame#card { background: %2; border: 1px solid %3; border-radius: 14px; }"
                       "QFrame#navigationBar { background: %2; border-top: 1px solid %3; }"
                       "QLabel#keyCap { background: %2; border: 1.5px solid %3; border-radius: 12px; }"
                       "QPushButton#next { padding: 6px 18px; }")
            .arg(secondaryColor, rgba(primary, 0.045), rgba(primary, 0.10)));
}

void OnboardingView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The shortcuts' text depends on the reading direction. The pointer tests in this method skip
    // events that arrive before the widgets exist.
    if (event->type() == QEvent::LayoutDirectionChange && m_handyShortcuts)
        refreshShortcuts();
    // m_next is set by the last builder, so once it is there the widgets used below are too.
    if (event->type() == QEvent::PaletteChange && m_next) {
        // Keep the stylesheet out of the way of the palette change it reacts to.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The trust symbol and page dots get their colours in code, not from the sheet, so
                // they are refreshed separately. As this is the call's context, the call is
                // dropped if the view is destroyed first.
                restyle();
                refreshTrust();
                refreshNavigation();
            },
            Qt::QueuedConnection);
    }
}

// Asks the platform's key synth directly, not one passed in a view's options.
void requestAccessibilityPermission()
{
    PlatformLayers::keySynth()->requestTrust();
}

/*
 * Shows a sidebar of pages beside the page that is chosen, with the stored page key as the single
 * source of what is on show. A selected row or a link inside a page calls goTo, which only writes
 * the key; the changed signal then runs followStoredPage, which selects the row and has showPage
 * replace the page widget. A key written elsewhere therefore switches the window in the same way.
 * One page widget is kept at a time and built anew on each switch, while the sidebar rows stay and
 * have only their icons and header colours refreshed.
 */
#include "settings/settingsview.h"

#include "forms/formsection.h"
#include "forms/settingsform.h"
#include "mcp/ui/aiaccesstab.h"
#include "model/defaults.h"
#include "model/modelcontainer.h"
#include "model/settingsstore.h"
#include "rules/ui/rulesmanagerview.h"
#include "settings/aboutsection.h"
#include "settings/appearancesettingssection.h"
#include "settings/fontsettingssection.h"
#include "settings/generaltab.h"
#include "settings/historysettingssection.h"
#include "settings/languagesettingssection.h"
#include "settings/libraryviewsettingssection.h"
#include "settings/memorysettingssection.h"
#include "settings/paneltab.h"
#include "settings/privacytab.h"
#include "settings/shortcutstab.h"
#include "settings/synctab.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "transforms/ui/transformsmanagerview.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr int kTileSize = 24;
// Page rows carry kPageRole and header rows kHeaderRole; code that walks the list tells them apart
// by this.
const int kPageRole = Qt::UserRole + 1;
const int kHeaderRole = Qt::UserRole + 2;

// A page built elsewhere, its content lined up with the page title like the forms of this window.
QWidget *hosted(QWidget *view)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->addWidget(view);
    return page;
}

} // namespace

// The order matters: the rows are filled before the selection signal is connected, and
// followStoredPage comes last because it needs the rows, the title and the detail layout.
SettingsView::SettingsView(const SettingsServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_sidebar(new QListWidget(m_splitter))
    , m_title(new QLabel(this))
    , m_detail(new QVBoxLayout)
{
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    m_sidebar->setObjectName(QStringLiteral("sidebar"));
    m_sidebar->setMinimumWidth(kSidebarMinimum);
    m_sidebar->setMaximumWidth(kSidebarMaximum);
    m_sidebar->setIconSize(QSize(kTileSize, kTileSize));
    m_sidebar->setFrameShape(QFrame::NoFrame);
    m_sidebar->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sidebar->setTextElideMode(Qt::ElideRight);
    m_sidebar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    buildSidebar();

    auto *detail = new QWidget(m_splitter);
    detail->setObjectName(QStringLiteral("detail"));
    // The detail widget takes ownership of the layout, which was created without a parent.
    detail->setLayout(m_detail);
    m_detail->setContentsMargins(0, 12, 0, 0);
    m_detail->setSpacing(6);
    m_title->setObjectName(QStringLiteral("pageTitle"));
    m_title->setContentsMargins(20, 0, 20, 0);
    AppFontModifier::apply(m_title, TextStyle::Title2, FontWeight::Semibold);
    m_detail->addWidget(m_title);

    // Both widgets are already in the splitter as its children. Adding them again moves each to
    // the end, which fixes the sidebar as index 0 and the detail as index 1 for the stretch
    // factors below.
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(detail);
    m_splitter->setChildrenCollapsible(false);
    // Extra width goes to the detail side; the sidebar keeps its size when the window grows.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kSidebarIdeal, kMinimumWidth});

    connect(m_sidebar, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *current) {
        // No row (the selection cleared) writes nothing: the page shown stays.
        if (current && current->data(kPageRole).isValid())
            goTo(SettingsPage(current->data(kPageRole).toInt()));
    });
    connect(m_services.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == SettingsPages::storedKey())
            followStoredPage();
    });
    // The accent is the one preference compared here, since it colours the icon tile of the
    // History Panel page.
    connect(m_services.settings, &SettingsStore::prefsChanged, this, [this](const SyncedPrefs &previous) {
        if (previous.accent != m_services.settings->prefs().accent)
            refreshTiles();
    });
    followStoredPage();
}

SettingsView::~SettingsView() = default;

void SettingsView::buildSidebar()
{
    const QList<SettingsPages::SidebarGroup> groups = SettingsPages::sidebarGroups();
    for (int g = 0; g < groups.size(); ++g) {
        const SettingsPages::SidebarGroup &group = groups.at(g);
        // The first group has no header and no gap above it. A later group without one, such as
        // the one with About, still gets an empty row as a separator.
        if (!group.header.isEmpty() || g > 0) {
            // A header, or the gap before a group without one.
            auto *header = new QListWidgetItem(group.header, m_sidebar);
            // Without flags the row can be neither selected nor reached with the arrow keys.
            header->setFlags(Qt::NoItemFlags);
            QFont font = AppFont::font(TextStyle::Caption, FontWeight::Semibold);
            header->setFont(font);
            header->setData(kHeaderRole, true);
            // Room above a header, so that it reads as the start of its group rather than a row's caption.
            header->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
            // An empty header is an 8 pixel gap; one with text gets the height of its font plus
            // 12.
            header->setSizeHint(QSize(0, group.header.isEmpty() ? 8 : QFontMetrics(font).height() + 12));
        }
        for (SettingsPage page : group.pages) {
            auto *item = new QListWidgetItem(SettingsPages::title(page), m_sidebar);
            item->setData(kPageRole, int(page));
            item->setToolTip(SettingsPages::title(page));
        }
    }
    // Tiles and header colours are set on existing rows, so both calls must follow the loop.
    refreshTiles();
    refreshHeaders();
}

void SettingsView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refreshHeaders();
}

void SettingsView::refreshHeaders()
{
    // Item colours are kept as they were set: the headers take the secondary colour of the palette in force
    // each time it changes.
    for (int i = 0; i < m_sidebar->count(); ++i) {
        // The palette's placeholder colour serves as the secondary colour.
        if (QListWidgetItem *row = m_sidebar->item(i); row->data(kHeaderRole).toBool())
            row->setForeground(palette().color(QPalette::PlaceholderText));
    }
}

// Searches the rows because headers and gaps shift them, so a page's number is not its row number.
// Gives null for a page without a row.
QListWidgetItem *SettingsView::item(SettingsPage page) const
{
    for (int i = 0; i < m_sidebar->count(); ++i) {
        QListWidgetItem *row = m_sidebar->item(i);
        // The validity check is needed because a header has no page role, and toInt on an unset
        // value gives 0, which is General.
        if (row->data(kPageRole).isValid() && row->data(kPageRole).toInt() == int(page))
            return row;
    }
    return nullptr;
}

QPixmap SettingsView::tile(SettingsPage page, qreal devicePixelRatio)
{
    // The pixmap is sized in device pixels, 48 by 48 at a ratio of 2. Once the ratio is set, the
    // painter works in logical units and the drawing below can keep to 24.
    QPixmap pixmap(QSize(kTileSize, kTileSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined content, which would show outside the rounded corners.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint = SettingsPages::tint(page);
    QLinearGradient gradient(0, 0, 0, kTileSize);
    // The top of the gradient is 18 percent brighter than the tint at the bottom.
    gradient.setColorAt(0, tint.lighter(118));
    gradient.setColorAt(1, tint);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, kTileSize, kTileSize), 6, 6);
    p.fillPath(shape, gradient);
    // The symbol at about 12 points, centred.
    const int symbolSize = 14;
    const QPixmap symbol = Symbols::tinted(SettingsPages::symbol(page), Qt::white, symbolSize,
                                           devicePixelRatio);
    // Leaves (24 - 14) / 2 = 5 units on each side.
    const QPointF at((kTileSize - symbolSize) / 2.0, (kTileSize - symbolSize) / 2.0);
    p.drawPixmap(QRectF(at, QSizeF(symbolSize, symbolSize)), symbol, QRectF(symbol.rect()));
    return pixmap;
}

// Draws each tile again, not just the one whose colour changed, at the pixel ratio the view has
// now.
void SettingsView::refreshTiles()
{
    for (SettingsPage page : SettingsPages::all()) {
        if (QListWidgetItem *row = item(page)) {
            // The tile keeps its colour on the selected row; the style would tint it with the highlight.
            const QPixmap picture = tile(page, devicePixelRatioF());
            QIcon icon(picture);
            icon.addPixmap(picture, QIcon::Selected);
            row->setIcon(icon);
        }
    }
}

// Writes the key and nothing else; the page changes when the store reports it.
void SettingsView::goTo(SettingsPage page)
{
    m_services.defaults->setValue(SettingsPages::storedKey(), SettingsPages::raw(page));
}

// A missing key and a text that names no page both lead to General, and the stored text is left as
// it is.
void SettingsView::followStoredPage()
{
    const SettingsPage page = SettingsPages::fromRaw(
                                  m_services.defaults->string(SettingsPages::storedKey()).value_or(QString()))
                                  .value_or(SettingsPage::General);
    {
        // Without the blocker, selecting the row would call goTo and write the key back, replacing
        // an unknown stored text with "general".
        const QSignalBlocker blocker(m_sidebar);
        m_sidebar->setCurrentItem(item(page));
    }
    // The page on show is not built again for the same key, which would throw away its state.
    // Until the first page exists m_page proves nothing, hence m_built.
    if (!m_built || page != m_page)
        showPage(page);
}

void SettingsView::showPage(SettingsPage page)
{
    // Both are set before the page is built, so that a followStoredPage call for the same page in
    // the meantime does not build it a second time.
    m_built = true;
    m_page = page;
    if (m_pageWidget) {
        // The old page may be what asked for the switch ("More shortcuts…"), so it goes once that returns;
        // hidden at once, its timers stop now.
        m_pageWidget->hide();
        m_detail->removeWidget(m_pageWidget);
        m_pageWidget->deleteLater();
    }
    m_title->setText(SettingsPages::title(page));
    QWidget *widget = buildPage(page);
    // Gives names such as "page:panel".
    widget->setObjectName(QStringLiteral("page:") + SettingsPages::raw(page));
    m_pageWidget = widget;
    // Adding the widget to the layout gives it its parent, and the stretch gives it the height
    // left below the title.
    m_detail->addWidget(widget, 1);
    // At once rather than in a later turn, so that its first paint comes with the switch.
    widget->show();
}

// The page is returned without a parent; showPage places it in the layout, which takes it over.
// The services are read from m_services, so each visit starts from the same set.
QWidget *SettingsView::buildPage(SettingsPage page)
{
    const SettingsServices &s = m_services;
    switch (page) {
    case SettingsPage::General:
        // The page gets a callback rather than the view itself. Calling it may replace the very
        // page that calls, which is why showPage deletes the old one later.
        return new GeneralTab(s, [this](SettingsPage to) { goTo(to); });
    case SettingsPage::Appearance: {
        auto *form = new SettingsForm;
        form->addSection(new AppearanceSettingsSection(s.settings));
        form->addSection(new FontSettingsSection(Theme::appLanguage(), s.defaults));
        form->addSection(new LanguageSettingsSection(s.defaults, s.sync));
        return form;
    }
    case SettingsPage::Shortcuts:
        return new ShortcutsTab(s);
    case SettingsPage::Panel:
        return new PanelTab(s);
    case SettingsPage::History: {
        auto *form = new SettingsForm;
        form->addSection(new HistorySettingsSection(s.settings, s.clips, s.lock));
        form->addSection(new LibraryViewSettingsSection(s.defaults));
        return form;
    }
    case SettingsPage::Privacy:
        return new PrivacyTab(s);
    case SettingsPage::Automation:
        return new RulesManagerView;
    case SettingsPage::Transforms:
        // Wrapped for its margins, because this view is not a form of this window.
        return hosted(new TransformsManagerView(s.clips));
    case SettingsPage::AI:
        return new AIAccessTab(s);
    case SettingsPage::Memory: {
        auto *form = new SettingsForm;
        form->addSection(
            new MemorySettingsSection({s.defaults, s.clips, s.clock, s.footprint, cloudSyncActive}));
        return form;
    }
    case SettingsPage::ICloud:
        return new SyncTab(s);
    case SettingsPage::About: {
        auto *form = new SettingsForm;
        form->addSection(new AboutSection);
        // The update section is optional: an empty function adds nothing, and a set one is called
        // on each visit to make a section for the new form.
        if (s.updateSection)
            form->addSection(s.updateSection());
        auto *tips = new FormSection(tr("Tips"));
        tips->setObjectName(QStringLiteral("tips"));
        tips->addRow(FormSection::secondaryLabel(
            tr("Open the history panel from anywhere with your shortcut. Right-click an app in the Library "
               "sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them."),
            TextStyle::Callout, tips));
        form->addSection(tips);
        return form;
    }
    }
    // Reached only with a value outside the enum, as each page has its case. An empty widget keeps
    // showPage from using a null pointer.
    return new QWidget;
}

/*
 * Shows one clip in full with its preview, actions, recognised text and details, and lets its text
 * be edited in place. m_item is the working copy: reload() fetches it again whenever the clip
 * service reports a new revision, and refresh() derives the widgets' state from it together with
 * m_editing and m_revealed. Lock and preference changes go straight to refresh(). Actions write
 * through the clip service, while revealing, editing and transforming first pass through the lock
 * manager. Once the clip is gone, m_closed stops further reloads and the host is told through
 * m_onClose.
 */
#include "views/itemdetailview.h"

#include "capture/clipactions.h"
#include "clips/clipservice.h"
#include "lock/lockmanager.h"
#include "model/defaultnames.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/settingsstore.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"
#include "style/systemcolors.h"
#include "style/theme.h"
#include "views/clipinfogrid.h"
#include "views/cliplabels.h"
#include "views/clippreview.h"
#include "views/conditionaltoast.h"
#include "views/detailtext.h"
#include "views/fullwidthlabel.h"
#include "views/imagetextsection.h"
#include "views/longparagraphs.h"
#include "views/previewcaches.h"
#include "views/quicktransformsrow.h"
#include "views/roundedpanel.h"
#include "views/sharebutton.h"
#include "views/sourcebadge.h"
#include "views/transformpickerview.h"
#include "views/viewpaint.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kColumnSpacing = 16;
constexpr int kInset = 16;
constexpr int kHeaderSpacing = 10;
constexpr int kAppSquare = 38;
constexpr int kAppSquareRadius = 10;
constexpr qreal kBadgeSize = 24;
constexpr int kPreviewPadding = 12;
constexpr int kPreviewRadius = 14;
constexpr double kEditorPoints = 14;
constexpr int kActionSpacing = 10;
constexpr int kSecondarySpacing = 8;

// Holds a button's full title while its visible text is empty in a narrow row; fitSecondaryRow()
// measures and restores the title from here.
const char *const kTitleProperty = "fullTitle";
const QColor kDestructiveRed(255, 59, 48);

// A long text is laid out for the width it is shown at: until the view is on screen, its preview shows the
// clip without its text, so that the text is not laid out twice.
ClipItem previewed(const ClipItem &clip, bool deferText)
{
    if (!deferText || clip.text.size() <= ClipPreview::kSmallTextLimit)
        return clip;
    // Works on a copy, so that the caller's clip keeps its text for copying, editing and sharing.
    ClipItem shown = clip;
    shown.text.clear();
    return shown;
}

bool isTextual(const ClipItem &clip)
{
    return ClipKinds::isTextual(clipKindOf(clip));
}

// The source app's badge on a square of its tint.
class AppSquare final : public QWidget
{
public:
    explicit AppSquare(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(kAppSquare, kAppSquare);
    }
    void setItem(const ClipItem &item)
    {
        m_item = item;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ViewPaint::roundedRect(QRectF(rect()), kAppSquareRadius), badgeTint(m_item));
        QRectF badge(0, 0, kBadgeSize, kBadgeSize);
        badge.moveCenter(QRectF(rect()).center());
        SourceBadge::paint(&painter, badge, m_item);
    }

private:
    ClipItem m_item;
};

QToolButton *borderless(const QString &symbol, const QColor &color, const QString &help, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(Symbols::icon(symbol, color));
    button->setToolTip(help);
    // The button shows just a symbol, so the help text is also the name a screen reader speaks.
    button->setAccessibleName(help);
    return button;
}

// A button of the secondary row, which shows its title only while the whole row has room for the titles.
QPushButton *rowButton(const QString &title, const QString &symbol)
{
    auto *button = new QPushButton;
    fullWidthLabel(button, title, symbol);
    button->setProperty(kTitleProperty, title);
    button->setToolTip(title);
    button->setAccessibleName(title);
    // In a dialog, an auto-default button could be pressed by the Enter key.
    button->setAutoDefault(false);
    return button;
}

// Computes the width the button would need with its title, even while the title is hidden. The
// plain size hint would shrink along with the emptied text, and the row would then seem to have
// room for titles it cannot hold.
int titledWidth(QPushButton *button)
{
    const QString title = button->property(kTitleProperty).toString();
    if (title.isEmpty())
        return button->sizeHint().width();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = title;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    const QFontMetrics metrics = button->fontMetrics();
    // The 4 pixels stand between symbol and title: a title 40 wide with a 16 pixel symbol needs
    // 60, before the style adds its frame and margins.
    QSize content(metrics.horizontalAdvance(title) + option.iconSize.width() + 4,
                  std::max(metrics.height(), option.iconSize.height()));
    // A button with a menu also draws an arrow, which the text and symbol do not account for.
    if (button->menu())
        content.rwidth() += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, content, button).width();
}

} // namespace

// Most child widgets are made without a parent and are adopted when their layout is installed and
// setWidget() takes the content. The preview starts without a long text, which showEvent()
// supplies. Signals are connected before the stored clip is read, and the closing refresh() fills
// in whatever depends on the clip.
ItemDetailView::ItemDetailView(const ClipItem &item, std::function<void()> onClose, bool ownsToast,
                               QWidget *parent)
    : QScrollArea(parent)
    , m_item(item)
    , m_onClose(std::move(onClose))
    , m_appSquare(new AppSquare(nullptr))
    , m_title(new QLabel)
    , m_subtitle(new QLabel)
    , m_previewPages(new QStackedWidget)
    , m_preview(new ClipPreview(previewed(item, true), true, false))
    , m_editor(new QPlainTextEdit)
    , m_copy(new QPushButton)
    , m_plain(new QPushButton)
    , m_secondary(new QWidget)
    , m_edit(rowButton(tr("Edit"), QStringLiteral("pencil")))
    , m_transform(rowButton(tr("Transform"), QStringLiteral("wand.and.stars")))
    , m_save(rowButton(tr("Save"), QStringLiteral("checkmark")))
    , m_cancel(rowButton(tr("Cancel"), QStringLiteral("xmark")))
    , m_boards(rowButton(tr("Pin"), QStringLiteral("pin")))
    , m_boardsMenu(new QMenu(this))
    , m_share(new ShareButton)
    , m_delete(new QPushButton)
    , m_quick(new QuickTransformsRow)
    , m_imageText(new ImageTextSection)
    , m_info(new ClipInfoGrid)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundRole(QPalette::Window);
    auto *content = new QWidget;
    content->setBackgroundRole(QPalette::Window);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kInset, kInset, kInset, kInset);
    column->setSpacing(kColumnSpacing);

    // Header.
    auto *header = new QHBoxLayout;
    header->setSpacing(kHeaderSpacing);
    header->addWidget(m_appSquare);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    m_title->setTextFormat(Qt::PlainText);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setForegroundRole(QPalette::PlaceholderText);
    AppFontModifier::apply(m_title, TextStyle::Headline);
    AppFontModifier::apply(m_subtitle, TextStyle::Caption);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    header->addLayout(titles, 1);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    m_reveal = borderless(QStringLiteral("eye"), palette().color(QPalette::WindowText), tr("Reveal"),
                          content);
    header->addWidget(m_reveal);
    // A host that passes no callback gets no close button.
    if (m_onClose) {
        m_close = borderless(QStringLiteral("xmark.circle.fill"), secondary, tr("Close"), content);
        header->addWidget(m_close);
        connect(m_close, &QToolButton::clicked, this, [this] { m_onClose(); });
    }
    column->addLayout(header);

    // Preview box.
    auto *box = new RoundedPanel(kPreviewRadius, true);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(kPreviewPadding, kPreviewPadding, kPreviewPadding, kPreviewPadding);
    m_previewPages->addWidget(m_preview);
    m_editor->setFrameShape(QFrame::NoFrame);
    // It wraps at the view's width, as the preview does: nothing to scroll sideways to.
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setBackgroundVisible(false);
    QPalette editorPalette = m_editor->palette();
    // Lets the rounded panel behind the editor show through, so that it looks the same as the
    // preview page.
    editorPalette.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(editorPalette);
    m_editor->setMinimumHeight(kEditorMinimum);
    m_previewPages->addWidget(m_editor);
    boxLayout->addWidget(m_previewPages);
    column->addWidget(box);

    // Action area.
    auto *actions = new QVBoxLayout;
    actions->setSpacing(kActionSpacing);
    auto *primary = new QHBoxLayout;
    primary->setSpacing(kActionSpacing);
    fullWidthLabel(m_copy, tr("Copy"), QStringLiteral("doc.on.doc"));
    prominentButton(m_copy);
    fullWidthLabel(m_plain, tr("Plain"), QStringLiteral("textformat"));
    for (QPushButton *button : {m_copy, m_plain}) {
        largeControl(button);
        button->setAutoDefault(false);
        primary->addWidget(button);
    }
    actions->addLayout(primary);
    auto *row = new QHBoxLayout(m_secondary);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSecondarySpacing);
    // All five are in the row at once; refresh() shows either Edit and Transform or Save and
    // Cancel, and hides all four for a clip that is not textual.
    for (QPushButton *button : {m_edit, m_transform, m_save, m_cancel, m_boards})
        row->addWidget(button);
    QPalette savePalette = m_save->palette();
    savePalette.setColor(QPalette::ButtonText, SystemColors::green().darker(130));
    m_save->setPalette(savePalette);
    m_boards->setMenu(m_boardsMenu);
    row->addWidget(m_share);
    m_delete->setIcon(Symbols::tinted(QStringLiteral("trash"), kDestructiveRed, 16, devicePixelRatioF()));
    m_delete->setToolTip(tr("Delete"));
    m_delete->setAccessibleName(tr("Delete"));
    m_delete->setAutoDefault(false);
    m_delete->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_share->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Read after the delete button has its icon, since its size hint depends on it; the two fixed
    // buttons then line up in height.
    m_share->setMinimumHeight(m_delete->sizeHint().height());
    row->addWidget(m_delete);
    // The row's width and font can change without a call into this view, so eventFilter() watches
    // it and fits the titles again.
    m_secondary->installEventFilter(this);
    actions->addWidget(m_secondary);
    column->addLayout(actions);

    column->addWidget(m_quick);
    column->addWidget(m_imageText);
    column->addWidget(m_info);
    column->addStretch(1);
    setWidget(content);
    ConditionalToast::apply(this, ownsToast);

    connect(m_reveal, &QToolButton::clicked, this, &ItemDetailView::reveal);
    // Both copy buttons read m_item when clicked, so they copy the clip as last reloaded; they
    // differ just in the second argument.
    connect(m_copy, &QPushButton::clicked, this,
            [this] { ClipActions::copyClipWithToast(m_item, false, true); });
    connect(m_plain, &QPushButton::clicked, this,
            [this] { ClipActions::copyClipWithToast(m_item, true, true); });
    connect(m_edit, &QPushButton::clicked, this, &ItemDetailView::edit);
    connect(m_transform, &QPushButton::clicked, this, &ItemDetailView::transform);
    connect(m_save, &QPushButton::clicked, this, &ItemDetailView::save);
    connect(m_cancel, &QPushButton::clicked, this, &ItemDetailView::cancel);
    connect(m_delete, &QPushButton::clicked, this, &ItemDetailView::deleteClip);
    // Filled again on opening, so that the list holds the boards of that moment rather than of the
    // last refresh.
    connect(m_boardsMenu, &QMenu::aboutToShow, this, &ItemDetailView::fillBoardsMenu);
    connect(m_quick, &QuickTransformsRow::moreRequested, this, &ItemDetailView::showTransformPicker);
    // Only the cache is asked, so a drag never waits for a picture to be read; without a cached
    // thumbnail the pixmap is null.
    m_share->setDragPreview([this] {
        const std::optional<QImage> cached = PreviewCaches::clipThumbnails().object(m_item.id);
        return cached ? QPixmap::fromImage(*cached) : QPixmap();
    });

    ClipService *service = ClipService::shared();
    connect(service, &ClipService::revisionChanged, this, &ItemDetailView::reload);
    LockManager *lock = LockManager::shared();
    connect(lock, &LockManager::unlockedUntilChanged, this, &ItemDetailView::refresh);
    connect(lock, &LockManager::sensitiveUnlockedUntilChanged, this, &ItemDetailView::refresh);
    connect(SettingsStore::shared(), &SettingsStore::prefsChanged, this, &ItemDetailView::refresh);
    // This signal reports every kind of key, and only these three change what the view hides.
    connect(Defaults::standard(), &Defaults::changed, this, [this](const QString &key) {
        if (key == kLockEnabledKey || key == kLockHistoryKey || key == kLockSensitiveKey)
            refresh();
    });

    // Set here because reload() passes transforms on only when they differ from m_userTransforms.
    m_userTransforms = service->mainContext()->fetchTransforms().value_or(QList<UserTransform>());
    m_quick->setUserTransforms(m_userTransforms);
    // The clip handed in may be older than the stored one; if it is not stored, the one handed in
    // is kept.
    if (const std::optional<ClipItem> stored = service->item(m_item.id))
        m_item = *stored;
    refresh();
}

ItemDetailView::~ItemDetailView()
{
    // The picker is a child of the window, not of this view, so it would otherwise stay open after
    // the view is gone.
    if (m_picker)
        m_picker->deleteLater();
}

QString ItemDetailView::draft() const
{
    return m_editor->toPlainText();
}

TransformPickerView *ItemDetailView::transformPicker() const
{
    return m_picker;
}

QMessageBox *ItemDetailView::deleteConfirmation() const
{
    return m_confirm;
}

bool ItemDetailView::secondaryRowShowsTitles() const
{
    return m_titled;
}

void ItemDetailView::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // Once per shown clip: the clip service decides whether its picture is read for text and QR codes.
    if (!m_appeared) {
        // Set before the scan, so that a refresh running during it already passes the full text to
        // the preview.
        m_appeared = true;
        ClipService::shared()->scanIfNeeded(m_item);
        // Gives the preview the long text that was held back while the view was off screen.
        m_preview->setItem(m_item);
    }
    // Before the first showing the row may not have its real width, so the titles are fitted again
    // now.
    fitSecondaryRow();
}

bool ItemDetailView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_secondary &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
         event->type() == QEvent::StyleChange))
        fitSecondaryRow();
    // The event is only observed, never swallowed, so the row still handles its own resize and
    // font change.
    return QScrollArea::eventFilter(watched, event);
}

void ItemDetailView::reload()
{
    // After a deletion the service may report more revisions; without this the host's close
    // callback would run again.
    if (m_closed)
        return;
    ClipService *service = ClipService::shared();
    const std::optional<ClipItem> stored = service->item(m_item.id);
    if (!stored) {
        // Deleted, here or anywhere else: the host stops showing it.
        m_closed = true;
        if (m_picker)
            m_picker->reject();
        if (m_onClose)
            m_onClose();
        return;
    }
    m_item = *stored;
    QList<UserTransform> transforms = service->mainContext()->fetchTransforms().value_or(
        QList<UserTransform>());
    // Compared first, as revisions also change for reasons that leave the transforms alone, and
    // the quick row need not be set up again for those.
    if (transforms != m_userTransforms) {
        m_userTransforms = std::move(transforms);
        m_quick->setUserTransforms(m_userTransforms);
    }
    refresh();
}

// Can be called at any time and as often as needed: it reads the current state and stores nothing
// in the clip service. Callers change m_item, m_revealed or m_editing first and then call it, so
// new state that affects the display belongs here rather than in the single handlers.
void ItemDetailView::refresh()
{
    const ClipKind kind = clipKindOf(m_item);
    const bool textual = isTextual(m_item);
    static_cast<AppSquare *>(m_appSquare)->setItem(m_item);
    m_title->setText(sourceTitle(m_item));
    m_subtitle->setText(tr("%1 · %2").arg(ClipKinds::title(kind), DetailText::dateTime(m_item.createdAt)));

    m_reveal->setVisible(m_item.isSensitive);
    const QString revealHelp = m_revealed ? tr("Hide") : tr("Reveal");
    m_reveal->setIcon(Symbols::icon(m_revealed ? QStringLiteral("eye.slash") : QStringLiteral("eye"),
                                    palette().color(QPalette::WindowText)));
    m_reveal->setToolTip(revealHelp);
    m_reveal->setAccessibleName(revealHelp);

    // Long text stays out until the first showing; after that the whole clip goes in.
    m_preview->setItem(previewed(m_item, !m_appeared));
    m_preview->setReveal(m_revealed);
    const int minimum = kind == ClipKind::Image ? kImagePreviewMinimum : kPreviewMinimum;
    m_preview->setMinimumHeight(minimum);
    m_preview->setMaximumHeight(kPreviewMaximum);
    // The page stack carries limits of its own because it holds both pages: the preview is capped
    // in height, while the editor may grow with the space it gets.
    m_previewPages->setMinimumHeight(m_editing ? kEditorMinimum : minimum);
    m_previewPages->setMaximumHeight(m_editing ? QWIDGETSIZE_MAX : kPreviewMaximum);
    // A clip can change kind in the store while its text is being edited. A clip that is no longer
    // textual goes back to the preview, and the draft is not stored.
    if (!textual && m_editing)
        setEditing(false);

    m_plain->setVisible(kind == ClipKind::RichText);
    m_edit->setVisible(textual && !m_editing);
    m_transform->setVisible(textual && !m_editing);
    m_save->setVisible(textual && m_editing);
    m_cancel->setVisible(textual && m_editing);
    const bool pinned = m_item.isPinned();
    // Only the property changes here; fitSecondaryRow() decides whether the title is shown.
    // "Pinned" and "Pin" differ in width, so the fit can change with the pin.
    m_boards->setProperty(kTitleProperty, pinned ? tr("Pinned") : tr("Pin"));
    m_boards->setIcon(Symbols::icon(pinned ? QStringLiteral("pin.fill") : QStringLiteral("pin"),
                                    palette().color(QPalette::ButtonText)));
    m_boards->setToolTip(m_boards->property(kTitleProperty).toString());
    m_boards->setAccessibleName(m_boards->toolTip());
    m_share->setClip(m_item);
    m_share->setVisible(ShareButton::canShare(m_item));
    fillBoardsMenu();

    // Both must hold: a clip that is not sensitive keeps its quick transforms even while the
    // sensitive lock is closed.
    const bool sensitiveLocked = m_item.isSensitive && LockManager::shared()->isLocked(LockScope::Sensitive);
    m_quick->setClip(m_item);
    m_quick->setVisible(textual && !sensitiveLocked);
    // What was read in a picture is its content: it stays hidden exactly while the picture does.
    const bool masked = ClipPreview::maskFor(m_item, m_revealed) != ClipPreview::Mask::None;
    const bool hasImageText = (kind == ClipKind::Image || kind == ClipKind::File) &&
        !m_item.ocrText.isEmpty() && !masked;
    if (hasImageText)
        m_imageText->setClip(m_item);
    m_imageText->setVisible(hasImageText);
    m_info->setClip(m_item);
    // Runs last, because it measures the buttons left visible above and their final titles.
    fitSecondaryRow();
}

// Builds the menu anew from the stored boards, with the unpin entry first. The handlers only
// update the store; the revision signal then brings the new pin state back through reload().
void ItemDetailView::fillBoardsMenu()
{
    m_boardsMenu->clear();
    const QColor text = palette().color(QPalette::WindowText);
    const bool pinned = m_item.isPinned();
    // The entry stays in the menu when there is no pin, but is disabled and says so.
    QAction *unpin = m_boardsMenu->addAction(Symbols::icon(QStringLiteral("pin.slash"), text),
                                             pinned ? tr("Unpin") : tr("Not Pinned"));
    unpin->setEnabled(pinned);
    connect(unpin, &QAction::triggered, this, [this] {
        // Read again when the entry is chosen, so that only the board changes and an older m_item
        // does not overwrite newer fields. If the clip is no longer found, m_item is used.
        ClipItem clip = ClipService::shared()->item(m_item.id).value_or(m_item);
        clip.pinboardID.clear();
        ClipService::shared()->updateItem(clip);
    });
    m_boardsMenu->addSeparator();
    const QList<Pinboard> boards = ClipService::shared()->boards();
    for (const Pinboard &board : boards) {
        // Captured by value below, since the list of boards is local and gone by the time an entry
        // is chosen.
        const QString idText = board.idText();
        const bool here = m_item.pinboardID == idText;
        const QString symbol = here ? QStringLiteral("checkmark") : board.symbol;
        QAction *action = m_boardsMenu->addAction(Symbols::icon(symbol, text),
                                                  DefaultNames::display(board.name));
        // A finished icon does not tell which symbol it came from, so the name is kept with the
        // action.
        action->setData(symbol);
        connect(action, &QAction::triggered, this, [this, idText] {
            ClipItem clip = ClipService::shared()->item(m_item.id).value_or(m_item);
            clip.pinboardID = idText;
            ClipService::shared()->updateItem(clip);
        });
    }
    if (boards.isEmpty())
        m_boardsMenu->addAction(tr("Create a board in the sidebar first"))->setEnabled(false);
}

// Shows all the titles or none, so the row never mixes the two. Visible buttons of 70, 100 and 60
// with titles, plus 36 each for share and delete, make 302; four gaps of 8 bring that to 334. A
// row 334 wide shows the titles, one of 333 only the symbols.
void ItemDetailView::fitSecondaryRow()
{
    const QList<QPushButton *> titled{m_edit, m_transform, m_save, m_cancel, m_boards};
    int needed = 0;
    int shown = 0;
    for (QPushButton *button : titled) {
        // Asks whether the button would show if the row did. isVisible() would be false for every
        // button until the view is on screen, and nothing would be counted.
        if (!button->isVisibleTo(m_secondary))
            continue;
        needed += titledWidth(button);
        ++shown;
    }
    for (QWidget *fixed : {static_cast<QWidget *>(m_share), static_cast<QWidget *>(m_delete)}) {
        if (fixed->isVisibleTo(m_secondary)) {
            needed += fixed->sizeHint().width();
            ++shown;
        }
    }
    // One gap fewer than buttons; the lower bound keeps an empty row from giving a negative width.
    needed += kSecondarySpacing * std::max(0, shown - 1);
    m_titled = needed <= m_secondary->width();
    for (QPushButton *button : titled) {
        const QString title = m_titled ? button->property(kTitleProperty).toString() : QString();
        // Setting a text asks for a new layout, which can resize the row and lead back here
        // through eventFilter(); unchanged titles are therefore left alone.
        if (button->text() != title)
            button->setText(title);
        // Narrow, the row gives up its titles rather than its width.
        button->setMinimumWidth(button->iconSize().width() + 16);
    }
}

// Switches only the flag and the page. Which buttons show and how high the box may be follow from
// refresh(), which edit(), save() and cancel() call afterwards.
void ItemDetailView::setEditing(bool editing)
{
    m_editing = editing;
    m_previewPages->setCurrentWidget(editing ? static_cast<QWidget *>(m_editor) : m_preview);
    if (editing)
        m_editor->setFocus();
}

void ItemDetailView::reveal()
{
    // Hiding needs no confirmation; only the way to showing goes through the lock manager.
    if (m_revealed) {
        m_revealed = false;
        refresh();
        return;
    }
    // The answer may come after the view has been closed, so the callback holds a guarded pointer.
    // A refusal leaves everything as it was.
    QPointer<ItemDetailView> self(this);
    LockManager::shared()->confirmSensitive(this, [self](bool granted) {
        if (self && granted) {
            self->m_revealed = true;
            self->refresh();
        }
    });
}

void ItemDetailView::edit()
{
    if (!isTextual(m_item))
        return;
    QPointer<ItemDetailView> self(this);
    LockManager::shared()->confirmIfSensitive(m_item, this, [self](bool granted) {
        // Nothing has been touched before this point, so a refused confirmation leaves the preview
        // on show.
        if (!self || !granted)
            return;
        const bool code = clipKindOf(self->m_item) == ClipKind::Code;
        QPlainTextEdit *editor = self->m_editor;
        AppFontModifier::apply(editor, kEditorPoints, std::nullopt,
                               code ? std::optional(FontDesign::Monospaced) : std::nullopt);
        // Code reads left to right even in a right-to-left interface; other text follows the
        // interface.
        const Qt::LayoutDirection direction = code || !Theme::isRightToLeft() ? Qt::LeftToRight
                                                                              : Qt::RightToLeft;
        editor->setLayoutDirection(direction);
        // The widget's layout direction does not settle how paragraphs run, so the document's own
        // text option gets the same direction.
        QTextOption option = editor->document()->defaultTextOption();
        option.setTextDirection(direction);
        editor->document()->setDefaultTextOption(option);
        // Uses the clip as it is when permission arrives, not as it was when asked for. It
        // replaces any earlier draft and its undo history, and it must come before the paragraphs
        // are prepared, which works on the document's content.
        editor->setPlainText(self->m_item.text);
        LongParagraphs::prepare(editor->document());
        self->setEditing(true);
        self->refresh();
    });
}

void ItemDetailView::save()
{
    if (!m_editing)
        return;
    const QString text = m_editor->toPlainText();
    ClipService *service = ClipService::shared();
    // Compares and writes against the stored clip, which may be newer than m_item; m_item serves
    // only when the store no longer has it.
    ClipItem clip = service->item(m_item.id).value_or(m_item);
    // Storing an unchanged text again would drop the clip's rich text and classify it anew for nothing.
    if (text != clip.text) {
        service->updateText(clip, text);
        m_item = clip;
    }
    setEditing(false);
    refresh();
}

void ItemDetailView::cancel()
{
    // The draft stays in the hidden editor until the next edit() overwrites it; nothing reaches
    // the store.
    setEditing(false);
    refresh();
}

void ItemDetailView::transform()
{
    // The Transform button asks for confirmation first. The quick row calls showTransformPicker()
    // directly, and refresh() hides that row while a sensitive clip is locked.
    QPointer<ItemDetailView> self(this);
    LockManager::shared()->confirmIfSensitive(m_item, this, [self](bool granted) {
        if (self && granted)
            self->showTransformPicker();
    });
}

void ItemDetailView::showTransformPicker()
{
    // One picker at a time: a second request brings the open one to the front.
    if (m_picker) {
        m_picker->raise();
        return;
    }
    m_picker = new TransformPickerView(m_item, std::nullopt, window());
    m_picker->setAttribute(Qt::WA_DeleteOnClose);
    // At least 460 by 600, or the picker's own minimum where that is larger.
    m_picker->resize(std::max(TransformPickerView::kMinimumWidth, 460),
                     std::max(TransformPickerView::kMinimumHeight, 600));
    m_picker->open();
}

void ItemDetailView::deleteClip()
{
    if (!SettingsStore::confirmDeleteSingle()) {
        confirmedDelete();
        return;
    }
    // The question is opened without waiting for its answer, so this can be called again while it
    // is up; the second call is ignored.
    if (m_confirm)
        return;
    m_confirm = new QMessageBox(QMessageBox::Warning, tr("Delete this clip?"), tr("Delete this clip?"),
                                QMessageBox::NoButton, window());
    m_confirm->setAttribute(Qt::WA_DeleteOnClose);
    m_confirm->setWindowModality(Qt::WindowModal);
    QPushButton *remove = m_confirm->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    m_confirm->addButton(QMessageBox::Cancel);
    // Enter then cancels rather than deletes.
    m_confirm->setDefaultButton(QMessageBox::Cancel);
    // Tied to this view, so the button does nothing if the view is gone before it is clicked.
    connect(remove, &QPushButton::clicked, this, &ItemDetailView::confirmedDelete);
    m_confirm->open();
}

void ItemDetailView::confirmedDelete()
{
    ClipService *service = ClipService::shared();
    const std::optional<ClipItem> stored = service->item(m_item.id);
    // Must precede the removal: a revision reported by it would otherwise make reload() find the
    // clip gone and call m_onClose, which is called again below.
    m_closed = true;
    if (stored)
        service->remove(*stored);
    // Last, since the host may let go of the view here. It also runs when the clip was already
    // gone from the store.
    if (m_onClose)
        m_onClose();
}

/*
 * Lists the transforms for one text, runs the chosen one and swaps the list page for its result.
 * reloadTransforms() fetches the user's scripts, rebuild() turns them and the built-ins into rows,
 * the model holds those rows plus the stars and the running mark, and the delegate paints them and
 * sends clicks back to the picker. A run is asynchronous: its mark is set first, and the
 * continuation clears it and then shows a toast or the result page. Stars live in the settings
 * store, whose change signal leads back to rebuild().
 */
#include "views/transformpickerview.h"

#include "capture/toastcenter.h"
#include "capture/ui/toasthost.h"
#include "clips/clipservice.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "model/settingsstore.h"
#include "style/appfont.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "transforms/scriptrunner.h"
#include "views/transformresultview.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kUserSymbol = QStringLiteral("wand.and.stars");
const QString kWarning = QStringLiteral("exclamationmark.triangle.fill");
const QColor kStarYellow(255, 204, 0);

constexpr int kRowSpacing = 12;
constexpr int kSymbolFrame = 24;
constexpr int kSymbolSize = 16;
constexpr int kStarSize = 16;
constexpr int kRowPadding = 8;
constexpr int kSpinnerStepMs = 80;

// Mirrors a rect within its row for right-to-left layouts and leaves it alone otherwise. In a row
// 300 wide, a rect at x 8 with width 24 moves to x 268. The painting code computes positions as if
// left-to-right and converts them here once; converting twice would undo the mirroring.
QRect visual(const QStyleOptionViewItem &option, const QRect &logical)
{
    return QStyle::visualRect(option.direction, option.rect, logical);
}

} // namespace

// The rows of the list, with the two things that change without a rebuild: the stars and the running mark.
class TransformPickerModel : public QAbstractListModel
{
public:
    using Row = TransformPickerView::Row;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The list is flat, so a valid parent has no children.
        return parent.isValid() ? 0 : m_rows.size();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const Row &row = m_rows.at(index.row());
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return row.title;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Without flags a section title can be neither selected nor made current by the arrow
        // keys.
        if (!index.isValid() || m_rows.at(index.row()).kind == Row::Kind::Section)
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    const Row &row(int i) const { return m_rows.at(i); }
    const QList<Row> &rows() const { return m_rows; }
    // Replaces the rows with a model reset, which drops the view's current index and selection.
    // Equal rows are therefore left alone, so a refresh that changes nothing keeps the user's
    // place.
    void setRows(QList<Row> rows)
    {
        if (rows == m_rows)
            return;
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    bool isStarred(const QString &id) const { return m_starred.contains(id); }
    void setStarred(const QStringList &ids)
    {
        m_starred = QSet<QString>(ids.begin(), ids.end());
        // All rows are announced because one id can stand in two of them, under the favourites and
        // under its category.
        changedAll();
    }
    bool isRunning(const QString &id) const { return m_running && *m_running == id; }
    void setRunning(const std::optional<QString> &id)
    {
        m_running = id;
        changedAll();
    }
    int spinnerPhase() const { return m_phase; }
    void advanceSpinner()
    {
        // Twelve phases of 30 degrees make one turn, which at 80 ms a step takes 960 ms. Each row
        // carrying the running id is repainted, so a favourite spins in both of its places.
        m_phase = (m_phase + 1) % 12;
        for (int i = 0; i < m_rows.size(); ++i) {
            if (isRunning(m_rows.at(i).id))
                Q_EMIT dataChanged(index(i), index(i));
        }
    }

private:
    void changedAll()
    {
        // With no rows there is no valid first or last index to report.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(m_rows.size() - 1));
    }

    QList<Row> m_rows;
    QSet<QString> m_starred;
    std::optional<QString> m_running;
    int m_phase = 0;
};

namespace {

// Paints the rows and turns clicks into runs and stars: the star is the one button of a row, the rest of
// the row is one hit area.
class PickerDelegate : public QStyledItemDelegate
{
public:
    PickerDelegate(TransformPickerView *picker, TransformPickerModel *model)
        : QStyledItemDelegate(picker)
        , m_picker(picker)
        , m_model(model)
    { }

    // Gives the star's frame for both painting and hit testing, so that what is drawn and what
    // reacts cannot drift apart. A row 300 × 34 at the origin gives x 268 and y 5, which leaves 8
    // pixels to the edge. The + 1 is there because right() names the last pixel inside the rect.
    // The result is already mirrored.
    static QRect starRect(const QStyleOptionViewItem &option)
    {
        const QRect r = option.rect;
        const QRect logical(r.right() - kRowPadding - kSymbolFrame + 1,
                            r.top() + (r.height() - kSymbolFrame) / 2, kSymbolFrame, kSymbolFrame);
        return visual(option, logical);
    }

    // One height for every line, titles included, so that the list lays out without asking each row.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        const QFont body = AppFont::font(TextStyle::Body);
        // The height is measured once and again only when the body font changes. A text height of
        // 17 is below the 24 of the symbol frame, so the row becomes 34 high.
        if (m_rowHeight == 0 || body != m_measuredFont) {
            m_measuredFont = body;
            const int text = std::max(QFontMetrics(body).height(), QFontMetrics(sectionFont()).height());
            m_rowHeight = std::max(kSymbolFrame, text) + 10;
        }
        // The width can stay 0 because a list view in its list mode stretches the rows to its
        // viewport.
        return QSize(0, m_rowHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &given, const QModelIndex &index) const override
    {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        const TransformPickerView::Row &row = m_model->row(index.row());
        const QPalette &palette = option.palette;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // A section title is drawn and finished here, without the panel, symbol and star of a
        // transform row.
        if (row.kind == TransformPickerView::Row::Kind::Section) {
            painter->setFont(sectionFont());
            painter->setPen(palette.color(QPalette::PlaceholderText));
            const QRect text = option.rect.adjusted(kRowPadding, 0, -kRowPadding, -3);
            painter->drawText(
                text, Qt::AlignBottom | Qt::AlignLeading | Qt::TextSingleLine,
                QFontMetrics(sectionFont()).elidedText(row.title, Qt::ElideRight, text.width()));
            painter->restore();
            return;
        }

        option.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // The style draws only the row's background, with its hover and selection look; everything
        // else is painted by hand on top.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
        const bool selected = option.state & QStyle::State_Selected;
        const QColor textColor = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QRect r = option.rect;
        int x = r.left() + kRowPadding;

        const QRect symbolFrame(x, r.top() + (r.height() - kSymbolFrame) / 2, kSymbolFrame, kSymbolFrame);
        const QPixmap symbol = Symbols::tinted(row.symbol, Theme::accentColor(), kSymbolSize, dpr);
        // QRect::center() rounds down, so one pixel is added back. A frame covering 8 to 31 has
        // its centre at 19, which puts the 16 pixel symbol at 12 to 27, with 4 pixels free on each
        // side.
        const QRect symbolRect(symbolFrame.center() - QPoint(kSymbolSize / 2, kSymbolSize / 2) + QPoint(1, 1),
                               QSize(kSymbolSize, kSymbolSize));
        painter->drawPixmap(visual(option, symbolRect), symbol);
        x = symbolFrame.right() + 1 + kRowSpacing;

        const QRect star = starRect(option);
        // The end of the room shared by title and badge. In a row 300 wide this is 255, and with x
        // at 44 the title may take 211. A badge 50 wide also costs its 12 of spacing and leaves
        // 149.
        const int trailing = r.right() - kRowPadding - kSymbolFrame - kRowSpacing;
        const QFont body = AppFont::font(TextStyle::Body);
        const QFont caption = AppFont::font(TextStyle::Caption2);
        const QFontMetrics bodyMetrics(body);
        const QFontMetrics captionMetrics(caption);
        int badgeWidth = 0;
        if (!row.badge.isEmpty())
            badgeWidth = captionMetrics.horizontalAdvance(row.badge) + 12;
        // The badge is reserved before the title is measured, so a long title is elided and the
        // badge keeps its full width. In a very narrow row the room stops at 0 instead of going
        // negative.
        const int titleRoom = std::max(0, trailing - x - (badgeWidth ? badgeWidth + kRowSpacing : 0));
        const QString title = bodyMetrics.elidedText(row.title, Qt::ElideRight, titleRoom);
        const int titleWidth = std::min(titleRoom, bodyMetrics.horizontalAdvance(title));
        painter->setFont(body);
        painter->setPen(textColor);
        painter->drawText(visual(option, QRect(x, r.top(), titleWidth + 1, r.height())),
                          Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, title);
        // The badge follows the title's real width, so it sits right behind a short title and not
        // at the trailing edge.
        x += titleWidth + kRowSpacing;

        if (badgeWidth) {
            const int height = captionMetrics.height() + 4;
            const QRect badge(x, r.top() + (r.height() - height) / 2, badgeWidth, height);
            QColor fill = textColor;
            fill.setAlphaF(0.1);
            QPainterPath capsule;
            // A radius of half the height turns the rounded rect into a capsule.
            capsule.addRoundedRect(QRectF(visual(option, badge)), height / 2.0, height / 2.0);
            painter->fillPath(capsule, fill);
            painter->setFont(caption);
            painter->drawText(visual(option, badge), Qt::AlignCenter | Qt::TextSingleLine, row.badge);
        }

        // The spinner takes the star's place while the row's transform runs; editorEvent() makes
        // the same distinction for clicks.
        if (m_model->isRunning(row.id)) {
            paintSpinner(painter, star, textColor);
        } else {
            const bool starred = m_model->isStarred(row.id);
            const QPixmap mark = Symbols::tinted(
                starred ? QStringLiteral("star.fill") : QStringLiteral("star"),
                starred ? kStarYellow : palette.color(QPalette::PlaceholderText), kStarSize, dpr);
            // The frame from starRect() is mirrored already, so it must not go through visual()
            // again.
            painter->drawPixmap(star.center() - QPoint(kStarSize / 2, kStarSize / 2) + QPoint(1, 1), mark);
        }
        painter->restore();
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        // Only the release acts. For the other events false is returned, which leaves them to the
        // view's own handling, such as selecting the row on a press.
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
        // The row is copied on purpose. Toggling a star can change the favourites section and so
        // replace the model's rows during the call, which would leave a reference dangling.
        const TransformPickerView::Row row = m_model->row(index.row());
        if (row.kind != TransformPickerView::Row::Kind::Transform)
            return false;
        // The star is a button only while it is drawn; elsewhere in the row, or with the spinner
        // in its place, a click runs the transform.
        if (!m_model->isRunning(row.id) && starRect(option).contains(mouse->position().toPoint()))
            m_picker->toggleFavorite(row.id);
        else
            m_picker->run(row.id, row.title);
        return true;
    }

private:
    static QFont sectionFont() { return AppFont::font(TextStyle::Subheadline, FontWeight::Semibold); }

    void paintSpinner(QPainter *painter, const QRect &frame, const QColor &color) const
    {
        const QRectF ring = QRectF(frame).adjusted(5, 5, -5, -5);
        QPen pen(color, 2);
        pen.setCapStyle(Qt::RoundCap);
        painter->setPen(pen);
        // Qt counts arc angles in sixteenths of a degree and anticlockwise, so the minus makes the
        // ring turn clockwise. Phase 3 starts at -1440, a quarter turn, and the arc always spans
        // three quarters of the circle.
        painter->drawArc(ring, -m_model->spinnerPhase() * 30 * 16, 270 * 16);
    }

    TransformPickerView *m_picker;
    TransformPickerModel *m_model;
    // Mutable because sizeHint() is const and still has to fill this cache.
    mutable QFont m_measuredFont;
    mutable int m_rowHeight = 0;
};

} // namespace

TransformPickerView::TransformPickerView(const std::optional<ClipItem> &item,
                                         const std::optional<QString> &inputOverride, QWidget *parent)
    : QDialog(parent)
    , m_item(item)
    , m_inputOverride(inputOverride)
    , m_pages(new QStackedWidget)
    , m_title(new QLabel)
    , m_back(new QPushButton)
    , m_search(new QLineEdit)
    , m_list(new QListView)
    , m_model(new TransformPickerModel(this))
    , m_done(new QPushButton(tr("Done")))
    , m_spinner(new QTimer(this))
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setWindowTitle(tr("Transform"));

    auto *layout = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    m_back->setText(tr("Back"));
    m_back->setIcon(Symbols::icon(QStringLiteral("chevron.backward"), QPalette::ButtonText));
    m_back->setFlat(true);
    // A push button in a dialog is an auto-default button unless told otherwise, and Return in the
    // search field would then press it. The Done button is set the same way.
    m_back->setAutoDefault(false);
    m_back->hide();
    m_title->setFont(AppFont::font(TextStyle::Headline));
    // The title later shows a transform's name, which may come from the user; as plain text, any
    // markup in it appears literally.
    m_title->setTextFormat(Qt::PlainText);
    header->addWidget(m_back);
    header->addWidget(m_title, 1);
    layout->addLayout(header);

    auto *listPage = new QWidget;
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_search->setPlaceholderText(tr("Search transforms"));
    m_search->setClearButtonEnabled(true);
    listLayout->addWidget(m_search);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PickerDelegate(this, m_model));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This holds only as long as the delegate gives every row, section titles included, the same
    // height.
    m_list->setUniformItemSizes(true);
    // The list and the search field share eventFilter(), which tells them apart by the watched
    // object.
    m_list->installEventFilter(this);
    m_search->installEventFilter(this);
    listLayout->addWidget(m_list, 1);
    m_pages->addWidget(listPage);
    layout->addWidget(m_pages, 1);

    auto *buttons = new QDialogButtonBox;
    m_done->setAutoDefault(false);
    buttons->addButton(m_done, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    m_toast = new ToastHost(this);

    connect(m_done, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_back, &QPushButton::clicked, this, &TransformPickerView::goBack);
    connect(m_search, &QLineEdit::textChanged, this, &TransformPickerView::rebuild);
    connect(m_spinner, &QTimer::timeout, m_model, &TransformPickerModel::advanceSpinner);
    m_spinner->setInterval(kSpinnerStepMs);
    connect(ClipService::shared(), &ClipService::revisionChanged, this,
            &TransformPickerView::reloadTransforms);
    connect(SettingsStore::shared(), &SettingsStore::prefsChanged, this, [this](const SyncedPrefs &previous) {
        // The signal covers all the synced preferences, so the old and new favourites are compared
        // and other changes cause no rebuild.
        if (previous.favoriteTransforms != SettingsStore::shared()->prefs().favoriteTransforms)
            rebuild();
    });

    m_title->setText(windowTitle());
    // The first fill. It has to come after the model, the delegate and the search field are in
    // place, because rebuild() reads and writes them.
    reloadTransforms();
    m_search->setFocus();
}

TransformPickerView::~TransformPickerView() = default;

QString TransformPickerView::inputText() const
{
    // An override that is set wins even when it is empty. With neither an override nor a clip the
    // input is an empty string.
    if (m_inputOverride)
        return *m_inputOverride;
    return m_item ? m_item->text : QString();
}

QList<TextTransform> TransformPickerView::favorites() const
{
    QList<TextTransform> found;
    for (const QString &id : SettingsStore::shared()->prefs().favoriteTransforms) {
        if (const TextTransform *transform = TextTransform::byId(id))
            found << *transform;
    }
    return found;
}

// Returns positions instead of scripts so that the caller can also index the shown names and
// badges, which run parallel to the scripts. A script is kept when either its shown or its stored
// name holds the search text, whatever the case.
QList<qsizetype> TransformPickerView::matchingScripts() const
{
    const QString text = search();
    QList<qsizetype> kept;
    for (qsizetype i = 0; i < m_userTransforms.size(); ++i) {
        if (text.isEmpty() || m_shownNames.at(i).contains(text, Qt::CaseInsensitive) ||
            m_userTransforms.at(i).name.contains(text, Qt::CaseInsensitive))
            kept << i;
    }
    return kept;
}

QList<UserTransform> TransformPickerView::filteredScripts() const
{
    QList<UserTransform> kept;
    for (qsizetype i : matchingScripts())
        kept << m_userTransforms.at(i);
    return kept;
}

QList<TransformPickerView::Row> TransformPickerView::rows() const
{
    return m_model->rows();
}

bool TransformPickerView::isStarred(const QString &transformId) const
{
    return m_model->isStarred(transformId);
}

QString TransformPickerView::search() const
{
    return m_search->text();
}

void TransformPickerView::setSearch(const QString &text)
{
    // Going through the field makes its change signal run rebuild(), just as typing does.
    m_search->setText(text);
}

// Fetches the user's scripts again whenever the clip service reports a new revision. A failed
// fetch counts as an empty list, so the built-ins stay available.
void TransformPickerView::reloadTransforms()
{
    QList<UserTransform> transforms = ClipService::shared()->mainContext()->fetchTransforms().value_or(
        QList<UserTransform>());
    // Most of this test spares a rebuild when the scripts are unchanged. The check for existing
    // rows lets the first call through even if the user has no scripts, since the empty lists
    // would compare equal and the built-ins would never appear.
    if (transforms == m_userTransforms && m_shownNames.size() == transforms.size() &&
        !m_model->rows().isEmpty())
        return;
    m_userTransforms = std::move(transforms);
    // Both lists are refilled in the order of the scripts, because rebuild() reads all three with
    // the same position.
    m_shownNames.clear();
    m_badges.clear();
    for (const UserTransform &transform : std::as_const(m_userTransforms)) {
        m_shownNames << DefaultNames::display(transform.name);
        m_badges << ScriptLanguages::title(transform.language());
    }
    rebuild();
}

// Builds the whole list anew from the search text, the favourites, the scripts and the catalogue.
// A section title is added only when at least one row follows it.
void TransformPickerView::rebuild()
{
    const QString text = search();
    auto section = [](const QString &title) {
        return Row{Row::Kind::Section, QString(), title, QString(), QString()};
    };
    auto builtin = [](const TextTransform &transform) {
        return Row{Row::Kind::Transform, transform.id(), transform.name(), transform.symbol(), QString()};
    };
    QList<Row> rows;
    // The favourites section appears only without a search. Its rows are extra entries for
    // built-ins that are also listed by category, so a search would otherwise show the same match
    // twice.
    if (text.isEmpty()) {
        const QList<TextTransform> favourites = favorites();
        if (!favourites.isEmpty()) {
            rows << section(tr("Favorites"));
            for (const TextTransform &transform : favourites)
                rows << builtin(transform);
        }
    }
    const QList<qsizetype> scripts = matchingScripts();
    if (!scripts.isEmpty()) {
        rows << section(tr("Your Scripts"));
        for (qsizetype i : scripts) {
            rows << Row{Row::Kind::Transform, m_userTransforms.at(i).transformId(), m_shownNames.at(i),
                        kUserSymbol, m_badges.at(i)};
        }
    }
    for (const QString &category : TextTransform::categories()) {
        QList<Row> found;
        for (const TextTransform &transform : TextTransform::inCategory(category)) {
            if (text.isEmpty() || transform.name().contains(text, Qt::CaseInsensitive))
                found << builtin(transform);
        }
        if (!found.isEmpty())
            rows << section(TextTransform::categoryTitle(category)) << found;
    }
    // Read before the model reset, which can send the list back to the top, and put back once the
    // new rows are in.
    const int scroll = m_list->verticalScrollBar()->value();
    m_model->setRows(std::move(rows));
    // Needed even when setRows() found nothing new: starring a row during a search leaves the rows
    // equal, and this call is what updates the star.
    m_model->setStarred(SettingsStore::shared()->prefs().favoriteTransforms);
    m_list->verticalScrollBar()->setValue(scroll);
}

bool TransformPickerView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Section titles are passed over, so Return can run the current row at once. If no transform
    // is listed, the focus still moves to the list.
    if (watched == m_search && key == Qt::Key_Down) {
        // From the search field straight into the list, at its first transform.
        for (int i = 0; i < m_model->rowCount(); ++i) {
            if (m_model->row(i).kind == Row::Kind::Transform) {
                m_list->setCurrentIndex(m_model->index(i));
                break;
            }
        }
        m_list->setFocus();
        return true;
    }
    if (watched == m_list && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        const QModelIndex current = m_list->currentIndex();
        if (current.isValid() && m_model->row(current.row()).kind == Row::Kind::Transform) {
            const Row row = m_model->row(current.row());
            run(row.id, row.title);
        }
        // The key is consumed even when no transform is current, so that it does not travel on to
        // the dialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The one place that changes the running mark, keeping the picker's id, the model's copy and the
// timer in step. The timer ticks only while an id is set.
void TransformPickerView::setRunning(const std::optional<QString> &transformId)
{
    m_running = transformId;
    m_model->setRunning(transformId);
    if (transformId)
        m_spinner->start();
    else
        m_spinner->stop();
}

void TransformPickerView::run(const QString &transformId, const QString &name)
{
    // Marked before the runner is called, so that the clearing in the continuation comes after it.
    setRunning(transformId);
    QList<UserScript> scripts;
    scripts.reserve(m_userTransforms.size());
    for (const UserTransform &transform : m_userTransforms)
        scripts << transform.userScript();
    // The run answers on the toast line, which outlives this sheet: a failure is reported even after the
    // picker was closed, a success is then dropped.
    QPointer<TransformPickerView> self(this);
    ScriptRunner::shared()
        ->runTransform(transformId, inputText(), scripts)
        .then(ToastCenter::shared(), [self, name](TransformResult result) {
            // Cleared ahead of the check for failure, which returns early; otherwise the spinner
            // would keep turning after an error. The guarded pointer is null once the picker has
            // been destroyed.
            if (self)
                self->setRunning(std::nullopt);
            if (!result.isOk()) {
                ToastCenter::shared()->showToast(result.error().message(), kWarning, true);
                return;
            }
            if (self)
                self->showOutcome(TransformOutcome::make(name, result.text()));
        });
}

// Changes a copy of the preferences and stores it whole. The rows and stars are not touched here:
// the handler connected in the constructor rebuilds them when the favourites differ.
void TransformPickerView::toggleFavorite(const QString &transformId)
{
    SettingsStore *settings = SettingsStore::shared();
    SyncedPrefs prefs = settings->prefs();
    const qsizetype at = prefs.favoriteTransforms.indexOf(transformId);
    if (at >= 0)
        prefs.favoriteTransforms.removeAt(at);
    else
        prefs.favoriteTransforms.append(transformId);
    settings->setPrefs(prefs);
}

// Puts the result on a page of its own and turns the header into a way back. It can be called with
// a result already showing, for example when an earlier run finishes late, and then replaces that
// page.
void TransformPickerView::showOutcome(const TransformOutcome &outcome)
{
    m_outcome = outcome;
    if (m_result) {
        m_pages->removeWidget(m_result);
        // Taking a page out of the stack does not delete it, so that is asked for separately and
        // happens once control is back in the event loop.
        m_result->deleteLater();
    }
    // The result view gets a callback that closes the whole picker, so it needs no knowledge of
    // the dialog around it.
    m_result = new TransformResultView(outcome, m_item, [this] { reject(); });
    m_pages->addWidget(m_result);
    // The stack can show only a page it already holds, so this follows addWidget().
    m_pages->setCurrentWidget(m_result);
    m_title->setText(outcome.name);
    m_back->show();
    m_result->copyButton()->setFocus();
}

void TransformPickerView::goBack()
{
    m_outcome.reset();
    if (m_result) {
        m_pages->removeWidget(m_result);
        m_result->deleteLater();
        // Cleared so that a later showOutcome() does not remove the old page a second time, and so
        // that resultView() is null while the list shows.
        m_result = nullptr;
    }
    // The list page was added first and is never removed, so it stays at index 0.
    m_pages->setCurrentIndex(0);
    m_title->setText(windowTitle());
    m_back->hide();
    m_search->setFocus();
}

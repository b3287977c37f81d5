/*
 * Turns a symbol name into a picture in one ink: a fixed table gives the icon name, the icon theme
 * gives the shape, and the shape's covered pixels are filled with the ink. icon() wraps the shape
 * in an engine that inks it when it is painted and shares the results through a cache, while
 * tinted() inks at once and keeps nothing. show() uses tinted() and leaves a helper on the label
 * that repeats the work when the palette changes. Where no shape is found, a drawn dot takes its
 * place on each of these paths.
 */
#include "style/symbols.h"

#include <QCache>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <optional>

namespace Symbols {

namespace {

// Each symbol is drawn in one colour (its shape inked), so each maps to an icon whose shape tells it
// apart: a one-colour icon, not a full-colour one whose silhouette is a plain disc or square.
const QHash<QString, QString> &table()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. Keys must be unique, as a hash holds one value for each, but values may repeat:
    // "app", "app.dashed" and "app.fill" share one icon, so an icon name cannot be turned back
    // into a symbol.
    static const QHash<QString, QString> names{
        {QStringLiteral("a.circle"), QStringLiteral("format-text-uppercase")},
        {QStringLiteral("app"), QStringLiteral("application-x-executable")},
        {QStringLiteral("app.dashed"), QStringLiteral("application-x-executable")},
        {QStringLiteral("app.fill"), QStringLiteral("application-x-executable")},
        {QStringLiteral("arrow.clockwise"), QStringLiteral("view-refresh")},
        {QStringLiteral("arrow.down.circle"), QStringLiteral("download")},
        {QStringLiteral("arrow.down.circle.dotted"), QStringLiteral("download")},
        {QStringLiteral("arrow.down.doc"), QStringLiteral("document-import")},
        {QStringLiteral("arrow.down.to.line"), QStringLiteral("go-bottom")},
        {QStringLiteral("arrow.left.and.right"), QStringLiteral("transform-scale")},
        {QStringLiteral("arrow.left.arrow.right"), QStringLiteral("exchange-positions")},
        {QStringLiteral("arrow.right.to.line"), QStringLiteral("go-last")},
        {QStringLiteral("arrow.right.to.line.compact"), QStringLiteral("go-last")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("view-refresh")},
        {QStringLiteral("arrow.triangle.merge"), QStringLiteral("merge")},
        {QStringLiteral("arrow.up.arrow.down"), QStringLiteral("view-sort")},
        {QStringLiteral("arrow.up.to.line"), QStringLiteral("go-top")},
        {QStringLiteral("arrow.uturn.backward.circle"), QStringLiteral("edit-undo")},
        {QStringLiteral("arrow.uturn.up"), QStringLiteral("go-up")},
        {QStringLiteral("bolt.fill"), QStringLiteral("run-build")},
        {QStringLiteral("bookmark.fill"), QStringLiteral("bookmarks")},
        {QStringLiteral("briefcase.fill"), QStringLiteral("folder-documents")},
        {QStringLiteral("c.circle"), QStringLiteral("format-text-capitalize")},
        {QStringLiteral("c.square"), QStringLiteral("format-text-capitalize")},
        {QStringLiteral("calendar"), QStringLiteral("view-calendar")},
        {QStringLiteral("calendar.badge.checkmark"), QStringLiteral("view-calendar-tasks")},
        {QStringLiteral("camera.viewfinder"), QStringLiteral("camera-photo")},
        {QStringLiteral("cart.fill"), QStringLiteral("amarok_cart_view")},
        {QStringLiteral("checklist"), QStringLiteral("view-task")},
        {QStringLiteral("checkmark"), QStringLiteral("dialog-ok-apply")},
        {QStringLiteral("checkmark.circle"), QStringLiteral("dialog-ok")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("emblem-ok-symbolic")},
        {QStringLiteral("checkmark.seal.fill"), QStringLiteral("security-high")},
        {QStringLiteral("chevron.backward"), QStringLiteral("go-previous")},
        {QStringLiteral("chevron.backward.2"), QStringLiteral("go-first")},
        {QStringLiteral("chevron.forward"), QStringLiteral("go-next")},
        {QStringLiteral("chevron.forward.2"), QStringLiteral("go-last")},
        {QStringLiteral("chevron.left.forwardslash.chevron.right"), QStringLiteral("code-context")},
        {QStringLiteral("chevron.left.slash.chevron.right"), QStringLiteral("code-context")},
        {QStringLiteral("clock"), QStringLiteral("clock")},
        {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("view-history")},
        {QStringLiteral("clock.badge"), QStringLiteral("chronometer")},
        {QStringLiteral("curlybraces"), QStringLiteral("code-block")},
        {QStringLiteral("curlybraces.square"), QStringLiteral("code-block")},
        {QStringLiteral("decrease.indent"), QStringLiteral("format-indent-less")},
        {QStringLiteral("doc"), QStringLiteral("document-new")},
        {QStringLiteral("doc.fill"), QStringLiteral("text-x-generic")},
        {QStringLiteral("doc.on.clipboard"), QStringLiteral("edit-paste")},
        {QStringLiteral("doc.on.doc"), QStringLiteral("edit-copy")},
        {QStringLiteral("doc.plaintext"), QStringLiteral("text-plain")},
        {QStringLiteral("dock.rectangle"), QStringLiteral("window")},
        {QStringLiteral("ellipsis"), QStringLiteral("overflow-menu")},
        {QStringLiteral("ellipsis.circle"), QStringLiteral("overflow-menu")},
        {QStringLiteral("envelope"), QStringLiteral("mail-message")},
        {QStringLiteral("envelope.fill"), QStringLiteral("mail-message")},
        {QStringLiteral("exclamationmark.circle.fill"), QStringLiteral("emblem-important-symbolic")},
        {QStringLiteral("exclamationmark.icloud.fill"), QStringLiteral("state-warning")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("dialog-warning")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("data-warning")},
        {QStringLiteral("eye"), QStringLiteral("view-visible")},
        {QStringLiteral("eye.slash"), QStringLiteral("view-hidden")},
        {QStringLiteral("eye.slash.fill"), QStringLiteral("view-hidden")},
        {QStringLiteral("face.dashed"), QStringLiteral("edit-image-face-detect")},
        {QStringLiteral("flag.fill"), QStringLiteral("flag")},
        {QStringLiteral("folder.fill"), QStringLiteral("folder")},
        {QStringLiteral("gearshape.fill"), QStringLiteral("configure")},
        {QStringLiteral("globe"), QStringLiteral("globe")},
        {QStringLiteral("graduationcap.fill"), QStringLiteral("games-highscores")},
        {QStringLiteral("hammer.fill"), QStringLiteral("tools")},
        {QStringLiteral("hand.raised.fill"), QStringLiteral("transform-browse")},
        {QStringLiteral("heart.fill"), QStringLiteral("love")},
        {QStringLiteral("house.fill"), QStringLiteral("go-home")},
        {QStringLiteral("icloud.fill"), QStringLiteral("folder-cloud")},
        {QStringLiteral("increase.indent"), QStringLiteral("format-indent-more")},
        {QStringLiteral("info.circle"), QStringLiteral("dialog-information")},
        {QStringLiteral("info.circle.fill"), QStringLiteral("dialog-information")},
        {QStringLiteral("ipad"), QStringLiteral("tablet")},
        {QStringLiteral("iphone"), QStringLiteral("smartphone")},
        {QStringLiteral("key.fill"), QStringLiteral("password-copy")},
        {QStringLiteral("keyboard"), QStringLiteral("input-keyboard")},
        {QStringLiteral("keyboard.fill"), QStringLiteral("input-keyboard")},
        {QStringLiteral("laptopcomputer"), QStringLiteral("computer-laptop")},
        {QStringLiteral("line.3.horizontal.decrease"), QStringLiteral("view-filter")},
        {QStringLiteral("link"), QStringLiteral("link")},
        {QStringLiteral("list"), QStringLiteral("view-list-text")},
        {QStringLiteral("list.bullet"), QStringLiteral("view-list-text")},
        {QStringLiteral("list.dash"), QStringLiteral("format-list-unordered")},
        {QStringLiteral("list.number"), QStringLiteral("format-list-ordered")},
        {QStringLiteral("lock"), QStringLiteral("object-locked")},
        {QStringLiteral("lock.fill"), QStringLiteral("object-locked")},
        {QStringLiteral("lock.open"), QStringLiteral("object-unlocked")},
        {QStringLiteral("lock.shield"), QStringLiteral("security-high")},
        {QStringLiteral("macwindow"), QStringLiteral("window")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("search")},
        {QStringLiteral("memorychip"), QStringLiteral("media-flash-memory-stick")},
        {QStringLiteral("memorychip.fill"), QStringLiteral("media-flash-memory-stick")},
        {QStringLiteral("menubar.rectangle"), QStringLiteral("show-menu")},
        {QStringLiteral("minus.circle"), QStringLiteral("list-remove")},
        {QStringLiteral("minus.circle.fill"), QStringLiteral("list-remove")},
        {QStringLiteral("nosign"), QStringLiteral("action-unavailable-symbolic")},
        {QStringLiteral("number"), QStringLiteral("code-variable")},
        {QStringLiteral("number.circle"), QStringLiteral("format-number-percent")},
        {QStringLiteral("number.circle.fill"), QStringLiteral("format-number-percent")},
        {QStringLiteral("number.square"), QStringLiteral("format-number-percent")},
        {QStringLiteral("p.circle"), QStringLiteral("format-text-direction-ltr")},
        {QStringLiteral("paintpalette"), QStringLiteral("palette-symbolic")},
        {QStringLiteral("paintpalette.fill"), QStringLiteral("palette-symbolic")},
        {QStringLiteral("paperplane.fill"), QStringLiteral("document-send")},
        {QStringLiteral("parentheses"), QStringLiteral("code-function")},
        {QStringLiteral("pause.circle"), QStringLiteral("media-playback-pause")},
        {QStringLiteral("pencil"), QStringLiteral("document-edit")},
        {QStringLiteral("percent"), QStringLiteral("format-number-percent")},
        {QStringLiteral("person.crop.circle"), QStringLiteral("user-identity")},
        {QStringLiteral("person.fill"), QStringLiteral("user")},
        {QStringLiteral("phone.fill"), QStringLiteral("call-start")},
        {QStringLiteral("photo"), QStringLiteral("image-x-generic")},
        {QStringLiteral("pin"), QStringLiteral("window-pin")},
        {QStringLiteral("pin.fill"), QStringLiteral("pin")},
        {QStringLiteral("pin.slash"), QStringLiteral("window-unpin")},
        {QStringLiteral("play.fill"), QStringLiteral("media-playback-start")},
        {QStringLiteral("plus"), QStringLiteral("list-add")},
        {QStringLiteral("plus.circle.fill"), QStringLiteral("list-add")},
        {QStringLiteral("plus.square.on.square"), QStringLiteral("edit-duplicate")},
        {QStringLiteral("qrcode.viewfinder"), QStringLiteral("view-barcode-qr")},
        {QStringLiteral("quote.bubble"), QStringLiteral("dialog-messages")},
        {QStringLiteral("quote.closing"), QStringLiteral("format-text-blockquote")},
        {QStringLiteral("quote.opening"), QStringLiteral("format-text-blockquote")},
        {QStringLiteral("rectangle.bottomthird.inset.filled"), QStringLiteral("view-split-top-bottom")},
        {QStringLiteral("return"), QStringLiteral("key-enter")},
        {QStringLiteral("ruler"), QStringLiteral("measure")},
        {QStringLiteral("s.circle"), QStringLiteral("format-text-strikethrough")},
        {QStringLiteral("scissors"), QStringLiteral("edit-cut")},
        {QStringLiteral("scroll"), QStringLiteral("story-editor")},
        {QStringLiteral("shield.lefthalf.filled"), QStringLiteral("security-medium")},
        {QStringLiteral("sidebar.right"), QStringLiteral("sidebar-collapse-right")},
        {QStringLiteral("signature"), QStringLiteral("document-sign")},
        {QStringLiteral("slider.horizontal.3"), QStringLiteral("configure")},
        {QStringLiteral("sparkles"), QStringLiteral("tools-wizard")},
        {QStringLiteral("speaker.wave.2.fill"), QStringLiteral("audio-volume-high")},
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("document-share")},
        {QStringLiteral("square.grid.2x2"), QStringLiteral("view-grid")},
        {QStringLiteral("square.on.square"), QStringLiteral("edit-copy")},
        {QStringLiteral("square.on.square.dashed"), QStringLiteral("edit-select-all")},
        {QStringLiteral("square.stack.3d.up.fill"), QStringLiteral("view-list-details")},
        {QStringLiteral("square.stack.3d.up.slash"), QStringLiteral("view-list-symbolic")},
        {QStringLiteral("star"), QStringLiteral("non-starred-symbolic")},
        {QStringLiteral("star.fill"), QStringLiteral("starred-symbolic")},
        {QStringLiteral("sun.max.fill"), QStringLiteral("go-jump-today")},
        {QStringLiteral("tag.fill"), QStringLiteral("tag")},
        {QStringLiteral("text.alignleft"), QStringLiteral("format-justify-left")},
        {QStringLiteral("text.badge.plus"), QStringLiteral("list-add")},
        {QStringLiteral("text.justify.left"), QStringLiteral("format-justify-fill")},
        {QStringLiteral("text.quote"), QStringLiteral("format-text-blockquote")},
        {QStringLiteral("text.viewfinder"), QStringLiteral("edit-find")},
        {QStringLiteral("textformat"), QStringLiteral("format-text-bold")},
        {QStringLiteral("textformat.123"), QStringLiteral("format-text-superscript")},
        {QStringLiteral("textformat.size.larger"), QStringLiteral("format-font-size-more")},
        {QStringLiteral("textformat.size.smaller"), QStringLiteral("format-font-size-less")},
        {QStringLiteral("timer"), QStringLiteral("chronometer")},
        {QStringLiteral("touchid"), QStringLiteral("security-high-symbolic")},
        {QStringLiteral("trash"), QStringLiteral("edit-delete")},
        {QStringLiteral("trash.fill"), QStringLiteral("edit-delete")},
        {QStringLiteral("tray"), QStringLiteral("mail-folder-inbox")},
        {QStringLiteral("tray.full.fill"), QStringLiteral("mail-folder-inbox")},
        {QStringLiteral("wand.and.stars"), QStringLiteral("tools-wizard")},
        {QStringLiteral("xmark"), QStringLiteral("dialog-close")},
        {QStringLiteral("xmark.circle"), QStringLiteral("dialog-cancel")},
        {QStringLiteral("xmark.circle.fill"), QStringLiteral("edit-clear")},
    };
    return names;
}

// Makes sure a real icon theme is asked before a symbol is given up for a dot. shape() calls this
// ahead of each lookup, since a lookup made earlier would not see the fallback.
void useBreezeBehindTheDesktopTheme()
{
    // The initializer of a static runs once, so later calls cost next to nothing, and a theme name
    // set after the first call is not overridden here.
    static const bool done = [] {
        // An empty name or "hicolor", the bare base theme of the freedesktop standard, counts as
        // no choice; another fallback already named is left in place.
        if (QIcon::fallbackThemeName().isEmpty() ||
            QIcon::fallbackThemeName() == QLatin1StringView("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("breeze"));
        // Without a desktop (a bare X server) Qt names no theme at all.
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1StringView("hicolor"))
            QIcon::setThemeName(QStringLiteral("breeze"));
        // The value means nothing; a static needs one for its initializer to run.
        return true;
    }();
    Q_UNUSED(done)
}

QIcon dot(const QColor &color)
{
    // One fixed size is enough, since QIcon scales a pixmap down but not up: asked for 22 by 22
    // pixels, it still gives 16 by 16, and SymbolEngine::paint() centres that.
    QPixmap pixmap(16, 16);
    // A new pixmap holds undefined pixels; without this the area around the circle could be inked
    // too.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    // A circle 12 wide with 2 pixels free on each side, which leaves its smoothed edge room inside
    // the 16.
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(pixmap);
}

// The theme icon's shape, or none.
QIcon shape(const QString &symbol)
{
    // Must come before fromTheme(), which searches the themes named at that moment.
    useBreezeBehindTheDesktopTheme();
    // An unknown symbol gives an empty name and ends as a null icon without a theme search.
    // Callers test isNull(), which also covers a known name that no theme has.
    const QString name = iconName(symbol);
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

// The inked symbols, apart from Qt's pixmap cache: the style's pieces share that one, and it is emptied at
// each rest of the user (see Theme), while a symbol is read from its theme file and inked, far dearer to
// make again than a piece. Costs in kilobytes.
QCache<QString, QPixmap> &inkedCache()
{
    // The limit is 4096 kilobytes in total. A 16 by 16 picture of 32 bits costs 1 and a 128 by 128
    // one costs 64; past the limit, the cache drops the pictures used least recently.
    static QCache<QString, QPixmap> cache(4096);
    return cache;
}

// Replaces the colours of a picture by one ink and keeps its transparency. The source is
// unchanged, as the copy separates from it when painting starts.
QPixmap inked(const QPixmap &source, const QColor &color)
{
    QPixmap pixmap = source;
    // A painter cannot open on a null pixmap, so an empty picture goes back as it came.
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    // The result is the ink scaled by the alpha already there: an opaque ink on a half-covered
    // edge pixel stays half covered, and a clear pixel stays clear. A picture opaque all over
    // would therefore become a plain block of ink.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter works in logical units, so the pixel size is divided by the ratio: 32 pixels at
    // ratio 2 are filled by a rectangle of 16.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(pixmap.size()) / pixmap.devicePixelRatio()), color);
    return pixmap;
}

// Draws a theme icon in one ink, chosen when it is drawn: a fixed colour, or a role of the application
// palette, which is why no one has to set the icon again when the appearance changes. Theme icons are
// drawn in the light theme's ink (or in colours of their own), so every symbol is inked.
class SymbolEngine final : public QIconEngine
{
public:
    // With a colour given, ink() does not look at the palette or at m_role.
    SymbolEngine(const QIcon &shape, const QColor &color)
        : m_shape(shape)
        , m_color(color)
    {
    }
    // Leaves m_color empty, which is how ink() knows to ask the palette.
    SymbolEngine(const QIcon &shape, QPalette::ColorRole role)
        : m_shape(shape)
        , m_role(role)
    {
    }

    // Settles the colour for a mode at the time of drawing. The mode has no other effect on the
    // picture, because the shape itself is requested in its normal look.
    QColor ink(QIcon::Mode mode) const
    {
        if (m_color) {
            QColor color = *m_color;
            // Fades in proportion to the colour's own alpha: 1.0 becomes 0.4 and 0.5 becomes 0.2.
            // The selected and active modes keep a fixed colour unchanged.
            if (mode == QIcon::Disabled)
                color.setAlphaF(color.alphaF() * 0.4f);
            return color;
        }
        // Read again at each call and not stored, so a new palette shows at the next painting.
        const QPalette palette = QGuiApplication::palette();
        if (mode == QIcon::Disabled)
            return palette.color(QPalette::Disabled, m_role);
        // On a highlighted row the role gives way to the text colour meant for that background,
        // whatever role was asked for.
        if (mode == QIcon::Selected)
            return palette.color(QPalette::Active, QPalette::HighlightedText);
        return palette.color(QPalette::Active, m_role);
    }

    // The one place where this engine makes its pictures; pixmap() and paint() both come here. The
    // size is in device pixels, while QIcon::pixmap() takes a logical size and a ratio, hence the
    // division: 32 pixels at scale 2 are requested as 16 at ratio 2.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QColor color = ink(mode);
        // Everything that changes the pixels belongs in the key. The ink stands for the mode, so
        // two modes with the same ink share a picture, and a palette change leads to a new key
        // instead of a stale picture. The icon's cache key separates one shape from another.
        const QString key = QStringLiteral("snipvale.symbol:%1:%2x%3@%4:%5:%6")
                                .arg(QString::number(m_shape.cacheKey()))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale)
                                .arg(int(state))
                                .arg(QString::number(color.rgba64(), 16));
        // The cache owns the object and may delete it at a later insert, so a copy is returned and
        // not the pointer; copying a QPixmap shares its pixels.
        if (const QPixmap *kept = inkedCache().object(key))
            return *kept;
        // The shape at its normal look: the ink alone says disabled or selected.
        const QPixmap pixmap = inked(m_shape.pixmap(size / scale, scale, QIcon::Normal, state), color);
        // Pixels times bits per pixel, over 8 * 1024 bits in a kilobyte: 32 by 32 at 32 bits gives
        // 4. The first factor is widened so that the product of a large picture does not overflow
        // an int.
        const qint64 kib = qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / (8 * 1024);
        // The cache takes ownership of the new object and deletes it at once if it alone exceeds
        // the limit, which is why the local pixmap is returned. Small pictures round down to 0, so
        // they are counted as 1; at no cost they would never push the total to its limit.
        inkedCache().insert(key, new QPixmap(pixmap), std::max<qint64>(1, kib));
        return pixmap;
    }
    // Without a ratio from the caller, one logical pixel is taken as one device pixel.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // Draws at the resolution of the target, so that the symbol is sharp there: a 16 by 16
    // rectangle on a device of ratio 2 asks for 32 by 32 pixels.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter without a device has no ratio to give, and 1 is used.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap picture = scaledPixmap(rect.size() * scale, mode, state, scale);
        // Back to logical units, by the ratio the picture really has. A theme or the dot may have
        // given fewer pixels than requested, so this can be smaller than the rectangle.
        const QSizeF drawn = QSizeF(picture.size()) / picture.devicePixelRatio();
        // Centres a smaller picture instead of stretching it: one of 16 by 16 in a rectangle of 22
        // by 22 starts 3 units in from the left and the top.
        const QPointF at(rect.x() + (rect.width() - drawn.width()) / 2,
                         rect.y() + (rect.height() - drawn.height()) / 2);
        // The source rectangle is in pixels of the picture and the target in logical units, so
        // both are spelled out.
        painter->drawPixmap(QRectF(at, drawn), picture, QRectF(picture.rect()));
    }
    // Inking changes no dimension, so the questions about size, name and emptiness are passed on
    // to the shape.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_shape.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_shape.availableSizes(mode, state);
    }
    QString iconName() override { return m_shape.name(); }
    bool isNull() override { return m_shape.isNull(); }
    QString key() const override { return QStringLiteral("snipvale.symbol"); }
    // QIcon calls this when a shared icon has to separate from its copies. The copy carries the
    // shape and the choice of ink, and both go on using the same cache.
    QIconEngine *clone() const override { return new SymbolEngine(*this); }

private:
    QIcon m_shape;
    // Empty when the ink comes from m_role.
    std::optional<QColor> m_color;
    QPalette::ColorRole m_role = QPalette::WindowText;
};

// The name by which show() finds the helper it left on a label earlier. LabelInk declares no
// Q_OBJECT, so it cannot be searched for by its type.
const QString kLabelInk = QStringLiteral("snipvale.labelInk");

// Keeps a label's symbol in the ink of its palette: a child of the label, so it goes with it.
class LabelInk final : public QObject
{
public:
    // Inks the label at once and then waits for palette changes. The label is the parent and
    // deletes this object, so nobody has to hold the pointer.
    LabelInk(QLabel *label, const QString &symbol, QPalette::ColorRole role, int size)
        : QObject(label)
        , m_label(label)
        , m_symbol(symbol)
        , m_role(role)
        , m_size(size)
    {
        setObjectName(kLabelInk);
        label->installEventFilter(this);
        apply();
    }

    // Makes the picture anew from the label's present palette and pixel ratio; the colour comes
    // from the label and not from the application, so a palette set on the label alone counts.
    void apply()
    {
        m_label->setPixmap(
            tinted(m_symbol, m_label->palette().color(m_role), m_size, m_label->devicePixelRatioF()));
        // Taken from the label after setting, so that it identifies the picture the label really
        // holds. eventFilter() compares it to learn whether someone has shown something else.
        m_shown = m_label->pixmap().cacheKey();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event arrives once the new palette is in force, so apply() reads the new colour. If
        // the label was given a text in the meantime, its pixmap is empty and the keys differ; the
        // helper then retires through deleteLater(), since it must not be destroyed while its own
        // filter is running.
        if (watched == m_label && event->type() == QEvent::PaletteChange) {
            // Something else shown in the label since then is no longer ours to ink.
            if (m_label->pixmap().cacheKey() == m_shown)
                apply();
            else
                deleteLater();
        }
        // The event is only observed: true would keep it from the label, which has to handle the
        // change itself.
        return false;
    }

private:
    QPointer<QLabel> m_label;
    QString m_symbol;
    QPalette::ColorRole m_role;
    int m_size;
    // Cache key of the picture set last by apply(), which the constructor calls before an event
    // can be compared with it.
    qint64 m_shown = 0;
};

} // namespace

// value() returns an empty string for a missing key and does not add an entry.
QString iconName(const QString &symbol)
{
    return table().value(symbol);
}

// A hash has no dependable order, so the names are sorted to give callers the same list each time.
QStringList knownSymbols()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}

// The fallback dot is drawn in the colour already and needs no engine. In the other case the icon
// takes ownership of the engine.
QIcon icon(const QString &symbol, const QColor &color)
{
    const QIcon themed = shape(symbol);
    return themed.isNull() ? dot(color) : QIcon(new SymbolEngine(themed, color));
}

// Here the dot needs the engine as well, or it would keep one colour through palette changes. Its
// black is never seen: inking replaces it and uses just the circle's coverage.
QIcon icon(const QString &symbol, QPalette::ColorRole role)
{
    const QIcon themed = shape(symbol);
    return themed.isNull() ? QIcon(new SymbolEngine(dot(Qt::black), role))
                           : QIcon(new SymbolEngine(themed, role));
}

// Returns a finished picture that follows no later change of theme or palette. It bypasses the
// cache, so each call inks again. At size 16 and ratio 2 a theme shape is requested as 32 by 32
// pixels.
QPixmap tinted(const QString &symbol, const QColor &color, int size, qreal devicePixelRatio)
{
    const QIcon themed = shape(symbol);
    return inked((themed.isNull() ? dot(color) : themed).pixmap(QSize(size, size), devicePixelRatio), color);
}

// Can be called repeatedly on one label: each call replaces the helper of the one before. A null
// label is ignored.
void show(QLabel *label, const QString &symbol, QPalette::ColorRole role, int size)
{
    if (!label)
        return;
    // Deleted at once and before the new helper exists; with both on the label, two filters would
    // answer the same palette change, and a search by name after creation would find the new one
    // too. The search covers direct children, so helpers of labels nested deeper are left alone.
    for (QObject *old : label->findChildren<QObject *>(kLabelInk, Qt::FindDirectChildrenOnly))
        delete old;
    // The constructor shows the symbol and attaches the object to the label, which owns it from
    // then on.
    new LabelInk(label, symbol, role, size);
}

} // namespace Symbols

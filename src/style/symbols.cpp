#include "style/symbols.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace Symbols {

namespace {

const QHash<QString, QString> &table()
{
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
        {QStringLiteral("checkmark.circle"), QStringLiteral("checkmark")},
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
        {QStringLiteral("exclamationmark.circle.fill"), QStringLiteral("data-error")},
        {QStringLiteral("exclamationmark.icloud.fill"), QStringLiteral("state-warning")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("dialog-warning")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("data-warning")},
        {QStringLiteral("eye"), QStringLiteral("view-visible")},
        {QStringLiteral("eye.slash"), QStringLiteral("view-hidden")},
        {QStringLiteral("eye.slash.fill"), QStringLiteral("view-hidden")},
        {QStringLiteral("face.dashed"), QStringLiteral("face-smile")},
        {QStringLiteral("flag.fill"), QStringLiteral("flag")},
        {QStringLiteral("folder.fill"), QStringLiteral("folder")},
        {QStringLiteral("gearshape.fill"), QStringLiteral("configure")},
        {QStringLiteral("globe"), QStringLiteral("globe")},
        {QStringLiteral("graduationcap.fill"), QStringLiteral("applications-education")},
        {QStringLiteral("hammer.fill"), QStringLiteral("tools")},
        {QStringLiteral("hand.raised.fill"), QStringLiteral("dialog-password")},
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
        {QStringLiteral("paintpalette"), QStringLiteral("color-management")},
        {QStringLiteral("paintpalette.fill"), QStringLiteral("color-management")},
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
        {QStringLiteral("sun.max.fill"), QStringLiteral("weather-clear")},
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
        {QStringLiteral("touchid"), QStringLiteral("dialog-password")},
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

void useBreezeBehindTheDesktopTheme()
{
    static const bool done = [] {
        if (QIcon::fallbackThemeName().isEmpty() ||
            QIcon::fallbackThemeName() == QLatin1StringView("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("breeze"));
        // Without a desktop (a bare X server) Qt names no theme at all.
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1StringView("hicolor"))
            QIcon::setThemeName(QStringLiteral("breeze"));
        return true;
    }();
    Q_UNUSED(done)
}

QIcon dot(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(pixmap);
}

} // namespace

QString iconName(const QString &symbol)
{
    return table().value(symbol);
}

QStringList knownSymbols()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}

QIcon icon(const QString &symbol, const QColor &color)
{
    useBreezeBehindTheDesktopTheme();
    const QString name = iconName(symbol);
    if (!name.isEmpty()) {
        const QIcon themed = QIcon::fromTheme(name);
        if (!themed.isNull())
            return themed;
    }
    return dot(color);
}

QPixmap tinted(const QString &symbol, const QColor &color, int size, qreal devicePixelRatio)
{
    QPixmap pixmap = icon(symbol, color).pixmap(QSize(size, size), devicePixelRatio);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(pixmap.size()) / pixmap.devicePixelRatio()), color);
    return pixmap;
}

} // namespace Symbols

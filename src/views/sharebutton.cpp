/*
 * Hands out the clip it holds in two ways: as a file through the menu, or as drag data when the
 * pointer is pulled off the button. Both ways check canShare() and then ask the lock. Saving can
 * wait for the answer, since the dialog opens from the callback and leads to saveTo(); a drag
 * needs the answer before dragData() returns. Failures in writing end in an error toast.
 */
#include "views/sharebutton.h"

#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "lock/lockmanager.h"
#include "style/symbols.h"
#include "views/clipimageexport.h"
#include "views/filedialogs.h"

#include <QApplication>
#include <QDrag>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

namespace {

const QString kWarning = QStringLiteral("exclamationmark.triangle.fill");
constexpr int kDragPreviewSize = 96;

} // namespace

ShareButton::ShareButton(QWidget *parent)
    : QToolButton(parent)
    , m_menu(new QMenu(this))
    , m_saveAs(m_menu->addAction(tr("Save As…")))
{
    setIcon(Symbols::icon(QStringLiteral("square.and.arrow.up"), QPalette::ButtonText));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(tr("Share"));
    setAccessibleName(tr("Share"));
    connect(this, &QToolButton::clicked, this, [this] {
        // popup() returns at once; the menu hangs from the button's leading lower corner, which is
        // the right one in right-to-left layouts.
        m_menu->popup(mapToGlobal(isRightToLeft() ? rect().bottomRight() : rect().bottomLeft()));
    });
    connect(m_saveAs, &QAction::triggered, this, &ShareButton::saveAs);
}

ShareButton::~ShareButton() = default;

bool ShareButton::canShare(const ClipItem &clip)
{
    // An unknown raw kind counts as text and can therefore be shared; isImage() is false for it,
    // so it is written as text too.
    const ClipKind kind = ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text);
    if (kind == ClipKind::Image)
        return clip.byteCount > 0;
    return ClipKinds::isTextual(kind);
}

void ShareButton::setClip(const ClipItem &clip)
{
    m_clip = clip;
}

bool ShareButton::isImage() const
{
    return m_clip.kindRaw == ClipKinds::raw(ClipKind::Image);
}

void ShareButton::saveAs()
{
    if (!canShare(m_clip))
        return;
    // The lock may answer after the button has been destroyed, so the callback checks this pointer
    // before it touches anything.
    QPointer<ShareButton> self(this);
    LockManager::shared()->confirmIfSensitive(m_clip, this, [self](bool granted) {
        if (!granted || !self)
            return;
        const bool image = self->isImage();
        const QString kindTitle = ClipKinds::title(
            ClipKinds::fromRaw(self->m_clip.kindRaw).value_or(ClipKind::Text));
        const QString suffix = image ? QStringLiteral("png") : QStringLiteral("txt");
        QFileDialog *dialog = FileDialogs::saveDialog(
            self->window(), tr("Save As"),
            FileDialogs::startFolder(image ? QStandardPaths::PicturesLocation
                                           : QStandardPaths::DocumentsLocation),
            kindTitle + QLatin1Char('.') + suffix, image ? tr("PNG image (*.png)") : tr("Text (*.txt)"),
            suffix);
        // The dialog deletes itself on closing, which also resets m_dialog to null.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QFileDialog::fileSelected, self, [self](const QString &path) {
            if (self)
                self->saveTo(path);
        });
        self->m_dialog = dialog;
        dialog->open();
    });
}

bool ShareButton::saveTo(const QString &path)
{
    QByteArray bytes;
    if (isImage()) {
        // The bytes are looked up by the clip's id, so a clip that was held without its pictures
        // can be saved as well.
        const std::optional<QByteArray> png = ClipImageExport{m_clip.id}.pngData();
        if (!png || png->isEmpty()) {
            ToastCenter::shared()->showToast(ClipImageExport::unavailableMessage(), kWarning, true);
            return false;
        }
        bytes = *png;
    } else {
        // The text as it is stored now, in case it was edited since this button was set up.
        const std::optional<ClipItem> stored = ClipService::shared()->item(m_clip.id);
        // The held copy steps in when the store no longer has the clip.
        bytes = (stored ? stored->text : m_clip.text).toUtf8();
    }
    QSaveFile file(path);
    // The steps stop at the first failure. After a short write commit() is not reached, and
    // QSaveFile drops its temporary file, so an existing file at the path keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ToastCenter::shared()->showToast(tr("The file could not be saved: %1").arg(file.errorString()),
                                         kWarning, true);
        return false;
    }
    return true;
}

QMimeData *ShareButton::dragData()
{
    if (!canShare(m_clip))
        return nullptr;
    // Shared with the callback, which may run long after this method has returned; a reference to
    // a local would then dangle.
    auto answered = std::make_shared<std::optional<bool>>();
    LockManager::shared()->confirmIfSensitive(m_clip, nullptr,
                                              [answered](bool granted) { *answered = granted; });
    // An answer still missing counts as a refusal, just like a false one.
    if (!answered->value_or(false))
        return nullptr;
    if (isImage())
        return ClipImageExport{m_clip.id}.mimeData();
    auto *data = new QMimeData;
    data->setText(m_clip.text);
    return data;
}

void ShareButton::mousePressEvent(QMouseEvent *event)
{
    // The distance that starts a drag is measured from this point.
    if (event->button() == Qt::LeftButton)
        m_pressAt = event->position().toPoint();
    QToolButton::mousePressEvent(event);
}

void ShareButton::mouseMoveEvent(QMouseEvent *event)
{
    // Distance is the sum of both axes: with a threshold of 10, a move of 6 across and 5 down
    // makes 11 and starts the drag.
    if ((event->buttons() & Qt::LeftButton) && !m_dragging &&
        (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        // The drag swallows the mouse release, so without this the button would stay drawn as
        // pressed.
        setDown(false);
        startDrag();
        return;
    }
    QToolButton::mouseMoveEvent(event);
}

void ShareButton::startDrag()
{
    QMimeData *data = dragData();
    if (!data)
        return;
    // exec() runs an event loop of its own until the drop, and the flag stops mouse moves handled
    // there from starting a second drag.
    m_dragging = true;
    auto *drag = new QDrag(this);
    // From here on the drag owns the data.
    drag->setMimeData(data);
    if (isImage() && m_preview) {
        const QPixmap preview = m_preview();
        // Scaled to fit the square with its proportions kept: 1920 by 1080 becomes 96 by 54.
        if (!preview.isNull())
            drag->setPixmap(preview.scaled(kDragPreviewSize, kDragPreviewSize, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation));
    }
    drag->exec(Qt::CopyAction);
    m_dragging = false;
}

/*
 * Asks before clips or a board are deleted, then starts the deletion. In ClearConfirmation,
 * raise() counts the clips and setRequest() opens the question or, with bulk confirmations off,
 * goes straight to confirm(), which hands over to performClear(). From there the work is
 * asynchronous and tied to the service, so it goes on after the dialog and the host are gone.
 * BoardDeleteConfirmation asks whatever that setting says and leaves the deletion to its callback.
 */
#include "library/ui/clearconfirmation.h"

#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "model/defaultnames.h"
#include "model/settingsstore.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

ClearConfirmation::IdSource &idSource()
{
    static ClearConfirmation::IdSource source;
    return source;
}

} // namespace

QMessageBox *openDestructiveQuestion(QWidget *host, const QString &title, const QString &message,
                                     const QString &button, std::function<void()> accepted,
                                     std::function<void()> finished)
{
    auto *box = new QMessageBox(host ? host->window() : nullptr);
    box->setObjectName(QStringLiteral("destructiveQuestion"));
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setText(title);
    box->setInformativeText(message);
    QPushButton *destroy = box->addButton(button, QMessageBox::DestructiveRole);
    destroy->setObjectName(QStringLiteral("destructive"));
    QPushButton *cancel = box->addButton(QMessageBox::Cancel);
    // Enter in the freshly opened box and Escape both give Cancel, so a stray key deletes nothing.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // The box deletes itself once closed, so a caller must not use the returned pointer after
    // that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QPushButton> destroyButton(destroy);
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [destroyButton, accepted = std::move(accepted)](QAbstractButton *pressed) {
                         if (pressed && pressed == destroyButton && accepted)
                             accepted();
                     });
    QObject::connect(box, &QMessageBox::finished, box, [finished = std::move(finished)] {
        if (finished)
            finished();
    });
    box->open();
    return box;
}

ClearConfirmation::ClearConfirmation(QWidget *host, Cleared onCleared, ClipService *service)
    : QObject(host)
    , m_host(host)
    , m_onCleared(std::move(onCleared))
    , m_service(service)
{ }

ClearConfirmation::~ClearConfirmation()
{
    closeDialog();
}

void ClearConfirmation::setIdSource(IdSource source)
{
    idSource() = std::move(source);
}

ClipService *ClearConfirmation::service() const
{
    return m_service ? m_service : ClipService::shared();
}

QString ClearConfirmation::titleFor(const ClearRequest &request)
{
    // The plural form takes an int, so a larger count is capped: 3,000,000,000 shows as
    // 2,147,483,647.
    return tr("Delete %Ln clips from “%1”?", nullptr, int(qMin<qint64>(request.count, INT_MAX)))
        .arg(request.name);
}

QString ClearConfirmation::buttonFor(const ClearRequest &request)
{
    return tr("Delete %Ln Clips", nullptr, int(qMin<qint64>(request.count, INT_MAX)));
}

bool ClearConfirmation::raise(const LibraryFilter &filter, const QString &name, bool includePinned)
{
    const qint64 count = service()->count(filter, includePinned);
    if (count < 1) {
        ToastCenter::shared()->showToast(tr("Nothing to delete in “%1”").arg(name), QStringLiteral("tray"),
                                         false);
        setRequest(std::nullopt);
        return false;
    }
    setRequest(ClearRequest::make(filter, name, includePinned, count));
    // True says there was something to delete, not that the user agreed: with confirmations off
    // the deletion has already been started here.
    return true;
}

void ClearConfirmation::setRequest(const std::optional<ClearRequest> &request)
{
    // Same means both empty or both with one id. The ids are compared only when both sides hold a
    // request, so neither is read while empty.
    const bool same = (request.has_value() == m_request.has_value()) &&
        (!request || request->id == m_request->id);
    if (same)
        return;
    // When clearing, m_request must be empty before the box closes: closing runs the finished
    // callback, which would otherwise call setRequest() again.
    m_request = request;
    closeDialog();
    Q_EMIT requestChanged();
    // A listener of the signal may have cleared the request, so it is looked at again.
    if (!m_request)
        return;
    if (SettingsStore::confirmDeleteBulk()) {
        showDialog();
        return;
    }
    // Bulk confirmations are off: carried out the moment it is raised.
    confirm();
}

void ClearConfirmation::showDialog()
{
    const ClearRequest request = *m_request;
    QPointer<ClearConfirmation> self(this);
    m_dialog = openDestructiveQuestion(
        m_host, titleFor(request), request.message(), buttonFor(request),
        [self] {
            if (self)
                self->confirm();
        },
        [self] {
            // A confirmed or cancelled request is already gone here; one still held means the box
            // was dismissed. m_dialog is cleared first so that setRequest() doesn't close a box
            // that is already closing.
            if (self && self->m_request) {
                self->m_dialog = nullptr;
                self->setRequest(std::nullopt);
            }
        });
}

void ClearConfirmation::closeDialog()
{
    if (QMessageBox *box = m_dialog) {
        m_dialog = nullptr;
        box->disconnect(this);
        box->close();
    }
}

void ClearConfirmation::confirm()
{
    if (!m_request)
        return;
    // The request and the callback are copied because m_request is reset below and this object may
    // be destroyed before the ids arrive.
    const ClearRequest request = *m_request;
    QPointer<ClearConfirmation> self(this);
    Cleared onCleared = m_onCleared;
    performClear(request, service(), [self, onCleared, request](bool read) {
        if (!read)
            return;
        // The callback runs even when this object is gone; the signal needs it alive. After a
        // failed read neither happens.
        if (onCleared)
            onCleared(request.filter);
        if (self)
            Q_EMIT self->cleared(request.filter);
    });
    // The dialog closes before the deletion has finished.
    m_request.reset();
    closeDialog();
    Q_EMIT requestChanged();
}

void ClearConfirmation::cancel()
{
    setRequest(std::nullopt);
}

void ClearConfirmation::performClear(const ClearRequest &request, ClipService *service,
                                     std::function<void(bool read)> done)
{
    QPointer<ClipService> clips(service);
    // The ids are asked for now, after the question's count was taken, so the number deleted can
    // differ from the number shown.
    QFuture<std::optional<QList<QUuid>>> ids = idSource()
        ? idSource()(request.filter, request.includePinned)
        : service->tryMatchingIDs(request.filter, std::nullopt, request.includePinned);
    // The deletion outlives the host that asked: it is tied to the service.
    ids.then(service, [clips, request, done](const std::optional<QList<QUuid>> &found) {
        // No value means the read failed; an empty list is a good read and goes on to
        // deleteItems().
        if (!found) {
            ToastCenter::shared()->showToast(
                tr("Couldn't read the clips of “%1”. Nothing was deleted.").arg(request.name),
                QStringLiteral("exclamationmark.triangle.fill"), true);
            if (done)
                done(false);
            return;
        }
        // When the service is gone, done is not called at all.
        if (!clips)
            return;
        clips->deleteItems(*found).then(clips.data(), [done] {
            if (done)
                done(true);
        });
    });
}

BoardDeleteConfirmation::BoardDeleteConfirmation(QWidget *host,
                                                 std::function<void(const Pinboard &)> onDelete)
    : QObject(host)
    , m_host(host)
    , m_onDelete(std::move(onDelete))
{ }

BoardDeleteConfirmation::~BoardDeleteConfirmation()
{
    if (QMessageBox *box = m_dialog) {
        box->disconnect(this);
        box->close();
    }
}

QString BoardDeleteConfirmation::titleFor(const Pinboard &board)
{
    return tr("Delete the board “%1”?").arg(DefaultNames::display(board.name));
}

void BoardDeleteConfirmation::setBoard(const std::optional<Pinboard> &board)
{
    if (QMessageBox *box = m_dialog) {
        m_dialog = nullptr;
        box->close();
    }
    // Stored only after the old box has closed: its finished callback resets m_board and would
    // wipe the new board.
    m_board = board;
    if (!board)
        return;
    QPointer<BoardDeleteConfirmation> self(this);
    m_dialog = openDestructiveQuestion(
        m_host, titleFor(*board), tr("Its clips are kept but unpinned, on all your devices."),
        tr("Delete Board"),
        [self] {
            if (self)
                self->confirm();
        },
        [self] {
            if (self) {
                self->m_dialog = nullptr;
                self->m_board.reset();
            }
        });
}

void BoardDeleteConfirmation::confirm()
{
    if (!m_board)
        return;
    const Pinboard board = *m_board;
    // Reset before the callback, so that a confirm() called from within it finds no board and the
    // same one isn't deleted twice.
    m_board.reset();
    if (m_onDelete)
        m_onDelete(board);
    // Read after the callback, which may itself have closed the box through cancel().
    if (QMessageBox *box = m_dialog) {
        m_dialog = nullptr;
        box->close();
    }
}

void BoardDeleteConfirmation::cancel()
{
    setBoard(std::nullopt);
}

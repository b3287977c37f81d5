#pragma once

#include "library/clearrequest.h"
#include "model/pinboard.h"

#include <QFuture>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class ClipService;
class QWidget;

// Watches the pending "delete every clip of a view" request of one host: asks with a dialog over the host
// (or, with bulk confirmations off, goes ahead at once), then deletes the clips the view selects at that
// moment and tells the host which view was cleared. Each request is carried out at most once. Main thread.
class ClearConfirmation : public QObject
{
    Q_OBJECT
public:
    using Cleared = std::function<void(const LibraryFilter &filter)>;
    // The ids of a view's clips; none when they could not be read. Tests put in one that fails.
    using IdSource =
        std::function<QFuture<std::optional<QList<QUuid>>>(const LibraryFilter &filter, bool includePinned)>;

    ClearConfirmation(QWidget *host, Cleared onCleared, ClipService *service = nullptr);
    ~ClearConfirmation() override;

    static void setIdSource(IdSource source);

    std::optional<ClearRequest> request() const { return m_request; }
    // A new request (a new id) is shown or carried out; none closes an open dialog.
    void setRequest(const std::optional<ClearRequest> &request);
    // Counts the view's clips; with none, the toast "Nothing to delete in …" and no request.
    bool raise(const LibraryFilter &filter, const QString &name, bool includePinned);

    QMessageBox *dialog() const { return m_dialog; }
    void confirm();
    void cancel();

    // Deletes what the filter selects now; reports done (true when the ids could be read) on the main
    // thread. No toast on success; an error toast when the ids could not be read.
    static void performClear(const ClearRequest &request, ClipService *service,
                             std::function<void(bool read)> done);

    // "Delete 3 clips from “All Clips”?", the button "Delete 3 Clips".
    static QString titleFor(const ClearRequest &request);
    static QString buttonFor(const ClearRequest &request);

Q_SIGNALS:
    void requestChanged();
    // A clear finished, the ids read and the clips deleted.
    void cleared(const LibraryFilter &filter);

private:
    void showDialog();
    void closeDialog();
    ClipService *service() const;

    QPointer<QWidget> m_host;
    Cleared m_onCleared;
    ClipService *m_service;
    std::optional<ClearRequest> m_request;
    QPointer<QMessageBox> m_dialog;
};

// Confirms deleting one board over its host; the host decides whether to ask at all.
class BoardDeleteConfirmation : public QObject
{
    Q_OBJECT
public:
    BoardDeleteConfirmation(QWidget *host, std::function<void(const Pinboard &board)> onDelete);
    ~BoardDeleteConfirmation() override;

    std::optional<Pinboard> board() const { return m_board; }
    void setBoard(const std::optional<Pinboard> &board);
    QMessageBox *dialog() const { return m_dialog; }
    void confirm();
    void cancel();

    static QString titleFor(const Pinboard &board);

private:
    QPointer<QWidget> m_host;
    std::function<void(const Pinboard &)> m_onDelete;
    std::optional<Pinboard> m_board;
    QPointer<QMessageBox> m_dialog;
};

// The destructive question of the Library's dialogs: a window-modal box over host with the title, the
// message, one destructive button and Cancel. accepted runs when the destructive button is pressed,
// finished after any answer.
QMessageBox *openDestructiveQuestion(QWidget *host, const QString &title, const QString &message,
                                     const QString &button, std::function<void()> accepted,
                                     std::function<void()> finished);

#pragma once

#include "platform/linux/feedupdater.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>

#include <functional>

// The updater's own windows: the progress of a check the user started, then its result; a newer release
// offers "Download…", which opens its page in the browser. Main thread.
class UpdateDialogs : public QObject, public FeedUpdater::Presenter
{
    Q_OBJECT
public:
    explicit UpdateDialogs(QObject *parent = nullptr);
    ~UpdateDialogs() override;

    void showProgress(std::function<void()> cancel) override;
    void hideProgress() override;
    void showUpToDate(const QString &runningVersion) override;
    void showUpdateAvailable(const AppcastItem &item, const QString &runningVersion) override;
    void showError(const QString &message) override;

    // Opens a download page; the desktop's browser by default.
    void setOpenUrl(std::function<void(const QUrl &)> open) { m_openUrl = std::move(open); }
    QMessageBox *resultBox() const { return m_result; }
    QProgressDialog *progressDialog() const { return m_progress; }

private:
    void showResult(QMessageBox *box);

    QPointer<QProgressDialog> m_progress;
    QPointer<QMessageBox> m_result;
    std::function<void(const QUrl &)> m_openUrl;
};

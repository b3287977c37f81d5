#pragma once

// The views of snippets and transforms over a clip store of their own: the shared clip service, clipboard
// writer and toast line are this fixture's, and a translator can make default names read differently from
// how they are stored.

#include "scriptfixture.h"

#include "capture/pasteboardwriter.h"
#include "capture/toastcenter.h"
#include "model/storesaver.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/platformlayers.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

// Shows the stored default names in another language, as a translated interface would.
class DefaultNameTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("DefaultNames"))
            return {};
        if (QLatin1String(source) == QLatin1String("New Snippet"))
            return QStringLiteral("Nouvel extrait");
        if (QLatin1String(source) == QLatin1String("My Transform"))
            return QStringLiteral("Ma transformation");
        return {};
    }
    bool isEmpty() const override { return false; }
};

struct ViewFixture : ScriptFixture
{
    FakePasteboard board;
    std::unique_ptr<PasteboardWriter> writer;
    std::unique_ptr<ToastCenter> toasts;

    ViewFixture()
    {
        ClipService::setShared(service.get());
        ScriptRunner::setShared(runner.get());
        PlatformLayers::setPasteboard(&board);
        writer = std::make_unique<PasteboardWriter>(&board, nullptr, &clock);
        writer->setOwnChangeRecorder([] {});
        PasteboardWriter::setShared(writer.get());
        toasts = std::make_unique<ToastCenter>(&clock);
        ToastCenter::setShared(toasts.get());
    }
    ~ViewFixture()
    {
        // Sheets and questions still open belong to the views; the views go before the services.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->deleteLater();
        }
        QCoreApplication::processEvents();
        ToastCenter::setShared(nullptr);
        PasteboardWriter::setShared(nullptr);
        PlatformLayers::setPasteboard(nullptr);
        ScriptRunner::setShared(nullptr);
        ClipService::setShared(nullptr);
    }

    Snippet storeSnippet(const QString &name, const QString &body, qint64 sortOrder = 0,
                         const QString &symbol = QStringLiteral("text.badge.plus"))
    {
        Snippet snippet(name, body, symbol, sortOrder);
        snippet.createdAt = clock.now();
        service->mainContext()->insert(snippet);
        return snippet;
    }
    QList<Snippet> snippets() const
    {
        return service->mainContext()->fetchSnippets().value_or(QList<Snippet>());
    }
    QList<UserTransform> transforms() const
    {
        return service->mainContext()->fetchTransforms().value_or(QList<UserTransform>());
    }
    QString copied() const
    {
        const auto data = board.data(PasteboardType::string);
        return data ? QString::fromUtf8(*data) : QString();
    }
    // Since the last flushSave(): the store moved on and its changes are saved or about to be (a requested
    // save may already have run while a test waited).
    bool saveRequested() const
    {
        return service->revision() > savedRevision &&
            (service->saver()->savePending() || !service->mainContext()->hasChanges());
    }
    // Lets a requested save run, so that the next action's request shows on its own.
    void flushSave()
    {
        service->saveNow();
        QCoreApplication::processEvents();
        savedRevision = service->revision();
    }
    qint64 savedRevision = 0;
    void setConfirmDelete(std::optional<bool> on)
    {
        if (on)
            defaults->setValue(QStringLiteral("confirmDeleteSingle"), *on);
        else
            defaults->remove(QStringLiteral("confirmDeleteSingle"));
    }
};

// Presses the button of a question that carries this text.
inline void pressButton(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    qFatal("no button %s", qPrintable(text));
}

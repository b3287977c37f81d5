#pragma once

#include "platform/ownerauth.h"

#include <QList>
#include <QPointer>

// Owner authentication whose prompts the test answers. Each evaluate() stays pending until finish().
class FakeOwnerAuth final : public OwnerAuth
{
    Q_OBJECT
public:
    explicit FakeOwnerAuth(QObject *parent = nullptr);
    ~FakeOwnerAuth() override;

    bool isAvailable() const override { return m_available; }
    Biometry biometry() const override { return m_biometry; }
    void evaluate(const QString &reason, QObject *context, std::function<void(Result)> callback) override;

    void setAvailable(bool available) { m_available = available; }
    void setBiometry(Biometry biometry) { m_biometry = biometry; }
    // The reasons of the prompts still open, oldest first.
    QStringList pendingReasons() const;
    int evaluations() const { return m_evaluations; }
    // Answers the oldest open prompt. Returns false when none is open.
    bool finish(const Result &result);
    bool finish(Outcome outcome, const QString &errorMessage = {})
    {
        return finish(Result{outcome, errorMessage});
    }

private:
    struct Pending
    {
        QString reason;
        QPointer<QObject> context;
        bool hadContext = false;
        std::function<void(Result)> callback;
    };
    QList<Pending> m_pending;
    bool m_available = true;
    Biometry m_biometry = Biometry::None;
    int m_evaluations = 0;
};

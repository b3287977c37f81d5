#pragma once

#include "platform/loginitem.h"

// A login item that only remembers its status. With a failure set, register and unregister fail with it.
class FakeLoginItem final : public LoginItem
{
    Q_OBJECT
public:
    explicit FakeLoginItem(QObject *parent = nullptr);
    ~FakeLoginItem() override;

    Status status() const override { return m_status; }
    bool registerItem(QString *error = nullptr) override;
    bool unregisterItem(QString *error = nullptr) override;

    void setStatus(Status status) { m_status = status; }
    void setFailure(const QString &message) { m_failure = message; }

private:
    bool fail(QString *error) const;

    Status m_status = Status::NotRegistered;
    QString m_failure;
};

/*
 * Plays a cloud mirror whose outcomes are set through public fields. Opening succeeds or fails by
 * a flag, while an account check is only stored until answerAccount() replies to it, so the test
 * chooses the moment.
 */
#pragma once

#include "platform/cloudmirror.h"

class FakeCloudMirror final : public CloudMirror
{
    Q_OBJECT
public:
    using CloudMirror::CloudMirror;

    bool openMirrored(const QString &, const QString &, QString *errorText) override
    {
        ++openCount;
        if (!opens && errorText)
            *errorText = openError;
        return opens;
    }
    void checkAccountStatus(const QString &,
                            std::function<void(CloudAccountStatus, std::optional<CloudError>)> done) override
    {
        ++accountChecks;
        /* A second check before the answer replaces the first callback, which then never runs. */
        pendingAccountCheck = std::move(done);
    }
    bool isProductionEnvironment() const override { return production; }

    void answerAccount(CloudAccountStatus status, std::optional<CloudError> error = std::nullopt)
    {
        /* Emptied before the call, so the callback can start a new check without losing it. */
        if (auto done = std::exchange(pendingAccountCheck, nullptr))
            done(status, error);
    }
    void emitEvent(const CloudMirrorEvent &event) { Q_EMIT mirroringEvent(event); }

    bool opens = false;
    QString openError = QStringLiteral("No iCloud container");
    bool production = true;
    int openCount = 0;
    int accountChecks = 0;
    std::function<void(CloudAccountStatus, std::optional<CloudError>)> pendingAccountCheck;
};

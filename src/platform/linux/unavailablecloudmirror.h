#pragma once

#include "platform/cloudmirror.h"

// There is no cloud database for this system: the mirror never opens, so the store runs locally and the
// sync section says why.
class UnavailableCloudMirror final : public CloudMirror
{
    Q_OBJECT
public:
    using CloudMirror::CloudMirror;

    static QString reason();

    bool openMirrored(const QString &containerIdentifier, const QString &storePath,
                      QString *errorText) override;
    void checkAccountStatus(const QString &containerIdentifier,
                            std::function<void(CloudAccountStatus, std::optional<CloudError>)> done) override;
    bool isProductionEnvironment() const override { return false; }
};

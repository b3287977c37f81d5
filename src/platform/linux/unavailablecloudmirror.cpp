#include "platform/linux/unavailablecloudmirror.h"

#include <QTimer>

QString UnavailableCloudMirror::reason()
{
    return tr("Sync isn't available on this computer, so clips stay here.");
}

bool UnavailableCloudMirror::openMirrored(const QString &, const QString &, QString *errorText)
{
    if (errorText)
        *errorText = reason();
    return false;
}

void UnavailableCloudMirror::checkAccountStatus(
    const QString &, std::function<void(CloudAccountStatus, std::optional<CloudError>)> done)
{
    // Answered later, like a real account check, so callers never depend on a synchronous reply.
    QTimer::singleShot(0, this, [done = std::move(done)] {
        done(CloudAccountStatus::CouldNotDetermine, CloudError{reason(), 0});
    });
}

/*
 * Shows the version and the website as two rows of text, with a fixed fallback for each part that
 * turns out empty.
 */
#include "settings/aboutsection.h"

#include "app/buildinfo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QUrl>

AboutSection::AboutSection(QWidget *parent)
    : FormSection(tr("About"), parent)
{
    auto *version = new QLabel(
        versionText(QCoreApplication::applicationVersion(), QStringLiteral(SNIPVALE_BUILD_STRING)), this);
    version->setObjectName(QStringLiteral("version"));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addRow(tr("Version"), version);
    auto *website = new QLabel(websiteDomain(), this);
    website->setObjectName(QStringLiteral("website"));
    website->setTextFormat(Qt::PlainText);
    addRow(tr("Website"), website);
}

AboutSection::~AboutSection() = default;

QString AboutSection::versionText(const QString &version, const QString &build)
{
    // Both values go into one arg() call, so a "%2" inside the version would not be taken for the
    // build's place.
    return QStringLiteral("%1 (%2)").arg(version.isEmpty() ? QStringLiteral("1.0") : version,
                                         build.isEmpty() ? QStringLiteral("1") : build);
}

QString AboutSection::websiteDomain()
{
    // host() drops scheme, port and path. An address written without a scheme has no host and gets
    // the fallback.
    const QString host = QUrl(QStringLiteral(SNIPVALE_WEBSITE_URL)).host();
    return host.isEmpty() ? QStringLiteral("snipvale.org") : host;
}

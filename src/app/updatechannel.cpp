/*
 * Translates update channels to and from their stored text, and derives from the stored choice
 * what an updater asks for: the allowed extra channels and the feed's address. The choice is read
 * from the settings on each call and not cached here, so a change shows in the next answer.
 */
#include "app/updatechannel.h"

#include "app/buildinfo.h"
#include "model/defaults.h"

#include <QCoreApplication>

namespace UpdateChannels {

QList<UpdateChannel> all()
{
    return {UpdateChannel::Stable, UpdateChannel::Beta};
}

QString raw(UpdateChannel channel)
{
    return channel == UpdateChannel::Beta ? QStringLiteral("beta") : QStringLiteral("stable");
}

std::optional<UpdateChannel> fromRaw(const QString &raw)
{
    if (raw == QLatin1StringView("stable"))
        return UpdateChannel::Stable;
    if (raw == QLatin1StringView("beta"))
        return UpdateChannel::Beta;
    // Unlike channel(), which turns unknown text into Stable, this reports it as no value.
    return std::nullopt;
}

QString title(UpdateChannel channel)
{
    return channel == UpdateChannel::Beta ? QCoreApplication::translate("UpdateChannel", "Beta")
                                          : QCoreApplication::translate("UpdateChannel", "Stable");
}

} // namespace UpdateChannels

UpdateChannelPreference::UpdateChannelPreference(Defaults *defaults, const QString &base)
    : m_defaults(defaults)
    , m_base(base)
{ }

UpdateChannelPreference &UpdateChannelPreference::shared()
{
    static UpdateChannelPreference instance(Defaults::standard(), QStringLiteral(SNIPVALE_UPDATE_BASE_URL));
    return instance;
}

UpdateChannel UpdateChannelPreference::channel() const
{
    return m_defaults->string(kKey).value_or(QString()) == QLatin1StringView("beta") ? UpdateChannel::Beta
                                                                                     : UpdateChannel::Stable;
}

void UpdateChannelPreference::setChannel(UpdateChannel channel)
{
    m_defaults->setValue(kKey, UpdateChannels::raw(channel));
}

QSet<QString> UpdateChannelPreference::allowedChannels() const
{
    if (channel() == UpdateChannel::Beta)
        return {QStringLiteral("beta")};
    // Stable has no name in the set; an empty set stands for it.
    return {};
}

QUrl UpdateChannelPreference::feedURL() const
{
    QString base = m_base.trimmed();
    if (base.isEmpty())
        return {};
    // Drops all trailing slashes, so a base ending in "/updates//" gives "/updates/appcast.xml".
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl url(base + QStringLiteral("/appcast.xml"), QUrl::StrictMode);
    // The host test is needed because a base such as "updates" still parses as a valid relative
    // address.
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

QString UpdateChannelPreference::feedURLString() const
{
    // An invalid address becomes an empty string.
    return feedURL().toString();
}

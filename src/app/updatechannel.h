#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

class Defaults;

enum class UpdateChannel { Stable, Beta };

namespace UpdateChannels {
QList<UpdateChannel> all();
QString raw(UpdateChannel channel);
std::optional<UpdateChannel> fromRaw(const QString &raw);
QString title(UpdateChannel channel);
} // namespace UpdateChannels

// The update channel the user chose, kept in the settings, and the feed both channels read.
class UpdateChannelPreference
{
public:
    static inline const QString kKey = QStringLiteral("com.quillmark.snipvale.updates.channel");

    // base: the update service's address, the build's SNIPVALE_UPDATE_BASE_URL; empty when the build has
    // none.
    UpdateChannelPreference(Defaults *defaults, const QString &base);

    static UpdateChannelPreference &shared();

    // "beta" is Beta; any other text, or none, is Stable.
    UpdateChannel channel() const;
    void setChannel(UpdateChannel channel);
    QSet<QString> allowedChannels() const;
    // base + "/appcast.xml"; invalid when there is no base.
    QUrl feedURL() const;
    QString feedURLString() const;
    bool hasFeed() const { return feedURL().isValid(); }

private:
    Defaults *m_defaults;
    QString m_base;
};

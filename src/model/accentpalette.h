#pragma once

#include <QList>
#include <QString>

#include <optional>

// The accent colour of the whole interface, kept in the synced settings record.
enum class AccentPalette { Vale, Ocean, Violet, Rose, Amber, Graphite, System };

namespace AccentPalettes {

QList<AccentPalette> all();
std::optional<AccentPalette> fromRaw(const QString &raw);
QString raw(AccentPalette accent);

// The process-wide accent of the moment; Vale until the settings first apply theirs.
AccentPalette current();
void setCurrent(AccentPalette accent);

} // namespace AccentPalettes

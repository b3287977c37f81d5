#pragma once

#include "forms/formsection.h"

class Defaults;
class QComboBox;

// "Library view": how the Library opens, arranges, draws and pages its clips on this device. Plain keys
// only; the Library reads them.
class LibraryViewSettingsSection : public FormSection
{
    Q_OBJECT
public:
    explicit LibraryViewSettingsSection(Defaults *defaults, QWidget *parent = nullptr);
    ~LibraryViewSettingsSection() override;

    // By key: "libDefaultFilter", "groupBy", "viewMode", "cardSize", "cardStyle", "libPageSize",
    // "libPagingMode".
    QComboBox *picker(const QString &key) const;
};

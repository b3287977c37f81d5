/*
 * Builds one form row per Library choice, a combo box whose object name is also its settings key.
 * A helper makes the row; the box is then filled and bound to that key in Defaults together with a
 * fallback value. Text and number choices are listed by hand, enum ones come from the enum's own
 * helper functions. Finding a box again relies on the same object name.
 */
#include "settings/libraryviewsettingssection.h"

#include "forms/settingsbinding.h"
#include "forms/valuepicker.h"
#include "library/groupby.h"
#include "library/pagingmode.h"
#include "views/cardsize.h"
#include "views/cardstyle.h"

#include <QComboBox>

LibraryViewSettingsSection::LibraryViewSettingsSection(Defaults *defaults, QWidget *parent)
    : FormSection(tr("Library view"), parent)
{
    // Rows appear in the order of these calls. The object name set here is what picker() searches
    // for, so it has to be unique within the section.
    const auto newPicker = [this](const QString &key, const QString &label) {
        auto *picker = new QComboBox(this);
        picker->setObjectName(key);
        addRow(label, picker);
        return picker;
    };

    QComboBox *filter = newPicker(QStringLiteral("libDefaultFilter"), tr("Open on"));
    ValuePicker::addChoice(filter, tr("All Clips"), QStringLiteral("all"));
    ValuePicker::addChoice(filter, tr("Today"), QStringLiteral("today"));
    ValuePicker::addChoice(filter, tr("Pinned"), QStringLiteral("pinned"));
    SettingsBinding::bindPicker(filter, defaults, filter->objectName(), QStringLiteral("all"));

    // The key stands twice in an enum binding, as the box's name and as the stored key. Both must
    // stay equal, or picker() would answer to a different key than the one bound.
    SettingsBinding::bindEnumPicker<GroupBy>(
        newPicker(QStringLiteral("groupBy"), tr("Arrange by")), defaults,
        {QStringLiteral("groupBy"), GroupBy::Date, GroupBys::raw, GroupBys::fromRaw}, GroupBys::all(),
        GroupBys::title);

    QComboBox *layout = newPicker(QStringLiteral("viewMode"), tr("Layout"));
    ValuePicker::addChoice(layout, tr("Cards"), QStringLiteral("grid"));
    ValuePicker::addChoice(layout, tr("List"), QStringLiteral("list"));
    SettingsBinding::bindPicker(layout, defaults, layout->objectName(), QStringLiteral("grid"));

    SettingsBinding::bindEnumPicker<CardSize>(
        newPicker(QStringLiteral("cardSize"), tr("Card size")), defaults,
        {QStringLiteral("cardSize"), CardSize::Comfortable, CardSizes::raw, CardSizes::fromRaw},
        CardSizes::all(), CardSizes::title);
    SettingsBinding::bindEnumPicker<CardStyle>(
        newPicker(QStringLiteral("cardStyle"), tr("Card style")), defaults,
        {QStringLiteral("cardStyle"), CardStyle::Soft, CardStyles::raw, CardStyles::fromRaw},
        CardStyles::all(), CardStyles::title);

    QComboBox *pageSize = newPicker(QStringLiteral("libPageSize"), tr("Clips per page"));
    // The sizes are qint64, like the bound fallback, so choice and setting share one type. The
    // fallback 60 is itself in the list and thus has an entry.
    for (qint64 size : {25, 50, 60, 100, 200, 500})
        ValuePicker::addChoice(pageSize, tr("%1").arg(size), size);
    SettingsBinding::bindPicker(pageSize, defaults, pageSize->objectName(), qint64(60));

    SettingsBinding::bindEnumPicker<PagingMode>(
        newPicker(QStringLiteral("libPagingMode"), tr("Paging")), defaults,
        {QStringLiteral("libPagingMode"), PagingMode::Pages, PagingModes::raw, PagingModes::fromRaw},
        PagingModes::all(), PagingModes::title);

    setFooter(tr("Only one page of clips is ever loaded, so even a huge history stays instant. Search scans "
                 "your whole history in the background. These choices are per device."));
}

LibraryViewSettingsSection::~LibraryViewSettingsSection() = default;

QComboBox *LibraryViewSettingsSection::picker(const QString &key) const
{
    // Gives null for a key that no box is named after.
    return findChild<QComboBox *>(key);
}

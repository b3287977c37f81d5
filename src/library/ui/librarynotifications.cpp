/*
 * Gives senders and observers one shared object to meet at, and marks search fields with a dynamic
 * property that isSearchField reads back.
 */
#include "library/ui/librarynotifications.h"

#include <QWidget>

namespace {
const char *const kSearchField = "snipvaleSearchField";
} // namespace

LibraryNotifications::LibraryNotifications(QObject *parent)
    : QObject(parent)
{ }

LibraryNotifications::~LibraryNotifications() = default;

LibraryNotifications *LibraryNotifications::shared()
{
    static LibraryNotifications *instance = new LibraryNotifications;
    return instance;
}

void LibraryNotifications::markSearchField(QWidget *field)
{
    if (field)
        field->setProperty(kSearchField, true);
}

bool LibraryNotifications::isSearchField(const QWidget *widget)
{
    // Null gives false, and so does an unmarked widget, whose property is an invalid variant.
    return widget && widget->property(kSearchField).toBool();
}

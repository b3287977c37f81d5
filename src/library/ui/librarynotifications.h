#pragma once

#include <QObject>

class QWidget;

// The three in-app notifications the Library's content observes: Space and Delete pressed in the Library
// window outside text, and Select All chosen while no non-empty text has the focus. One shared instance.
// Main thread.
class LibraryNotifications : public QObject
{
    Q_OBJECT
public:
    explicit LibraryNotifications(QObject *parent = nullptr);
    ~LibraryNotifications() override;

    static LibraryNotifications *shared();

    // Marks the Library's search field: Select All there selects its text, even while it is empty.
    static void markSearchField(QWidget *field);
    static bool isSearchField(const QWidget *widget);

Q_SIGNALS:
    void spaceKey(); // "snipvale.spaceKey"
    void deleteKey(); // "snipvale.deleteKey"
    void selectAllClips(); // "snipvale.selectAllClips"
};

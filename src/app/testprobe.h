#pragma once

#include <QObject>
#include <QStringList>

// What the real-X11 tests read and press inside the running application, on the session bus beside the
// application's own object: the texts its windows show, a page of Settings, a choice in a picker, a button.
// Only builds with the tests have it, and only a process started with SNIPVALE_TEST_PROBE set offers it.
// Main thread.
class TestProbe : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.snipvale.TestProbe")
public:
    static inline const QString kPath = QStringLiteral("/org/snipvale/Snipvale/TestProbe");

    // Offers the probe when this build has it and the environment asks for it.
    static void installIfAsked(QObject *owner);

    using QObject::QObject;

public Q_SLOTS:
    // One line per visible text of each visible window whose title matches the expression (every window for
    // an empty one): the widget's class, its object name and the text, tab-separated. Window titles, labels,
    // buttons, section titles and list rows.
    QStringList Texts(const QString &windowTitle) const;
    // Opens Settings on the page (its stored name).
    bool ShowSettings(const QString &page);
    // Chooses, as a user would, the entry whose value is value in the visible picker of that name.
    bool Pick(const QString &objectName, const QString &value);
    // Clicks the visible, enabled button of that name once the call has been answered (a button may end the
    // process).
    bool Press(const QString &objectName);
};

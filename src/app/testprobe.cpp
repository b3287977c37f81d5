/*
 * Lets a program on the session bus read the texts of visible windows and work some of their
 * controls. The object is registered only in builds with SNIPVALE_TEST_HOOKS, and then only when
 * SNIPVALE_TEST_PROBE is not empty. Pick() and Press() find their widget by object name through
 * visibleNamed(), while Texts() chooses windows by title.
 */
#include "app/testprobe.h"

#include "app/windowmanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Hidden or disabled namesakes are passed over; of several usable ones the first found wins, and
// null means none.
template<typename T> T *visibleNamed(const QString &objectName)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (T *w : window->findChildren<T *>(objectName)) {
            if (w->isVisible() && w->isEnabled())
                return w;
        }
    }
    return nullptr;
}

} // namespace

void TestProbe::installIfAsked(QObject *owner)
{
#ifdef SNIPVALE_TEST_HOOKS
    if (qEnvironmentVariableIsEmpty("SNIPVALE_TEST_PROBE"))
        return;
    auto *probe = new TestProbe(owner);
    QDBusConnection::sessionBus().registerObject(kPath, probe, QDBusConnection::ExportAllSlots);
#else
    Q_UNUSED(owner)
#endif
}

QStringList TestProbe::Texts(const QString &windowTitle) const
{
    // An unanchored pattern: "Clip" also matches a window titled "Clip Library".
    const QRegularExpression title(windowTitle);
    QStringList lines;
    auto add = [&lines](const QWidget *w, const QString &text) {
        if (!text.trimmed().isEmpty())
            lines << QString::fromLatin1(w->metaObject()->className()) + u'\t' + w->objectName() + u'\t' +
                    text;
    };
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !title.match(window->windowTitle()).hasMatch())
            continue;
        add(window, window->windowTitle());
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // A child that is itself a window is skipped, being a top-level widget with its own
            // turn.
            if (!w->isVisibleTo(window) || w->isWindow())
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                add(w, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(w, button->text());
            else if (auto *box = qobject_cast<QGroupBox *>(w))
                add(w, box->title());
            else if (auto *combo = qobject_cast<QComboBox *>(w))
                add(w, combo->currentText());
            else if (auto *list = qobject_cast<QListWidget *>(w)) {
                // Rows scrolled out of view are listed too.
                for (int i = 0; i < list->count(); ++i)
                    add(w, list->item(i)->text());
            }
        }
    }
    return lines;
}

bool TestProbe::ShowSettings(const QString &page)
{
    WindowManager::shared()->showSettings(page);
    return true;
}

bool TestProbe::Pick(const QString &objectName, const QString &value)
{
    QComboBox *picker = visibleNamed<QComboBox>(objectName);
    // Matches the item's data, not its shown text; -1 covers both a missing picker and an unknown
    // value.
    const int index = picker ? picker->findData(value) : -1;
    if (index < 0)
        return false;
    picker->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated, which Qt keeps for a user's choice, so handlers
    // of it need this.
    Q_EMIT picker->activated(index);
    return true;
}

bool TestProbe::Press(const QString &objectName)
{
    QAbstractButton *button = visibleNamed<QAbstractButton>(objectName);
    if (!button)
        return false;
    // The click waits for the event loop, so a modal dialog it opens cannot hold up the reply;
    // true means queued, not done.
    QTimer::singleShot(0, button, &QAbstractButton::click);
    return true;
}

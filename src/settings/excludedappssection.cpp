/*
 * Shows the synced list of ignored apps with a remove button per row, and adds to it from a menu
 * of running apps or a file picker. Both ways of adding end in addIgnoredApp(), and the remove
 * buttons call removeIgnoredApp(). These two only store a changed record; the rows follow when the
 * store announces prefsChanged and the list differs from m_shown, the copy the present rows were
 * built from. The menu is filled afresh each time it is about to open, so it reflects the apps
 * running at that moment.
 */
#include "settings/excludedappssection.h"

#include "capture/toastcenter.h"
#include "forms/removebuttonicon.h"
#include "model/settingsstore.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kIconSize = 20;

// The default file chooser. A free function has no tr(), so the translation context is given by
// name to keep these texts with those of the class.
QString chooseFromDialog(QWidget *parent, const QString &folder)
{
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("ExcludedAppsSection", "Choose an App"), folder,
        QCoreApplication::translate("ExcludedAppsSection", "Applications") + QStringLiteral(" (*.desktop)"));
}

} // namespace

ExcludedAppsSection::ExcludedAppsSection(SettingsStore *settings, Workspace *workspace, QWidget *parent)
    : FormSection(tr("Never record copies from these apps"), parent)
    , m_settings(settings)
    , m_workspace(workspace)
    , m_chooser(chooseFromDialog)
    , m_rows(new QWidget(this))
    , m_addRunning(new QToolButton(this))
    , m_menu(new QMenu(m_addRunning))
    , m_choose(new QPushButton(tr("Choose from disk…"), this))
{
    auto *rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    addRow(m_rows);

    m_addRunning->setObjectName(QStringLiteral("addRunningApp"));
    m_addRunning->setText(tr("Add a running app…"));
    m_addRunning->setPopupMode(QToolButton::InstantPopup);
    m_addRunning->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_addRunning->setMenu(m_menu);
    m_menu->setObjectName(QStringLiteral("runningApps"));
    connect(m_menu, &QMenu::aboutToShow, this, &ExcludedAppsSection::fillMenu);
    m_choose->setObjectName(QStringLiteral("chooseFromDisk"));
    connect(m_choose, &QPushButton::clicked, this, &ExcludedAppsSection::chooseAppFromDisk);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_addRunning);
    buttons->addWidget(m_choose);
    buttons->addStretch(1);
    addRow(buttons);

    setFooter(tr("Password managers are listed by default. Clipboard contents they mark as concealed are "
                 "skipped anyway."));

    connect(m_settings, &SettingsStore::prefsChanged, this, [this] {
        // The signal also reports changes to other preferences, such as the accent colour; the
        // rows are left alone unless the ignore list itself differs.
        if (m_settings->prefs().ignoredBundleIDs != m_shown)
            rebuildRows();
    });
    rebuildRows();
    // Filled here too, so runningMenu() has its entries before the menu is first opened.
    fillMenu();
}

ExcludedAppsSection::~ExcludedAppsSection() = default;

QString ExcludedAppsSection::appName(const QString &bundleId) const
{
    // Without a workspace, or for an app it has no name for, the row shows the bare id.
    QString name = m_workspace ? m_workspace->appDisplayName(bundleId) : QString();
    if (name.isEmpty())
        return bundleId;
    name.remove(QStringLiteral(".app"));
    return name;
}

void ExcludedAppsSection::rebuildRows()
{
    // The rows are built from this copy, and the prefsChanged handler compares the next list with
    // it.
    m_shown = m_settings->prefs().ignoredBundleIDs;
    // A row's own remove button may be what changed the list, so the old rows go once it has returned.
    for (QWidget *old : std::as_const(m_rowWidgets)) {
        // Deletion waits for the event loop, so the old row is hidden now and does not appear
        // beside the new ones in the meantime.
        old->hide();
        old->deleteLater();
    }
    m_rowWidgets.clear();
    auto *rows = static_cast<QVBoxLayout *>(m_rows->layout());
    for (const QString &bundleId : std::as_const(m_shown)) {
        auto *row = new QWidget(m_rows);
        row->setObjectName(bundleId);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);

        auto *icon = new QLabel(row);
        icon->setObjectName(QStringLiteral("icon"));
        icon->setFixedSize(kIconSize, kIconSize);
        icon->setAlignment(Qt::AlignCenter);
        const QImage image = appIcon(bundleId);
        if (!image.isNull()) {
            // Scaled to device pixels and then marked with the ratio: at a ratio of 2 the image
            // becomes up to 40 x 40 pixels and still takes 20 x 20 on screen.
            QPixmap pixmap = QPixmap::fromImage(
                image.scaled(QSize(kIconSize, kIconSize) * devicePixelRatioF(), Qt::KeepAspectRatio,
                             Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(devicePixelRatioF());
            icon->setPixmap(pixmap);
            // The property names the fallback symbol on show; it is empty when the app has an icon
            // of its own.
            icon->setProperty("symbol", QString());
        } else {
            Symbols::show(icon, QStringLiteral("app.dashed"), QPalette::WindowText, 16);
            icon->setProperty("symbol", QStringLiteral("app.dashed"));
        }
        layout->addWidget(icon, 0, Qt::AlignVCenter);

        auto *names = new QVBoxLayout;
        names->setSpacing(0);
        auto *name = new QLabel(appName(bundleId), row);
        name->setObjectName(QStringLiteral("name"));
        name->setTextFormat(Qt::PlainText);
        QLabel *id = secondaryLabel(bundleId, TextStyle::Caption, row);
        id->setObjectName(QStringLiteral("bundleId"));
        id->setWordWrap(false);
        names->addWidget(name);
        names->addWidget(id);
        layout->addLayout(names, 1);

        auto *remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("remove"));
        remove->setAutoRaise(true);
        remove->setIcon(removeButtonIcon());
        remove->setToolTip(tr("Remove"));
        remove->setAccessibleName(tr("Remove"));
        // The id is captured by value, since bundleId refers into m_shown, which the next rebuild
        // replaces.
        connect(remove, &QToolButton::clicked, this, [this, bundleId] { removeIgnoredApp(bundleId); });
        layout->addWidget(remove, 0, Qt::AlignVCenter);

        rows->addWidget(row);
        m_rowWidgets << row;
    }
}

QList<RunningApp> ExcludedAppsSection::runningAppChoices() const
{
    QList<RunningApp> choices;
    if (!m_workspace)
        return choices;
    const QStringList ignored = m_settings->prefs().ignoredBundleIDs;
    // Looks at the choices gathered so far as well as the ignore list, so two processes of the
    // same app give one entry.
    const auto listed = [&](const QString &id, Qt::CaseSensitivity cs) {
        return ignored.contains(id, cs) ||
            std::any_of(choices.cbegin(), choices.cend(),
                        [&](const RunningApp &c) { return c.bundleId.compare(id, cs) == 0; });
    };
    for (RunningApp app : m_workspace->runningApps()) {
        // This app runs from the tray, not as a regular app; its own copies are never recorded anyway.
        if (!app.regular || app.pid == QCoreApplication::applicationPid())
            continue;
        // With a desktop entry the id is compared exactly, and the window class is not consulted.
        if (!app.bundleId.isEmpty()) {
            if (!listed(app.bundleId, Qt::CaseSensitive))
                choices << app;
            continue;
        }
        // The class name ("Zenity") rather than the instance ("zenity"); the capture matches classes in
        // either case, and so does this list.
        const QString windowClass = app.windowClass.isEmpty() ? QString() : app.windowClass.last();
        // An ignored "zenity" therefore also hides a running app of class "Zenity". An app with
        // neither an id nor a class is left out, as there would be nothing to store for it.
        if (windowClass.isEmpty() || listed(windowClass, Qt::CaseInsensitive))
            continue;
        // app is the loop's own copy, so putting the class in its id leaves the workspace's data
        // alone and lets the menu treat both kinds of app alike.
        app.bundleId = windowClass;
        choices << app;
    }
    // Apps of the same name keep the order in which the workspace lists them.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const RunningApp &a, const RunningApp &b) { return a.name < b.name; });
    return choices;
}

void ExcludedAppsSection::fillMenu()
{
    // Clearing deletes the actions the menu owns, and their connections go with them, so refilling
    // does not add up handlers.
    m_menu->clear();
    for (const RunningApp &app : runningAppChoices()) {
        QString title = app.name;
        if (title.isEmpty())
            title = app.bundleId;
        if (title.isEmpty())
            title = tr("App");
        // Names are shown as they are: an app's name is no text to translate, nor a mnemonic.
        QAction *action = m_menu->addAction(QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setData(app.bundleId);
        const QString id = app.bundleId;
        connect(action, &QAction::triggered, this,
                [this, id] { addIgnoredApp(id.isEmpty() ? std::nullopt : std::optional<QString>(id)); });
    }
}

void ExcludedAppsSection::addIgnoredApp(const std::optional<QString> &bundleId)
{
    if (!bundleId || bundleId->isEmpty())
        return;
    SyncedPrefs prefs = m_settings->prefs();
    // An id already listed is not added twice, and the store is not written at all in that case.
    if (prefs.ignoredBundleIDs.contains(*bundleId))
        return;
    // New entries go to the end, and the rows show them in that order.
    prefs.ignoredBundleIDs.append(*bundleId);
    m_settings->setPrefs(prefs);
}

void ExcludedAppsSection::removeIgnoredApp(const QString &bundleId)
{
    SyncedPrefs prefs = m_settings->prefs();
    // Removes every copy of the id, should the stored list hold it more than once.
    prefs.ignoredBundleIDs.removeAll(bundleId);
    m_settings->setPrefs(prefs);
}

void ExcludedAppsSection::chooseAppFromDisk()
{
    // setFileChooser() accepts an empty function, and calling that would throw.
    if (!m_chooser || !m_workspace)
        return;
    const QString path = m_chooser(this, m_workspace->applicationsFolder());
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    const QString bundleId = m_workspace->bundleIdForAppFile(path);
    // A file for which the workspace finds no id leaves the list as it is.
    if (!bundleId.isEmpty())
        addIgnoredApp(bundleId);
}

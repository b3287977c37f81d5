#pragma once

#include "forms/formsection.h"
#include "platform/workspace.h"

#include <QStringList>

#include <functional>

class QMenu;
class QPushButton;
class QToolButton;
class SettingsStore;

// "Never record copies from these apps": the synced ignore list, one row per entry in stored order, with a
// menu of the running apps to add and a picker of installed apps.
class ExcludedAppsSection : public FormSection
{
    Q_OBJECT
public:
    // Asks for one application file in folder; empty when the user cancels.
    using FileChooser = std::function<QString(QWidget *parent, const QString &folder)>;

    ExcludedAppsSection(SettingsStore *settings, Workspace *workspace, QWidget *parent = nullptr);
    ~ExcludedAppsSection() override;

    // The file dialog by default.
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    void addIgnoredApp(const std::optional<QString> &bundleId);
    void removeIgnoredApp(const QString &bundleId);
    // The regular running apps not listed yet, by name. An app without a desktop entry is offered by its
    // window class, the name the capture knows it by; the choice carries that name as its id.
    QList<RunningApp> runningAppChoices() const;
    void chooseAppFromDisk();

    // The name a row shows: the installed app's display name without ".app", else the id itself.
    QString appName(const QString &bundleId) const;

    QToolButton *addRunningButton() const { return m_addRunning; }
    QMenu *runningMenu() const { return m_menu; }
    QPushButton *chooseButton() const { return m_choose; }
    // The rows, in list order; each is named by its bundle id.
    QList<QWidget *> rows() const { return m_rowWidgets; }

private:
    void rebuildRows();
    void fillMenu();

    SettingsStore *m_settings;
    Workspace *m_workspace;
    FileChooser m_chooser;
    QStringList m_shown;
    QWidget *m_rows;
    QList<QWidget *> m_rowWidgets;
    QToolButton *m_addRunning;
    QMenu *m_menu;
    QPushButton *m_choose;
};

#pragma once

#include "forms/settingsservices.h"
#include "settings/settingspage.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QVBoxLayout;

// The settings window's content: a sidebar of the twelve pages in their groups, and the chosen page under its
// title. The chosen page lives only in "settingsPage"; a text there that names no page shows General and is
// left as it is until the user picks one. Every switch builds the page anew, so each visit starts afresh.
class SettingsView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 800;
    static constexpr int kMinimumHeight = 540;
    static constexpr int kSidebarMinimum = 210;
    static constexpr int kSidebarIdeal = 250;
    static constexpr int kSidebarMaximum = 320;

    explicit SettingsView(const SettingsServices &services, QWidget *parent = nullptr);
    ~SettingsView() override;

    // The page shown now, and the one the sidebar selects (always the same).
    SettingsPage currentPage() const { return m_page; }
    QWidget *pageWidget() const { return m_pageWidget; }
    QLabel *titleLabel() const { return m_title; }
    QListWidget *sidebar() const { return m_sidebar; }
    QSplitter *splitter() const { return m_splitter; }
    // The sidebar row of a page.
    QListWidgetItem *item(SettingsPage page) const;

    // Writes the page's raw value under "settingsPage"; the view follows.
    void goTo(SettingsPage page);
    // The content of a page, built anew.
    QWidget *buildPage(SettingsPage page);

    // The tile a page's row shows: its symbol in white on its colour.
    static QPixmap tile(SettingsPage page, qreal devicePixelRatio);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildSidebar();
    void refreshTiles();
    void refreshHeaders();
    void followStoredPage();
    void showPage(SettingsPage page);

    SettingsServices m_services;
    QSplitter *m_splitter;
    QListWidget *m_sidebar;
    QLabel *m_title;
    QVBoxLayout *m_detail;
    QPointer<QWidget> m_pageWidget;
    SettingsPage m_page = SettingsPage::General;
    bool m_built = false;
};

#pragma once

#include "library/libraryfilter.h"
#include "library/librarysources.h"

#include <QWidget>

#include <optional>

class ClipService;
class LibraryContent;
class LibraryStats;
class LibrarySidebar;
class LockProtected;
class QSplitter;

// The root of the Library window: the sidebar of views beside the clip content, the two sharing the view
// shown, the whole under the history's lock cover. The view starts from "libDefaultFilter", read once.
class LibraryScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSidebarMinimum = 200, kSidebarIdeal = 230, kSidebarMaximum = 300;

    // The shared services when left out.
    explicit LibraryScreen(QWidget *parent = nullptr,
                           const std::optional<LibrarySources> &sources = std::nullopt,
                           ClipService *service = nullptr, LibraryStats *stats = nullptr);
    ~LibraryScreen() override;

    std::optional<LibraryFilter> filter() const { return m_filter; }
    void setFilter(const std::optional<LibraryFilter> &filter);

    LibrarySidebar *sidebar() const { return m_sidebar; }
    LibraryContent *content() const { return m_content; }
    LockProtected *cover() const { return m_cover; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateWindowTitle();

    std::optional<LibraryFilter> m_filter;
    QSplitter *m_splitter;
    LibrarySidebar *m_sidebar;
    LibraryContent *m_content;
    LockProtected *m_cover;
};

#pragma once

#include "model/usertransform.h"

#include "transforms/ui/recordpage.h"

#include <QList>
#include <QSet>

#include <optional>

class ClipService;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;
class QTreeWidget;
class ScriptRunner;

// The transforms page of the settings: the user's own transforms, to open, make and delete, and the
// built-ins by category, read-only, so that the user sees what exists before writing a script. The list
// re-reads the store when it changes. Main thread.
class TransformsManagerView : public RecordPage
{
    Q_OBJECT
public:
    // service and runner null: the shared ones.
    explicit TransformsManagerView(ClipService *service = nullptr, ScriptRunner *runner = nullptr,
                                   QWidget *parent = nullptr);
    ~TransformsManagerView() override;

    // The user's transforms, in store order.
    QList<UserTransform> transforms() const { return m_transforms; }

    void openEditor(const UserTransform &transform);
    void createTransform();
    void deleteTransform(const UserTransform &transform);
    // The list's delete command: the transform at the lowest position only.
    void deleteAtOffsets(const QSet<int> &rows);
    void confirmDelete(const UserTransform &transform);

    QLabel *intro() const { return m_intro; }
    QGroupBox *userSection() const { return m_userSection; }
    QListView *userList() const { return m_list; }
    QPushButton *newButton() const { return m_new; }
    QGroupBox *builtinSection() const { return m_builtinSection; }
    QTreeWidget *builtinTree() const { return m_builtins; }
    std::optional<UserTransform> toDelete() const { return m_toDelete; }

    void reload() override;

private:
    void fillBuiltins();
    void fitHeights();
    void showMenu(const QPoint &position);
    void removeRecord(const UserTransform &transform);
    QSet<int> selectedRows() const;

    ScriptRunner *m_runner;
    QList<UserTransform> m_transforms;
    QLabel *m_intro;
    QGroupBox *m_userSection;
    QListView *m_list;
    QStandardItemModel *m_model;
    QPushButton *m_new;
    QGroupBox *m_builtinSection;
    QTreeWidget *m_builtins;
    std::optional<UserTransform> m_toDelete;
};

#pragma once

#include "model/usertransform.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class ClipService;
class QDialog;
class QGroupBox;
class QLabel;
class QListView;
class QMessageBox;
class QPushButton;
class QStandardItemModel;
class QTreeWidget;
class ScriptRunner;

// The transforms page of the settings: the user's own transforms, to open, make and delete, and the
// built-ins by category, read-only, so that the user sees what exists before writing a script. The list
// re-reads the store when it changes. Main thread.
class TransformsManagerView : public QWidget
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
    QDialog *currentSheet() const;
    QMessageBox *currentConfirmation() const;
    std::optional<UserTransform> toDelete() const { return m_toDelete; }

    // Reads the store again now (it also does so by itself after every change).
    void reload();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ClipService *service() const;
    void scheduleReload();
    void fillBuiltins();
    void fitHeights();
    void showMenu(const QPoint &position);
    void openSheet(QDialog *sheet);
    void removeRecord(const UserTransform &transform);
    QSet<int> selectedRows() const;

    ClipService *m_service;
    ScriptRunner *m_runner;
    QList<UserTransform> m_transforms;
    QLabel *m_intro;
    QGroupBox *m_userSection;
    QListView *m_list;
    QStandardItemModel *m_model;
    QPushButton *m_new;
    QGroupBox *m_builtinSection;
    QTreeWidget *m_builtins;
    QPointer<QDialog> m_sheet;
    QPointer<QMessageBox> m_confirmation;
    std::optional<UserTransform> m_toDelete;
    bool m_reloadPending = false;
};

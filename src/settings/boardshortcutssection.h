#pragma once

#include "forms/formsection.h"
#include "model/pinboard.h"

#include <QList>

class BoardHotKeys;
class ClipService;
class HotKeyRecorder;
class QLabel;

// "Boards": one global shortcut per board, in board order, following the store as boards come and go.
// Each time it comes on screen with boards listed, shortcuts kept for boards that are gone are dropped.
class BoardShortcutsSection : public FormSection
{
    Q_OBJECT
public:
    BoardShortcutsSection(ClipService *clips, BoardHotKeys *hotKeys, QWidget *parent = nullptr);
    ~BoardShortcutsSection() override;

    QList<Pinboard> boards() const { return m_boards; }
    QLabel *emptyNote() const { return m_empty; }
    // The row of a board by its id text.
    HotKeyRecorder *recorder(const QString &boardId) const;
    QLabel *boardLabel(const QString &boardId) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reload();
    void rebuildRows();

    ClipService *m_clips;
    BoardHotKeys *m_hotKeys;
    QList<Pinboard> m_boards;
    QLabel *m_empty;
    QWidget *m_rows;
    bool m_built = false;
};

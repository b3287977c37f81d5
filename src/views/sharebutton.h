#pragma once

#include "model/clipitem.h"

#include <QFileDialog>
#include <QPointer>
#include <QToolButton>

#include <functional>

class QMenu;
class QMimeData;

// What stands in for a share sheet: a button whose menu offers "Save As…" (an image clip's stored PNG
// bytes, or a text clip's text as UTF-8) and that can be dragged out as the same data. A sensitive clip is
// handed out only once the app lock has confirmed it.
class ShareButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ShareButton(QWidget *parent = nullptr);
    ~ShareButton() override;

    // Image clips with a stored picture and textual clips can be shared; files and empty images cannot.
    static bool canShare(const ClipItem &clip);

    void setClip(const ClipItem &clip);
    const ClipItem &clip() const { return m_clip; }
    // What a dragged picture shows under the pointer (it is never decoded here).
    void setDragPreview(std::function<QPixmap()> preview) { m_preview = std::move(preview); }

    QMenu *shareMenu() const { return m_menu; }
    QAction *saveAsAction() const { return m_saveAs; }
    // The file dialog of the last Save As while it is open.
    QFileDialog *saveDialog() const { return m_dialog; }

    // After the lock's confirmation, the file dialog; the file is written when one is chosen.
    void saveAs();
    // Writes what the clip shares, replacing the file only once it is complete. False, with an error toast
    // and nothing written, when the picture is gone or the file cannot be written.
    bool saveTo(const QString &path);
    // The drag data (read lazily for a picture) when the clip may be handed out now. A drag cannot wait for a
    // password prompt: when the lock has to ask, the prompt opens instead and this gives null; the next drag
    // goes through once the clip is unlocked. Null for a clip that shares nothing. The caller owns it.
    QMimeData *dragData();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool isImage() const;
    void startDrag();

    ClipItem m_clip;
    std::function<QPixmap()> m_preview;
    QMenu *m_menu;
    QAction *m_saveAs;
    QPointer<QFileDialog> m_dialog;
    QPoint m_pressAt;
    bool m_dragging = false;
};

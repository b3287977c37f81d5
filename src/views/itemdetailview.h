#pragma once

#include "model/clipitem.h"
#include "model/usertransform.h"

#include <QPointer>
#include <QScrollArea>

#include <functional>

class ClipInfoGrid;
class ClipPreview;
class ImageTextSection;
class QLabel;
class QMenu;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QuickTransformsRow;
class ShareButton;
class TransformPickerView;

// One clip in full, with every operation on it: copy (also as plain text for rich text), edit its text,
// transform it, put it on a board or take it off, save it as a file or drag it out, delete it, reveal a
// sensitive clip, run a favourite transform, copy what was found in its picture, read its facts and switch
// its sensitive mark. It follows the stored clip by its id: every change of the clip shows at once (a draft
// being edited stays), and when the clip is gone the view calls onClose. A host shows one view per clip.
class ItemDetailView : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int kImagePreviewMinimum = 220;
    static constexpr int kPreviewMinimum = 90;
    static constexpr int kPreviewMaximum = 420;
    static constexpr int kEditorMinimum = 180;

    // onClose: the close button, and after the clip was deleted; without it there is no close button.
    // ownsToast: the view draws the toast line itself.
    ItemDetailView(const ClipItem &item, std::function<void()> onClose, bool ownsToast,
                   QWidget *parent = nullptr);
    ~ItemDetailView() override;

    const ClipItem &item() const { return m_item; }
    bool isEditing() const { return m_editing; }
    QString draft() const;
    bool isRevealed() const { return m_revealed; }
    // Whether the secondary row has room for its titles; without, it shows the icons only.
    bool secondaryRowShowsTitles() const;

    // The actions, as the buttons run them.
    void reveal();
    void edit();
    void save();
    void cancel();
    void transform();
    void deleteClip();
    void confirmedDelete();
    // Opens the transform picker without asking (the "More…" chip; Transform asks first).
    void showTransformPicker();

    ClipPreview *preview() const { return m_preview; }
    QPlainTextEdit *editor() const { return m_editor; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    QToolButton *revealButton() const { return m_reveal; }
    QToolButton *closeButton() const { return m_close; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *plainButton() const { return m_plain; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *transformButton() const { return m_transform; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *boardsButton() const { return m_boards; }
    QMenu *boardsMenu() const { return m_boardsMenu; }
    ShareButton *shareButton() const { return m_share; }
    QPushButton *deleteButton() const { return m_delete; }
    // The lower sections; hidden where the clip has none.
    QuickTransformsRow *quickTransforms() const { return m_quick; }
    ImageTextSection *imageText() const { return m_imageText; }
    ClipInfoGrid *infoGrid() const { return m_info; }
    // While they are open.
    TransformPickerView *transformPicker() const;
    QMessageBox *deleteConfirmation() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();
    void refresh();
    void fillBoardsMenu();
    void setEditing(bool editing);
    void fitSecondaryRow();

    ClipItem m_item;
    std::function<void()> m_onClose;
    QList<UserTransform> m_userTransforms;
    bool m_editing = false;
    bool m_revealed = false;
    // Shown once: the picture scan has been asked for and the preview holds the whole text.
    bool m_appeared = false;
    bool m_closed = false;

    QWidget *m_appSquare;
    QLabel *m_title;
    QLabel *m_subtitle;
    QToolButton *m_reveal;
    QToolButton *m_close = nullptr;
    QStackedWidget *m_previewPages;
    ClipPreview *m_preview;
    QPlainTextEdit *m_editor;
    QPushButton *m_copy;
    QPushButton *m_plain;
    QWidget *m_secondary;
    QPushButton *m_edit;
    QPushButton *m_transform;
    QPushButton *m_save;
    QPushButton *m_cancel;
    QPushButton *m_boards;
    QMenu *m_boardsMenu;
    ShareButton *m_share;
    QPushButton *m_delete;
    QuickTransformsRow *m_quick;
    ImageTextSection *m_imageText;
    ClipInfoGrid *m_info;
    QPointer<TransformPickerView> m_picker;
    QPointer<QMessageBox> m_confirm;
    bool m_titled = true;
};

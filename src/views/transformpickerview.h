#pragma once

#include "model/clipitem.h"
#include "model/usertransform.h"
#include "transforms/texttransform.h"
#include "views/transformoutcome.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QTimer;
class ToastHost;
class TransformPickerModel;
class TransformResultView;

// Every transform that can run on one clip's text: the favourite built-ins, the user's scripts and the
// catalogue by category, filtered by a search field; any of them can be starred. Clicking a row runs it; a
// success shows its result on the second page, a failure an error toast. A sheet over its host: "Done" (or
// Esc) closes it, and so do the result page's Copy Result and Replace.
class TransformPickerView : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 420;
    static constexpr int kMinimumHeight = 520;

    // One line of the list: a section title, or a transform with what its row shows.
    struct Row
    {
        enum class Kind { Section, Transform };
        Kind kind = Kind::Transform;
        QString id; // transform rows
        QString title;
        QString symbol;
        QString badge; // the language of a user script; empty for the built-ins
        bool operator==(const Row &other) const = default;
    };

    // inputOverride, when set, is transformed in place of the clip's text.
    explicit TransformPickerView(const std::optional<ClipItem> &item,
                                 const std::optional<QString> &inputOverride = std::nullopt,
                                 QWidget *parent = nullptr);
    ~TransformPickerView() override;

    QString inputText() const;
    // The built-ins among the favourite ids, in stored order; every other id is left out.
    QList<TextTransform> favorites() const;
    // The user's scripts whose shown or stored name holds the search text.
    QList<UserTransform> filteredScripts() const;
    QList<Row> rows() const;
    bool isStarred(const QString &transformId) const;

    QString search() const;
    void setSearch(const QString &text);
    std::optional<QString> running() const { return m_running; }
    std::optional<TransformOutcome> outcome() const { return m_outcome; }

    // Runs a transform on the input; the row's title goes with the result.
    void run(const QString &transformId, const QString &name);
    // Appends the id to the favourites, or removes its first occurrence.
    void toggleFavorite(const QString &transformId);
    // Back from the result page to the list; the outcome is dropped.
    void goBack();

    QLineEdit *searchField() const { return m_search; }
    QListView *listView() const { return m_list; }
    QPushButton *doneButton() const { return m_done; }
    QPushButton *backButton() const { return m_back; }
    // Null while the list is shown.
    TransformResultView *resultView() const { return m_result; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The positions in m_userTransforms of the scripts filteredScripts() keeps.
    QList<qsizetype> matchingScripts() const;
    void reloadTransforms();
    void rebuild();
    void showOutcome(const TransformOutcome &outcome);
    void setRunning(const std::optional<QString> &transformId);

    std::optional<ClipItem> m_item;
    std::optional<QString> m_inputOverride;
    QList<UserTransform> m_userTransforms;
    // Per user transform, in the same order: the shown name and the language badge.
    QStringList m_shownNames;
    QStringList m_badges;
    std::optional<QString> m_running;
    std::optional<TransformOutcome> m_outcome;

    QStackedWidget *m_pages;
    QLabel *m_title;
    QPushButton *m_back;
    QLineEdit *m_search;
    QListView *m_list;
    TransformPickerModel *m_model;
    QPushButton *m_done;
    QTimer *m_spinner;
    TransformResultView *m_result = nullptr;
    ToastHost *m_toast;
};

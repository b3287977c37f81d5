#pragma once

#include <QPointer>
#include <QWidget>

class Clock;
class ClockTimer;
class LibraryStore;
class QLabel;
class QPushButton;

// The end of the Library's growing list: a "Load more" button while more clips remain, how many are shown
// of how many, and, while it is on screen, the next slice asked for 0.12 s after the last one arrived.
class LoadMoreFooter : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kAutoLoadDelayMs = 120;

    // clock: the wait before an automatic load; null: the platform's.
    explicit LoadMoreFooter(LibraryStore *store, QWidget *parent = nullptr, Clock *clock = nullptr);
    ~LoadMoreFooter() override;

    void setStore(LibraryStore *store);
    // The host says whether the footer is within the visible part of the list.
    void setOnScreen(bool onScreen);
    bool isOnScreen() const { return m_onScreen; }
    bool isLoadPending() const;

    QPushButton *loadButton() const { return m_button; }
    QString shownText() const;

    void refresh();

private:
    void restartAutoLoad();

    QPointer<LibraryStore> m_store;
    QPushButton *m_button;
    QLabel *m_shown;
    ClockTimer *m_timer;
    bool m_onScreen = false;
    qsizetype m_keyCount = -1;
    QList<QMetaObject::Connection> m_connections;
};

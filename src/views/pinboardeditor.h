#pragma once

#include "model/pinboard.h"

#include <QDialog>
#include <QList>

#include <optional>

class QAbstractButton;
class QLineEdit;
class QPushButton;

// The sheet that creates a board or changes an existing board's name, colour and icon. Save writes through
// the clip service and closes the sheet; Cancel closes it and writes nothing. Every list of boards picks the
// change up from the store.
class PinboardEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 380;
    static constexpr int kMinimumHeight = 440;

    static const QStringList &boardColors();
    static const QStringList &boardSymbols();
    // Spaces, tabs and the other horizontal white space gone from both ends; line breaks stay.
    static QString trimmedName(const QString &name);

    // No board: a new one is created on Save.
    explicit PinboardEditor(const std::optional<Pinboard> &board, QWidget *parent = nullptr);
    ~PinboardEditor() override;

    QString name() const;
    QString color() const { return m_color; }
    QString symbol() const { return m_symbol; }
    void setColor(const QString &color);
    void setSymbol(const QString &symbol);

    // Fills the fields from the board being edited.
    void load();
    void save();

    QLineEdit *nameField() const { return m_name; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    const QList<QAbstractButton *> &colorButtons() const { return m_colorButtons; }
    const QList<QAbstractButton *> &iconButtons() const { return m_iconButtons; }

private:
    void refresh();

    std::optional<Pinboard> m_board;
    QString m_color;
    QString m_symbol;
    QLineEdit *m_name;
    QPushButton *m_save;
    QPushButton *m_cancel;
    QList<QAbstractButton *> m_colorButtons;
    QList<QAbstractButton *> m_iconButtons;
};

#pragma once

#include "model/userscript.h"

#include <QComboBox>
#include <QList>
#include <QString>

// The transform a rule applies to a copied clip: the user's JavaScript scripts ("★ " and the name), then the
// built-ins under their category headers, without the three that ignore their input. Only what rules can run
// unattended is offered. Showing a value never changes it: a value that names no option (a deleted script, a
// script in another language, a left-out id) shows no choice and stays as it is until the user picks one.
// The caller stores the pick. Main thread.
class TransformRefPicker : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int kValueRole = Qt::UserRole + 1;

    explicit TransformRefPicker(QWidget *parent = nullptr);
    TransformRefPicker(const QString &selection, const QList<UserScript> &scripts, QWidget *parent = nullptr);
    ~TransformRefPicker() override;

    QString selection() const { return m_selection; }
    // Shows the value; emits nothing.
    void setSelection(const QString &selection);
    QList<UserScript> scripts() const { return m_scripts; }
    // Rebuilds the options around the value, which stays as it is; emits nothing.
    void setScripts(const QList<UserScript> &scripts);

    // The ids of the built-ins that are never offered: they make a new value whatever the input.
    static const QStringList &leftOutIds();
    // The option values in list order (headers left out).
    QStringList optionValues() const;

Q_SIGNALS:
    // The user picked an option; selection() is already the new value.
    void selectionPicked(const QString &selection);

private:
    void rebuild();
    void showSelection();
    void picked(int index);

    QString m_selection;
    QList<UserScript> m_scripts;
};

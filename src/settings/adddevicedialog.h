#pragma once

#include <QDialog>
#include <QPointer>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Syncthing;

// "Add Device…": takes the Syncthing ID of the user's other computer, checks its form as it is typed, and has
// Syncthing add the device and share the sync folder with it. Closes when that worked; shows why not when it
// did not.
class AddDeviceDialog : public QDialog
{
    Q_OBJECT
public:
    AddDeviceDialog(Syncthing *syncthing, QWidget *parent = nullptr);

    QLineEdit *idField() const { return m_id; }
    QPushButton *addButton() const { return m_add; }
    QString message() const;

Q_SIGNALS:
    void deviceAdded();

private:
    void validate();
    void add();

    QPointer<Syncthing> m_syncthing;
    QLineEdit *m_id;
    QLabel *m_message;
    QDialogButtonBox *m_buttons;
    QPushButton *m_add;
    bool m_busy = false;
};

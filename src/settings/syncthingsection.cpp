/*
 * Guides the user through connecting Syncthing and shows how it stands. Each refresh is one round
 * of two asynchronous questions: first the status and, only if Syncthing is running, then the
 * folder with its devices. The answers show, hide and refill rows that the constructor built once.
 * A generation number ties answers to their round, so a late one cannot overwrite newer state.
 * Rounds start on showing, on a timer while visible, from the button, and after a folder or device
 * was added.
 */
#include "settings/syncthingsection.h"

#include "capture/pasteboardwriter.h"
#include "platform/clock.h"
#include "settings/adddevicedialog.h"
#include "style/systemcolors.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Five seconds between rounds while the section is visible.
constexpr qint64 kRefreshMs = 5000;

// Without a default branch, a compiler can warn when a new state is not handled. Disconnected
// leaves the switch and shares the final return.
QString deviceStateText(SyncthingDevice::State state)
{
    switch (state) {
    case SyncthingDevice::State::Connected:
        return SyncthingSection::tr("Connected");
    case SyncthingDevice::State::Paused:
        return SyncthingSection::tr("Paused");
    case SyncthingDevice::State::Disconnected:
        break;
    }
    return SyncthingSection::tr("Not connected");
}

// Covers the same states as deviceStateText(); a new state needs a branch in both.
QColor deviceStateColor(SyncthingDevice::State state)
{
    switch (state) {
    case SyncthingDevice::State::Connected:
        return SystemColors::green();
    case SyncthingDevice::State::Paused:
        return SystemColors::gray();
    case SyncthingDevice::State::Disconnected:
        break;
    }
    return SystemColors::orange();
}

// Canonical paths resolve symbolic links, so a link and its target count as the same folder. They
// are empty for a path that does not exist; then only the cleaned texts are compared, where
// "/a/./b/" equals "/a/b".
bool samePath(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

// Several services are optional: without an opener the desktop opens links, without a clock the
// system clock drives the timer, and without a writer copyId() uses the clipboard directly. The
// row numbers kept here are how the later steps show and hide rows.
SyncthingSection::SyncthingSection(Syncthing *syncthing, const QString &folderPath, PasteboardWriter *writer,
                                   Clock *clock, UrlOpener opener, QWidget *parent)
    : FormSection(tr("Syncthing"), parent)
    , m_syncthing(syncthing)
    , m_folder(folderPath)
    , m_writer(writer)
    , m_opener(opener ? std::move(opener) : UrlOpener([](const QUrl &url) { QDesktopServices::openUrl(url); }))
    , m_timer((clock ? clock : Clock::system())->createTimer(this))
{
    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName(QStringLiteral("syncthingState"));
    m_stateLabel->setWordWrap(true);
    addRow(m_stateLabel);

    m_help = secondaryLabel(QString(), TextStyle::Callout, this);
    m_help->setObjectName(QStringLiteral("syncthingHelp"));
    // The commands are meant to be copied into a terminal.
    m_help->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_helpRow = addRow(m_help);
    m_checkAgain = new QPushButton(tr("Check Again"), this);
    m_checkAgain->setObjectName(QStringLiteral("checkAgain"));
    auto *checkLine = new QHBoxLayout;
    checkLine->addWidget(m_checkAgain);
    checkLine->addStretch(1);
    m_checkRow = addRow(checkLine);

    m_deviceId = new QLabel(this);
    m_deviceId->setObjectName(QStringLiteral("syncthingId"));
    m_deviceId->setTextFormat(Qt::PlainText);
    m_deviceId->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_deviceId->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_deviceId->setWordWrap(true);
    m_copy = new QPushButton(tr("Copy"), this);
    m_copy->setObjectName(QStringLiteral("copyId"));
    auto *idLine = new QHBoxLayout;
    idLine->addWidget(m_deviceId, 1);
    idLine->addWidget(m_copy, 0, Qt::AlignTop);
    m_idRow = addRow(tr("This computer's ID"), idLine);

    m_folderPath = new QLabel(this);
    m_folderPath->setObjectName(QStringLiteral("folderPath"));
    m_folderPath->setTextFormat(Qt::PlainText);
    m_folderPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folderPath->setWordWrap(true);
    m_setUp = new QPushButton(tr("Set Up Sync Folder"), this);
    m_setUp->setObjectName(QStringLiteral("setUpFolder"));
    auto *folderLine = new QHBoxLayout;
    folderLine->addWidget(m_folderPath, 1);
    folderLine->addWidget(m_setUp, 0, Qt::AlignTop);
    m_folderRow = addRow(tr("Sync folder"), folderLine);
    m_folderNote = secondaryLabel(QString(), TextStyle::Callout, this);
    m_folderNote->setObjectName(QStringLiteral("folderNote"));
    m_folderNoteRow = addRow(m_folderNote);

    // The devices get a container of their own, so the list can be emptied and searched without
    // touching other labels.
    m_devices = new QWidget(this);
    m_deviceList = new QVBoxLayout(m_devices);
    m_deviceList->setContentsMargins(0, 0, 0, 0);
    m_devicesRow = addRow(tr("Shared with"), m_devices);

    m_addDevice = new QPushButton(tr("Add Device…"), this);
    m_addDevice->setObjectName(QStringLiteral("addDevice"));
    m_open = new QPushButton(tr("Open Syncthing"), this);
    m_open->setObjectName(QStringLiteral("openSyncthing"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_addDevice);
    buttons->addWidget(m_open);
    buttons->addStretch(1);
    m_buttonsRow = addRow(buttons);

    m_error = colouredLabel(QString(), SystemColors::red(), TextStyle::Callout, this);
    m_error->setObjectName(QStringLiteral("syncthingError"));
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_error->setVisible(false);
    addRow(m_error);

    setFooter(tr("Syncthing keeps the sync folder in step between your computers, directly and encrypted in "
                 "transit. No account, no server of ours: Snipvale writes its files into the folder and "
                 "Syncthing does the rest."));

    connect(m_checkAgain, &QPushButton::clicked, this, &SyncthingSection::refresh);
    connect(m_copy, &QPushButton::clicked, this, &SyncthingSection::copyId);
    connect(m_setUp, &QPushButton::clicked, this, &SyncthingSection::setUpFolder);
    connect(m_addDevice, &QPushButton::clicked, this, &SyncthingSection::openAddDevice);
    // The address is read at the moment of the click, so it is the current one.
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (m_syncthing && !m_syncthing->guiAddress().isEmpty())
            m_opener(m_syncthing->guiAddress());
    });
    // Only configured here; showEvent() starts it.
    m_timer->setSingleShot(false);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &ClockTimer::timeout, this, &SyncthingSection::refresh);

    // With no Syncthing object this state is final, as refresh() returns at once.
    if (!m_syncthing) {
        applyStatus({SyncthingStatus::State::Unusable, tr("Snipvale can't reach Syncthing from here."), {}});
        return;
    }
    // Brings the rows into a defined state first. The text, the known state and the help are then
    // taken back, because nothing has been learned yet and advice on installing would be
    // premature.
    applyStatus({});
    m_state.reset();
    m_stateLabel->setText(tr("Looking for Syncthing…"));
    setRowVisible(m_helpRow, false);
    setRowVisible(m_checkRow, false);
    refresh();
}

SyncthingSection::~SyncthingSection() = default;

// Asks right away, since the first tick of the timer comes only after a full interval.
void SyncthingSection::showEvent(QShowEvent *event)
{
    FormSection::showEvent(event);
    refresh();
    m_timer->start();
}

// Stops the polling, but an answer already on its way is still applied.
void SyncthingSection::hideEvent(QHideEvent *event)
{
    FormSection::hideEvent(event);
    m_timer->stop();
}

void SyncthingSection::refresh()
{
    if (!m_syncthing)
        return;
    // If round 1 is still waiting when round 2 starts, the answer to round 1 finds the number 2
    // and is dropped. The guarded pointer covers a section deleted in the meantime.
    const int generation = ++m_generation;
    QPointer<SyncthingSection> self(this);
    m_syncthing->checkStatus([self, generation](const SyncthingStatus &status) {
        if (self && generation == self->m_generation)
            self->applyStatus(status);
    });
}

// Sets everything that depends on the status alone, then asks for the folder if Syncthing runs.
// The folder rows keep their earlier content until that answer comes, which avoids flicker on each
// round.
void SyncthingSection::applyStatus(const SyncthingStatus &status)
{
    m_state = status.state;
    const bool running = status.state == SyncthingStatus::State::Running;
    // Shared by two cases: it is the whole help when Syncthing is stopped, and follows the install
    // advice when it is missing.
    const QString start = tr("Start it with “systemctl --user enable --now syncthing.service” (Debian), or run "
                             "“syncthing” in a terminal. Until then Snipvale keeps everything on this computer; "
                             "nothing is lost.");
    switch (status.state) {
    case SyncthingStatus::State::NotInstalled:
        m_stateLabel->setText(tr("Syncthing isn't installed."));
        m_help->setText(tr("Snipvale syncs between your computers through Syncthing. Install it with your "
                           "package manager (on Debian: “sudo apt install syncthing”). %1")
                            .arg(start));
        break;
    case SyncthingStatus::State::NotRunning:
        m_stateLabel->setText(tr("Syncthing isn't running."));
        m_help->setText(start);
        break;
    case SyncthingStatus::State::Unusable:
        m_stateLabel->setText(status.problem);
        m_help->setText(tr("Until this is fixed, Snipvale keeps everything on this computer; nothing is lost."));
        break;
    // Sets no help text, because the help row is hidden in this state.
    case SyncthingStatus::State::Running:
        m_stateLabel->setText(tr("Syncthing is running."));
        break;
    }
    QPalette palette = m_stateLabel->palette();
    palette.setColor(QPalette::WindowText, running ? SystemColors::green() : SystemColors::orange());
    m_stateLabel->setPalette(palette);
    setRowVisible(m_helpRow, !running);
    setRowVisible(m_checkRow, !running);
    setRowVisible(m_idRow, running);
    m_deviceId->setText(status.deviceId);
    setRowVisible(m_buttonsRow, running);
    m_open->setEnabled(running && m_syncthing && !m_syncthing->guiAddress().isEmpty());
    // Without a running Syncthing nothing is known about the folder, so its rows disappear and no
    // device can be added.
    if (!running) {
        setRowVisible(m_folderRow, false);
        setRowVisible(m_folderNoteRow, false);
        setRowVisible(m_devicesRow, false);
        m_addDevice->setEnabled(false);
        return;
    }
    // Reads the number without raising it: this question belongs to the same round as the status,
    // and a newer refresh drops both.
    const int generation = m_generation;
    QPointer<SyncthingSection> self(this);
    m_syncthing->folder([self, generation](const SyncthingFolder &folder, const QString &error) {
        if (self && generation == self->m_generation)
            self->applyFolder(folder, error);
    });
}

// Tells three cases apart. With no folder, it shows the planned path and the setup button; with a
// folder elsewhere, that path and a note; with the folder in the right place, the devices and no
// note.
void SyncthingSection::applyFolder(const SyncthingFolder &folder, const QString &error)
{
    // On failure the rows stay as the last good answer left them.
    if (!error.isEmpty()) {
        showError(error);
        return;
    }
    const QString here = QDir::toNativeSeparators(m_folder);
    const bool ours = folder.exists && samePath(folder.path, m_folder);
    setRowVisible(m_folderRow, true);
    m_folderPath->setText(folder.exists ? QDir::toNativeSeparators(folder.path) : here);
    m_setUp->setVisible(!folder.exists);
    setRowVisible(m_folderNoteRow, !ours);
    if (!folder.exists)
        m_folderNote->setText(tr("Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, "
                                 "readable only by you; then add your other computer."));
    else if (!ours)
        m_folderNote->setText(tr("Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn't sync "
                                 "through it. Snipvale's folder is %1: remove or move the folder in Syncthing, "
                                 "then set up again.")
                                  .arg(here));
    // Devices can be added only to the folder Snipvale really uses.
    m_addDevice->setEnabled(ours);

    // takeAt() hands over the layout item, and deleting that does not delete its widget, so both
    // are deleted. Doing so at once keeps old lines out of deviceLines().
    while (QLayoutItem *item = m_deviceList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    setRowVisible(m_devicesRow, ours);
    if (!ours)
        return;
    if (folder.devices.isEmpty()) {
        auto *none = secondaryLabel(tr("No other computer yet. Add its Syncthing ID with “Add Device…”, and "
                                       "this computer's ID on the other one."),
                                    TextStyle::Callout, m_devices);
        // A name other than "device" keeps this hint out of deviceLines().
        none->setObjectName(QStringLiteral("noDevices"));
        m_deviceList->addWidget(none);
    }
    for (const SyncthingDevice &device : folder.devices) {
        auto *line = new QLabel(m_devices);
        line->setObjectName(QStringLiteral("device"));
        // Device names come from outside this program, so they must not be read as markup.
        line->setTextFormat(Qt::PlainText);
        line->setToolTip(device.id);
        // A device without a name shows the first seven characters of its ID, with the full ID in
        // the tooltip. Passing both values to one arg() call keeps a "%2" inside a name from being
        // replaced.
        line->setText(tr("%1 — %2").arg(device.name.isEmpty() ? device.id.left(7) : device.name,
                                         deviceStateText(device.state)));
        line->setProperty("stateColor", deviceStateColor(device.state));
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, deviceStateColor(device.state));
        line->setPalette(palette);
        m_deviceList->addWidget(line);
    }
}

AddDeviceDialog *SyncthingSection::addDeviceDialog() const
{
    return m_dialog;
}

// Reads the texts back from the labels, so it reports what is on display, such as "Laptop —
// Connected".
QStringList SyncthingSection::deviceLines() const
{
    QStringList lines;
    for (QLabel *label : m_devices->findChildren<QLabel *>(QStringLiteral("device"), Qt::FindDirectChildrenOnly))
        lines.append(label->text());
    return lines;
}

void SyncthingSection::setUpFolder()
{
    if (!m_syncthing)
        return;
    // Prevents a second request while the first is under way.
    m_setUp->setEnabled(false);
    m_error->setVisible(false);
    QPointer<SyncthingSection> self(this);
    m_syncthing->ensureFolder(m_folder, [self](const QString &error) {
        if (!self)
            return;
        self->m_setUp->setEnabled(true);
        if (!error.isEmpty())
            self->showError(error);
        // Runs after a failure too, so the rows show what Syncthing really has. It also opens a
        // new round, which discards answers asked for before the setup.
        self->refresh();
    });
}

// Does nothing while a dialog is already open.
void SyncthingSection::openAddDevice()
{
    if (!m_syncthing || m_dialog)
        return;
    m_error->setVisible(false);
    m_dialog = new AddDeviceDialog(m_syncthing, this);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Shows the new device without waiting for the timer.
    connect(m_dialog, &AddDeviceDialog::deviceAdded, this, &SyncthingSection::refresh);
    // open() returns at once, so the section keeps refreshing behind the dialog.
    m_dialog->open();
}

void SyncthingSection::copyId()
{
    const QString id = m_deviceId->text();
    // There is no ID to copy until a status has delivered one.
    if (id.isEmpty())
        return;
    if (m_writer)
        m_writer->writePlainString(id, false);
    else
        QGuiApplication::clipboard()->setText(id);
}

// An empty text hides the label. A message survives later refreshes, so the one after a failed
// setup does not wipe it; starting another setup or opening the device dialog hides it.
void SyncthingSection::showError(const QString &error)
{
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
}

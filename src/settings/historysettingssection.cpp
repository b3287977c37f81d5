/*
 * Builds the history settings and carries out the clearing of the history. The pickers and
 * switches are bound directly to fields of the synced preferences, so no save step is needed here.
 * Clearing runs through a chain: unlock, ask if the preference calls for it, unlock again, collect
 * the matching ids, then delete them part by part. The last two steps are static and hold the clip
 * service through a guarded pointer, so they do not depend on this section staying open.
 */
#include "settings/historysettingssection.h"

#include "clips/clipservice.h"
#include "forms/settingsbinding.h"
#include "forms/valuepicker.h"
#include "lock/lockmanager.h"
#include "model/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

HistorySettingsSection::HistorySettingsSection(SettingsStore *settings, ClipService *clips, LockManager *lock,
                                               QWidget *parent)
    : FormSection(tr("History"), parent)
    , m_settings(settings)
    , m_clips(clips)
    , m_lock(lock)
    , m_limit(new QComboBox(this))
    , m_retention(new QComboBox(this))
    , m_clear(new QPushButton(tr("Clear History…"), this))
{
    m_limit->setObjectName(QStringLiteral("historyLimit"));
    // The number is passed twice: as an int so that tr() can pick the plural form and write it in
    // the locale's style, and as the value the picker stores.
    for (qint64 count : {500, 1000, 2500, 5000, 10000, 25000})
        ValuePicker::addChoice(m_limit, tr("%Ln clips", nullptr, int(count)), count);
    // Unlimited is stored as an ordinary, very large limit of ten million clips, not as a special
    // value.
    ValuePicker::addChoice(m_limit, tr("Unlimited"), qint64(10'000'000));
    addRow(tr("Keep up to"), m_limit);
    SettingsBinding::bindPicker(m_limit, settings, &SyncedPrefs::historyLimit);

    m_retention->setObjectName(QStringLiteral("retentionDays"));
    // Zero days stands for never deleting. The other choices are plain day counts, so a month is
    // 30 days and a year 365.
    ValuePicker::addChoice(m_retention, tr("Never"), qint64(0));
    ValuePicker::addChoice(m_retention, tr("1 day"), qint64(1));
    ValuePicker::addChoice(m_retention, tr("1 week"), qint64(7));
    ValuePicker::addChoice(m_retention, tr("1 month"), qint64(30));
    ValuePicker::addChoice(m_retention, tr("3 months"), qint64(90));
    ValuePicker::addChoice(m_retention, tr("1 year"), qint64(365));
    addRow(tr("Delete after"), m_retention);
    SettingsBinding::bindPicker(m_retention, settings, &SyncedPrefs::retentionDays);

    // Each row ties an untranslated object name and a translated label to a pointer to the
    // preference it controls. A further switch needs only another row.
    const struct
    {
        const char *name;
        QString label;
        bool SyncedPrefs::*field;
    } switches[] = {
        {"bumpOnUse", tr("Move a clip to the top when I use it"), &SyncedPrefs::bumpOnUse},
        {"captureImages", tr("Save images"), &SyncedPrefs::captureImages},
        {"captureFiles", tr("Save copied files"), &SyncedPrefs::captureFiles},
        {"ocrImages", tr("Read text inside images (OCR)"), &SyncedPrefs::ocrImages},
        {"fetchLinkTitles", tr("Fetch titles, icons & previews for links"), &SyncedPrefs::fetchLinkTitles},
    };
    for (const auto &s : switches) {
        // A lone & would mark a shortcut letter.
        auto *box = new QCheckBox(QString(s.label).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        box->setObjectName(QString::fromLatin1(s.name));
        addRow(box);
        SettingsBinding::bindSwitch(box, settings, s.field);
    }

    m_clear->setObjectName(QStringLiteral("clearHistory"));
    addRow(m_clear);
    connect(m_clear, &QPushButton::clicked, this, &HistorySettingsSection::requestClear);
}

HistorySettingsSection::~HistorySettingsSection() = default;

LockManager *HistorySettingsSection::lock() const
{
    // Looked up at each use, so the shared manager is fetched only when a lock is needed and none
    // was passed in.
    return m_lock ? m_lock : LockManager::shared();
}

void HistorySettingsSection::requestClear()
{
    if (m_confirm)
        return;
    // Unlocking may take a while and the button stays usable meanwhile, so several requests can be
    // waiting. That is why confirmClear() tests m_confirm again.
    lock()->unlockHistoryThen(this, [this] { confirmClear(); });
}

void HistorySettingsSection::confirmClear()
{
    if (m_confirm)
        return;
    if (!SettingsStore::confirmDeleteBulk()) {
        // With the confirmation preference off, pinned clips are kept. Removing them as well is
        // offered only in the dialog.
        clearHistory(m_clips, false);
        return;
    }
    // The title is shown in the box too: window titles of dialogs are easily missed.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Clear all history?"), tr("Clear all history?"),
                                QMessageBox::Cancel, this);
    box->setObjectName(QStringLiteral("clearConfirmation"));
    box->setInformativeText(tr("This also removes the clips from your other devices."));
    QPushButton *keepPinned = box->addButton(tr("Clear (keep pinned)"), QMessageBox::DestructiveRole);
    keepPinned->setObjectName(QStringLiteral("keepPinned"));
    QPushButton *everything = box->addButton(tr("Clear everything"), QMessageBox::DestructiveRole);
    everything->setObjectName(QStringLiteral("everything"));
    // Cancel answers both Enter and Escape, so a stray key press cannot delete anything.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_confirm = box;
    QPointer<ClipService> clips(m_clips);
    connect(box, &QMessageBox::buttonClicked, this,
            [this, keepPinned, everything, clips](QAbstractButton *button) {
                if (!clips || (button != keepPinned && button != everything))
                    return;
                // The lock may have closed again while the question was open.
                const bool includePinned = button == everything;
                lock()->unlockHistoryThen(this, [clips, includePinned] {
                    if (clips)
                        clearHistory(clips, includePinned);
                });
            });
    // Returns at once instead of waiting for an answer, so the rest of the work has to sit in the
    // buttonClicked handler.
    box->open();
}

// Needs a non-null service. The ids are collected once, so clips that arrive after the query are
// not deleted. The application is the context for what follows, which lets the deletion go on
// after the settings window closes.
void HistorySettingsSection::clearHistory(ClipService *clips, bool includePinned)
{
    QPointer<ClipService> service(clips);
    clips->matchingIDs(LibraryFilter::all(), std::nullopt, includePinned)
        .then(qApp, [service](const QList<QUuid> &ids) { deleteFrom(service, ids, 0); });
}

// Deletes one part from start and then calls itself with the end of that part. For 2 × kClearPart
// + 1 ids there are two full parts and one of a single id, after which start equals the size and
// it stops. An empty list stops at once. If the service goes away in between, the remaining ids
// are left undeleted.
void HistorySettingsSection::deleteFrom(const QPointer<ClipService> &clips, const QList<QUuid> &ids,
                                        qsizetype start)
{
    // A whole history handed over at once keeps the main thread busy for as long as its search-index
    // removal and first slice take, so it goes in parts, each after the one before has finished.
    if (!clips || start >= ids.size())
        return;
    const qsizetype end = std::min(ids.size(), start + kClearPart);
    clips->deleteItems(ids.mid(start, end - start)).then(qApp, [clips, ids, end] {
        deleteFrom(clips, ids, end);
    });
}

/*
 * Builds the page from four form blocks and keeps their live figures current. Showing the memory
 * block starts a timer that samples the footprint, and hiding it stops the timer; showing the
 * storage block asks StorageStats for new counts, which reach the labels through its valueChanged
 * signal. Pickers and the preview switch are bound to Defaults keys, while preview backfill and
 * removal go to the clip service. The refresh methods only redraw from stored state, so whoever
 * changes that state calls them afterwards.
 */
#include "settings/memorysettingssection.h"

#include "capture/capturelimits.h"
#include "clips/clipservice.h"
#include "forms/formsection.h"
#include "forms/settingsbinding.h"
#include "forms/valuepicker.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "settings/memoryfootprint.h"
#include "settings/storagestats.h"
#include "style/symbols.h"
#include "views/previewcaches.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kPreviewCacheKey = QStringLiteral("previewCacheMB");
const QString kPreviewFilesKey = QStringLiteral("previewFiles");

// Memory is shown in steps of 1024 and stored data, in fileText(), in steps of 1000: 1500000 bytes
// read as about 1.4 MB here and 1.5 MB there. The formatter takes a signed number, so a larger
// unsigned value is capped first instead of turning negative.
QString memoryText(quint64 bytes)
{
    return QLocale().formattedDataSize(qint64(std::min<quint64>(bytes, quint64(INT64_MAX))), 1,
                                       QLocale::DataSizeTraditionalFormat);
}

QString fileText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// The object name is how storage rows are found again by storageText() and refreshStorage(), so
// renaming a label means changing those callers too.
QLabel *valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// The clip service and the clock are used right in the initialiser list and must not be null. The
// two callbacks in the options may be empty: the footprint then counts as 0 and sync as off.
MemorySettingsSection::MemorySettingsSection(const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_options(options)
    , m_storage(new StorageStats(options.clips->container(), this))
    , m_memoryBlock(new FormSection(tr("Memory"), this))
    , m_previewBlock(new FormSection(tr("Previews"), this))
    , m_storageBlock(new FormSection(tr("Storage"), this))
    , m_poll(options.clock->createTimer(this))
    , m_using(valueLabel(QStringLiteral("using"), this))
    , m_highest(valueLabel(QStringLiteral("highest"), this))
    , m_free(new QPushButton(this))
    , m_previewFiles(new QCheckBox(tr("Save previews of image files and screenshots"), this))
    , m_removePreviews(new QPushButton(tr("Remove saved previews…"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    Defaults *defaults = options.defaults;

    // Memory
    m_memoryBlock->setObjectName(QStringLiteral("memoryBlock"));
    m_memoryBlock->addRow(tr("Snipvale is using"), m_using);
    m_memoryBlock->addRow(tr("Highest since it opened"), m_highest);
    auto *cache = new QComboBox(this);
    cache->setObjectName(kPreviewCacheKey);
    // The values are megabytes and are bound as they stand; only the label differs from the value,
    // for 1000.
    for (qint64 mb : {0, 50, 100, 200, 500, 1000})
        ValuePicker::addChoice(cache, cacheLimitLabel(mb), mb);
    m_memoryBlock->addRow(tr("Preview memory limit"), cache);
    SettingsBinding::bindPicker(cache, defaults, kPreviewCacheKey, qint64(200));
    m_free->setObjectName(QStringLiteral("freePreviewMemory"));
    m_free->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_memoryBlock->addRow(m_free);
    connect(m_free, &QPushButton::clicked, this, &MemorySettingsSection::freePreviewMemory);
    m_memoryBlock->setFooter(tr(
        "The limit caps the RAM that clip pictures and previews may use on this device (half for clip "
        "thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded "
        "again when needed. “No limit” lets the system decide. This is per device."));
    // The page watches the block's own show and hide events, so polling follows the block's
    // visibility. The timer is only set up here and is started in eventFilter().
    m_memoryBlock->installEventFilter(this);
    m_poll->setSingleShot(false);
    m_poll->setInterval(kFootprintPollMs);
    connect(m_poll, &ClockTimer::timeout, this, &MemorySettingsSection::sampleFootprint);
    layout->addWidget(m_memoryBlock);

    // Previews
    m_previewFiles->setObjectName(kPreviewFilesKey);
    m_previewBlock->addRow(m_previewFiles);
    SettingsBinding::bindSwitch(m_previewFiles, defaults, kPreviewFilesKey, true);
    // clicked comes from the user's action and not from setting the box in code, so a change of
    // the stored key made elsewhere updates the switch without starting a backfill here.
    connect(m_previewFiles, &QCheckBox::clicked, this, [this](bool on) {
        // Every switch-on makes the missing previews, also after the one-time backfill ran.
        if (on)
            m_options.clips->backfillFilePreviews(true);
    });
    m_removePreviews->setObjectName(QStringLiteral("removePreviews"));
    m_removePreviews->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The row index must be set before refreshPreviews() runs, which happens at the end of the
    // constructor and whenever the key changes.
    m_removeRow = m_previewBlock->addRow(m_removePreviews);
    connect(m_removePreviews, &QPushButton::clicked, this, &MemorySettingsSection::askRemovePreviews);
    // Listening to Defaults instead of the check box lets the remove row follow the setting
    // whoever changes it.
    connect(defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == kPreviewFilesKey)
            refreshPreviews();
    });
    m_previewBlock->setFooter(tr(
        "A copied file only stores its location, so other computers can't open it. A small preview (about "
        "100 KB) is saved with image files so your other computers can still show the picture. Previews sync "
        "through the Syncthing folder and use a little space on each computer."));
    layout->addWidget(m_previewBlock);

    // Capture limits
    auto *limits = new FormSection(tr("Capture limits"), this);
    limits->setObjectName(QStringLiteral("limitsBlock"));
    auto *files = new QComboBox(this);
    // As with the other pickers, the settings key doubles as the object name, which is what makes
    // picker() work for the capture limits too. Key and default come from CaptureLimits, so this
    // page holds no copy of them.
    files->setObjectName(CaptureLimits::kMaxFileMBKey);
    for (qint64 mb : {0, 10, 50, 100, 250, 500, 1024, 2048})
        ValuePicker::addChoice(files, CaptureLimits::sizeLimitLabel(mb), mb);
    limits->addRow(tr("Skip files larger than"), files);
    SettingsBinding::bindPicker(files, defaults, CaptureLimits::kMaxFileMBKey, CaptureLimits::kDefaultFileMB);
    auto *images = new QComboBox(this);
    images->setObjectName(CaptureLimits::kMaxImageMBKey);
    for (qint64 mb : {0, 5, 10, 25, 50, 100, 250, 500})
        ValuePicker::addChoice(images, CaptureLimits::sizeLimitLabel(mb), mb);
    limits->addRow(tr("Skip images larger than"), images);
    SettingsBinding::bindPicker(images, defaults, CaptureLimits::kMaxImageMBKey,
                                CaptureLimits::kDefaultImageMB);
    limits->setFooter(tr(
        "Copying files in the file manager only records their location, so a big file costs no space, but "
        "anything over the limit is skipped and not added to history (all files of one copy count together; "
        "folders are added up). Images are stored in full and synced, so a lower image limit keeps your "
        "history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste "
        "normally."));
    layout->addWidget(limits);

    // Storage
    m_storageBlock->setObjectName(QStringLiteral("storageBlock"));
    m_storageBlock->addRow(tr("Clips in history"), valueLabel(QStringLiteral("clips"), this));
    m_storageBlock->addRow(tr("Space used by clips"), valueLabel(QStringLiteral("bytes"), this));
    m_storageBlock->addRow(tr("Images"), valueLabel(QStringLiteral("images"), this));
    m_storageBlock->addRow(tr("File previews saved"), valueLabel(QStringLiteral("previews"), this));
    m_storageBlock->addRow(tr("Sync"), valueLabel(QStringLiteral("cloud"), this));
    m_storageBlock->setFooter(tr("Clips, images and previews are kept in Snipvale's database on this device "
                                 "and, with sync on, in the Syncthing folder on each of your computers."));
    m_storageBlock->installEventFilter(this);
    connect(m_storage, &StorageStats::valueChanged, this, &MemorySettingsSection::refreshStorage);
    layout->addWidget(m_storageBlock);

    // Gives the labels, the free button and the remove row their first state without sampling or
    // counting. The footprint therefore starts at 0 until the memory block is first shown.
    refreshFootprint();
    refreshPreviews();
    refreshStorage();
}

MemorySettingsSection::~MemorySettingsSection() = default;

QComboBox *MemorySettingsSection::picker(const QString &key) const
{
    return findChild<QComboBox *>(key);
}

QString MemorySettingsSection::storageText(const QString &row) const
{
    const auto *label = m_storageBlock->findChild<QLabel *>(row);
    return label ? label->text() : QString();
}

QString MemorySettingsSection::cacheLimitLabel(qint64 megabytes)
{
    // 1000 is labelled as 1024 so that it reads as a whole gigabyte; 500 passes through unchanged.
    // The stored setting remains 1000.
    return CaptureLimits::sizeLimitLabel(megabytes >= 1000 ? 1024 : megabytes);
}

bool MemorySettingsSection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_memoryBlock) {
        // The footprint is polled only while its block is on screen.
        if (event->type() == QEvent::Show) {
            // Samples at once, since the timer's first tick comes only after a full interval of
            // two seconds.
            sampleFootprint();
            m_poll->start();
        } else if (event->type() == QEvent::Hide) {
            m_poll->stop();
        }
    } else if (watched == m_storageBlock && event->type() == QEvent::Show) {
        m_storage->refresh();
    }
    // The events are only observed: passing them on to the base class lets the blocks handle them
    // as usual.
    return QWidget::eventFilter(watched, event);
}

void MemorySettingsSection::sampleFootprint()
{
    m_footprint = m_options.footprint ? m_options.footprint() : 0;
    // The peak belongs to the process, not to this page. A page opened later with a sample of 80
    // MB after an earlier one of 300 MB gets 300 MB back.
    m_peak = MemoryFootprint::notePeak(m_footprint);
    refreshFootprint();
}

void MemorySettingsSection::refreshFootprint()
{
    m_using->setText(memoryText(m_footprint));
    m_highest->setText(memoryText(m_peak));
    m_free->setText(m_freed ? tr("Preview memory freed") : tr("Free Preview Memory Now"));
    m_free->setIcon(Symbols::icon(m_freed ? QStringLiteral("checkmark") : QStringLiteral("memorychip"),
                                  QPalette::ButtonText));
}

void MemorySettingsSection::freePreviewMemory()
{
    emptyPreviewCaches();
    // Nothing in this process caches web responses, so there is no response cache to empty.
    m_footprint = m_options.footprint ? m_options.footprint() : 0;
    MemoryFootprint::notePeak(m_footprint);
    m_freed = true;
    refreshFootprint();
}

void MemorySettingsSection::refreshPreviews()
{
    // Removal is offered only while saving previews is off. With no stored value the setting
    // counts as on, which must agree with the fallback given to the switch's binding.
    m_previewBlock->setRowVisible(m_removeRow, !m_options.defaults->boolean(kPreviewFilesKey).value_or(true));
}

void MemorySettingsSection::askRemovePreviews()
{
    // One confirmation at a time. The box deletes itself on closing, which clears the guarded
    // pointer and lets the next click open a new one.
    if (m_confirm)
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Remove the saved previews of image files?"),
                                tr("Remove the saved previews of image files?"), QMessageBox::Cancel, this);
    box->setObjectName(QStringLiteral("removeConfirmation"));
    box->setInformativeText(
        tr("The clips stay. Your other computers will show only the file name until previews are "
           "saved again."));
    QPushButton *remove = box->addButton(tr("Remove Previews"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("removePreviewsConfirmed"));
    // Cancel answers both Enter and Escape, so the previews go only when the user deliberately
    // chooses the other button.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::buttonClicked, this, [this, remove](QAbstractButton *button) {
        if (button == remove)
            removeSavedPreviews();
    });
    m_confirm = box;
    // open() returns at once, so the answer arrives through the buttonClicked connection above,
    // which has to be in place first.
    box->open();
}

void MemorySettingsSection::removeSavedPreviews()
{
    m_options.clips->removeSavedPreviews();
    // The count reads what is saved; the removal would otherwise reach it only with the next coalesced save.
    m_options.clips->saveNow();
    m_storage->refresh();
}

void MemorySettingsSection::refreshStorage()
{
    // Runs from the constructor too, before a count was requested, and then shows whatever value
    // StorageStats starts with. The images row joins count and size, so 12 images of 3400000 bytes
    // read as "12 · 3.4 MB".
    const StorageSnapshot &s = m_storage->value();
    const QLocale locale;
    const auto set = [this](const QString &row, const QString &text) {
        if (auto *label = m_storageBlock->findChild<QLabel *>(row))
            label->setText(text);
    };
    set(QStringLiteral("clips"), locale.toString(s.clips));
    set(QStringLiteral("bytes"), fileText(s.bytes));
    set(QStringLiteral("images"), locale.toString(s.images) + QStringLiteral(" · ") + fileText(s.imageBytes));
    set(QStringLiteral("previews"), locale.toString(s.previews));
    // Asked anew on each refresh; a change of the sync state alone does not update the row.
    const bool cloud = m_options.cloudSyncActive && m_options.cloudSyncActive();
    set(QStringLiteral("cloud"), cloud ? tr("On") : tr("Off"));
}

/*
 * Shows a clip's facts as label and value rows, with a switch for its sensitive mark below them.
 * setClip() fills the panel and rebuilds the rows only when their text differs. A user's toggle
 * goes through setSensitive(), which marks at once but asks the lock before unmarking. Both ways
 * end in apply(), which updates the search index and the clip service, then feeds the changed clip
 * back through setClip(). Code that sets the switch itself blocks its signals, so that only the
 * user's toggles reach setSensitive().
 */
#include "views/clipinfogrid.h"

#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "lock/lockmanager.h"
#include "model/textutil.h"
#include "style/appfontmodifier.h"
#include "views/detailtext.h"
#include "views/metacache.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kRadius = 14;
constexpr int kPaddingX = 12;
constexpr int kPaddingY = 8;

QHBoxLayout *rowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY);
    return layout;
}

QLabel *secondary(const QString &text)
{
    auto *label = new QLabel(text);
    label->setForegroundRole(QPalette::PlaceholderText);
    AppFontModifier::apply(label, TextStyle::Callout);
    return label;
}

} // namespace

ClipInfoGrid::ClipInfoGrid(QWidget *parent)
    : RoundedPanel(kRadius, false, parent)
    , m_rows(new QVBoxLayout)
    , m_switch(new QCheckBox)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    // The facts get a layout of their own, so rows rebuilt later still land above the Sensitive
    // row.
    column->addLayout(m_rows);

    auto *sensitiveRow = new QWidget;
    QHBoxLayout *layout = rowLayout(sensitiveRow);
    layout->addWidget(secondary(tr("Sensitive")));
    layout->addStretch(1);
    m_switch->setAccessibleName(tr("Sensitive"));
    layout->addWidget(m_switch);
    column->addWidget(sensitiveRow);
    connect(m_switch, &QCheckBox::toggled, this, &ClipInfoGrid::setSensitive);
}

ClipInfoGrid::~ClipInfoGrid() = default;

// Builds the rows in display order and leaves out those that do not apply. A file clip with no
// language and no device name gives three: Created, Last used and Used. An image clip whose
// language is "screenshot" gets Size as a fourth but no Language row.
QList<QPair<QString, QString>> ClipInfoGrid::facts(const ClipItem &clip)
{
    // An unknown raw kind counts as text, so its size is given in characters.
    const ClipKind kind = ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text);
    QList<QPair<QString, QString>> rows;
    rows << qMakePair(tr("Created"), DetailText::dateTime(clip.createdAt));
    rows << qMakePair(tr("Last used"), DetailText::dateTime(clip.lastUsedAt));
    rows << qMakePair(tr("Used"), tr("%Ln times", nullptr, int(clip.useCount)));
    if (kind == ClipKind::Image) {
        rows << qMakePair(tr("Size"),
                          tr("%1 × %2 · %3", "image width, height, file size")
                              .arg(TextUtil::plainDigits(clip.imageWidth),
                                   TextUtil::plainDigits(clip.imageHeight),
                                   DetailText::fileSize(clip.byteCount)));
    } else if (kind != ClipKind::File) {
        rows << qMakePair(tr("Size"),
                          tr("%Ln characters", nullptr, int(MetaCache::shared().entry(clip).chars)));
    }
    if (!clip.language.isEmpty() && clip.language != QLatin1String("screenshot"))
        rows << qMakePair(tr("Language"), clip.language);
    if (!clip.deviceName.isEmpty())
        rows << qMakePair(tr("Copied on"), clip.deviceName);
    return rows;
}

void ClipInfoGrid::setClip(const ClipItem &clip)
{
    m_clip = clip;
    const QList<QPair<QString, QString>> rows = facts(clip);
    // Unchanged facts keep their widgets, and with them any text the user has selected; the second
    // test forces the first build.
    if (rows != m_facts || !m_factsWidget) {
        m_facts = rows;
        rebuild();
    }
    // Without the blocker, showing a clip with a different mark would run setSensitive() as if the
    // user had clicked.
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(clip.isSensitive);
}

void ClipInfoGrid::rebuild()
{
    // Deleting the container takes its rows and dividers with it and removes it from m_rows, so
    // the new one does not pile up below the old.
    delete m_factsWidget;
    m_factsWidget = new QWidget;
    auto *column = new QVBoxLayout(m_factsWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const auto &[label, value] : std::as_const(m_facts)) {
        auto *row = new QWidget;
        QHBoxLayout *layout = rowLayout(row);
        layout->addWidget(secondary(label), 0, Qt::AlignTop);
        layout->addStretch(1);
        auto *text = new QLabel(value);
        // Values such as the device name are data, so markup in them must show as typed rather
        // than be rendered.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignTrailing | Qt::AlignTop);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        AppFontModifier::apply(text, TextStyle::Callout);
        layout->addWidget(text, 1);
        column->addWidget(row);
        auto *divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        divider->setForegroundRole(QPalette::Mid);
        auto *indent = new QHBoxLayout;
        indent->setContentsMargins(kPaddingX, 0, 0, 0);
        indent->addWidget(divider);
        column->addLayout(indent);
    }
    m_rows->addWidget(m_factsWidget);
}

void ClipInfoGrid::setSensitive(bool sensitive)
{
    // Nothing to change: the switch is only brought in line with the clip, with no prompt and no
    // store update.
    if (sensitive == m_clip.isSensitive) {
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(sensitive);
        return;
    }
    if (sensitive) {
        apply(true);
        return;
    }
    // The switch stays on until the lock has said yes: off, the clip's content shows everywhere.
    {
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(true);
    }
    // The answer may come after the panel is gone, so the callback holds a guarded pointer. A
    // refusal needs no work, as the switch is already back on.
    QPointer<ClipInfoGrid> self(this);
    LockManager::shared()->confirmSensitive(this, [self](bool granted) {
        if (self && granted)
            self->apply(false);
    });
}

void ClipInfoGrid::apply(bool sensitive)
{
    ClipService *service = ClipService::shared();
    // Starts from the service's current item, so changes made since setClip() are not overwritten
    // by the older copy; that copy serves only if the service returns none.
    ClipItem clip = service->item(m_clip.id).value_or(m_clip);
    clip.isSensitive = sensitive;
    // A sensitive clip is taken out of the search index, and one no longer sensitive is put back.
    if (sensitive)
        removeClipsFromSpotlight({clip.id});
    else
        indexClipInSpotlight(clip);
    service->updateItem(clip);
    // Updates m_clip as well as the switch, so the next toggle is compared with the new mark.
    setClip(clip);
}

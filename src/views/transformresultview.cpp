/*
 * Shows the text of one transform run in a read-only box above a row of buttons. The constructor
 * builds the widgets once and wires each button's click to the method that carries it out. The box
 * gets a display version of the text, while the actions read m_outcome. The source clip is looked
 * up again by id at each click, because the copy in m_item ages while the view is open. What came
 * of an action is told by a toast.
 */
#include "views/transformresultview.h"

#include "capture/clipactions.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "style/appfontmodifier.h"
#include "views/clippreview.h"
#include "views/fullwidthlabel.h"
#include "views/roundedpanel.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

constexpr int kInset = 16;
constexpr int kSpacing = 12;
constexpr int kBoxInset = 14;
constexpr int kBoxRadius = 14;
constexpr int kButtonSpacing = 10;
constexpr double kResultPoints = 13;

const QString kCheck = QStringLiteral("checkmark.circle.fill");
const QString kWarning = QStringLiteral("exclamationmark.triangle.fill");

} // namespace

// Keeps its own copies of outcome and item. The widgets are made without a parent and get one
// through the layouts they are added to.
TransformResultView::TransformResultView(const TransformOutcome &outcome, const std::optional<ClipItem> &item,
                                         std::function<void()> close, QWidget *parent)
    : QWidget(parent)
    , m_outcome(outcome)
    , m_item(item)
    , m_close(std::move(close))
    , m_box(new QPlainTextEdit)
    , m_copy(new QPushButton)
    , m_save(new QPushButton)
{
    setWindowTitle(outcome.name);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kInset, kInset, kInset, kInset);
    layout->setSpacing(kSpacing);

    auto *panel = new RoundedPanel(kBoxRadius, true);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->addWidget(m_box);
    layout->addWidget(panel, 1);

    // Results are code more often than prose: they read left to right whatever the interface language.
    m_box->setReadOnly(true);
    // Must follow setReadOnly, which sets interaction flags of its own: in the other order
    // selecting by keyboard would be lost.
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_box->setFrameShape(QFrame::NoFrame);
    m_box->viewport()->setAutoFillBackground(false);
    m_box->setLayoutDirection(Qt::LeftToRight);
    // The inset belongs to the document, so it scrolls with the text and the scroll bar stays at
    // the box's edge.
    m_box->document()->setDocumentMargin(kBoxInset);
    // defaultTextOption returns a copy, so the changes count only once it is set back below.
    QTextOption option = m_box->document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    // Without AlignAbsolute, Qt may mirror AlignLeft to the right for right-to-left text.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    // A long run without spaces breaks inside the word instead of running out of the box.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_box->document()->setDefaultTextOption(option);
    AppFontModifier::apply(m_box, kResultPoints, std::nullopt, FontDesign::Monospaced);
    m_box->setPlainText(displayText(outcome.text));

    auto *row = new QHBoxLayout;
    row->setSpacing(kButtonSpacing);
    fullWidthLabel(m_copy, tr("Copy Result"), QStringLiteral("doc.on.doc"));
    prominentButton(m_copy);
    m_copy->setDefault(true);
    fullWidthLabel(m_save, tr("Save as Clip"), QStringLiteral("plus.square.on.square"));
    row->addWidget(m_copy);
    row->addWidget(m_save);
    // Without a source clip there is nothing to replace: m_replace stays null, which the loop
    // below has to check.
    if (m_item) {
        m_replace = new QPushButton;
        fullWidthLabel(m_replace, tr("Replace"), QStringLiteral("arrow.triangle.2.circlepath"));
        row->addWidget(m_replace);
        connect(m_replace, &QPushButton::clicked, this, &TransformResultView::replace);
    }
    for (QPushButton *button : {m_copy, m_save, m_replace}) {
        if (button)
            largeControl(button);
    }
    layout->addLayout(row);

    connect(m_copy, &QPushButton::clicked, this, &TransformResultView::copyResult);
    connect(m_save, &QPushButton::clicked, this, &TransformResultView::saveAsClip);
}

TransformResultView::~TransformResultView() = default;

// The placeholder is for the box alone; copying or saving an empty result still passes the empty
// text.
QString TransformResultView::displayText(const QString &text)
{
    if (text.isEmpty())
        return tr("(empty result)");
    // The same limit as a large clip preview: the result is shown as a clip of that text would be.
    return ClipPreview::limitedText(text, true);
}

// If the clip was marked sensitive after this view opened, the stored record says so and the copy
// is concealed, though m_item still says otherwise.
std::optional<ClipItem> TransformResultView::currentItem() const
{
    if (!m_item)
        return std::nullopt;
    if (auto stored = ClipService::shared()->item(m_item->id))
        return stored;
    return m_item;
}

void TransformResultView::copyResult()
{
    // A result taken from a sensitive clip is as secret as the clip: concealed, and wiped like it.
    const std::optional<ClipItem> item = currentItem();
    // Without a source clip the flag is false.
    ClipActions::copyTextWithToast(m_outcome.text, tr("Result copied"), item && item->isSensitive);
    // Calling an empty std::function throws, hence the test.
    if (m_close)
        m_close();
}

// The continuation runs with the toast center as its context and captures nothing of this view.
void TransformResultView::saveAsClip()
{
    // The toast belongs to the save, not to this view: it shows even when the picker was closed meanwhile.
    ClipService::shared()
        ->saveTextAsClip(m_outcome.text, currentItem())
        .then(ToastCenter::shared(), [](std::optional<IngestResult> stored) {
            if (stored)
                ToastCenter::shared()->showToast(tr("Saved as new clip"), kCheck, false);
            else
                ToastCenter::shared()->showToast(tr("Nothing was saved."), kWarning, true);
        });
}

void TransformResultView::replace()
{
    ClipService *service = ClipService::shared();
    // Unlike currentItem, this has no fallback to m_item: a clip gone from the store gets the
    // warning, not an update.
    std::optional<ClipItem> stored = m_item ? service->item(m_item->id) : std::nullopt;
    if (!stored) {
        ToastCenter::shared()->showToast(tr("The clip is no longer available."), kWarning, true);
    } else {
        service->updateText(*stored, m_outcome.text);
        ToastCenter::shared()->showToast(tr("Clip replaced"), kCheck, false);
    }
    // Reached on both paths, so the view also closes when the clip was gone.
    if (m_close)
        m_close();
}

/*
 * Turns a clip's recognised text into rows of QR payloads with copy and open buttons, followed by
 * a block with the remaining text. setClip() stores the clip and calls rebuild() when the text
 * differs from what is shown. rebuild() splits the text, deletes the old content widget and builds
 * a new one, so the button pointers it hands out last only until the next rebuild. The click
 * handlers hold their own copies of the text they act on.
 */
#include "views/imagetextsection.h"

#include "capture/clipactions.h"
#include "clips/imagerecognition.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kInset = 12;
constexpr int kSpacing = 12;
constexpr int kInnerSpacing = 8;
constexpr int kRadius = 14;
constexpr int kPayloadLines = 4;

// Lines that begin with exactly this, letter case included, are kept out of the plain text block.
// It is matched against stored text, so it is not translated.
const QLatin1String kQRPrefix("QR code: ");

QLabel *verbatim(const QString &text, TextStyle style)
{
    auto *label = new QLabel(text);
    // Recognised text can look like markup; as plain text it is shown letter for letter instead of
    // being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    AppFontModifier::apply(label, style);
    return label;
}

QWidget *heading(const QString &symbol, const QString &text)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *icon = new QLabel;
    auto *title = new QLabel(text);
    AppFontModifier::apply(title, TextStyle::Subheadline, FontWeight::Semibold);
    // Taken after the font is applied, so that the symbol is as tall as the heading's text.
    const int size = title->fontMetrics().height();
    icon->setPixmap(Symbols::icon(symbol, title->palette().color(QPalette::WindowText)).pixmap(size, size));
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addStretch(1);
    return row;
}

QPushButton *smallButton(const QString &title)
{
    auto *button = new QPushButton(title);
    AppFontModifier::apply(button, TextStyle::Footnote);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setAutoDefault(false);
    return button;
}

} // namespace

ImageTextSection::ImageTextSection(QWidget *parent)
    : RoundedPanel(kRadius, false, parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(kInset, kInset, kInset, kInset);
}

ImageTextSection::~ImageTextSection() = default;

QString ImageTextSection::plainText(const QString &ocrText)
{
    QStringList kept;
    // For "QR code: abc", an empty line, "Hello" and "World", the result is "Hello" and "World" on
    // two lines. Text made of QR lines alone gives an empty string, and rebuild() then leaves out
    // the text block.
    for (const QString &line : ocrText.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(kQRPrefix))
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

std::optional<QUrl> ImageTextSection::openableUrl(const QString &payload)
{
    // Plain words such as "hello" can parse as a valid relative address, so the host is tested as
    // well; without one there is nothing to open.
    const QUrl url(payload, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

void ImageTextSection::setClip(const ClipItem &clip)
{
    m_clip = clip;
    // The content is still null on the first call, so that call builds even when the text is empty
    // and equals the initial m_shownOcr.
    if (!m_content || clip.ocrText != m_shownOcr)
        rebuild();
}

void ImageTextSection::rebuild()
{
    m_shownOcr = m_clip.ocrText;
    m_payloads = ImageRecognition::qrCodeLines(m_shownOcr);
    m_plain = plainText(m_shownOcr);
    // These point at children of m_content, so they are emptied before it is deleted and nobody is
    // handed a dangling button.
    m_copyButtons.clear();
    m_openButtons.clear();
    m_copyText = nullptr;
    // Takes the old labels, buttons and their connections with it, and its place in m_layout; on
    // the first call it is null and nothing happens.
    delete m_content;
    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    // Text copied from a sensitive clip is as secret as the clip.
    const bool concealed = m_clip.isSensitive;

    if (!m_payloads.isEmpty()) {
        auto *block = new QVBoxLayout;
        block->setSpacing(kInnerSpacing);
        block->addWidget(heading(QStringLiteral("qrcode.viewfinder"),
                                 tr("%Ln QR codes in image", nullptr, int(m_payloads.size()))));
        for (const QString &payload : std::as_const(m_payloads)) {
            auto *row = new QHBoxLayout;
            row->setSpacing(kInnerSpacing);
            QLabel *text = verbatim(payload, TextStyle::Callout);
            // A long payload is cut off after four lines: with a line spacing of 18 the label is
            // at most 74 pixels high. The copy button still takes the whole payload.
            text->setMaximumHeight(text->fontMetrics().lineSpacing() * kPayloadLines + 2);
            row->addWidget(text, 1, Qt::AlignTop);
            QPushButton *copy = smallButton(tr("Copy"));
            // The payload is captured by value because m_payloads is replaced by the next rebuild.
            connect(copy, &QPushButton::clicked, this, [payload, concealed] {
                ClipActions::copyTextWithToast(payload, tr("QR code copied"), concealed);
            });
            row->addWidget(copy, 0, Qt::AlignTop);
            m_copyButtons << copy;
            QPushButton *open = nullptr;
            if (const std::optional<QUrl> url = openableUrl(payload)) {
                open = smallButton(tr("Open"));
                open->setFlat(true);
                // A link, not a button: the link colour, no frame.
                QPalette linkPalette = open->palette();
                linkPalette.setColor(QPalette::ButtonText, linkPalette.color(QPalette::Link));
                open->setPalette(linkPalette);
                open->setCursor(Qt::PointingHandCursor);
                AppFontModifier::apply(open, TextStyle::Callout);
                const QUrl target = *url;
                connect(open, &QPushButton::clicked, this, [target] { QDesktopServices::openUrl(target); });
                row->addWidget(open, 0, Qt::AlignTop);
            }
            // Added even when null, so that the same index finds a payload, its copy button and
            // its open button.
            m_openButtons << open;
            block->addLayout(row);
        }
        column->addLayout(block);
    }

    if (!m_plain.isEmpty()) {
        auto *block = new QVBoxLayout;
        block->setSpacing(kInnerSpacing);
        auto *top = new QHBoxLayout;
        top->addWidget(heading(QStringLiteral("text.viewfinder"), tr("Text found in image")));
        top->addStretch(1);
        QPushButton *copy = smallButton(tr("Copy Text"));
        const QString plain = m_plain;
        connect(copy, &QPushButton::clicked, this, [plain, concealed] {
            ClipActions::copyTextWithToast(plain, tr("Image text copied"), concealed);
        });
        top->addWidget(copy);
        m_copyText = copy;
        block->addLayout(top);
        block->addWidget(verbatim(m_plain, TextStyle::Callout));
        column->addLayout(block);
    }
    m_layout->addWidget(m_content);
}

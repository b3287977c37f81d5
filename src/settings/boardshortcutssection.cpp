/*
 * Lists the boards with a shortcut recorder beside each and keeps the list in step with the clip
 * service. reload() compares the service's boards with the copy in m_boards and calls
 * rebuildRows() only when they differ, so a recorder in use survives unrelated changes. The
 * recorders read and write their shortcuts through BoardHotKeys, and this class holds no shortcut
 * itself. Rows are found again by object names made from a prefix and the board's id text.
 */
#include "settings/boardshortcutssection.h"

#include "capture/boardhotkeys.h"
#include "capture/ui/hotkeyrecorder.h"
#include "clips/clipservice.h"
#include "clips/colorsyntax.h"
#include "model/defaultnames.h"
#include "style/symbols.h"
#include "style/theme.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>

BoardShortcutsSection::BoardShortcutsSection(ClipService *clips, BoardHotKeys *hotKeys, QWidget *parent)
    : FormSection(tr("Boards"), parent)
    , m_clips(clips)
    , m_hotKeys(hotKeys)
    , m_empty(secondaryLabel(tr("Create a board in the Library and it appears here."), TextStyle::Body, this))
    , m_rows(new QWidget(this))
{
    m_empty->setObjectName(QStringLiteral("noBoards"));
    addRow(m_empty);
    auto *rows = new QFormLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    addRow(m_rows);
    setFooter(tr("Press a board's shortcut anywhere to open the history panel on that board."));
    // The store bumps its revision for every change; the rows are rebuilt only when the boards differ.
    connect(m_clips, &ClipService::revisionChanged, this, &BoardShortcutsSection::reload);
    reload();
}

BoardShortcutsSection::~BoardShortcutsSection() = default;

HotKeyRecorder *BoardShortcutsSection::recorder(const QString &boardId) const
{
    return m_rows->findChild<HotKeyRecorder *>(QStringLiteral("board:") + boardId);
}

QLabel *BoardShortcutsSection::boardLabel(const QString &boardId) const
{
    return m_rows->findChild<QLabel *>(QStringLiteral("name:") + boardId);
}

void BoardShortcutsSection::reload()
{
    const QList<Pinboard> boards = m_clips->boards();
    // m_built lets the first call through even without boards: an empty list equals the initial
    // m_boards, and the note's visibility would otherwise not be set from it.
    if (m_built && boards == m_boards)
        return;
    m_built = true;
    m_boards = boards;
    rebuildRows();
}

void BoardShortcutsSection::rebuildRows()
{
    auto *rows = static_cast<QFormLayout *>(m_rows->layout());
    // removeRow() deletes the row's widgets at once, so recorder() and boardLabel() cannot find a
    // stale row under the same name.
    while (rows->rowCount() > 0)
        rows->removeRow(0);
    m_empty->setVisible(m_boards.isEmpty());
    const int iconSize = QFontMetrics(font()).height();
    for (const Pinboard &board : m_boards) {
        const QString id = board.idText();
        auto *label = new QWidget(m_rows);
        auto *labelRow = new QHBoxLayout(label);
        labelRow->setContentsMargins(0, 0, 0, 0);
        labelRow->setSpacing(6);
        auto *symbol = new QLabel(label);
        symbol->setObjectName(QStringLiteral("symbol:") + id);
        // A colour that cannot be parsed falls back to the accent colour.
        const QColor tint = colorFromCSS(board.colorHex).value_or(Theme::accentColor());
        symbol->setProperty("tint", tint);
        symbol->setPixmap(Symbols::tinted(board.symbol, tint, iconSize, devicePixelRatioF()));
        auto *name = new QLabel(DefaultNames::display(board.name), label);
        name->setObjectName(QStringLiteral("name:") + id);
        // A board name is shown literally, even if it contains something that looks like markup.
        name->setTextFormat(Qt::PlainText);
        labelRow->addWidget(symbol);
        labelRow->addWidget(name);
        labelRow->addStretch(1);

        // The lambdas hold the hot key object and a copy of the id, not the loop's board, which is
        // a reference into m_boards and may be gone when they run.
        BoardHotKeys *hotKeys = m_hotKeys;
        auto *recorder = new HotKeyRecorder({[hotKeys, id] { return hotKeys->combo(id); },
                                             [hotKeys, id](const std::optional<HotKeyCombo> &combo) {
                                                 hotKeys->setCombo(combo, id);
                                             }},
                                            std::nullopt, m_rows);
        recorder->setObjectName(QStringLiteral("board:") + id);
        // Every recorder listens, so a change made outside its own row also shows. The connection
        // ends when the recorder is deleted with its row.
        connect(m_hotKeys, &BoardHotKeys::combosChanged, recorder, &HotKeyRecorder::refresh);
        rows->addRow(label, recorder);
    }
}

void BoardShortcutsSection::showEvent(QShowEvent *event)
{
    FormSection::showEvent(event);
    // Brings m_boards up to date first, since the ids collected below decide which shortcuts are
    // kept.
    reload();
    // Without boards nothing is pruned: measured against an empty set, every stored shortcut would
    // count as belonging to a board that is gone.
    if (m_boards.isEmpty())
        return;
    QSet<QString> ids;
    for (const Pinboard &board : m_boards)
        ids.insert(board.idText());
    m_hotKeys->prune(ids);
}

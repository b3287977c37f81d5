/*
 * Offers the interface languages in a picker and writes the user's choice to Defaults as a
 * one-entry list. The constructor preselects what currentOverride() finds; a different pick goes
 * to applySelection(), which stores it and reveals the restart row. The restart button leads to
 * the sync monitor, whose change signal brings back the reason a relaunch failed. m_selection is
 * the picked code, with the empty string standing for "System default" throughout.
 */
#include "settings/languagesettingssection.h"

#include "forms/valuepicker.h"
#include "model/defaults.h"
#include "model/syncmonitor.h"
#include "style/systemcolors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

const QList<LanguageSettingsSection::Language> &LanguageSettingsSection::languages()
{
    // Built once, so the returned reference stays valid. The order here is the order in the
    // picker, and a code is both what gets stored and what currentOverride() matches against.
    static const QList<Language> table{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("ur"), QStringLiteral("اردو")},
    };
    return table;
}

LanguageSettingsSection::LanguageSettingsSection(Defaults *defaults, SyncMonitor *restart, QWidget *parent)
    : FormSection(tr("Language"), parent)
    , m_defaults(defaults)
    , m_selection(currentOverride(defaults))
    , m_picker(new QComboBox(this))
    , m_restartRow(new QWidget(this))
    , m_restart(new QPushButton(tr("Restart now"), m_restartRow))
{
    m_picker->setObjectName(QStringLiteral("language"));
    ValuePicker::addChoice(m_picker, tr("System default"), QString());
    for (const Language &language : languages())
        ValuePicker::addChoice(m_picker, language.name, language.code);
    ValuePicker::select(m_picker, QVariant(m_selection));
    addRow(tr("Language"), m_picker);
    // Picking the entry already selected changes nothing, so it neither writes the setting nor
    // offers a restart.
    ValuePicker::onPicked(m_picker, this, [this](const QVariant &value) {
        if (value.toString() != m_selection)
            applySelection(value.toString());
    });

    m_restartRow->setObjectName(QStringLiteral("restartRow"));
    auto *row = new QHBoxLayout(m_restartRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(symbolLabel(QStringLiteral("arrow.clockwise"), tr("Restart Snipvale to apply the change."),
                               SystemColors::orange(), TextStyle::Callout, m_restartRow),
                   1);
    m_restart->setObjectName(QStringLiteral("restartNow"));
    row->addWidget(m_restart);
    // The index is kept because the row is shown and hidden by it; applySelection() needs it
    // later.
    m_restartIndex = addRow(m_restartRow);
    setRowVisible(m_restartIndex, false);
    m_restartError = colouredLabel(QString(), SystemColors::red(), TextStyle::Caption, this);
    m_restartError->setObjectName(QStringLiteral("restartError"));
    m_restartError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_restartErrorIndex = addRow(m_restartError);
    setRowVisible(m_restartErrorIndex, false);
    // Without a monitor the button stays unconnected and the error row stays hidden. With one, the
    // error row follows relaunchProblem() on each change and disappears again once that text is
    // empty.
    if (restart) {
        connect(m_restart, &QPushButton::clicked, restart, &SyncMonitor::relaunchApp);
        connect(restart, &SyncMonitor::changed, this, [this, restart] {
            m_restartError->setText(restart->relaunchProblem());
            setRowVisible(m_restartErrorIndex, !restart->relaunchProblem().isEmpty());
        });
    }

    setFooter(tr("Snipvale follows your computer's language unless you choose one here."));
}

LanguageSettingsSection::~LanguageSettingsSection() = default;

QString LanguageSettingsSection::currentOverride(const Defaults *defaults, const QStringList &systemLanguages)
{
    QStringList list;
    const QVariant own = defaults->value(kLanguagesKey);
    if (!own.isValid()) {
        // The system's list is consulted only when no own value exists. An own value that is
        // empty, of another type or holding a non-string entry gives the empty code without
        // falling back to it.
        list = systemLanguages;
    } else if (own.typeId() == QMetaType::QStringList || own.typeId() == QMetaType::QVariantList) {
        for (const QVariant &v : own.toList()) {
            if (v.typeId() != QMetaType::QString)
                return {};
            list << v.toString();
        }
    } else {
        return {};
    }
    if (list.isEmpty())
        return {};
    // Only the first entry counts, even when a later one is in the table. The hyphen keeps the
    // match to whole subtags: "zh-Hans-CN" gives "zh-Hans", while "pt-PT" gives nothing, as the
    // table has only "pt-BR".
    const QString first = list.first();
    for (const Language &language : languages()) {
        if (first == language.code || first.startsWith(language.code + QLatin1Char('-')))
            return language.code;
    }
    return {};
}

void LanguageSettingsSection::applySelection(const QString &code)
{
    // The empty code removes the key instead of storing an empty string, so no own value is left
    // behind. The changed flag is not taken back when the user returns to the first choice, so the
    // restart row stays.
    m_selection = code;
    if (code.isEmpty())
        m_defaults->remove(kLanguagesKey);
    else
        m_defaults->setValue(kLanguagesKey, QStringList{code});
    m_changed = true;
    setRowVisible(m_restartIndex, true);
}

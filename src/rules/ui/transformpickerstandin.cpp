/*
 * Offers scripts and built-in transforms in a combo box, and keeps the chosen id in m_selection
 * apart from the current row. fill() rebuilds the rows and looks that id up again, so it survives
 * a change of scripts even when no row carries it. Only a choice by the user emits
 * selectionChosen; changes made by code do not.
 */
#include "rules/ui/transformpickerstandin.h"

#include "model/uuidtext.h"
#include "transforms/texttransform.h"

#include <QStandardItemModel>

TransformPickerStandIn::TransformPickerStandIn(const QList<UserScript> &scripts, QWidget *parent)
    : QComboBox(parent)
    , m_scripts(scripts)
{
    setAccessibleName(tr("Transform"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fill();
    connect(this, &QComboBox::activated, this, [this]() {
        const QVariant tag = currentData();
        // Category titles are added without data, so they give an invalid QVariant and leave the
        // selection as it was.
        if (!tag.isValid())
            return;
        m_selection = tag.toString();
        Q_EMIT selectionChosen(m_selection);
    });
}

void TransformPickerStandIn::setScripts(const QList<UserScript> &scripts)
{
    if (scripts == m_scripts)
        return;
    m_scripts = scripts;
    fill();
}

void TransformPickerStandIn::setSelection(const QString &transformId)
{
    m_selection = transformId;
    const QSignalBlocker blocker(this);
    // findData() returns -1 for an unknown id, which clears the visible choice while m_selection
    // keeps the id.
    setCurrentIndex(transformId.isEmpty() ? -1 : findData(transformId));
}

QString TransformPickerStandIn::selection() const
{
    return m_selection;
}

void TransformPickerStandIn::fill()
{
    const QSignalBlocker blocker(this);
    clear();
    for (const UserScript &script : std::as_const(m_scripts)) {
        if (script.language == ScriptLanguage::JavaScript)
            addItem(QString(QStringLiteral("★ ") + script.name),
                    QString(QStringLiteral("user:") + uuidText(script.id)));
    }
    static const QStringList generators{QStringLiteral("uuid"), QStringLiteral("uuid-lower"),
                                        QStringLiteral("now-iso")};
    auto *rows = qobject_cast<QStandardItemModel *>(model());
    for (const QString &category : TextTransform::categories()) {
        addItem(TextTransform::categoryTitle(category));
        // The title just added is the last row; disabling it keeps it from being picked.
        if (rows)
            rows->item(count() - 1)->setEnabled(false);
        for (const TextTransform &t : TextTransform::inCategory(category)) {
            if (!generators.contains(t.id()))
                addItem(QString(QStringLiteral("    ") + t.name()), t.id());
        }
    }
    // Needed even without a selection, because adding the first row to an empty combo box makes it
    // current.
    setCurrentIndex(m_selection.isEmpty() ? -1 : findData(m_selection));
}

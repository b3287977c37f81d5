/*
 * Offers transforms in a combo box and keeps the chosen value apart from the row on display.
 * rebuild() lays out scripts, separators, headers and built-ins, and stores a value under
 * kValueRole on the selectable options alone; the other methods tell options from headers by that.
 * showSelection() looks up the row for m_selection, while picked() is the one place where the
 * user's choice changes it and a signal goes out.
 */
#include "transforms/ui/transformrefpicker.h"

#include "model/uuidtext.h"
#include "transforms/texttransform.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

TransformRefPicker::TransformRefPicker(QWidget *parent)
    : TransformRefPicker(QString(), {}, parent)
{ }

TransformRefPicker::TransformRefPicker(const QString &selection, const QList<UserScript> &scripts,
                                       QWidget *parent)
    : QComboBox(parent)
    , m_selection(selection)
    , m_scripts(scripts)
{
    setAccessibleName(tr("Transform"));
    // The width follows the minimum length of 18 characters, not the longest option name.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(18);
    rebuild();
    // activated fires on the user's choice only, so rows set by code never reach picked().
    connect(this, &QComboBox::activated, this, &TransformRefPicker::picked);
}

TransformRefPicker::~TransformRefPicker() = default;

const QStringList &TransformRefPicker::leftOutIds()
{
    static const QStringList ids{QStringLiteral("uuid"), QStringLiteral("uuid-lower"),
                                 QStringLiteral("now-iso")};
    return ids;
}

void TransformRefPicker::setSelection(const QString &selection)
{
    m_selection = selection;
    showSelection();
}

void TransformRefPicker::setScripts(const QList<UserScript> &scripts)
{
    if (scripts == m_scripts)
        return;
    m_scripts = scripts;
    rebuild();
}

// Headers and separators carry no value under kValueRole, so an invalid variant marks them.
QStringList TransformRefPicker::optionValues() const
{
    QStringList values;
    for (int i = 0; i < count(); ++i) {
        const QVariant value = itemData(i, kValueRole);
        if (value.isValid())
            values << value.toString();
    }
    return values;
}

void TransformRefPicker::rebuild()
{
    // Adding the first row makes a combo box choose it; nobody may hear of that.
    const QSignalBlocker blocker(this);
    clear();
    // A combo box has a standard item model by default; with another model the headers would
    // merely go unstyled.
    auto *items = qobject_cast<QStandardItemModel *>(model());
    const auto addOption = [this](const QString &label, const QString &value) {
        addItem(label);
        setItemData(count() - 1, value, kValueRole);
    };
    for (const UserScript &script : m_scripts) {
        if (script.language == ScriptLanguage::JavaScript)
            addOption(QStringLiteral("★ ") + script.name, QStringLiteral("user:") + uuidText(script.id));
    }
    for (const QString &category : TextTransform::categories()) {
        // No separator goes above the first entry. With two scripts in the list, the separator
        // becomes row 2 and the header row 3, which is why the header's row is taken from count()
        // after both are added.
        if (count() > 0)
            insertSeparator(count());
        addItem(TextTransform::categoryTitle(category));
        const int header = count() - 1;
        if (items) {
            QStandardItem *item = items->item(header);
            // Without flags the header can be neither selected nor chosen.
            item->setFlags(Qt::NoItemFlags);
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        for (const TextTransform &transform : TextTransform::inCategory(category)) {
            if (!leftOutIds().contains(transform.id()))
                addOption(transform.name(), transform.id());
        }
    }
    showSelection();
}

void TransformRefPicker::showSelection()
{
    const QSignalBlocker blocker(this);
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i) {
        const QVariant value = itemData(i, kValueRole);
        if (value.isValid() && value.toString() == m_selection)
            found = i;
    }
    // With no match, found is still -1, which clears the display and leaves m_selection alone.
    setCurrentIndex(found);
}

void TransformRefPicker::picked(int index)
{
    const QVariant value = itemData(index, kValueRole);
    if (!value.isValid()) {
        // A row without a value is no choice, so the display returns to the kept one.
        showSelection();
        return;
    }
    m_selection = value.toString();
    Q_EMIT selectionPicked(m_selection);
}

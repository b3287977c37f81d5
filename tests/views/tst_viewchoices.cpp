// The stored view choices read exactly what was stored and fall back to their defaults for anything else.

#include "snipvaletest.h"

#include "forms/enumpickerrow.h"
#include "forms/removebuttonicon.h"
#include "model/appearancemode.h"
#include "model/defaults.h"
#include "panel/paneledge.h"
#include "views/cardsize.h"
#include "views/cardstyle.h"

#include <QApplication>
#include <QSignalSpy>

#include <QTemporaryDir>

// The first two tests go through the raw strings of the stored enums, and the picker test uses a
// live combo box. The rows of storedChoices are kept apart by a settings folder of their own.
class TestViewChoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedChoices_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("read");

        // An invalid QVariant stands for a key that was never written, so this row expects the
        // default.
        QTest::newRow("card style absent") << "cardStyle" << QVariant() << "soft";
        QTest::newRow("card style classic")
            << "cardStyle" << QVariant(QStringLiteral("classic")) << "classic";
        // Names match by exact case: "Classic" is not "classic" and reads as the default, soft.
        QTest::newRow("card style other case")
            << "cardStyle" << QVariant(QStringLiteral("Classic")) << "soft";
        // A number is not taken as the position of a case; it reads as the default like any other
        // unknown value.
        QTest::newRow("card style a number") << "cardStyle" << QVariant(2) << "soft";
        QTest::newRow("card size absent") << "cardSize" << QVariant() << "comfortable";
        QTest::newRow("card size large") << "cardSize" << QVariant(QStringLiteral("large")) << "large";
        QTest::newRow("card size capital")
            << "cardSize" << QVariant(QStringLiteral("Large")) << "comfortable";
        QTest::newRow("card size a flag") << "cardSize" << QVariant(true) << "comfortable";
        QTest::newRow("edge absent") << "panelEdge" << QVariant() << "bottom";
        QTest::newRow("edge left") << "panelEdge" << QVariant(QStringLiteral("left")) << "left";
        QTest::newRow("edge capital") << "panelEdge" << QVariant(QStringLiteral("Bottom")) << "bottom";
        QTest::newRow("edge unknown") << "panelEdge" << QVariant(QStringLiteral("diagonal")) << "bottom";
    }

    void storedChoices()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, read);

        // Declared before the defaults, so the folder is removed only after the object that works
        // in it is gone.
        QTemporaryDir folder;
        Defaults defaults(folder.path());
        // Absent rows write nothing at all, so the last comparison then sets an invalid variant
        // against an invalid one.
        if (stored.isValid())
            defaults.setValue(key, stored);

        // Any key other than the first two is read as a panel edge, so a further stored choice
        // needs its own branch ahead of the last else.
        QString got;
        if (key == QLatin1String("cardStyle"))
            got = CardStyles::raw(CardStyles::current(&defaults));
        else if (key == QLatin1String("cardSize"))
            got = CardSizes::raw(CardSizes::current(&defaults));
        else
            got = PanelEdges::raw(PanelEdges::current(&defaults));
        QCOMPARE(got, read);
        // Reading never rewrites what is stored.
        QCOMPARE(defaults.value(key), stored);
    }

    void casesInOrder()
    {
        QStringList sizes;
        // Name and width are joined, as in "compact:230", so one comparison pins the order, the
        // raw names and the widths together.
        for (CardSize size : CardSizes::all())
            sizes << CardSizes::raw(size) + QLatin1Char(':') + QString::number(CardSizes::minimumWidth(size));
        QCOMPARE(sizes, QStringList({"compact:230", "comfortable:270", "large:340"}));

        QStringList edges;
        // An equals sign marks a horizontal edge and a bar marks the others, so "left|" means that
        // isHorizontal was false for left.
        for (PanelEdge edge : PanelEdges::all())
            edges << PanelEdges::raw(edge) + (PanelEdges::isHorizontal(edge) ? "=" : "|");
        QCOMPARE(edges, QStringList({"bottom=", "top=", "left|", "right|"}));
    }

    // A picker shows a stored case without reporting a choice, shows nothing for a value that names no
    // case, and hands back the case of the row the user picks.
    void enumPicker()
    {
        QComboBox picker;
        fillEnumPicker<AppearanceMode>(&picker, AppearanceModes::all(), AppearanceModes::title);
        QCOMPARE(picker.count(), 3);
        QCOMPARE(picker.itemText(2), AppearanceModes::title(AppearanceMode::Dark));

        // Attached only after the filling, so index changes made while rows are added are not
        // counted.
        QSignalSpy changes(&picker, &QComboBox::currentIndexChanged);
        selectEnumPickerRow<AppearanceMode>(&picker, AppearanceMode::Light);
        QCOMPARE(enumPickerChoice<AppearanceMode>(&picker), std::optional(AppearanceMode::Light));
        // "sepia" names no case, so the picker must drop the Light row selected before and go to
        // index -1.
        selectEnumPickerRow<AppearanceMode>(&picker, AppearanceModes::fromRaw(QStringLiteral("sepia")));
        QCOMPARE(picker.currentIndex(), -1);
        QCOMPARE(enumPickerChoice<AppearanceMode>(&picker), std::nullopt);
        QCOMPARE(changes.count(), 0);

        // Plays the user's pick: the index moves from -1 to 2, which emits the signal once.
        picker.setCurrentIndex(2);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(enumPickerChoice<AppearanceMode>(&picker), std::optional(AppearanceMode::Dark));
    }

    void removeButtonHasAnIcon() { QVERIFY(!removeButtonIcon().isNull()); }
};

// The picker test creates a QComboBox, and a widget needs a QApplication.
SNIPVALE_TEST_MAIN_WITH(QApplication, TestViewChoices)
#include "tst_viewchoices.moc"

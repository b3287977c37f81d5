/*
 * Builds a simple page with one centred message, used in place of the rules editor.
 */
#include "settings/settingsstandins.h"

#include "settings/formsection.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The page is returned without a parent, so the caller has to put it into a layout or delete it.
QWidget *notYetHere(const QString &text)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    QLabel *label = FormSection::secondaryLabel(text, TextStyle::Body, page);
    label->setAlignment(Qt::AlignCenter);
    // The stretch lets the label fill the page, so that its centring applies to the whole area.
    layout->addWidget(label, 1);
    return page;
}

} // namespace

namespace SettingsStandIns {

QWidget *makeRulesManagerView()
{
    return notYetHere(QCoreApplication::translate("SettingsStandIns",
                                                  "Automation rules can't be edited in this version yet."));
}

} // namespace SettingsStandIns

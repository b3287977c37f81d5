/*
 * Builds a scroll area around one content widget whose column ends in a stretch, ahead of which
 * each new section is placed.
 */
#include "forms/settingsform.h"

#include <QVBoxLayout>

SettingsForm::SettingsForm(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(20, 12, 20, 20);
    m_column->setSpacing(14);
    // With this item alone, count() - 1 is 0, the first section's place.
    m_column->addStretch(1);
    setWidget(content);
}

SettingsForm::~SettingsForm() = default;

void SettingsForm::addSection(QWidget *section)
{
    // Before the closing stretch, so the sections stay at the top.
    m_column->insertWidget(m_column->count() - 1, section);
}

#pragma once

#include "rules/automationrule.h"

#include <functional>

// The ready-made example rules of the rules page's "New Rule" menu. Each builds a complete, enabled rule
// with fresh ids at every call; the stored names are the English built-in names, shown translated.
namespace RuleTemplates {

struct Template
{
    QString title;
    std::function<AutomationRule()> make;
};

// The eight examples, built once per process in the language of that moment.
const QList<Template> &all();

} // namespace RuleTemplates

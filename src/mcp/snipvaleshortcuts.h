#pragma once

#include "platform/intentservice.h"

#include <QCoreApplication>
#include <QList>

// The ready-made shortcuts offered with the intents: one for each, in a fixed order, every phrase holding %1
// where the application's name goes when spoken or shown, so a language can put the name anywhere. Built
// fresh at every read; no logic of its own.
class SnipvaleShortcuts
{
    Q_DECLARE_TR_FUNCTIONS(SnipvaleShortcuts)
public:
    static QList<AppShortcut> appShortcuts();
};

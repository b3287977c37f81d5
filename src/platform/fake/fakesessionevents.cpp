/*
 * Just construction and destruction; the signals are inherited from SessionEvents.
 */
#include "platform/fake/fakesessionevents.h"

FakeSessionEvents::FakeSessionEvents(QObject *parent)
    : SessionEvents(parent)
{ }

FakeSessionEvents::~FakeSessionEvents() = default;

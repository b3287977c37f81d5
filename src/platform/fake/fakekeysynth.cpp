/*
 * Counts trust requests and pastes without sending any keys; a request can grant trust but never
 * takes it away.
 */
#include "platform/fake/fakekeysynth.h"

FakeKeySynth::FakeKeySynth(QObject *parent)
    : KeySynth(parent)
{ }

FakeKeySynth::~FakeKeySynth() = default;

void FakeKeySynth::requestTrust()
{
    ++m_trustRequests;
    if (m_grantOnRequest)
        m_trusted = true;
}

void FakeKeySynth::postPaste(const QStringList &terminalClasses)
{
    ++m_pastes;
    m_lastTerminalClasses = terminalClasses;
}

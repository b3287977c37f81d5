#pragma once

#include "platform/keysynth.h"

// Records the pastes asked for; the trust is whatever the test sets.
class FakeKeySynth final : public KeySynth
{
    Q_OBJECT
public:
    explicit FakeKeySynth(QObject *parent = nullptr);
    ~FakeKeySynth() override;

    bool isTrusted() const override { return m_trusted; }
    void requestTrust() override;
    void postPaste(const QStringList &terminalClasses) override;

    void setTrusted(bool trusted) { m_trusted = trusted; }
    // The desktop grants the permission when it is next asked for.
    void setGrantOnRequest(bool grant) { m_grantOnRequest = grant; }
    int trustRequests() const { return m_trustRequests; }
    int pastes() const { return m_pastes; }
    // The terminal classes the latest paste was given.
    QStringList lastTerminalClasses() const { return m_lastTerminalClasses; }

private:
    bool m_trusted = false;
    bool m_grantOnRequest = false;
    int m_trustRequests = 0;
    int m_pastes = 0;
    QStringList m_lastTerminalClasses;
};

/*
 * Prompts queue up in evaluate, and finish answers them first in, first out, running the callback
 * directly inside its own call.
 */
#include "platform/fake/fakeownerauth.h"

FakeOwnerAuth::FakeOwnerAuth(QObject *parent)
    : OwnerAuth(parent)
{ }

FakeOwnerAuth::~FakeOwnerAuth() = default;

void FakeOwnerAuth::evaluate(const QString &reason, QObject *context, std::function<void(Result)> callback)
{
    ++m_evaluations;
    m_pending.append({reason, context, context != nullptr, std::move(callback)});
}

QStringList FakeOwnerAuth::pendingReasons() const
{
    QStringList reasons;
    for (const Pending &p : m_pending)
        reasons.append(p.reason);
    return reasons;
}

bool FakeOwnerAuth::finish(const Result &result)
{
    if (m_pending.isEmpty())
        return false;
    Pending p = m_pending.takeFirst();
    // hadContext tells a context that was destroyed from one never given; the former's prompt is
    // used up without a callback.
    if (p.callback && !(p.hadContext && !p.context))
        p.callback(result);
    return true;
}

/*
 * Registering and unregistering change the remembered status, unless a failure message is set, in
 * which case the status stays as it was.
 */
#include "platform/fake/fakeloginitem.h"

FakeLoginItem::FakeLoginItem(QObject *parent)
    : LoginItem(parent)
{ }

FakeLoginItem::~FakeLoginItem() = default;

// An empty message means no failure; the text is written only when error is given.
bool FakeLoginItem::fail(QString *error) const
{
    if (m_failure.isEmpty())
        return false;
    if (error)
        *error = m_failure;
    return true;
}

bool FakeLoginItem::registerItem(QString *error)
{
    if (fail(error))
        return false;
    m_status = Status::Enabled;
    return true;
}

bool FakeLoginItem::unregisterItem(QString *error)
{
    if (fail(error))
        return false;
    m_status = Status::NotRegistered;
    return true;
}

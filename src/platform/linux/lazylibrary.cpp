/*
 * Loads the library on construction, so bind() can resolve at once.
 */
#include "platform/linux/lazylibrary.h"

LazyLibrary::LazyLibrary(const QString &name, int majorVersion)
    : m_library(name, majorVersion)
{
    m_loaded = m_library.load();
}

#pragma once

#include <QLibrary>
#include <QString>

#include <optional>

// A system library opened at the first use of what it offers rather than at start: a program linked
// against it maps the library and everything it needs before main(), used or not. The library stays
// loaded once opened. Functions are bound by name; one that is missing makes the whole library count as
// unavailable, so callers never hold half a set.
class LazyLibrary
{
public:
    // Opens lib<name>.so.<majorVersion>.
    LazyLibrary(const QString &name, int majorVersion);

    template<typename Function> void bind(Function &function, const char *symbol)
    {
        function = m_loaded ? reinterpret_cast<Function>(m_library.resolve(symbol)) : nullptr;
        m_complete = m_complete && function;
    }

    // Loaded, and every bound function found.
    bool isComplete() const { return m_loaded && m_complete; }

private:
    QLibrary m_library;
    bool m_loaded = false;
    bool m_complete = true;
};

// The functions of one library, bound at the first call and kept for the life of the process; null when
// the library or any one of them is missing. Functions is a plain struct of function pointers with
// void bind(LazyLibrary &) that binds each of them.
template<typename Functions> const Functions *lazyFunctions(const QString &name, int majorVersion)
{
    static const std::optional<Functions> functions = [&]() -> std::optional<Functions> {
        static LazyLibrary library(name, majorVersion);
        Functions bound;
        bound.bind(library);
        return library.isComplete() ? std::optional<Functions>(bound) : std::nullopt;
    }();
    return functions ? &*functions : nullptr;
}

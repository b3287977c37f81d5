#pragma once

#include <QTest>

#include <functional>
#include <optional>

// Calls an operation of the Syncthing client and waits for its answer, which always comes later.
template<typename T> T waitForAnswer(std::function<void(std::function<void(const T &)>)> call)
{
    std::optional<T> result;
    call([&](const T &value) { result = value; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 30000))
        qFatal("no answer from Syncthing");
    return *result;
}

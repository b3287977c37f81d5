#pragma once

// The entry point every test executable uses: a HOME and XDG folders of its own, so that no test reads or
// writes the developer's real settings, and Qt's test mode for the standard paths.

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace SnipvaleTest {

inline QTemporaryDir &testHome()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/snipvale-test-XXXXXX"));
    return dir;
}

inline void prepareEnvironment()
{
    const QByteArray home = testHome().path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    QDir().mkpath(QString::fromLocal8Bit(home + "/runtime"));
    QFile::setPermissions(QString::fromLocal8Bit(home + "/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace SnipvaleTest

// The body of a test's main: for a main that first looks at its arguments (a child run of the same binary).
#define SNIPVALE_TEST_RUN(AppClass, TestObject)                                                              \
    SnipvaleTest::prepareEnvironment();                                                                      \
    AppClass app(argc, argv);                                                                                \
    app.setApplicationName(QStringLiteral("snipvale"));                                                      \
    TestObject tc;                                                                                           \
    QTEST_SET_MAIN_SOURCE_PATH                                                                               \
    return QTest::qExec(&tc, argc, argv);

#define SNIPVALE_TEST_MAIN_WITH(AppClass, TestObject)                                                        \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        SNIPVALE_TEST_RUN(AppClass, TestObject)                                                              \
    }

#define SNIPVALE_TEST_MAIN(TestObject) SNIPVALE_TEST_MAIN_WITH(QGuiApplication, TestObject)

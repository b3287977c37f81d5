/*
 * Takes a KeychainSecretStore through write, read, delete, read and delete again, against a
 * gnome-keyring process that initTestCase starts and cleanupTestCase stops. The store answers
 * through callbacks, so the test keeps each answer in an optional and runs the event loop until it
 * is filled. The steps build on one another: the first read needs the write, and the second needs
 * the delete.
 */
#include "snipvaletest.h"

#include "platform/linux/keychainsecretstore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>

// Runs against a real Secret Service: a gnome-keyring started on the test's private session bus. Skips
// when none can start here.
class TestKeychainSecretStore : public QObject
{
    Q_OBJECT

    QProcess m_keyring;

private Q_SLOTS:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (daemon.isEmpty())
            QSKIP("gnome-keyring-daemon is not installed");
        // The interface is null when the session bus could not be reached, so it is tested before
        // the loop below uses it.
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        if (!bus)
            QSKIP("no session bus");
        m_keyring.setProgram(daemon);
        m_keyring.setArguments({QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                QStringLiteral("--components=secrets")});
        m_keyring.setStandardOutputFile(QProcess::nullDevice());
        m_keyring.setStandardErrorFile(QProcess::nullDevice());
        m_keyring.start();
        if (!m_keyring.waitForStarted(5000))
            QSKIP("gnome-keyring-daemon did not start");
        // A throw-away login keyring in the test's own home, unlocked with a password of the test's.
        m_keyring.write("snipvale-test");
        // With --unlock the daemon reads the password from its standard input up to the end of
        // file, so the channel must be closed after the write.
        m_keyring.closeWriteChannel();
        QDeadlineTimer deadline(5000);
        // A started process does not own its bus name yet; poll every 50 ms for up to 5 seconds.
        while (!bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")) && !deadline.hasExpired())
            QTest::qWait(50);
        if (!bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
            QSKIP("no Secret Service came up");
    }

    void cleanupTestCase()
    {
        // Nothing is running when initTestCase skipped before start().
        if (m_keyring.state() != QProcess::NotRunning) {
            m_keyring.terminate();
            if (!m_keyring.waitForFinished(3000))
                m_keyring.kill();
            m_keyring.waitForFinished(3000);
        }
    }

    void writeReadDelete()
    {
        KeychainSecretStore store;
        const QString service = QStringLiteral("com.quillmark.snipvale.rules");
        const QString account = QStringLiteral("ACTION.x-key");
        std::optional<bool> wrote;
        // The last two bytes are a UTF-8 "é", so the read below also shows that non-ASCII bytes
        // come back unchanged.
        store.writePassword(service, account, QByteArray("s3cret\xc3\xa9"), this,
                            [&](bool ok) { wrote = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(wrote.has_value(), 10000);
        if (!*wrote)
            QSKIP("the keyring refused to store (no default collection)");

        std::optional<SecretStore::ReadResult> read;
        store.readPassword(service, account, this, [&](SecretStore::ReadResult r) { read = r; });
        QTRY_VERIFY_WITH_TIMEOUT(read.has_value(), 10000);
        QCOMPARE(read->status, SecretStore::Status::Ok);
        QCOMPARE(read->secret, QByteArray("s3cret\xc3\xa9"));

        std::optional<bool> deleted;
        store.deletePassword(service, account, this, [&](bool ok) { deleted = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(deleted.has_value(), 10000);
        QVERIFY(*deleted);

        // Without the reset, the wait below would end at once on the answer of the first read.
        read.reset();
        store.readPassword(service, account, this, [&](SecretStore::ReadResult r) { read = r; });
        QTRY_VERIFY_WITH_TIMEOUT(read.has_value(), 10000);
        QCOMPARE(read->status, SecretStore::Status::NotFound);

        // Deleting what is not there counts as done.
        deleted.reset();
        store.deletePassword(service, account, this, [&](bool ok) { deleted = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(deleted.has_value(), 10000);
        QVERIFY(*deleted);
    }
};

SNIPVALE_TEST_MAIN(TestKeychainSecretStore)
#include "tst_keychainsecretstore.moc"

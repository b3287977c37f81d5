#pragma once

// What the tests that drive the built application from outside share: running a tool for its output,
// counting the clips in the application's store file, and copying with xclip as another application would.

#include <QList>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

namespace AppFromOutside {

// The tool's standard output; empty when it did not end in time.
inline QByteArray run(const QStringList &command, int timeoutMs = 10000)
{
    QProcess p;
    p.start(command.first(), command.mid(1));
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.readAllStandardOutput();
}

// The clips in the store file, those of one source app when app is given; -1 when it cannot be read.
inline qint64 storedClips(const QString &store, const QString &app = QString())
{
    qint64 count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(store);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(app.isEmpty() ? QStringLiteral("SELECT COUNT(*) FROM clips")
                                        : QStringLiteral("SELECT COUNT(*) FROM clips WHERE sourceApp = ?"));
            if (!app.isEmpty())
                query.addBindValue(app);
            if (query.exec() && query.next())
                count = query.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return count;
}

// Copies with xclip, which stays the clipboard's owner until another copy takes it; the owners still
// running end with this object.
class Copier
{
public:
    ~Copier()
    {
        for (QProcess *xclip : std::as_const(m_owners)) {
            xclip->kill();
            xclip->waitForFinished();
            delete xclip;
        }
    }

    // Copies text, then gives the application time to see it.
    void copy(const QByteArray &text)
    {
        auto *xclip = new QProcess;
        xclip->start(QStringLiteral("xclip"),
                     {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        m_owners << xclip;
        QVERIFY(xclip->waitForStarted());
        xclip->write(text);
        xclip->closeWriteChannel();
        QTest::qWait(900);
    }

private:
    QList<QProcess *> m_owners;
};

} // namespace AppFromOutside

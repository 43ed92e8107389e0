// SPDX-License-Identifier: GPL-3.0-or-later
#include "davserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace varen::test {

namespace {

// Asks the system for any free port by listening on port 0, reads the port it chose, and lets go
// of it when the probe is destroyed. Returns 0 when listening fails.
int freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Returns true once a TCP connection to the port succeeds within 200 ms; used to tell when the
// server is ready.
bool accepts(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(200);
}

} // namespace

QUrl serverThatIsDown()
{
    const int port = freePort();
    // The port is already closed when this returns, so nothing listens at this address; a port of
    // 0 gives an empty QUrl.
    return port ? QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)) : QUrl();
}

// The steps run in order: pick a port, write the one-line user file into the temporary folder,
// start the server, then wait until it accepts connections. Every early return leaves running_
// false and explains why in startError_. Radicale reads the user file as plain htpasswd; Xandikos
// is told only which user principal to serve.
DavServer::DavServer(Kind kind, QString user, QString password) : kind_(kind)
{
    port_ = freePort();
    QFile users(folder_.path() + QStringLiteral("/users"));
    if (port_ == 0 || !users.open(QIODevice::WriteOnly)) {
        startError_ = QStringLiteral("no free port or no folder for the server");
        return;
    }
    users.write((user + u':' + password + u'\n').toUtf8());
    users.close();
    process_.setProcessChannelMode(QProcess::MergedChannels);
    const QString program = kind == Kind::Radicale ? QStringLiteral("radicale") : QStringLiteral("xandikos");
    if (kind == Kind::Radicale)
        process_.start(program,
                       {QStringLiteral("--config="), QStringLiteral("--server-hosts=127.0.0.1:%1").arg(port_),
                        QStringLiteral("--storage-filesystem-folder=%1").arg(storage()), QStringLiteral("--auth-type=htpasswd"),
                        QStringLiteral("--auth-htpasswd-filename=%1").arg(users.fileName()),
                        QStringLiteral("--auth-htpasswd-encryption=plain"), QStringLiteral("--logging-level=warning")});
    else
        process_.start(program,
                       {QStringLiteral("--directory=%1").arg(storage()), QStringLiteral("--autocreate"),
                        QStringLiteral("--current-user-principal=/%1/").arg(user), QStringLiteral("--listen-address=127.0.0.1"),
                        QStringLiteral("--port=%1").arg(port_)});
    if (!process_.waitForStarted(5000)) {
        startError_ = program + QStringLiteral(" did not start: ") + process_.errorString();
        return;
    }
    // Polls every 50 ms for up to 15 s, and gives up early if the process exits. The error then
    // carries the server's merged output.
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        if (accepts(port_)) {
            running_ = true;
            return;
        }
        QThread::msleep(50);
    }
    startError_
        = QStringLiteral("%1 did not listen on port %2: %3").arg(program).arg(port_).arg(QString::fromUtf8(process_.readAll()));
}

DavServer::~DavServer()
{
    // Asks the server to stop and waits 5 s, then kills it if it is still up and waits up to 2 s
    // more.
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(2000);
    }
}

// Built from port_ even when the server never started.
QUrl DavServer::url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_)); }

} // namespace varen::test

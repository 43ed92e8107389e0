// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace varen::test {

// A real CalDAV and CardDAV server for a test, on 127.0.0.1 at a free port, keeping its data in a
// folder of its own, with one user: Radicale checks the password against a file of its own;
// Xandikos, a second implementation, checks none (it leaves that to a web server in front of it).
// Ended with the object.
class DavServer {
public:
    enum class Kind { Radicale, Xandikos };
    DavServer(Kind kind, QString user, QString password);
    ~DavServer();
    DavServer(const DavServer&) = delete;
    DavServer& operator=(const DavServer&) = delete;

    bool running() const { return running_; }
    QString startError() const { return startError_; }
    QUrl url() const;
    QString storage() const { return folder_.path() + QStringLiteral("/storage"); }

private:
    Kind kind_;
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
    bool running_ = false;
    QString startError_;
};

// An address on this machine where no server listens (a port just let go); empty when none could
// be found.
QUrl serverThatIsDown();

} // namespace varen::test

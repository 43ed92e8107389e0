// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <chrono>
#include <utility>

namespace varen::sync {

// Where a sync account lives and who the user is there. The password is held only in memory.
struct DavAccount {
    QUrl server;
    QString user;
    QString password;
};

// Whether the account's address may carry its password: HTTPS always, plain HTTP only to this
// machine (a server started for a test). Gives the reason for the user when it may not.
QString unsafeAddressReason(const QUrl& server);

struct DavReply {
    int status = 0; // the HTTP status; 0 when no answer came
    QString error;  // why no answer came (network, certificate, time-out), for the user
    QByteArray body;
    QByteArray etag; // the ETag header, as the server wrote it
    QUrl location;   // where a redirect points, resolved
    bool ok() const { return status / 100 == 2; }
    bool redirect() const { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }
};

// Why a reply is not what was asked, for the user: no answer (network, certificate, time-out),
// the server refusing the user and password, or the status it gave.
QString failureOf(const DavReply& reply);

using Headers = QList<std::pair<QByteArray, QByteArray>>;

// An answer of the server is never larger than this: far beyond a listing of every item of a
// person's calendar (ten years of days are a few megabytes).
inline constexpr qint64 largestAnswerBytes = 64 * 1024 * 1024;

// WebDAV requests to one server, each waited for (a sync runs on a thread of its own, and the
// command line waits anyway). The user's password goes with every request, as HTTP Basic
// authentication; a certificate that does not verify ends the request with an error, never
// silently accepted. Requests go only to the account's own server (scheme, host and port): an
// address of another one, from a redirect or an href of an answer, is refused and nothing is
// sent there, the password least of all. Redirects are not followed here: discovery follows the
// ones it expects. An answer beyond largestAnswerBytes is cut off and told.
class DavClient {
public:
    // A request ends when the server has sent nothing for `timeout`: a server's first listing of a
    // large collection can take it a minute (Radicale reading ten years of objects).
    explicit DavClient(DavAccount account, std::chrono::milliseconds timeout = std::chrono::minutes(2));

    DavReply send(const QByteArray& method, const QUrl& url, const QByteArray& body = {}, const Headers& headers = {});
    DavReply propfind(const QUrl& url, int depth, const QByteArray& body);
    DavReply report(const QUrl& url, const QByteArray& body);
    DavReply get(const QUrl& url);
    // Writes an item: over the version `etag` names, or only where none is yet when `etag` is empty.
    DavReply put(const QUrl& url, const QByteArray& data, const QByteArray& contentType, const QByteArray& etag);
    DavReply remove(const QUrl& url, const QByteArray& etag);

    // An href of the server's answers as a full address on the server.
    QUrl resolve(const QString& href) const { return account_.server.resolved(QUrl(href)); }
    const DavAccount& account() const { return account_; }
    int requestCount() const { return requests_; }

private:
    DavAccount account_;
    std::chrono::milliseconds timeout_;
    QNetworkAccessManager network_;
    int requests_ = 0;
};

} // namespace varen::sync

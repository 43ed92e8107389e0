// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/davclient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QThread>
#include <QTimer>

namespace varen::sync {

// Gives an empty string when the address may carry the password, and a translated reason
// otherwise; send checks every request address with it, so a redirect to plain HTTP is refused the
// same way.
QString unsafeAddressReason(const QUrl& server)
{
    if (!server.isValid() || server.host().isEmpty())
        return QCoreApplication::translate("varen::sync::DavClient", "la dirección del servidor no es una dirección web");
    const QString scheme = server.scheme().toLower();
    // HTTPS passes whatever the host is.
    if (scheme == u"https")
        return {};
    const QHostAddress host(server.host());
    if (scheme == u"http" && (host.isLoopback() || server.host() == u"localhost"))
        return {};
    return QCoreApplication::translate(
        "varen::sync::DavClient",
        "la dirección del servidor debe empezar por https://, para que la contraseña no viaje a la vista");
}

namespace {

QString stoppedEarly() { return QCoreApplication::translate("varen::sync::DavClient", "se detuvo al cerrar el organizador"); }

} // namespace

// The error text wins over the status, so a certificate failure or time-out is reported as itself
// even though its status is 0.
QString failureOf(const DavReply& reply)
{
    if (!reply.error.isEmpty())
        return reply.error;
    if (reply.status == 401 || reply.status == 403)
        return QCoreApplication::translate("varen::sync::DavClient", "el servidor no acepta ese usuario y contraseña");
    return QCoreApplication::translate("varen::sync::DavClient", "el servidor respondió %1").arg(reply.status);
}

DavClient::DavClient(DavAccount account, std::chrono::milliseconds timeout) : account_(std::move(account)), timeout_(timeout)
{
    // Redirects come back as 3xx replies whose Location send resolves into DavReply::location;
    // discovery follows them itself, and each hop goes through send's own-server check again.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavReply DavClient::send(const QByteArray& method, const QUrl& url, const QByteArray& body, const Headers& headers)
{
    DavReply answer;
    if (const QString unsafe = unsafeAddressReason(url); !unsafe.isEmpty()) {
        answer.error = unsafe;
        return answer;
    }
    const QUrl& own = account_.server;
    if (url.scheme() != own.scheme() || url.host().compare(own.host(), Qt::CaseInsensitive) != 0
        || url.port(url.scheme() == QStringLiteral("https") ? 443 : 80)
            != own.port(own.scheme() == QStringLiteral("https") ? 443 : 80)) {
        answer.error = QCoreApplication::translate("varen::sync::DavClient",
                                                   "el servidor remite a otro (%1): no se le envió nada; si es el suyo, "
                                                   "escriba esa dirección en la cuenta")
                           .arg(url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString());
        return answer;
    }
    // A sync on a thread of its own is asked to stop when the organiser ends: it stops at its next
    // request, which leaves each side whole, as any sync cut short does.
    if (QThread::currentThread()->isInterruptionRequested()) {
        answer.error = stoppedEarly();
        return answer;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout_.count()));
    // Basic authentication: user and password joined by a colon, encoded as UTF-8, then Base64.
    request.setRawHeader("Authorization", "Basic " + (account_.user + u':' + account_.password).toUtf8().toBase64());
    request.setRawHeader("User-Agent", "varen");
    // The XML type is only a default for requests with a body; the caller's headers are set after
    // it, so put's own Content-Type replaces it.
    if (!body.isEmpty() && !request.hasRawHeader("Content-Type"))
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/xml; charset=utf-8"));
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    // Counted before the outcome is known, so failed and aborted requests count too.
    ++requests_;
    QNetworkReply* reply = network_.sendCustomRequest(request, method, body);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QString certificateProblem;
    QObject::connect(reply, &QNetworkReply::sslErrors, &wait, [&](const QList<QSslError>& errors) {
        QStringList said;
        for (const QSslError& error : errors)
            said << error.errorString();
        certificateProblem = said.join(QStringLiteral("; "));
    });
    bool tooLarge = false;
    // Aborting finishes the reply, which quits the loop; tooLarge makes sure the abort happens
    // once.
    QObject::connect(reply, &QNetworkReply::downloadProgress, &wait, [&](qint64 received, qint64) {
        if (received > largestAnswerBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QTimer stopCheck; // a request under way is cut short too (the main thread is never asked to stop)
    QObject::connect(&stopCheck, &QTimer::timeout, &wait, [&] {
        if (QThread::currentThread()->isInterruptionRequested())
            reply->abort();
    });
    stopCheck.start(200);
    // A reply that has already finished would not emit finished again, and exec would then wait
    // for nothing.
    if (!reply->isFinished())
        wait.exec();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.etag = reply->rawHeader("ETag");
    if (const QByteArray location = reply->rawHeader("Location"); !location.isEmpty())
        answer.location = url.resolved(QUrl::fromEncoded(location));
    // Errors are chosen in this order: oversized answer, certificate problem, then no status at
    // all (stopped by the organiser, or a network error). An oversized answer replaces the whole
    // reply, so its partial body, status and ETag never reach the caller.
    if (tooLarge) {
        answer = DavReply{};
        answer.error
            = QCoreApplication::translate("varen::sync::DavClient", "la respuesta del servidor pasa de %1 MB y no se leyó")
                  .arg(largestAnswerBytes / (1024 * 1024));
    } else if (!certificateProblem.isEmpty())
        answer.error = QCoreApplication::translate("varen::sync::DavClient",
                                                   "el certificado del servidor no se pudo verificar (%1): no se envió nada")
                           .arg(certificateProblem);
    else if (answer.status == 0)
        answer.error = QThread::currentThread()->isInterruptionRequested() ? stoppedEarly() : reply->errorString();
    // Deleted once control returns to an event loop, after its status, body and headers have been
    // copied out.
    reply->deleteLater();
    return answer;
}

DavReply DavClient::propfind(const QUrl& url, int depth, const QByteArray& body)
{
    return send("PROPFIND", url, body, {{"Depth", QByteArray::number(depth)}});
}

DavReply DavClient::report(const QUrl& url, const QByteArray& body) { return send("REPORT", url, body, {{"Depth", "1"}}); }

DavReply DavClient::get(const QUrl& url) { return send("GET", url); }

DavReply DavClient::put(const QUrl& url, const QByteArray& data, const QByteArray& contentType, const QByteArray& etag)
{
    Headers headers{{"Content-Type", contentType}};
    // An empty etag sends If-None-Match: *, so the server refuses the write if an item is already
    // there. Otherwise If-Match makes it refuse when the item changed since that version.
    headers << (etag.isEmpty() ? std::pair<QByteArray, QByteArray>{"If-None-Match", "*"}
                               : std::pair<QByteArray, QByteArray>{"If-Match", etag});
    return send("PUT", url, data, headers);
}

DavReply DavClient::remove(const QUrl& url, const QByteArray& etag)
{
    Headers headers;
    // Without an etag the delete is sent with no condition.
    if (!etag.isEmpty())
        headers << std::pair<QByteArray, QByteArray>{"If-Match", etag};
    return send("DELETE", url, {}, headers);
}

} // namespace varen::sync

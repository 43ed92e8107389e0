// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instancechannel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <memory>
#include <optional>

namespace varen::platform {

namespace {

// Names the message format, so that a stray client or a later format is told apart.
constexpr quint32 messageMark = 0x56524e31; // "VRN1"

// Writes the mark, then the list, with the stream format pinned to Qt 6.0, so that sender and
// receiver encode the list alike whatever Qt each was built with.
QByteArray messageOf(const QStringList& files)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << messageMark << files;
    return bytes;
}

std::optional<QStringList> filesOf(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 mark = 0;
    QStringList files;
    in >> mark >> files;
    // Takes the message only when it is exactly one mark and one list: a short message leaves the
    // status other than Ok, a foreign mark fails the comparison, and bytes left after the list
    // fail atEnd.
    if (in.status() != QDataStream::Ok || mark != messageMark || !in.atEnd())
        return std::nullopt;
    return files;
}

} // namespace

QString instanceChannelPath(const QString& dataRoot)
{
    // Made absolute first, so that a relative and an absolute spelling of the same root reach the
    // same socket.
    const QString root = QFileInfo(dataRoot).absoluteFilePath();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        // The runtime folder is shared by all of the user's roots, so the name carries the first
        // 16 hex digits (8 bytes) of the SHA-256 of the cleaned root path to keep each root's
        // socket apart.
        const QByteArray hash = QCryptographicHash::hash(QDir::cleanPath(root).toUtf8(), QCryptographicHash::Sha256);
        return runtime + QStringLiteral("/varen-") + QString::fromLatin1(hash.toHex().left(16)) + QStringLiteral(".socket");
    }
    // Without a usable runtime folder the socket lies inside the root itself, one per root by its
    // place.
    return QDir(root).filePath(QStringLiteral("varen.socket"));
}

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::accept);
}

InstanceChannel::~InstanceChannel() { server_->close(); }

WriteOutcome InstanceChannel::listen(const QString& dataRoot)
{
    const QString path = instanceChannelPath(dataRoot);
    // Deletes a socket file left by an ended process; while that name is taken, listen fails.
    QLocalServer::removeServer(path);
    if (!server_->listen(path))
        return {false,
                QCoreApplication::translate("varen::platform::InstanceChannel", "No se pudo abrir %1: %2")
                    .arg(QDir::toNativeSeparators(path), server_->errorString())};
    return {true, {}};
}

void InstanceChannel::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto received = std::make_shared<QByteArray>();
        // Bytes gather in a buffer shared by both handlers; past largestMessageBytes the buffer is
        // emptied and the connection aborted, so if the disconnected handler then runs, the empty
        // buffer fails filesOf and nothing is emitted.
        connect(socket, &QLocalSocket::readyRead, socket, [socket, received] {
            *received += socket->readAll();
            if (received->size() > largestMessageBytes) {
                received->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
            if (socket->isOpen()) // not when it was cut off
                *received += socket->readAll();
            socket->deleteLater();
            if (const std::optional<QStringList> files = filesOf(*received))
                Q_EMIT filesReceived(*files);
        });
    }
}

WriteOutcome sendFilesToInstance(const QString& dataRoot, const QStringList& files, int timeoutMilliseconds)
{
    QLocalSocket socket;
    socket.connectToServer(instanceChannelPath(dataRoot));
    auto failed = [&] {
        return WriteOutcome{false,
                            QCoreApplication::translate("varen::platform::InstanceChannel",
                                                        "No se pudo pasar los archivos al calendario abierto: %1")
                                .arg(socket.errorString())};
    };
    if (!socket.waitForConnected(timeoutMilliseconds))
        return failed();
    socket.write(messageOf(files));
    // write only queues the bytes: the loop waits until none are left, each wait bounded by the
    // timeout.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMilliseconds))
            return failed();
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState && !socket.waitForDisconnected(timeoutMilliseconds))
        return failed();
    return {true, {}};
}

} // namespace varen::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/outcome.h"

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace varen::platform {

// The way a second start hands the files it was given (opened with the organiser from a file
// manager, or named on the command line) to the organiser already open on the same data root.
// Only the same user reaches it: the socket lies in the user's runtime folder (else in the
// private data root) and is made with owner-only access.
QString instanceChannelPath(const QString& dataRoot);

// The open organiser's end. Listen only while holding the root's single-instance lock: a socket
// found there was left by a process that ended, and is replaced.
class InstanceChannel final : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QObject* parent = nullptr);
    ~InstanceChannel() override;

    WriteOutcome listen(const QString& dataRoot);

    // Far more than any list of file names a start is given: a sender that goes beyond is cut off.
    static constexpr qint64 largestMessageBytes = 1024 * 1024;

Q_SIGNALS:
    // Empty when the start was given no file: it only asks the open organiser to come forward.
    void filesReceived(const QStringList& files);

private:
    void accept();

    QLocalServer* server_;
};

// The second start's end: hands `files` (absolute paths) to the organiser open on `dataRoot`.
WriteOutcome sendFilesToInstance(const QString& dataRoot, const QStringList& files, int timeoutMilliseconds = 5000);

} // namespace varen::platform

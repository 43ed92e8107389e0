// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace varen::platform {

// Holds an exclusive lock on a file for the life of the object. The lock is an advisory lock of
// the kernel, so it goes away with the process: a crashed run never blocks the next start.
class SingleInstanceLock {
public:
    // `holder` says who takes it ("window", "request"): written into the file while the lock is
    // held, so that a process refused can tell the user who holds it.
    explicit SingleInstanceLock(const QString& lockFile, const QByteArray& holder = {});
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False only when another live process holds the lock; a lock file that cannot be made
    // (an unwritable root) does not stop the program, which reports that problem itself.
    bool acquired() const { return !heldElsewhere_; }
    // True while this object holds the lock; what kept it from taking one is in error().
    bool held() const { return fd_ >= 0; }
    const QString& error() const { return error_; }
    // Who holds the lock elsewhere, as it said; empty when it said nothing.
    const QByteArray& heldBy() const { return heldBy_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    QString error_;
    QByteArray heldBy_;
};

} // namespace varen::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <utility>

namespace varen::core {

// Long work (a sync waiting on a server, a large import), run one piece at a time on a thread of
// its own so that no window waits for it; its result is handed back on the thread of `receiver`,
// unless the receiver is gone. Whatever the work makes that needs a thread (a DavClient, a
// secret-store job) it makes itself, so that it belongs to the thread that uses it. Ended with the
// object: a piece still running is asked to stop (isInterruptionRequested: DavClient looks at its
// next request), and waited for.
class BackgroundWork final {
public:
    explicit BackgroundWork(const QString& threadName);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // True from run() until its result was handed back. Read on the receiver's thread.
    bool busy() const { return busy_; }

    // Runs `work` (a function returning the result) on the work's thread, then `done(result)` on
    // the receiver's. False, and nothing started, while another piece runs.
    template <typename Work, typename Done> bool run(QObject* receiver, Work work, Done done)
    {
        if (busy_)
            return false;
        busy_ = true;
        if (!thread_.isRunning())
            thread_.start();
        QMetaObject::invokeMethod(
            worker_,
            [this, receiver, work = std::move(work), done = std::move(done)]() mutable {
                auto result = work();
                QMetaObject::invokeMethod(
                    receiver,
                    [this, done = std::move(done), result = std::move(result)]() mutable {
                        busy_ = false;
                        done(std::move(result));
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    QThread thread_;
    QObject* worker_; // lives on the work's thread: what runs there is sent to it
    bool busy_ = false;
};

} // namespace varen::core

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backgroundwork.h"

namespace varen::core {

BackgroundWork::BackgroundWork(const QString& threadName) : worker_(new QObject)
{
    thread_.setObjectName(threadName);
    worker_->moveToThread(&thread_);
}

BackgroundWork::~BackgroundWork()
{
    thread_.requestInterruption();
    thread_.quit();
    thread_.wait();
    delete worker_; // its thread has ended: nothing runs on it any more
}

} // namespace varen::core

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/backgroundwork.h"

namespace varen::sync {

BackgroundWork::BackgroundWork() : worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("varen-sync"));
    worker_->moveToThread(&thread_);
}

BackgroundWork::~BackgroundWork()
{
    thread_.requestInterruption();
    thread_.quit();
    thread_.wait();
    delete worker_; // its thread has ended: nothing runs on it any more
}

} // namespace varen::sync

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wait.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

TEST(WaitMilliseconds, KeepsTheEventLoopRunningWhileItWaits)
{
    bool timerRan = false;
    // The 5 ms timer can only fire if the event loop runs during the wait.
    QTimer::singleShot(5, [&] { timerRan = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    varen::platform::waitMilliseconds(40);
    // 39 rather than 40 allows for rounding in the timers.
    EXPECT_GE(elapsed.elapsed(), 39);
    EXPECT_TRUE(timerRan);

    // A zero or negative wait returns without waiting.
    varen::platform::waitMilliseconds(0);
    varen::platform::waitMilliseconds(-5); // nothing to wait for
}

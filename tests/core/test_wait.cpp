/*
 * Checks that waitMilliseconds waits at least the time asked while queued timers still fire, and
 * that zero or negative times return.
 */
#include "core/wait.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

TEST(WaitMilliseconds, KeepsTheEventLoopRunningWhileItWaits)
{
    bool timerRan = false;
    QTimer::singleShot(5, [&] { timerRan = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    varen::core::waitMilliseconds(40);
    EXPECT_GE(elapsed.elapsed(), 39);
    EXPECT_TRUE(timerRan);

    varen::core::waitMilliseconds(0);
    varen::core::waitMilliseconds(-5); // nothing to wait for
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // event loop and file-system helpers need one
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

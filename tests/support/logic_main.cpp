// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// A test that speaks another language (the command line takes the root's) leaves the program's
// texts in Spanish again, as every test starts: the tests of one program also run in one process.
class SpanishAfterEachTest final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { varen::i18n::installLanguage(varen::i18n::Language::Spanish); }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // event loop and file-system helpers need one
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SpanishAfterEachTest);
    return RUN_ALL_TESTS();
}

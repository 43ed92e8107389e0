// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dialogs.h"

#include <gtest/gtest.h>

namespace {

// A stored filter in "description|pattern" pairs, with patterns separated by ";", and the Qt
// filter string expected from it.
struct FilterCase {
    const char* stored;
    const char* qt;
};

class QtFileFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(QtFileFilter, TurnsTheStoredFormIntoQtsMatchingEitherCase)
{
    EXPECT_EQ(varen::core::qtFileFilter(QString::fromUtf8(GetParam().stored)), QString::fromUtf8(GetParam().qt));
}

// Each pattern gains a lowercase twin when lowering it changes it, so *.WAV also matches *.wav.
// Pairs are joined with ";;". Empty input, or a description without a pattern, gives an empty
// filter.
INSTANTIATE_TEST_SUITE_P(Filters, QtFileFilter,
                         ::testing::Values(FilterCase{"Archivos de Audio WAV|*.WAV", "Archivos de Audio WAV (*.WAV *.wav)"},
                                           FilterCase{"Text|*.txt|Pictures|*.BMP;*.jpg",
                                                      "Text (*.txt);;Pictures (*.BMP *.bmp *.jpg)"},
                                           FilterCase{"", ""}, FilterCase{"Description without pattern", ""}));

} // namespace

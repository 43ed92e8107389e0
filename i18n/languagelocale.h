// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/language.h"

#include <QLocale>

namespace varen::i18n {

// The locale of a language, for dates spoken in it (accessible names, notices).
QLocale localeOf(Language language);

} // namespace varen::i18n

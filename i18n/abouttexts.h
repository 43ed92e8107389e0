// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::i18n {

// The About window's caption and version line in a language (0 Spanish ... 4 Portuguese): the
// French, Italian and Portuguese ones are the English texts. Outside the five languages, the
// window's design texts "Varen's Author" and "Version 2.0.2".
QString aboutCaption(int language);
QString aboutVersion(int language);

} // namespace varen::i18n

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/language.h"

#include <QString>

namespace varen::i18n {

// A Spanish text and the note that tells it apart from the same words elsewhere; written with
// QT_TRANSLATE_NOOP3 so that lupdate finds it.
struct TranslatableText {
    const char* source;
    const char* comment;
};

// The program's texts are written in Spanish in the code; the other four languages come from
// the translation files compiled into the program. This gives a text in any language, whatever
// language is installed for the rest of the program.
QString translated(Language language, const char* context, const char* spanish, const char* disambiguation = nullptr);
inline QString translated(Language language, const char* context, TranslatableText text)
{
    return translated(language, context, text.source, text.comment);
}

// Installs the language for every tr() of the program (Spanish removes the program's
// translator) and for Qt's own texts, such as the buttons of message and input boxes.
void installLanguage(Language language);

// True when the compiled translations of all four languages are there.
bool translationsAvailable();

} // namespace varen::i18n

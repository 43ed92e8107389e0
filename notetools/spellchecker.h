// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

namespace varen::notetools {

// The dictionary name of a language by its number (empty outside the languages).
QString dictionaryName(int language);
// True when the dictionary of `language` is installed in `folder`.
bool dictionaryInstalled(const QString& folder, int language);

struct Word {
    int start = -1; // in the text checked, 0-based
    int length = 0;
};

// Spelling over Hunspell with the dictionary of one language, a personal word list kept in a
// file, and the words the user chose to ignore for this check.
class SpellChecker {
public:
    SpellChecker(const QString& dictionaryFolder, int language, const QString& personalListPath);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    bool loaded() const { return hunspell_ != nullptr; }
    bool correct(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    void ignoreAll(const QString& word) { ignored_.insert(word); }
    // Adds the word to the personal list file; false (and the word is still accepted for this
    // check) when the file cannot be written.
    core::WriteOutcome addToPersonalList(const QString& word);
    // The first misspelt word at or after `from`; start -1 when there is none.
    Word nextMisspelt(const QString& text, int from) const;

private:
    std::string encoded(const QString& word) const;
    QString decoded(const std::string& word) const;

    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
    QString personalListPath_;
    QStringList personal_;
    QSet<QString> ignored_;
};

} // namespace varen::notetools

// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/spellchecker.h"

#include "core/atomicfile.h"
#include "core/languagetable.h"
#include "core/textfile.h"

#include <QFileInfo>

#include <array>
#include <hunspell.hxx>

namespace varen::notetools {

namespace {

// The personal list is read only up to this size.
constexpr qint64 largestPersonalListBytes = 4 * 1024 * 1024;

// Letters, combining marks, the ASCII apostrophe and the right single quotation mark make up
// words.
bool isWordCharacter(QChar c) { return c.isLetter() || c.isMark() || c == u'\'' || c == u'\u2019'; }

} // namespace

QString dictionaryName(int language)
{
    // A language outside the table has an empty dictionary name.
    return language >= 0 && language < core::languageCount ? QString::fromLatin1(core::languageTraits(language).dictionary)
                                                           : QString();
}

bool dictionaryInstalled(const QString& folder, int language)
{
    const QString base = folder + u'/' + dictionaryName(language);
    // An empty name counts as not installed, whatever files the folder holds.
    return !dictionaryName(language).isEmpty() && QFileInfo(base + QStringLiteral(".aff")).isFile()
        && QFileInfo(base + QStringLiteral(".dic")).isFile();
}

SpellChecker::SpellChecker(const QString& dictionaryFolder, int language, const QString& personalListPath)
    : personalListPath_(personalListPath)
{
    // Without a dictionary the checker stays empty: every word is correct and there are no
    // suggestions.
    if (!dictionaryInstalled(dictionaryFolder, language))
        return;
    const QString base = dictionaryFolder + u'/' + dictionaryName(language);
    hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(base + QStringLiteral(".aff")).constData(),
                                           QFile::encodeName(base + QStringLiteral(".dic")).constData());
    // The dictionary's encoding decides whether words are passed as UTF-8 or Latin-1.
    utf8_ = QString::fromStdString(hunspell_->get_dict_encoding()).compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;
    const core::TextFileReading list = core::readTextFile(personalListPath_, largestPersonalListBytes);
    if (list.status == core::TextFileReading::Status::Read) {
        // Personal words are split at CRLF with empty lines dropped, and each joins the checker's
        // dictionary for this run.
        personal_ = list.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& word : personal_)
            hunspell_->add(encoded(word));
    }
}

SpellChecker::~SpellChecker() = default;

std::string SpellChecker::encoded(const QString& word) const
{
    // Latin-1 conversion turns characters outside Latin-1 into question marks.
    return utf8_ ? word.toStdString() : word.toLatin1().toStdString();
}

QString SpellChecker::decoded(const std::string& word) const
{
    return utf8_ ? QString::fromStdString(word) : QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

bool SpellChecker::correct(const QString& word) const
{
    // Words added during the session count as correct even without a dictionary.
    if (!hunspell_ || ignored_.contains(word))
        return true;
    return hunspell_->spell(encoded(word));
}

QStringList SpellChecker::suggestions(const QString& word) const
{
    QStringList out;
    if (!hunspell_)
        return out;
    for (const std::string& suggestion : hunspell_->suggest(encoded(word)))
        out << decoded(suggestion);
    return out;
}

core::WriteOutcome SpellChecker::addToPersonalList(const QString& word)
{
    // The word is accepted at once, even if writing the list then fails.
    ignored_.insert(word);
    if (hunspell_)
        hunspell_->add(encoded(word));
    // A word already on the list is not written again.
    if (personal_.contains(word))
        return {true, {}};
    QStringList updated = personal_;
    updated << word;
    // The whole list is rewritten atomically, UTF-8 with a byte order mark and a CRLF after each
    // word; the kept list changes only when the write succeeds, so a failed word is tried again
    // the next time it is added.
    const core::WriteOutcome written = core::writeFileAtomically(
        personalListPath_, (updated.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8().prepend("\xEF\xBB\xBF"));
    if (written.ok)
        personal_ = updated;
    return written;
}

Word SpellChecker::nextMisspelt(const QString& text, int from) const
{
    // A negative start counts from the text's beginning.
    int i = std::max(0, from);
    const int n = static_cast<int>(text.size());
    while (i < n) {
        while (i < n && !isWordCharacter(text[i]))
            ++i;
        int end = i;
        while (end < n && isWordCharacter(text[end]))
            ++end;
        // Apostrophes at either end belong to the quotation, not the word.
        int start = i;
        // Non-letters at either end are trimmed: in "'hello'" only "hello" is checked.
        while (start < end && !text[start].isLetter())
            ++start;
        int stop = end;
        while (stop > start && !text[stop - 1].isLetter())
            --stop;
        // A run without letters is skipped; the result is the trimmed word's start and length.
        if (stop > start && !correct(text.mid(start, stop - start)))
            return Word{start, stop - start};
        i = end;
    }
    // With no misspelt word left, a default Word comes back.
    return Word{};
}

} // namespace varen::notetools

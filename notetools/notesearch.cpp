// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/notesearch.h"

#include "calendar/notefile.h"
#include "core/textcodec.h"
#include "core/textfile.h"
#include "platform/regularfile.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringView>

#include <array>

namespace varen::notetools {

namespace {

// The search's capital of one character: its capital, but a character of the 8-bit code page
// whose capital is not in it ("µ", "ƒ") keeps itself, so that a term and a note folded alike meet
// whichever way the note is stored.
char16_t searchCapital(char16_t c)
{
    if (QChar::isSurrogate(c))
        return c; // folding one half alone would break its pair
    const char16_t capital = QChar(c).toUpper().unicode();
    if (capital == c)
        return c;
    const bool inCodePage = varen::core::fitsWindows1252(QString(QChar(c)));
    return inCodePage && !varen::core::fitsWindows1252(QString(QChar(capital))) ? c : capital;
}

// The search capitals of the first 256 characters, looked up rather than worked out each time.
const std::array<char16_t, 256>& latinCapitals()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> capitals{};
        for (int c = 0; c < 256; ++c)
            capitals[c] = searchCapital(static_cast<char16_t>(c));
        return capitals;
    }();
    return table;
}

// The same capitals for the code page's bytes, byte for byte.
const std::array<char, 256>& codePageCapitals()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> capitals{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString character = varen::core::fromWindows1252(QByteArray(1, byte));
            const QString capital(QChar(searchCapital(character.at(0).unicode())));
            capitals[b] = varen::core::fitsWindows1252(capital) ? varen::core::toWindows1252(capital)[0] : byte;
        }
        return capitals;
    }();
    return table;
}

// A position in a file's text as the note box stores it: a lone CR or a lone LF is one CR LF
// there, so it counts two.
char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return static_cast<unsigned char>(c); }

template <typename Text> qsizetype storedPosition(const Text& text, qsizetype filePosition)
{
    qsizetype stored = filePosition;
    for (qsizetype i = 0; i < filePosition; ++i) {
        const char16_t c = unit(text[i]);
        const bool loneCr = c == u'\r' && (i + 1 >= text.size() || unit(text[i + 1]) != u'\n');
        const bool loneLf = c == u'\n' && (i == 0 || unit(text[i - 1]) != u'\r');
        if (loneCr || loneLf)
            ++stored;
    }
    return stored;
}

const QByteArray utf8Bom("\xEF\xBB\xBF");

// Where the term lies in one note file, as the note box would store the note: -1 when it is not
// there, nothing when the file is no note the day could open (unreadable, or larger than a note
// is read). A file in the code page is folded and searched as bytes, one byte to a character; a
// UTF-8 file goes through the text.
std::optional<qsizetype> findInNoteFile(const QString& path, const QString& foldedTerm, const QByteArray& foldedTermBytes,
                                        bool termFitsCodePage)
{
    QFile file;
    if (!platform::openRegularFile(file, path).isEmpty() || file.size() > calendar::largestNoteFileBytes)
        return std::nullopt;
    QByteArray bytes = file.read(calendar::largestNoteFileBytes);
    if (bytes.startsWith(utf8Bom)) {
        const QString text = varen::core::decodeText(bytes);
        const qsizetype at = findFolded(foldedForSearch(text), foldedTerm);
        return at < 0 ? at : storedPosition(text, at);
    }
    if (!termFitsCodePage)
        return -1; // a character outside the code page is in no file written in it
    const auto& capitals = codePageCapitals();
    QByteArray folded = bytes;
    char* data = folded.data();
    for (qsizetype i = 0; i < folded.size(); ++i)
        data[i] = capitals[static_cast<unsigned char>(data[i])];
    const qsizetype at = QByteArrayView(folded).indexOf(QByteArrayView(foldedTermBytes));
    return at < 0 ? at : storedPosition(bytes, at);
}

} // namespace

QString foldedForSearch(const QString& text)
{
    const auto& capitals = latinCapitals();
    QString folded(text.size(), Qt::Uninitialized);
    const QChar* from = text.constData();
    QChar* to = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = from[i].unicode();
        to[i] = QChar(c < 256 ? capitals[c] : searchCapital(c));
    }
    return folded;
}

qsizetype findFolded(const QString& foldedText, const QString& foldedTerm, qsizetype from)
{
    if (foldedTerm.isEmpty() || from < 0 || from > foldedText.size())
        return -1;
    return QStringView(foldedText).indexOf(QStringView(foldedTerm), from, Qt::CaseSensitive);
}

void NoteSearch::takeSelection(const QString& selected, int start, int length)
{
    searchText_ = foldedForSearch(selected);
    matchStart_ = start;
    matchLength_ = length;
}

std::optional<NoteMatch> NoteSearch::scanFrom(int first, const QString& notesFolder, const QStringList& notes,
                                              const Progress& progress)
{
    const bool termFitsCodePage = core::fitsWindows1252(searchText_);
    const QByteArray termBytes = termFitsCodePage ? core::toWindows1252(searchText_) : QByteArray();
    for (int i = first; i < notes.size(); ++i) {
        ++searchFileIndex_;
        if (progress)
            progress(i);
        const std::optional<qsizetype> found = findInNoteFile(notesFolder + notes[i], searchText_, termBytes, termFitsCodePage);
        if (!found)
            ++unsearched_;
        const qsizetype at = found.value_or(-1);
        if (at >= 0) {
            matchStart_ = static_cast<int>(at);
            matchLength_ = static_cast<int>(searchText_.size());
            return NoteMatch{i, matchStart_};
        }
    }
    return std::nullopt;
}

std::optional<NoteMatch> NoteSearch::fullSearch(const QString& notesFolder, const QStringList& notes, const Progress& progress)
{
    searchLeftNote_ = false;
    if (searchText_.isEmpty())
        return std::nullopt;
    // The scan leaves the index on the matched file: one less than every scanned file counts.
    searchFileIndex_ = -1;
    unsearched_ = 0;
    auto match = scanFrom(0, notesFolder, notes, progress);
    if (!match)
        searchFileIndex_ = static_cast<int>(notes.size());
    return match;
}

std::optional<NoteMatch> NoteSearch::nextMatch(const QString& shownNote, const QString& notesFolder, const QStringList& notes,
                                               const Progress& progress)
{
    if (searchText_.isEmpty())
        return std::nullopt;
    // Only behind the whole current match: an occurrence that overlaps it is not found again.
    const qsizetype restStart = std::max(0, matchStart_ + matchLength_);
    const qsizetype at = findFolded(foldedForSearch(shownNote), searchText_, std::min<qsizetype>(restStart, shownNote.size()));
    if (at >= 0) {
        matchStart_ = static_cast<int>(at);
        matchLength_ = static_cast<int>(searchText_.size());
        return NoteMatch{-1, matchStart_};
    }
    if (!searchLeftNote_) {
        ++searchFileIndex_;
        searchLeftNote_ = true;
    }
    return scanFrom(std::max(0, searchFileIndex_), notesFolder, notes, progress);
}

} // namespace varen::notetools

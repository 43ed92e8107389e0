#include "notetools/notesearch.h"

#include "core/textcodec.h"
#include "core/textfile.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringView>

#include <array>

namespace varen::notetools {

namespace {

// A note file is at most a few dozen kilobytes; a file far beyond that is no note to search.
constexpr qint64 largestSearchedFileBytes = 4 * 1024 * 1024;

// Capitals of the first 256 characters, looked up rather than asked of the character tables.
const std::array<char16_t, 256>& latinCapitals()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> capitals{};
        for (int c = 0; c < 256; ++c)
            capitals[c] = QChar(static_cast<char16_t>(c)).toUpper().unicode();
        return capitals;
    }();
    return table;
}

// Capitals of the 8-bit code page's characters, byte for byte; a letter whose capital is not in
// the code page keeps itself (a term holding such a capital is looked for through the text path).
const std::array<char, 256>& codePageCapitals()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> capitals{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString capital = varen::core::fromWindows1252(QByteArray(1, byte)).toUpper();
            const QByteArray back = varen::core::toWindows1252(capital);
            capitals[b] = capital.size() == 1 && varen::core::fitsWindows1252(capital) ? back[0] : byte;
        }
        return capitals;
    }();
    return table;
}

const QByteArray utf8Bom("\xEF\xBB\xBF");

// 0-based position of the term in one note file, -1 when it is not there or the file cannot be
// read. A file in the code page is folded and searched as bytes, one byte to a character; a
// UTF-8 file goes through the text.
qsizetype findInNoteFile(const QString& path, const QString& foldedTerm, const QByteArray& foldedTermBytes, bool termFitsCodePage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestSearchedFileBytes)
        return -1;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(utf8Bom))
        return findFolded(foldedForSearch(varen::core::decodeText(bytes)), foldedTerm);
    if (!termFitsCodePage)
        return -1; // a character outside the code page is in no file written in it
    const auto& capitals = codePageCapitals();
    char* data = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        data[i] = capitals[static_cast<unsigned char>(data[i])];
    return QByteArrayView(bytes).indexOf(QByteArrayView(foldedTermBytes));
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
        // A surrogate stays as it is: folding it alone would break its pair.
        to[i] = c < 256 ? QChar(capitals[c]) : (QChar::isSurrogate(c) ? QChar(c) : QChar(c).toUpper());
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
        const qsizetype at
            = searchText_.isEmpty() ? -1 : findInNoteFile(notesFolder + notes[i], searchText_, termBytes, termFitsCodePage);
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

#include "notetools/notesearch.h"

#include "core/textfile.h"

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

QString noteTextForSearch(const QString& path)
{
    const core::TextFileReading reading = core::readTextFile(path, largestSearchedFileBytes);
    return reading.status == core::TextFileReading::Status::TooLarge
            || reading.status == core::TextFileReading::Status::Unreadable
        ? QString()
        : reading.text;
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
    for (int i = first; i < notes.size(); ++i) {
        ++searchFileIndex_;
        if (progress)
            progress(i);
        const qsizetype at = findFolded(foldedForSearch(noteTextForSearch(notesFolder + notes[i])), searchText_);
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

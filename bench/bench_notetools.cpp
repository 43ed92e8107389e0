// SPDX-License-Identifier: GPL-3.0-or-later
// The two note tools that must stay fast whatever the user has stored:
// - the search across all notes for a term that is nowhere, over ten years of daily notes of
//   4 KB each, beside `grep -ril` (letter case ignored, names of matching files) on the same
//   folder, the yardstick it should not fall behind;
// - Replace All on a full note of 28000 characters that makes 28000 replacements.

#include "calendar/datekey.h"
#include "core/filehelpers.h"
#include "notetools/findreplace.h"
#include "notetools/notesearch.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace notetools = varen::notetools;

constexpr int noteCount = 3650;
constexpr int noteBytes = 4096;

// Ten years of notes, made once for the run: Spanish words with accents and line breaks.
const QString& notesFolder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    static QString folder;
    if (dir)
        return folder;
    dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        qFatal("cannot make a temporary folder");
    folder = dir->path() + u'/';
    const QByteArray words[] = {"reuni\xf3n ",
                                "ma\xf1"
                                "ana ",
                                "Comprar ",
                                "pan ",
                                "llamar ",
                                "a ",
                                "Mar\xed"
                                "a ",
                                "m\xe9"
                                "dico ",
                                "a las ",
                                "10:30\r\n",
                                "canci\xf3n ",
                                "CUMPLEA\xd1OS "};
    const QDate last(2025, 12, 31);
    for (int i = 0; i < noteCount; ++i) {
        QByteArray note;
        for (int w = i; note.size() < noteBytes; w = w * 7 + 3)
            note += words[static_cast<unsigned>(w) % std::size(words)];
        note.truncate(noteBytes);
        QFile file(folder + varen::calendar::dateKey(last.addDays(-i)) + QStringLiteral(".dat"));
        if (!file.open(QIODevice::WriteOnly) || file.write(note) != note.size())
            qFatal("cannot write a note");
    }
    return folder;
}

const QString missingTerm = QStringLiteral("ausente del todo");

void FullSearchForAMissingTerm(benchmark::State& state)
{
    const QString folder = notesFolder();
    for (auto _ : state) {
        notetools::NoteSearch search;
        search.setSearchText(missingTerm);
        const QStringList notes = varen::core::listDataFiles(folder);
        auto match = search.fullSearch(folder, notes);
        if (match)
            state.SkipWithError("the missing term was found");
        benchmark::DoNotOptimize(match);
    }
    state.SetItemsProcessed(state.iterations() * noteCount);
    state.SetBytesProcessed(state.iterations() * noteCount * noteBytes);
}
BENCHMARK(FullSearchForAMissingTerm)->Unit(benchmark::kMillisecond);

void GrepOnTheSameFolder(benchmark::State& state)
{
    const QString folder = notesFolder();
    for (auto _ : state) {
        QProcess grep;
        grep.start(QStringLiteral("grep"), {QStringLiteral("-ril"), missingTerm, folder});
        if (!grep.waitForFinished(60000) || grep.exitCode() != 1)
            state.SkipWithError("grep did not run, or found the missing term");
    }
    state.SetItemsProcessed(state.iterations() * noteCount);
    state.SetBytesProcessed(state.iterations() * noteCount * noteBytes);
}
BENCHMARK(GrepOnTheSameFolder)->Unit(benchmark::kMillisecond);

void ReplaceAll28000Characters(benchmark::State& state)
{
    const QString note(28000, u'x');
    for (auto _ : state) {
        const notetools::ReplaceAllResult result
            = notetools::replaceAll(note, QStringLiteral("x"), QStringLiteral("y"), 1, 28000);
        if (result.count != 28000)
            state.SkipWithError("not every character was replaced");
        benchmark::DoNotOptimize(result.text.constData());
    }
    state.SetItemsProcessed(state.iterations() * 28000);
}
BENCHMARK(ReplaceAll28000Characters)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

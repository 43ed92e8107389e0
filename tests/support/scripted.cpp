// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted.h"

#include <QCoreApplication>
#include <QPrinter>

namespace varen::test {

// Each call is recorded first, then answered from the front of `answers`. With an empty queue, Ok
// and OkCancel boxes answer Ok and every other kind answers No; a yes/no question with nothing
// queued gets No.
core::MessageAnswer ScriptedDialogs::message(QWidget*, const QString& text, const QString& title, core::MessageButtons buttons,
                                             core::MessageIcon icon)
{
    shown.append({text, title, buttons, icon});
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == core::MessageButtons::Ok || buttons == core::MessageButtons::OkCancel ? core::MessageAnswer::Ok
                                                                                            : core::MessageAnswer::No;
}

// Records the prompt as "title: prompt" along with the offered default. A queued std::nullopt
// scripts a cancel, just as an empty queue does.
std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& prompt, const QString& title, const QString& defaultText)
{
    prompts << title + QStringLiteral(": ") + prompt;
    defaults << defaultText;
    return inputs.isEmpty() ? std::nullopt : inputs.takeFirst();
}

// openFile and saveFile share the `files` queue and the `fileFilters` record. Their answers are
// therefore taken in the order the dialogs appear, whichever kind each one is.
std::optional<QString> ScriptedDialogs::openFile(QWidget*, const QString&, const QString& filter)
{
    fileFilters << filter;
    // whileOpen runs before the answer is taken, so a test can act or check state while the dialog
    // counts as open.
    if (whileOpen)
        whileOpen();
    return files.isEmpty() ? std::nullopt : files.takeFirst();
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const QString&, const QString& filter, const QString&)
{
    fileFilters << filter;
    if (whileOpen)
        whileOpen();
    return files.isEmpty() ? std::nullopt : files.takeFirst();
}

// Like the file dialogs, this records the starting colour, runs whileOpen, then answers from
// `colors`.
std::optional<quint32> ScriptedDialogs::color(QWidget*, quint32 initial)
{
    initialColors << initial;
    if (whileOpen)
        whileOpen();
    return colors.isEmpty() ? std::nullopt : colors.takeFirst();
}

std::optional<core::FontChoice> ScriptedDialogs::font(QWidget*, const core::FontChoice& initial)
{
    initialFonts << initial;
    if (whileOpen)
        whileOpen();
    return fonts.isEmpty() ? std::nullopt : fonts.takeFirst();
}

// Negative waits are treated as 0. tickCount is derived from now_, so it advances with the time.
void FixedClock::wait(int milliseconds)
{
    ++waits;
    now_ = now_.addMSecs(std::max(milliseconds, 0));
    if (duringWait)
        duringWait();
    // Letting pending events run stands in for the event processing a real wait would allow.
    QCoreApplication::processEvents();
}

// A file that does not look like WAVE is neither played nor recorded.
bool CountingSound::play(const QString& wavePath)
{
    if (!platform::looksLikeWave(wavePath))
        return false;
    played << wavePath;
    return true;
}

bool RecordingShell::open(const QString& path)
{
    // Every request is recorded even when `opens` is false; the flag only sets the result.
    opened << path;
    return opens;
}

bool RecordingShell::start(const QString& program, const QStringList& arguments)
{
    started << (QStringList{program} + arguments);
    return opens;
}

bool RecordingShell::openAddress(const QUrl& address)
{
    addresses << address;
    return opens;
}

// With no printer installed it returns null and the printout is not counted. Otherwise every
// printer writes to the same file, so each printout overwrites the last one; without a pdfPath
// that file is printout.pdf in the working directory.
std::unique_ptr<QPrinter> PdfPrinters::defaultPrinter()
{
    if (!installed)
        return nullptr;
    ++printouts;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath.isEmpty() ? QStringLiteral("printout.pdf") : pdfPath);
    return printer;
}

bool ScriptedProcessTable::isRunning(const platform::ProcessEntry& process) const
{
    // A process matches only by both its id and its start time. An entry whose id has been reused
    // with another start time counts as gone.
    return std::any_of(running.begin(), running.end(),
                       [&](const platform::ProcessEntry& p) { return p.id == process.id && p.startTime == process.startTime; });
}

// The id is recorded before any check. Ids in ignoresRequest still get Sent but stay running, so
// only forceEnd removes them. Removal drops every entry with that id, whatever its start time.
platform::EndRequest ScriptedProcessTable::askToEnd(const platform::ProcessEntry& process)
{
    asked << process.id;
    if (!isRunning(process))
        return platform::EndRequest::Gone;
    if (notAllowed.contains(process.id))
        return platform::EndRequest::NotAllowed;
    if (!ignoresRequest.contains(process.id))
        running.removeIf([&](const platform::ProcessEntry& p) { return p.id == process.id; });
    return platform::EndRequest::Sent;
}

// Unlike askToEnd, this ignores ignoresRequest: anything running and allowed is removed.
platform::EndRequest ScriptedProcessTable::forceEnd(const platform::ProcessEntry& process)
{
    forced << process.id;
    if (!isRunning(process))
        return platform::EndRequest::Gone;
    if (notAllowed.contains(process.id))
        return platform::EndRequest::NotAllowed;
    running.removeIf([&](const platform::ProcessEntry& p) { return p.id == process.id; });
    return platform::EndRequest::Sent;
}

} // namespace varen::test

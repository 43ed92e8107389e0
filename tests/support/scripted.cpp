#include "scripted.h"

#include <QCoreApplication>
#include <QPrinter>

namespace varen::test {

core::MessageAnswer ScriptedDialogs::message(QWidget*, const QString& text, const QString& title,
                                             core::MessageButtons buttons, core::MessageIcon icon)
{
    shown.append({text, title, buttons, icon});
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == core::MessageButtons::Ok || buttons == core::MessageButtons::OkCancel ? core::MessageAnswer::Ok
                                                                                            : core::MessageAnswer::No;
}

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& prompt, const QString& title, const QString& defaultText)
{
    prompts << title + QStringLiteral(": ") + prompt;
    defaults << defaultText;
    return inputs.isEmpty() ? std::nullopt : inputs.takeFirst();
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const QString&, const QString& filter)
{
    fileFilters << filter;
    return files.isEmpty() ? std::nullopt : files.takeFirst();
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const QString&, const QString& filter, const QString&)
{
    fileFilters << filter;
    return files.isEmpty() ? std::nullopt : files.takeFirst();
}

void FixedClock::wait(int milliseconds)
{
    ++waits;
    now_ = now_.addMSecs(std::max(milliseconds, 0));
    QCoreApplication::processEvents();
}

bool CountingSound::play(const QString& wavePath)
{
    if (!platform::looksLikeWave(wavePath))
        return false;
    played << wavePath;
    return true;
}

bool RecordingShell::open(const QString& path)
{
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

} // namespace varen::test

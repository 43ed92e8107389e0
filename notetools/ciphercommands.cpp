// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/ciphercommands.h"

#include "calendar/daykeeper.h"
#include "calendar/notefile.h"
#include "core/atomicfile.h"
#include "core/boxtext.h"
#include "core/notebox.h"
#include "core/textcodec.h"
#include "core/textfile.h"
#include "core/waitcursor.h"
#include "i18n/language.h"
#include "i18n/lengua.h"
#include "notetools/cipher.h"
#include "notetools/notecaret.h"
#include "notetools/noteedit.h"

namespace varen::notetools {

using core::MessageIcon;
using core::WaitCursor;

CipherCommands::CipherCommands(const NoteToolContext& tools) : QObject(&tools.day), tools_(tools) {}

void CipherCommands::cipher()
{
    if (!tools_.noteShown() || tools_.box().toPlainText().isEmpty() || tools_.box().isReadOnly())
        return;
    const QString text = storedText(tools_.box());
    const i18n::LenguaEntry tooLong = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::cipherTooLong);
    // The longest note the prompt's warning promises to cipher; a longer one is refused before it.
    constexpr qsizetype longestCipheredNote = 6143;
    if (text.size() > longestCipheredNote) {
        tools_.message(tooLong.messageText, tooLong.messageTitle, tooLong.icon);
        return;
    }
    if (!core::fitsWindows1252(text)) {
        tools_.message(tr("La nota tiene caracteres que el cifrado no puede representar: la nota queda como está."), {},
                       MessageIcon::Exclamation);
        return;
    }
    const QString prompt = tr("Ingrese un número entre 1 y 999") + QStringLiteral("\r\n")
        + tr("No olvide dicho número, caso contrario, no podrá recuperar el texto de la nota") + QStringLiteral("\r\n\r\n")
        + tr("IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el "
             "tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro "
             "de notas, y hacer irrecuperable el texto");
    const auto answer = tools_.environment.dialogs.input(tools_.parentWidget(), prompt, tr("CIFRAR TEXTO"));
    const auto number = answer ? readCipherNumber(*answer) : std::nullopt;
    if (!number)
        return;
    // Up to five characters for each one: with some numbers even a note within the warning's
    // length would pass the note's limit and lose its end, so it is refused with the same text.
    if (cipherRefusal(text, *number, calendar::noteCharacterLimit) != CipherRefusal::None) {
        tools_.message(tooLong.messageText, tooLong.messageTitle, tooLong.icon);
        return;
    }
    const QString file = tools_.day.openDay().noteFile;
    const WaitCursor hourglass;
    tools_.showProgress(static_cast<int>(text.size()));
    const core::WriteOutcome written = core::writeFileAtomically(file, core::encodeText(cipherFileForm(text, *number)));
    const core::TextFileReading reading
        = written.ok ? core::readTextFile(file, calendar::largestNoteFileBytes) : core::TextFileReading{};
    const auto ciphered
        = reading.status == core::TextFileReading::Status::Read ? cipheredTextFromFile(reading.text) : std::nullopt;
    tools_.hideProgress();
    if (!ciphered) {
        tools_.day.reportWriteFailure(file, written.ok ? reading.error : written.error);
        return;
    }
    replaceNote(tools_.box(), *ciphered);
}

void CipherCommands::decipher()
{
    if (!tools_.noteShown() || tools_.box().toPlainText().isEmpty() || tools_.box().isReadOnly())
        return;
    const auto answer = tools_.environment.dialogs.input(
        tools_.parentWidget(), tr("Ingrese el código que utilizó para cifrar el texto"), tr("DESCIFRAR TEXTO"));
    const auto number = answer ? readCipherNumber(*answer) : std::nullopt;
    if (!number)
        return;
    const QString file = tools_.day.openDay().noteFile;
    const core::TextFileReading reading = core::readTextFile(file, calendar::largestNoteFileBytes);
    if (reading.status != core::TextFileReading::Status::Read)
        return; // no ciphered file to read: nothing changes
    const Deciphered result = decipherText(reading.text, *number);
    if (result.outcome != Deciphered::Outcome::Done)
        return; // a wrong number, or no ciphered note: the box and the file stay as they are
    {
        const WaitCursor hourglass;
        // One step of the box's undo history: Undo brings the ciphered text back.
        replaceNote(tools_.box(), result.text);
    }
    const core::WriteOutcome written = calendar::writeNote(file, core::boxText(tools_.box()));
    if (!written.ok)
        tools_.day.reportWriteFailure(file, written.error);
}

} // namespace varen::notetools

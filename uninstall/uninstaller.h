#pragma once

#include "core/dialogs.h"
#include "core/settings.h"
#include "platform/windowsfolders.h"

namespace varen::uninstall {

// The language of the question: a missing "Idioma" gives English, a text that is no number
// Spanish, otherwise its number (which may be no language: then no question is asked).
int questionLanguage(const QString& idioma);

// The question about the notes in a language 0 to 4: the Yes paragraph, an empty line, the No
// paragraph.
QString notesQuestion(int language);

// Removes what the organiser left: its settings keys and start-at-login entries, the data
// root's files and folders, keeping the day notes in the keep folder unless the user answers
// Yes. A note that cannot be moved into the keep folder (a file of its name is there already)
// stays in the notes folder, which is then kept with the data root. Ends with the "Ok" box.
void runUninstall(core::SettingsStore& settings, const platform::WindowsFolders& windows, core::Dialogs& dialogs);

} // namespace varen::uninstall

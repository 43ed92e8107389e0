// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "platform/windowsfolders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace varen::uninstall {

// The language of the question: a missing "Idioma" gives English, a text that is no number
// Spanish, otherwise its number (which may be no language: then no question is asked).
int questionLanguage(const QString& idioma);

// The question about the notes in a language 0 to 4: the Yes paragraph, an empty line, the No
// paragraph.
QString notesQuestion(int language);
// The same question when the user's language cannot be known: the Yes paragraph in the five
// languages, an empty line, the No paragraph in the five languages.
QString notesQuestionInEveryLanguage();

// The user's language as far as it can be known. The text is what "Idioma" held (or, for a hive
// that was set aside as damaged, what its copy still shows) and is kept while data of the user's
// is left behind; the number is the question language, nothing when the hive that holds it could
// not be read, so that every message is shown in all five languages.
struct StoredLanguage {
    QString text;
    std::optional<int> number;
};

// The "Idioma" value of the settings key as a damaged hive's text still shows it, when it is
// one of "0" to "4"; nothing when it cannot be made out.
std::optional<QString> languageInDamagedHive(const QByteArray& hiveText);

// What a run could not remove. Nothing here was deleted: it is all where the lists say.
struct Leftovers {
    QStringList damagedSettings;    // the settings store's notices of hives set aside
    QStringList unreadableSettings; // hive files that could not be read, so could not be cleaned
    bool notesFolderUnreadable = false;
    QStringList notesNotMoved;   // still in the notes folder: the keep folder would not take them
    QStringList notesNotDeleted; // still in the notes folder: they could not be deleted
    bool notesMoved = false;     // some notes went into the keep folder
    QStringList foldersLeft;     // data folders still there at the end

    bool nothingLeft() const;
};

// The final box's text: "Ok" when nothing was left; otherwise what was left and where, in the
// language, or in all five when it is none of them.
QString finalMessage(const Leftovers& left, const core::DataPaths& paths, std::optional<int> language);

// Tells about damaged hives set aside (one notice each, as the settings store gives them), in the
// language, or in all five when it is none of them.
QString damagedSettingsMessage(const QStringList& notices, std::optional<int> language);

// Removes what the organiser left: its data root's files and folders, keeping the day notes in
// the keep folder unless the user answers Yes, then its settings keys and start-at-login entries.
// Nothing that cannot be moved, read or deleted is lost: it stays where it is, the settings
// keep the user's language while data is left, and the final box says what was left and where
// ("Ok" when nothing was). A damaged hive is reported before the question.
void runUninstall(core::SettingsStore& settings, const platform::WindowsFolders& windows, core::Dialogs& dialogs);

} // namespace varen::uninstall

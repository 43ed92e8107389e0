// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/storagenotices.h"

#include "platform/atomicwrite.h"

#include <QDir>

namespace varen::core {

namespace {

// Joins the language lines, then one empty line, then the details, all with LF breaks. For
// example, lines {a, b} with details {d} give "a\nb\n\nd". An empty details list still ends the
// text with "\n" after the last language line.
QString inEveryLanguage(std::initializer_list<QString> lines, const QStringList& details)
{
    return (QStringList(lines) << QString() << details).join(u'\n');
}

} // namespace

// The folder is the only detail. It is shown with the platform's separators under the five
// language lines.
QString unusableFolderMessage(const QString& folder)
{
    return inEveryLanguage(
        {
            QStringLiteral("No se puede escribir en la carpeta de datos:"),
            QStringLiteral("The data folder cannot be written:"),
            QStringLiteral("Le dossier des données n'est pas accessible en écriture :"),
            QStringLiteral("Impossibile scrivere nella cartella dei dati:"),
            QStringLiteral("Não é possível escrever na pasta de dados:"),
        },
        {QDir::toNativeSeparators(folder)});
}

// Picks the text by the problem's kind. Every kind gives the settings file path, with native
// separators, as its first detail and the problem's detail as its second.
QString settingsProblemMessage(const platform::HiveProblem& problem)
{
    const QString hive = QDir::toNativeSeparators(problem.hiveFile);
    switch (problem.kind) {
    // Only this kind passes the detail through toNativeSeparators as well. The other two kinds
    // show it unchanged.
    case platform::HiveProblem::Kind::KeptAside:
        return inEveryLanguage(
            {
                QStringLiteral("Los ajustes guardados estaban dañados; se conservan aparte y se empieza con ajustes nuevos."),
                QStringLiteral("The stored settings were damaged; they are kept aside and new settings are started."),
                QStringLiteral("Les réglages enregistrés étaient endommagés ; ils sont conservés à part et de nouveaux réglages "
                               "commencent."),
                QStringLiteral(
                    "Le impostazioni salvate erano danneggiate; sono conservate a parte e si riparte con impostazioni nuove."),
                QStringLiteral(
                    "As definições guardadas estavam danificadas; foram guardadas à parte e começam definições novas."),
            },
            {hive, QDir::toNativeSeparators(problem.detail)});
    case platform::HiveProblem::Kind::Unreadable:
        return inEveryLanguage(
            {
                QStringLiteral("No se pueden leer los ajustes guardados; se dejan como están y no se guardará ningún ajuste:"),
                QStringLiteral("The stored settings cannot be read; they are left as they are and no setting will be stored:"),
                QStringLiteral("Les réglages enregistrés ne peuvent pas être lus ; ils restent tels quels et aucun réglage ne "
                               "sera enregistré :"),
                QStringLiteral(
                    "Impossibile leggere le impostazioni salvate; restano come sono e nessuna impostazione verrà salvata:"),
                QStringLiteral("Não é possível ler as definições guardadas; ficam como estão e nenhuma definição será guardada:"),
            },
            {hive, problem.detail});
    case platform::HiveProblem::Kind::Unwritable:
        return inEveryLanguage(
            {
                QStringLiteral("No se pudieron guardar los ajustes; se conservan los anteriores:"),
                QStringLiteral("The settings could not be stored; the previous ones are kept:"),
                QStringLiteral("Les réglages n'ont pas pu être enregistrés ; les précédents sont conservés :"),
                QStringLiteral("Impossibile salvare le impostazioni; si conservano le precedenti:"),
                QStringLiteral("Não foi possível guardar as definições; mantêm-se as anteriores:"),
            },
            {hive, problem.detail});
    }
    // Reached only when the kind matches none of the three cases. It then gives an empty string.
    return {};
}

// Every kept-aside file gets native separators and one line of its own under the language lines.
// An empty list gives only the language lines and a trailing break.
QString leftoverWritesMessage(const QStringList& keptAside)
{
    QStringList files;
    for (const QString& file : keptAside)
        files << QDir::toNativeSeparators(file);
    return inEveryLanguage(
        {
            QStringLiteral("Una escritura interrumpida dejó datos que no llegaron a guardarse; se conservan aparte:"),
            QStringLiteral("An interrupted write left data that was never stored; it is kept aside:"),
            QStringLiteral("Une écriture interrompue a laissé des données jamais enregistrées ; elles sont conservées à part :"),
            QStringLiteral("Una scrittura interrotta ha lasciato dati mai salvati; sono conservati a parte:"),
            QStringLiteral("Uma escrita interrompida deixou dados que nunca foram guardados; foram guardados à parte:"),
        },
        files);
}

// Cleans the settings folder, the data root and the five data folders other than notes, in that
// order. It gathers every file each cleaning kept aside, in the same folder order.
QStringList cleanLeftoverWritesBesideNotes(const DataPaths& paths, const QString& settingsFolder)
{
    QStringList keptAside;
    // The data root holds the anniversary list, the contacts printout and the connection log.
    for (const QString& folder : {settingsFolder, paths.dataRoot, paths.tasksFolder, paths.alarmsFolder,
                                  paths.anniversariesFolder, paths.agendaFolder, paths.contactsFolder})
        keptAside << platform::cleanLeftoverWrites(folder).keptAside;
    return keptAside;
}

// Hands the cleaner the leftovers the index found at its last listing, along with the folder. The
// result is right only while nothing has written into the notes folder since that listing.
QStringList cleanLeftoverNoteWrites(const DataFolderIndex& listedNotes)
{
    return platform::cleanLeftoverWrites(listedNotes.folder(), listedNotes.leftoversAtLastListing()).keptAside;
}

// The one-step form covers the same folders as the two steps, with the notes folder last. Here the
// notes folder is cleaned by the folder alone, with no earlier listing.
QStringList cleanLeftoverWrites(const DataPaths& paths, const QString& settingsFolder)
{
    return cleanLeftoverWritesBesideNotes(paths, settingsFolder) << platform::cleanLeftoverWrites(paths.notesFolder).keptAside;
}

} // namespace varen::core

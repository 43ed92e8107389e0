// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/lengua.h"

#include "i18n/translations.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <utility>

namespace varen::i18n {

namespace {

using core::MessageIcon;

// One entry of the table whose wording is a text (and perhaps a title) in five languages.
// Spanish in the code; the other languages come from the translation files (context "lengua",
// the entry number telling apart entries that share a Spanish text).
struct TextEntry {
    // The number lengua is asked for; rows are found by it, the first match winning.
    int numero;
    LenguaAction action;
    TranslatableText text;
    // A null source makes text return an empty string, so rows without a title get an empty one.
    TranslatableText title{nullptr, nullptr};
    MessageIcon icon = MessageIcon::None;
};

// Shared by several rows below: the search title by three, and each stay-on-top text by two
// tooltip rows.
constexpr TranslatableText findTextTitle = QT_TRANSLATE_NOOP3("lengua", "BUSCAR TEXTO", "40");
// While the mode is on, the tooltip offers to turn it off, so the on-state rows use this text and
// the off-state rows the next.
constexpr TranslatableText stayOnTopOff = QT_TRANSLATE_NOOP3("lengua", "Desactivar Siempre Visible", "36");
constexpr TranslatableText stayOnTopOn = QT_TRANSLATE_NOOP3("lengua", "Siempre Visible", "37");

// An entry a line, as the table is read.

// clang-format off
const std::array<TextEntry, 22> textEntries{{
    {lenguaNumber::textFileFilter, LenguaAction::DialogFilter,
     QT_TRANSLATE_NOOP3("lengua", "Archivos de Texto (*.TXT)|*.TXT", "7")},
    {lenguaNumber::insertFileTooLarge, LenguaAction::SetMessage,
     QT_TRANSLATE_NOOP3("lengua",
                        "El tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas ... ¿Quieres "
                        "insertar los primeros ~28Kb del archivo de todas formas?",
                        "8")},
    {lenguaNumber::insertFilePartly, LenguaAction::SetMessage,
     QT_TRANSLATE_NOOP3("lengua",
                        "La suma del contenido del cuadro de texto más el tamaño del archivo a insertar supera la capacidad "
                        "permitida del cuadro de notas (~28Kb.)... ¿Quieres insertar sólo parte del archivo de todas formas?",
                        "9")},
    {lenguaNumber::noteFull, LenguaAction::SetMessage,
     QT_TRANSLATE_NOOP3("lengua", "El cuadro de texto alcanzó el máximo permitido. No se puede insertar ningún archivo !! ",
                        "10"),
     QT_TRANSLATE_NOOP3("lengua", "Tamaño Máximo Permitido en Cuadro de Notas (~28Kb.)", "10 title")},
    {lenguaNumber::searchFinished, LenguaAction::ShowMessage,
     QT_TRANSLATE_NOOP3("lengua", "Finalizada la búsqueda del texto %1", "13"), findTextTitle, MessageIcon::Information},
    {lenguaNumber::cipherTooLong, LenguaAction::ShowMessage,
     QT_TRANSLATE_NOOP3("lengua",
                        "IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, "
                        "aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) "
                        "permitidos para el cuadro de notas, y hacer irrecuperable el texto",
                        "18"),
     QT_TRANSLATE_NOOP3("lengua", "CIFRAR TEXTO", "18 title"), MessageIcon::Information},
    {lenguaNumber::noteSavedAs, LenguaAction::ShowMessage,
     QT_TRANSLATE_NOOP3("lengua", "Se ha guardado la nota actual en: %1", "20")},
    {lenguaNumber::waveFileFilter, LenguaAction::DialogFilter, QT_TRANSLATE_NOOP3("lengua", "Archivos de Audio WAV|*.WAV", "21")},
    {lenguaNumber::pictureFileFilter, LenguaAction::DialogFilter,
     QT_TRANSLATE_NOOP3("lengua",
                        "Imagenes Mapa de Bits|*.BMP|Imagenes JPG|*.JPG|Imagenes JPEG|*.JPEG|Imagenes Windows "
                        "Metafiles|*.WMF|Imagenes GIF|*.GIF|Iconos de Imagenes|*.ICO",
                        "23")},
    {lenguaNumber::deleteAllNotes, LenguaAction::SetMessage,
     QT_TRANSLATE_NOOP3("lengua", "Se eliminarán todos las notas... ¿Quieres borrarlas?", "31")},
    // Two lines: the statement, then (as the "title" of this row) the question.
    {lenguaNumber::deleteNotesBeforeToday, LenguaAction::SetMessage,
     QT_TRANSLATE_NOOP3("lengua", "Se eliminarán todos las notas anteriores a hoy...", "32"),
     QT_TRANSLATE_NOOP3("lengua", "¿Quieres borrarlas?", "32 question")},
    {lenguaNumber::noteLimitReached, LenguaAction::ShowMessage,
     QT_TRANSLATE_NOOP3("lengua", "Se ha alcanzado el tamaño máximo para el cuadro de notas", "34")},
    {lenguaNumber::stayOnTopIsOn, LenguaAction::ToolbarTooltip, stayOnTopOff},
    {lenguaNumber::stayOnTopIsOff, LenguaAction::ToolbarTooltip, stayOnTopOn},
    // 38 and 39 repeat 36 and 37 for a second button; no caller asks for them.
    {38, LenguaAction::ToolbarTooltip, stayOnTopOff},
    {39, LenguaAction::ToolbarTooltip, stayOnTopOn},
    {lenguaNumber::searchPrompt, LenguaAction::InputBox,
     QT_TRANSLATE_NOOP3("lengua", "Ingrese el texto que desea buscar en todas las notas", "40 prompt"), findTextTitle},
    {lenguaNumber::searchNotFound, LenguaAction::ShowMessage, QT_TRANSLATE_NOOP3("lengua", "No se encontró el texto %1", "42"),
     findTextTitle, MessageIcon::Information},
    // The title of 44 is the same Spanish words in every language.
    {lenguaNumber::pasteLimit,
     LenguaAction::ShowMessage,
     QT_TRANSLATE_NOOP3("lengua", "Sólo se almacenarán 28000 caracteres en el cuadro de notas", "44"),
     {nullptr, nullptr},
     MessageIcon::Information},
    {lenguaNumber::saveNoteAsTitle, LenguaAction::SetMessage,
     QT_TRANSLATE_NOOP3("lengua", "Guardar la Nota en un Archivo Externo", "48")},
    {lenguaNumber::goToDatePrompt, LenguaAction::SetMessage,
     QT_TRANSLATE_NOOP3("lengua", "Ingrese la fecha a la que quiere ir.(Ej: 08012003)", "50"),
     QT_TRANSLATE_NOOP3("lengua", "Ir a Fecha ...", "50 title")},
    {lenguaNumber::findReplaceCaptions, LenguaAction::FindReplaceCaptions, {nullptr, nullptr}},
}};
// clang-format on

// Entry 49: the captions of the find-and-replace window.
const std::array<std::pair<const char*, TranslatableText>, 8> findReplaceCaptions{{
    {"Form9", QT_TRANSLATE_NOOP3("lengua", "Buscar y Reemplazar ...", "49 Form9")},
    {"Command1", QT_TRANSLATE_NOOP3("lengua", "Buscar", "49 Command1")},
    {"Command2", QT_TRANSLATE_NOOP3("lengua", "Buscar Siguiente", "49 Command2")},
    {"Command3", QT_TRANSLATE_NOOP3("lengua", "Reemplazar", "49 Command3")},
    {"Command4", QT_TRANSLATE_NOOP3("lengua", "Reemplazar Todas", "49 Command4")},
    {"Label1", QT_TRANSLATE_NOOP3("lengua", "Buscar", "49 Label1")},
    {"Label2", QT_TRANSLATE_NOOP3("lengua", "Reemplazar", "49 Label2")},
    {"Command5.toolTip", QT_TRANSLATE_NOOP3("lengua", "Volver", "49 Command5")},
}};

// Translates in context "lengua"; a row with no Spanish source, such as the find-and-replace row,
// gives an empty string without a lookup.
QString text(Language language, TranslatableText spanish)
{
    return spanish.source ? translated(language, "lengua", spanish) : QString();
}

// Entry 1: day/month/year, except month-day-year in English.
QString dateCaption(Language language, const QString& key)
{
    // The key is read as four digits of year, two of month, two of day: "20030108" gives
    // 01-08-2003 in English and 08/01/2003 in the others; a shorter key leaves the missing parts
    // empty.
    const QString year = key.left(4), month = key.mid(4, 2), day = key.mid(6, 2);
    return language == Language::English ? month + u'-' + day + u'-' + year : day + u'/' + month + u'/' + year;
}

} // namespace

LenguaEntry lengua(Language dialecto, int numero, const LenguaContext& context)
{
    // A default entry is the answer for a language outside the table's range and for a number with
    // no row.
    LenguaEntry entry;
    const int language = static_cast<int>(dialecto);
    if (language < 0 || language >= languageCount)
        return entry;

    // The note date has no table row: it is built from the selected date alone.
    if (numero == lenguaNumber::noteDate) {
        entry.action = LenguaAction::DateCaption;
        entry.noteDateCaption = dateCaption(dialecto, context.selectedDate);
        return entry;
    }
    // A linear search over the 22 rows.
    const auto row
        = std::find_if(textEntries.begin(), textEntries.end(), [numero](const TextEntry& e) { return e.numero == numero; });
    if (row == textEntries.end())
        return entry;

    // Action and icon are copied for every row found, so a row without an icon gives
    // MessageIcon::None.
    entry.action = row->action;
    entry.icon = row->icon;
    // Every row's text is translated first, even where the action then ignores it.
    const QString wording = text(dialecto, row->text);
    // The action decides where the wording goes; message, input-box and set-message rows take both
    // text and title.
    switch (row->action) {
    case LenguaAction::DialogFilter: entry.filter = wording; break;
    case LenguaAction::ToolbarTooltip: entry.tooltip = wording; break;
    case LenguaAction::FindReplaceCaptions:
        // Captions keep the table's order, each with its control name; the last name carries a
        // ".toolTip" suffix rather than a bare control name.
        for (const auto& [control, spanish] : findReplaceCaptions)
            entry.captions.emplace_back(QString::fromLatin1(control), text(dialecto, spanish));
        break;
    default:
        entry.messageText = wording;
        entry.messageTitle = text(dialecto, row->title);
        break;
    }

    // Placeholders are filled after translation, so the translated wording's %1 takes the value:
    // searchNotFound with search text "abc" gives "No se encontró el texto abc" in Spanish.
    switch (numero) {
    case lenguaNumber::searchFinished:
    case lenguaNumber::searchNotFound: entry.messageText = entry.messageText.arg(context.searchText); break;
    case lenguaNumber::noteSavedAs: entry.messageText = entry.messageText.arg(context.chosenFile); break;
    case lenguaNumber::deleteNotesBeforeToday:
        entry.messageText += QStringLiteral("\r\n") + std::exchange(entry.messageTitle, QString());
        break;
    // The prompt offers the previous search text as its default answer.
    case lenguaNumber::searchPrompt: entry.defaultAnswer = context.searchText; break;
    // This title is fixed Spanish in every language, replacing the row's empty title.
    case lenguaNumber::pasteLimit: entry.messageTitle = QStringLiteral("PEGAR TEXTO"); break;
    default: break;
    }
    return entry;
}

} // namespace varen::i18n

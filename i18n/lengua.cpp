#include "i18n/lengua.h"

#include "i18n/translations.h"

#include <QtGlobal>

namespace varen::i18n {

namespace {

using core::MessageButtons;
using core::MessageIcon;

// Spanish in the code; the other languages come from the translation files (context "lengua",
// the entry number telling apart entries that share a Spanish text).
QString text(Language language, TranslatableText spanish) { return translated(language, "lengua", spanish); }

constexpr TranslatableText findTextTitle = QT_TRANSLATE_NOOP3("lengua", "BUSCAR TEXTO", "40");

} // namespace

LenguaEntry lengua(Language dialecto, int numero, const LenguaContext& context)
{
    LenguaEntry entry;
    const int language = static_cast<int>(dialecto);
    if (language < 0 || language >= languageCount)
        return entry;
    const Language l = dialecto;

    switch (numero) {
    case 1: {
        entry.action = LenguaAction::DateCaption;
        const QString& key = context.selectedDate;
        const QString year = key.left(4), month = key.mid(4, 2), day = key.mid(6, 2);
        entry.noteDateCaption = l == Language::English ? month + u'-' + day + u'-' + year : day + u'/' + month + u'/' + year;
        break;
    }
    case 7:
        entry.action = LenguaAction::DialogFilter;
        entry.filter = text(l, QT_TRANSLATE_NOOP3("lengua", "Archivos de Texto (*.TXT)|*.TXT", "7"));
        break;
    case 8:
        entry.action = LenguaAction::SetMessage;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "El tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas ... ¿Quieres insertar los primeros ~28Kb del archivo de todas formas?", "8"));
        break;
    case 9:
        entry.action = LenguaAction::SetMessage;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "La suma del contenido del cuadro de texto más el tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas (~28Kb.)... ¿Quieres insertar sólo parte del archivo de todas formas?", "9"));
        break;
    case 10:
        entry.action = LenguaAction::SetMessage;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "El cuadro de texto alcanzó el máximo permitido. No se puede insertar ningún archivo !! ", "10"));
        entry.messageTitle = text(l, QT_TRANSLATE_NOOP3("lengua", "Tamaño Máximo Permitido en Cuadro de Notas (~28Kb.)", "10 title"));
        break;
    case 13:
        entry.action = LenguaAction::ShowMessage;
        entry.icon = MessageIcon::Information;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "Finalizada la búsqueda del texto %1", "13")).arg(context.searchText);
        entry.messageTitle = text(l, findTextTitle);
        break;
    case 18:
        entry.action = LenguaAction::ShowMessage;
        entry.icon = MessageIcon::Information;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro de notas, y hacer irrecuperable el texto", "18"));
        entry.messageTitle = text(l, QT_TRANSLATE_NOOP3("lengua", "CIFRAR TEXTO", "18 title"));
        break;
    case 20:
        entry.action = LenguaAction::ShowMessage;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "Se ha guardado la nota actual en: %1", "20")).arg(context.chosenFile);
        break;
    case 21:
        entry.action = LenguaAction::DialogFilter;
        entry.filter = text(l, QT_TRANSLATE_NOOP3("lengua", "Archivos de Audio WAV|*.WAV", "21"));
        break;
    case 23:
        entry.action = LenguaAction::DialogFilter;
        entry.filter = text(l, QT_TRANSLATE_NOOP3("lengua", "Imagenes Mapa de Bits|*.BMP|Imagenes JPG|*.JPG|Imagenes JPEG|*.JPEG|Imagenes Windows Metafiles|*.WMF|Imagenes GIF|*.GIF|Iconos de Imagenes|*.ICO", "23"));
        break;
    case 31:
        entry.action = LenguaAction::SetMessage;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "Se eliminarán todos las notas... ¿Quieres borrarlas?", "31"));
        break;
    case 32:
        entry.action = LenguaAction::SetMessage;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "Se eliminarán todos las notas anteriores a hoy...", "32")) + QStringLiteral("\r\n")
                            + text(l, QT_TRANSLATE_NOOP3("lengua", "¿Quieres borrarlas?", "32 question"));
        break;
    case 34:
        entry.action = LenguaAction::ShowMessage;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "Se ha alcanzado el tamaño máximo para el cuadro de notas", "34"));
        break;
    case 36:
    case 38:
        entry.action = LenguaAction::ToolbarTooltip;
        entry.tooltip = text(l, QT_TRANSLATE_NOOP3("lengua", "Desactivar Siempre Visible", "36"));
        break;
    case 37:
    case 39:
        entry.action = LenguaAction::ToolbarTooltip;
        entry.tooltip = text(l, QT_TRANSLATE_NOOP3("lengua", "Siempre Visible", "37"));
        break;
    case 40:
        entry.action = LenguaAction::InputBox;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "Ingrese el texto que desea buscar en todas las notas", "40 prompt"));
        entry.messageTitle = text(l, findTextTitle);
        entry.defaultAnswer = context.searchText;
        break;
    case 42:
        entry.action = LenguaAction::ShowMessage;
        entry.icon = MessageIcon::Information;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "No se encontró el texto %1", "42")).arg(context.searchText);
        entry.messageTitle = text(l, findTextTitle);
        break;
    case 44:
        entry.action = LenguaAction::ShowMessage;
        entry.icon = MessageIcon::Information;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "Sólo se almacenarán 28000 caracteres en el cuadro de notas", "44"));
        entry.messageTitle = QStringLiteral("PEGAR TEXTO");
        break;
    case 48:
        entry.action = LenguaAction::SetMessage;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "Guardar la Nota en un Archivo Externo", "48"));
        break;
    case 49: {
        entry.action = LenguaAction::FindReplaceCaptions;
        const std::pair<const char*, TranslatableText> captions[] = {
            {"Form9", QT_TRANSLATE_NOOP3("lengua", "Buscar y Reemplazar ...", "49 Form9")},
            {"Command1", QT_TRANSLATE_NOOP3("lengua", "Buscar", "49 Command1")},
            {"Command2", QT_TRANSLATE_NOOP3("lengua", "Buscar Siguiente", "49 Command2")},
            {"Command3", QT_TRANSLATE_NOOP3("lengua", "Reemplazar", "49 Command3")},
            {"Command4", QT_TRANSLATE_NOOP3("lengua", "Reemplazar Todas", "49 Command4")},
            {"Label1", QT_TRANSLATE_NOOP3("lengua", "Buscar", "49 Label1")},
            {"Label2", QT_TRANSLATE_NOOP3("lengua", "Reemplazar", "49 Label2")},
            {"Command5.toolTip", QT_TRANSLATE_NOOP3("lengua", "Volver", "49 Command5")},
        };
        for (const auto& [control, spanish] : captions)
            entry.captions.emplace_back(QString::fromLatin1(control), text(l, spanish));
        break;
    }
    case 50:
        entry.action = LenguaAction::SetMessage;
        entry.messageText = text(l, QT_TRANSLATE_NOOP3("lengua", "Ingrese la fecha a la que quiere ir.(Ej: 08012003)", "50"));
        entry.messageTitle = text(l, QT_TRANSLATE_NOOP3("lengua", "Ir a Fecha ...", "50 title"));
        break;
    default:
        break;
    }
    return entry;
}

} // namespace varen::i18n

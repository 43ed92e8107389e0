// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programoptions.h"

#include "i18n/translations.h"

#include <QCoreApplication>

namespace varen::shell {

namespace {

// The same string is written out in every QT_TRANSLATE_NOOP below; text() looks each Spanish
// source up under this one, so the two must stay equal for a marked string to be found.
constexpr const char* context = "varen::shell::ProgramOptions";

QString text(i18n::Language language, const char* spanish) { return i18n::translated(language, context, spanish); }

bool isHelp(const QString& argument)
{
    // Only these three spellings count, compared whole, so "--help=x" or "-hv" fall through and
    // are taken as unknown options.
    return argument == QStringLiteral("--help") || argument == QStringLiteral("-h") || argument == QStringLiteral("-?");
}

bool isVersion(const QString& argument) { return argument == QStringLiteral("--version") || argument == QStringLiteral("-v"); }

} // namespace

ProgramOptions readProgramOptions(const QStringList& arguments)
{
    ProgramOptions options;
    // The program's name is skipped. A help or version argument returns at once with nothing else
    // filled in, even after an unknown one: varen --bogus -h gives Help. Only the first unknown
    // argument is kept.
    for (const QString& argument : arguments.mid(1)) {
        if (isHelp(argument))
            return {ProgramOptions::Request::Help, false, {}, {}};
        if (isVersion(argument))
            return {ProgramOptions::Request::Version, false, {}, {}};
        // An empty argument falls to the last branch and stores an empty string, so unknown stays
        // empty and a later unknown argument still takes its place; a lone "-" is kept as unknown.
        if (argument == QStringLiteral("--quit-when-shown"))
            options.quitWhenShown = true;
        else if (!argument.startsWith(u'-') && !argument.isEmpty())
            options.files << argument;
        else if (options.unknown.isEmpty())
            options.unknown = argument;
    }
    // The request becomes Unknown only after the loop, so files and quitWhenShown are still filled
    // in beside the offending argument.
    if (!options.unknown.isEmpty())
        options.request = ProgramOptions::Request::Unknown;
    return options;
}

// Options in neither list, the program's own included, pass through unchanged for
// readProgramOptions to judge.
QStringList withoutToolkitOptions(const QStringList& arguments)
{
    // Qt's options, with one dash or two; those of the first list take the next argument as value
    // unless written "-name=value".
    static const QStringList withValue{
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("display"),
        QStringLiteral("geometry"),        QStringLiteral("name"),
        QStringLiteral("title"),           QStringLiteral("visual"),
        QStringLiteral("style"),           QStringLiteral("stylesheet"),
        QStringLiteral("session"),         QStringLiteral("qmljsdebugger"),
    };
    static const QStringList alone{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                   QStringLiteral("dograb"), QStringLiteral("testability")};
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Plain arguments, a lone "-" and "--" are never toolkit options and always stay.
        if (!argument.startsWith(u'-') || argument == QStringLiteral("-") || argument == QStringLiteral("--")) {
            kept << argument;
            continue;
        }
        // One or two leading dashes are dropped and everything from the first '=' on is cut:
        // "--platform=xcb" and "-platform" both give "platform".
        const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1).section(u'=', 0, 0);
        if (withValue.contains(name)) {
            // Written "-platform xcb", the value is the next argument and is skipped along with
            // it; written "-platform=xcb", only this argument goes. When such an option comes
            // last, the increment ends the loop.
            if (!argument.contains(u'='))
                ++i; // its value
        } else if (!alone.contains(name)) {
            kept << argument;
        }
    }
    return kept;
}

bool asksForHelpOrVersion(const QStringList& arguments)
{
    // readProgramOptions stops at the first help or version argument, so an unknown option before
    // it does not stop this from answering true.
    const auto request = readProgramOptions(arguments).request;
    return request == ProgramOptions::Request::Help || request == ProgramOptions::Request::Version;
}

QString helpText(i18n::Language language, const QString& defaultRoot)
{
    // The translated word for the file placeholder, used in the usage line and put in place of
    // "ARCHIVO" in the option names below.
    const QString file = text(language, QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "ARCHIVO"));
    QString help;
    help += text(language, QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "Uso: varen [opción]"))
        + QStringLiteral(" [%1…]").arg(file) + u'\n';
    help += text(language,
                 QT_TRANSLATE_NOOP("varen::shell::ProgramOptions",
                                   "Varen's Calendar, una agenda personal en torno a un calendario mensual. "
                                   "Sin opciones abre la agenda."))
        + QStringLiteral("\n\n");
    help += text(language, QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "Opciones:")) + u'\n';
    // QT_TRANSLATE_NOOP only marks each description for extraction and yields the Spanish literal;
    // the loop translates it. Option names stay untranslated except for the file placeholder.
    const QList<std::pair<const char*, const char*>> options{
        {"--help, -h", QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "muestra esta ayuda")},
        {"--version, -v", QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "muestra la versión")},
        {"--backup", QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "guarda ahora una copia de seguridad de los datos")},
        {"--export-ical ARCHIVO",
         QT_TRANSLATE_NOOP("varen::shell::ProgramOptions",
                           "escribe la agenda, las alarmas, los aniversarios, las tareas y las "
                           "notas en un archivo iCalendar")},
        {"--import-ical ARCHIVO",
         QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "añade los eventos de un archivo iCalendar a los datos")},
        {"--export-vcard ARCHIVO",
         QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "escribe los contactos en un archivo vCard")},
        {"--import-vcard ARCHIVO",
         QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "añade los contactos de un archivo vCard a la libreta")},
        {"--sync-account URL USER",
         QT_TRANSLATE_NOOP("varen::shell::ProgramOptions",
                           "guarda la cuenta de un servidor CalDAV; la contraseña se lee de la entrada estándar y se "
                           "guarda en el almacén de secretos del escritorio")},
        {"--sync [--confirm-deletions]",
         QT_TRANSLATE_NOOP("varen::shell::ProgramOptions",
                           "sincroniza el calendario con esa cuenta (la contraseña, del almacén de secretos o de la "
                           "entrada estándar); borrar más de la cuarta parte de los elementos pide --confirm-deletions")},
        {"ARCHIVO…",
         QT_TRANSLATE_NOOP("varen::shell::ProgramOptions",
                           "un calendario (iCalendar) o unos contactos (vCard) que importar, como al abrirlos con la "
                           "agenda; si ya está abierta, se importan en ella")},
        {"--quit-when-shown",
         QT_TRANSLATE_NOOP("varen::shell::ProgramOptions",
                           "termina en cuanto se ha dibujado la primera ventana, tras escribir "
                           "\"shown\"; sirve para medir el arranque")},
    };
    for (const auto& [option, meaning] : options) {
        // replace() also reaches "ARCHIVO…", so the ellipsis stays after the translated word. Each
        // entry prints as the name indented two spaces, then the meaning on its own line indented
        // six.
        const QString name = QString::fromUtf8(option).replace(QStringLiteral("ARCHIVO"), file);
        help += QStringLiteral("  %1\n      %2\n").arg(name, text(language, meaning));
    }
    help += u'\n' + text(language, QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "Variables de entorno:")) + u'\n';
    // Translation comes before .arg(), so the %1 kept in the translated string receives
    // defaultRoot.
    help += QStringLiteral("  VAREN_ROOT\n      ")
        + text(language,
               QT_TRANSLATE_NOOP("varen::shell::ProgramOptions",
                                 "la carpeta de los datos y de la configuración (si no se da: %1)"))
              .arg(defaultRoot)
        + u'\n';
    // The uninstaller's command, which the package puts beside varen (its manual page is varen-uninstall(1)).
    help += u'\n'
        + text(language, QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "Para eliminar los datos del organizador: %1"))
              .arg(QStringLiteral("varen-uninstall"))
        + u'\n';
    return help;
}

QString versionText(i18n::Language language)
{
    // VAREN_VERSION must expand to a string literal, since QStringLiteral accepts nothing else.
    return text(language, QT_TRANSLATE_NOOP("varen::shell::ProgramOptions", "Varen's Calendar, versión %1"))
               .arg(QStringLiteral(VAREN_VERSION))
        + u'\n';
}

QString unknownOptionText(i18n::Language language, const QString& option)
{
    // The option is shown exactly as typed, inserted after translation so the %1 placeholder
    // survives in every language.
    return text(language,
                QT_TRANSLATE_NOOP("varen::shell::ProgramOptions",
                                  "Opción desconocida: %1. Use varen --help para ver las opciones."))
               .arg(option)
        + u'\n';
}

} // namespace varen::shell

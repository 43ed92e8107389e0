// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtGlobal>

#include <initializer_list>

namespace varen::shell {

namespace {

// One entry of a menu: an item, a separator (empty name) or a submenu (children given).
struct Entry {
    // Becomes both the objectName and the lookup key in MainMenus; an empty name marks a
    // separator.
    const char* name;
    const char* caption;
    // Portable key text parsed by QKeySequence; null means the item has no shortcut.
    const char* shortcut = nullptr;
    bool checkable = false;
    // A non-empty list makes the entry a submenu, and then shortcut and checkable are ignored.
    std::initializer_list<Entry> children = {};
};

// Only the empty name matters; fill never reads the caption of a separator.
const Entry separator{"", ""};

// The menus as they read on screen, a submenu's items on its lines.
// clang-format off
const std::initializer_list<Entry> archivo{
    {"mnuOKalarma", "Alarma"},
    separator,
    {"mnuAbrir", "Añadir Archivo de Texto"},
    {"mnuGuardar", "Guardar Nota en Archivo Externo"},
    {"mnuNotaMail", "Enviar Nota x Mail"},
    separator,
    {"mnuImportarIcal", "Importar Calendario (iCalendar)…"},
    {"mnuExportarIcal", "Exportar Calendario (iCalendar)…"},
    {"mnuImportarVcard", "Importar Contactos (vCard)…"},
    {"mnuExportarVcard", "Exportar Contactos (vCard)…"},
    separator,
    {"mnuIr", "Ir a Fecha ..."},
    separator,
    {"mnuBorrar", "Borrar Nota"},
    {"mnuAnterior", "Borrar Notas Anteriores a Hoy"},
    {"mnuTodas", "Borrar Todas las Notas"},
    separator,
    {"mnuCitas", "Aniversarios y Cumpleaños", nullptr, false,
     {{"mnuAcita", "Agregar"}, {"mnuBcita", "Borrar"}, {"mnuBuscarCita", "Buscar"}, {"mnuImpCita", "Imprimir"},
      {"mnuIcita", "Mostrar", nullptr, true}}},
    separator,
    {"mnuImprimir", "Imprimir Nota"},
    {"mnuImpreAgen", "Imprimir Agenda del Día"},
    separator,
    {"mnuSalir", "Salir"},
};

// Shortcuts live only here; they stop working while the menu bar is disabled.
const std::initializer_list<Entry> edicion{
    {"mnuDeshacer", "Deshacer", "Ctrl+Z"},
    separator,
    {"mnuCortar", "Cortar", "Ctrl+X"},
    {"mnuCopiar", "Copiar", "Ctrl+C"},
    {"mnuPegar", "Pegar", "Ctrl+V"},
    {"mnuEliminar", "Eliminar", "Del"},
    separator,
    {"mnuSeleccionar", "Seleccionar Todo", "Ctrl+A"},
    {"mnuAnular", "Quitar Selección", "Ctrl+Q"},
    separator,
    {"mnuOrtogra", "Revisar Ortografía", "F7"},
    {"mnuConvertir", "Convertir Texto", nullptr, false, {{"mnuMayus", "Mayusculas"}, {"mnuMinus", "Minusculas"}}},
    {"mnuFecha", "Añadir Fecha a la Nota", "Ctrl+D"},
    separator,
    {"mnuBuscarActual", "Buscar y Reemplazar en Nota Actual", "Ctrl+F"},
    {"mnuBuscar", "Buscar Texto en Todas las Notas", "Ctrl+B"},
    {"mnuBuscarSig", "Sig. Coincidencia en Todas las Notas", "F3"},
};

// mnuTipo and mnuFondo are the two items that skinMenuItems enables or disables.
const std::initializer_list<Entry> pieles{
    {"mnuPielFoto", "Imagen de Fondo"},
    {"mnuPielColor", "Color de Fondo"},
    separator,
    {"mnuDiasFuente", "Días - Fuente y Tamaño"},
    {"mnuFuenteHabil", "Fuente Días Hábiles"},
    {"mnuFuenteWeek", "Fuente Fin de Semana"},
    separator,
    {"mnuTipo", "Fuente de las Notas"},
    {"mnuFondo", "Color de Fondo de las Notas"},
};

// The Configuracion and Idioma submenus hold checkable items. Nothing here groups them, so keeping
// one of mnuLunDom and mnuDomSab checked, or one language, is not done by this table. mnuFijar's
// check is what alwaysOnTop reads.
const std::initializer_list<Entry> herramientas{
    {"mnuConfigura", "Configuracion", nullptr, false,
     {{"mnuColorOriginal", "Restaurar Valores"},
      {"mnuCopias", "Copias de Seguridad…"},
      separator,
      {"mnuMantener", "Mantenimiento de Agenda", nullptr, true},
      {"mnuAlarmaHora", "Sonido Alarma Horaria", nullptr, true},
      {"mnuMelodia", "Melodía para la Alarma", nullptr, true},
      {"mnuFijar", "Siempre Visible", nullptr, true},
      {"mnuInicio", "Ejecutar al Inicio", nullptr, true},
      {"mnuInicioReloj", "Reloj Inicio Aplicación", nullptr, true},
      {"mnuConexionInicio", "Tiempo Conexión al Inicio", nullptr, true},
      separator,
      {"mnuLunDom", "Lunes a Domingo", nullptr, true},
      {"mnuDomSab", "Domingo a Sábado", nullptr, true},
      separator,
      {"mnuSolAge", "Solapa Agenda", nullptr, true},
      {"mnuSolNota", "Solapa Nota", nullptr, true}}},
    {"mnuIdioma", "Idioma", nullptr, false,
     {{"mnuEspaniol", "Español", nullptr, true},
      {"mnuIngles", "Inglés", nullptr, true},
      {"mnuFrances", "Francés", nullptr, true},
      {"mnuItaliano", "Italiano", nullptr, true},
      {"mnuPortugues", "Portugués", nullptr, true}}},
    separator,
    {"mnuCifrar", "Cifrar el Texto de la Nota"},
    {"mnuDescifrar", "Descifrar el Texto de la Nota"},
    separator,
    {"mnuOpenNet", "Open Web Sites"},
    {"mnuTarea", "Programador de Tareas"},
    {"mnuLibreta", "Libreta Telefónica"},
    {"mnuMemoria", "Uso de la Memoria del Sistema"},
    {"mnuViewer", "Visualizador de Imágenes"},
    {"mnuMata", "Eliminar Procesos Activos"},
    {"mnuOnLineTimer", "Internet Tiempo de Conexión"},
    {"mnuPost", "Post-It"},
    {"mnuOffline", "Off Line CacheIE"},
    {"mnuHoraFecha", "Reloj"},
    {"mnuSincronizar", "Sincronizar…"},
    separator,
    {"mnuWin", "Windows", nullptr, false,
     {{"mnuCalcula", "Calculadora"},
      {"mnuBlock", "Block de Notas"},
      {"mnuHardware", "Diagnóstico de Hardware"},
      {"mnuInfoSystema", "Info System"},
      {"mnuIE", "Internet Explorer"},
      {"mnuMailto", "Enviar Correo"}}},
    {"mnuDOS", "Ventana D.O.S."},
    {"mnuApagar", "Apagar", "F6"},
};

// The help menu's entries; F1 opens the first one.
const std::initializer_list<Entry> ayuda{
    {"mnuHelp", "Uso del Programa", "F1"},
    separator,
    {"mnuAcerca", "Versión de Varen's Calendar"},
    {"mnuWWW", "Página Web del Autor"},
    {"mnuMail", "E-Mail del Autor"},
};

// Never added to the menu bar; the constructor fills it into the separate mnuSystray pop-up.
const std::initializer_list<Entry> systray{
    {"mnuRestore", "Mostrar Aplicación"},
    {"mnuexit", "Salir de la Aplicación"},
};
// clang-format on

} // namespace

MainMenus::MainMenus(QMenuBar* bar, QWidget* owner)
{
    // A lambda cannot name itself, so it receives itself as self in order to recurse into
    // submenus. Submenus go into menus_ and plain items into actions_. A repeated name overwrites
    // the earlier hash entry, so the later item wins the lookup.
    auto fill = [this](auto& self, QMenu* menu, std::initializer_list<Entry> entries) -> void {
        for (const Entry& entry : entries) {
            const QString name = QString::fromLatin1(entry.name);
            if (name.isEmpty()) {
                menu->addSeparator();
            } else if (entry.children.size() > 0) {
                QMenu* submenu = menu->addMenu(QString::fromUtf8(entry.caption));
                submenu->setObjectName(name);
                // The submenu's own action gets the name too, so it is found by objectName. It is
                // never put in actions_, so action("mnuConvertir") would end the program;
                // prepareEditMenu uses menu() for it instead.
                submenu->menuAction()->setObjectName(name);
                menus_.insert(name, submenu);
                self(self, submenu, entry.children);
            } else {
                QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
                action->setObjectName(name);
                // Checkable is false by default, so only entries that say true get a check mark.
                action->setCheckable(entry.checkable);
                if (entry.shortcut)
                    action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
                actions_.insert(name, action);
            }
        }
    };
    // tops and contents are parallel: index i pairs a top-level name and caption with its table,
    // five of each, matching the loop bound.
    const std::pair<const char*, const char*> tops[] = {
        {"mnuArchivo", "Archivo"},           {"mnuEdicion", "Edición"}, {"mnuSkin", "Pieles"},
        {"mnuHerramientas", "Herramientas"}, {"mnuAyuda", "Ayuda"},
    };
    const std::initializer_list<Entry>* contents[] = {&archivo, &edicion, &pieles, &herramientas, &ayuda};
    for (int i = 0; i < 5; ++i) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(tops[i].second));
        menu->setObjectName(QString::fromLatin1(tops[i].first));
        menu->menuAction()->setObjectName(menu->objectName());
        menus_.insert(menu->objectName(), menu);
        fill(fill, menu, *contents[i]);
    }
    // Parented to owner, which deletes it; it is reached by name through menu("mnuSystray").
    auto* tray = new QMenu(owner);
    tray->setObjectName(QStringLiteral("mnuSystray"));
    menus_.insert(tray->objectName(), tray);
    fill(fill, tray, systray);

    // Starts disabled until fileMenuItems finds a data file in the notes folder.
    action(QStringLiteral("mnuTodas"))->setEnabled(false);
}

QAction* MainMenus::action(const QString& name) const
{
    // A misspelt name is a fault of the program itself: it stops at once, naming it, instead of
    // leaving an item unwired or a null pointer to be followed later.
    QAction* found = actions_.value(name);
    // qFatal does not return, so callers never receive null from action().
    if (!found)
        qFatal("The main window has no menu item named %s", qPrintable(name));
    return found;
}

// Unlike action(), an unknown name simply yields a null pointer here.
QMenu* MainMenus::menu(const QString& name) const { return menus_.value(name); }

} // namespace varen::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/captiontable.h"

#include "i18n/translations.h"

#include <QtGlobal>

#include <array>

namespace varen::i18n {

namespace {

// Context "frmCalendario"; the control's name tells apart the rows that share a Spanish text.
// A row a line, as the table is read.
// clang-format off
constexpr std::array<CaptionRow, 122> rows{{
    {"cmbMes(1)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Enero", "cmbMes(1)")},
    {"cmbMes(2)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Febrero", "cmbMes(2)")},
    {"cmbMes(3)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Marzo", "cmbMes(3)")},
    {"cmbMes(4)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Abril", "cmbMes(4)")},
    {"cmbMes(5)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Mayo", "cmbMes(5)")},
    {"cmbMes(6)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Junio", "cmbMes(6)")},
    {"cmbMes(7)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Julio", "cmbMes(7)")},
    {"cmbMes(8)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Agosto", "cmbMes(8)")},
    {"cmbMes(9)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Septiembre", "cmbMes(9)")},
    {"cmbMes(10)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Octubre", "cmbMes(10)")},
    {"cmbMes(11)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Noviembre", "cmbMes(11)")},
    {"cmbMes(12)", CaptionTarget::MonthItem, QT_TRANSLATE_NOOP3("frmCalendario", "Diciembre", "cmbMes(12)")},
    {"lblLunes", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "LUN", "lblLunes")},
    {"lblMartes", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "MAR", "lblMartes")},
    {"lblMiercoles", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "MIE", "lblMiercoles")},
    {"lblJueves", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "JUE", "lblJueves")},
    {"lblViernes", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "VIE", "lblViernes")},
    {"lblSabado", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "SAB", "lblSabado")},
    {"lblDomingo", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "DOM", "lblDomingo")},
    {"Toolbar1.Buttons(1)", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Hoy", "Toolbar1.Buttons(1)")},
    {"Toolbar1.Buttons(2)", CaptionTarget::ToolTipModeOn, QT_TRANSLATE_NOOP3("frmCalendario", "Desactivar Siempre Visible", "Toolbar1.Buttons(2) on")},
    {"Toolbar1.Buttons(2)", CaptionTarget::ToolTipModeOff, QT_TRANSLATE_NOOP3("frmCalendario", "Fijar Ventana", "Toolbar1.Buttons(2) off")},
    {"Toolbar1.Buttons(3)", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Borrar Nota", "Toolbar1.Buttons(3)")},
    {"Toolbar1.Buttons(4)", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Alarma", "Toolbar1.Buttons(4)")},
    {"Toolbar1.Buttons(5)", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Libreta Telefónica", "Toolbar1.Buttons(5)")},
    {"Toolbar1.Buttons(7)", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Ayuda del Programa", "Toolbar1.Buttons(7)")},
    {"Toolbar1.Buttons(8)", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Versión", "Toolbar1.Buttons(8)")},
    {"Toolbar1.Buttons(9)", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Salir", "Toolbar1.Buttons(9)")},
    {"Command11", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Año Anterior", "Command11")},
    {"Command12", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Mes Anterior", "Command12")},
    {"Command10", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Mes Siguiente", "Command10")},
    {"Command9", CaptionTarget::ToolTip, QT_TRANSLATE_NOOP3("frmCalendario", "Año Siguiente", "Command9")},
    {"Text2", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Haga clic en el día que quiera colocar una nota.", "Text2")},
    {"TabStrip1(1)", CaptionTarget::Tab, QT_TRANSLATE_NOOP3("frmCalendario", "Nota", "TabStrip1(1)")},
    {"TabStrip1(2)", CaptionTarget::Tab, QT_TRANSLATE_NOOP3("frmCalendario", "Agenda", "TabStrip1(2)")},
    {"mnuArchivo", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Archivo", "mnuArchivo")},
    {"mnuOKalarma", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Alarma", "mnuOKalarma")},
    {"mnuAbrir", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Añadir Archivo de Texto", "mnuAbrir")},
    {"mnuGuardar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Guardar Nota Como ...", "mnuGuardar")},
    {"mnuNotaMail", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Enviar Nota x E-Mail", "mnuNotaMail")},
    {"mnuIr", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Ir a Fecha ...", "mnuIr")},
    {"mnuBorrar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Borrar Nota", "mnuBorrar")},
    {"mnuAnterior", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Borrar Notas Anteriores a Hoy", "mnuAnterior")},
    {"mnuTodas", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Borrar Todas las Notas", "mnuTodas")},
    {"mnuCitas", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Aniversarios y Cumpleaños", "mnuCitas")},
    {"mnuAcita", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Agregar", "mnuAcita")},
    {"mnuBcita", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Borrar", "mnuBcita")},
    {"mnuBuscarCita", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Buscar", "mnuBuscarCita")},
    {"mnuImpCita", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Imprimir", "mnuImpCita")},
    {"mnuIcita", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Mostrar", "mnuIcita")},
    {"mnuImprimir", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Imprimir Nota", "mnuImprimir")},
    {"mnuImpreAgen", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Imprimir Agenda del Día", "mnuImpreAgen")},
    {"mnuSalir", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Salir", "mnuSalir")},
    {"mnuRestore", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Restaurar", "mnuRestore")},
    {"mnuexit", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Salir", "mnuexit")},
    {"mnuEdicion", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Edición", "mnuEdicion")},
    {"mnuDeshacer", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Deshacer", "mnuDeshacer")},
    {"mnuCortar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Cortar", "mnuCortar")},
    {"mnuCopiar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Copiar", "mnuCopiar")},
    {"mnuPegar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Pegar", "mnuPegar")},
    {"mnuEliminar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Borrar Texto Seleccionado", "mnuEliminar")},
    {"mnuSeleccionar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Seleccionar Todo", "mnuSeleccionar")},
    {"mnuAnular", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Quitar Selección", "mnuAnular")},
    {"mnuOrtogra", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Revisar Ortografía", "mnuOrtogra")},
    {"mnuConvertir", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Convertir Texto Seleccionado", "mnuConvertir")},
    {"mnuMayus", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Mayúsculas", "mnuMayus")},
    {"mnuMinus", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Minúsculas", "mnuMinus")},
    {"mnuBuscarActual", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Buscar y Reemplazar en Nota Actual", "mnuBuscarActual")},
    {"mnuBuscar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Buscar Texto en Todas las Notas", "mnuBuscar")},
    {"mnuBuscarSig", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Sig. Coincidencia en Todas las Notas", "mnuBuscarSig")},
    {"mnuFecha", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Añadir Fecha a la Nota", "mnuFecha")},
    {"mnuSkin", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Pieles", "mnuSkin")},
    {"mnuPielFoto", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Imagen de Fondo", "mnuPielFoto")},
    {"mnuPielColor", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Color de Fondo", "mnuPielColor")},
    {"mnuDiasFuente", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Dias - Fuente y Tamaño", "mnuDiasFuente")},
    {"mnuFuenteHabil", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Fuente Días Hábiles", "mnuFuenteHabil")},
    {"mnuFuenteWeek", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Fuente Fin de Semana", "mnuFuenteWeek")},
    {"mnuTipo", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Fuente de la Nota", "mnuTipo")},
    {"mnuFondo", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Color de Fondo de la Nota", "mnuFondo")},
    {"mnuHerramientas", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Herramientas", "mnuHerramientas")},
    {"mnuConfigura", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Configuración", "mnuConfigura")},
    {"mnuColorOriginal", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Restaurar Valores", "mnuColorOriginal")},
    {"mnuMantener", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Mantenimiento de Agenda", "mnuMantener")},
    {"mnuAlarmaHora", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Sonido Alarma Horaria", "mnuAlarmaHora")},
    {"mnuMelodia", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Melodía para la Alarma", "mnuMelodia")},
    {"mnuFijar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Siempre Visible", "mnuFijar")},
    {"mnuInicio", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Ejecutar al Inicio", "mnuInicio")},
    {"mnuInicioReloj", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Reloj Inicio Aplicación", "mnuInicioReloj")},
    {"mnuConexionInicio", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Tiempo Conexión al Inicio", "mnuConexionInicio")},
    {"mnuLunDom", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Lunes a Domingo", "mnuLunDom")},
    {"mnuDomSab", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Domingo a Sábado", "mnuDomSab")},
    {"mnuSolAge", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Solapa Agenda", "mnuSolAge")},
    {"mnuSolNota", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Solapa Nota", "mnuSolNota")},
    {"mnuIdioma", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Lenguaje", "mnuIdioma")},
    {"mnuEspaniol", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Español", "mnuEspaniol")},
    {"mnuIngles", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Inglés", "mnuIngles")},
    {"mnuFrances", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Francés", "mnuFrances")},
    {"mnuItaliano", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Italiano", "mnuItaliano")},
    {"mnuPortugues", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Portugués", "mnuPortugues")},
    {"mnuCifrar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Cifrar el Texto de la Nota", "mnuCifrar")},
    {"mnuDescifrar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Descifrar el Texto de la Nota", "mnuDescifrar")},
    {"mnuOpenNet", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Abrir Sitios Web", "mnuOpenNet")},
    {"mnuTarea", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Programador de Tareas", "mnuTarea")},
    {"mnuLibreta", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Libreta Telefónica", "mnuLibreta")},
    {"mnuMemoria", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Empleo de la Memoria del Sistema", "mnuMemoria")},
    {"mnuViewer", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Visualizador de Imágenes", "mnuViewer")},
    {"mnuMata", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Eliminar Procesos Activos", "mnuMata")},
    {"mnuOnLineTimer", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Internet Tiempo de Conexión", "mnuOnLineTimer")},
    {"mnuHoraFecha", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Reloj", "mnuHoraFecha")},
    {"mnuWin", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Accesos Directos", "mnuWin")},
    {"mnuCalcula", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Calculadora", "mnuCalcula")},
    {"mnuBlock", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Block de Notas", "mnuBlock")},
    {"mnuHardware", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Diagnóstico de Hardware", "mnuHardware")},
    {"mnuInfoSystema", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Información del Sistema", "mnuInfoSystema")},
    {"mnuMailto", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Enviar Correo", "mnuMailto")},
    {"mnuDOS", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Ventana D.O.S.", "mnuDOS")},
    {"mnuApagar", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Apagar Sistema", "mnuApagar")},
    {"mnuAyuda", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Ayuda", "mnuAyuda")},
    {"mnuHelp", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Uso del Programa", "mnuHelp")},
    {"mnuAcerca", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Versión de Varen's Calendar", "mnuAcerca")},
    {"mnuWWW", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Sitio Web del Autor", "mnuWWW")},
    {"mnuMail", CaptionTarget::Text, QT_TRANSLATE_NOOP3("frmCalendario", "Correo del Autor", "mnuMail")},
}};
// clang-format on

} // namespace

// The span views the static 122-row array, so it stays valid for the whole run and keeps the
// table's order. applyCaptions walks it row by row and skips the twelve MonthItem rows, refilling
// the month list from monthNames instead. Toolbar1.Buttons(2) appears twice, once per
// always-on-top mode, and only the row matching the current mode is applied.
std::span<const CaptionRow> captionTable() { return rows; }

// The table's context and Spanish text are passed to translated() for the chosen language.
QString captionText(Language language, const CaptionRow& row) { return translated(language, "frmCalendario", row.spanish); }

// Collects the twelve month names in table order, January first. refillMonths puts them back into
// cmbMes and selects the same index as before, so index 0 must stay January.
QStringList monthNames(Language language)
{
    QStringList names;
    // The whole table is walked on each call; rows of any other target are passed over.
    for (const CaptionRow& row : rows)
        if (row.target == CaptionTarget::MonthItem)
            names << captionText(language, row);
    // The list is never empty, since the table holds exactly twelve MonthItem rows.
    return names;
}

} // namespace varen::i18n

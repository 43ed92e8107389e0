// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

// The names of the values of the organiser's settings key, as the settings file stores them. Each
// is spelled here once; the table of defaults (settingstable.cpp) and every reader and writer use
// these constants, so a misspelt name does not compile.
namespace varen::core::setting {

inline constexpr QLatin1String language{"Idioma"}; // 0 Spanish, 1 English, 2 French...
// The sync account: its address, its user name (the password is never stored here), the paths of
// the calendar and the address book it syncs with, and every how many minutes it syncs while the
// organiser runs (0 or nothing: only when asked).
inline constexpr QLatin1String syncServer{"SyncServidor"};
inline constexpr QLatin1String syncUser{"SyncUsuario"};
inline constexpr QLatin1String syncCalendar{"SyncCalendario"};
inline constexpr QLatin1String syncAddressbook{"SyncLibreta"};
// The names the server gives them, as the Synchronize window shows them.
inline constexpr QLatin1String syncCalendarName{"SyncCalendarioNombre"};
inline constexpr QLatin1String syncAddressbookName{"SyncLibretaNombre"};
// "1": day notes go to the server as all-day events, which phones show; else as journal entries.
inline constexpr QLatin1String syncNotesAsEvents{"SyncNotasComoEventos"};
inline constexpr QLatin1String syncEveryMinutes{"SyncMinutos"};
inline constexpr QLatin1String frontTab{"SolapaNota"};              // the tab in front: note or agenda
inline constexpr QLatin1String weekStart{"Dias"};                   // Monday or Sunday first
inline constexpr QLatin1String agendaMaintenance{"AgendaMantener"}; // delete agendas of past days
inline constexpr QLatin1String startAtLogin{"InicioWindows"};
inline constexpr QLatin1String clockAtStart{"RelojInicio"};
inline constexpr QLatin1String connectionTimerAtStart{"ConexionInicio"};
inline constexpr QLatin1String showAnniversaries{"MostrarCita"};
inline constexpr QLatin1String alwaysOnTop{"SiempreVisible"};
inline constexpr QLatin1String alarmMelody{"Musica"};
inline constexpr QLatin1String halfHourChime{"MusicaHora"};
inline constexpr QLatin1String backgroundColor{"ColorFondo"};
inline constexpr QLatin1String originalBackgroundColor{"ColorFondoOriginal"};
inline constexpr QLatin1String backgroundPicture{"FotoFondo"};
inline constexpr QLatin1String noteBackgroundColor{"TextoFondo"};
inline constexpr QLatin1String dayFontName{"FuenteCalenName"};
inline constexpr QLatin1String dayFontSize{"FuenteCalenSize"};
inline constexpr QLatin1String weekdayColor{"FuenteDiaHabil"};
inline constexpr QLatin1String weekendColor{"FuenteWeekEnd"};
inline constexpr QLatin1String noteFontName{"FuenteTextoTipo"};
inline constexpr QLatin1String noteFontSize{"FuenteTextoSize"};
inline constexpr QLatin1String noteFontBold{"FuenteTextoBold"};
inline constexpr QLatin1String noteFontItalic{"FuenteTextoItalic"};
inline constexpr QLatin1String noteFontUnderline{"FuenteTextoSubrayada"};
inline constexpr QLatin1String noteFontStrikeOut{"FuenteTextoTachada"};
inline constexpr QLatin1String noteTextColor{"FuenteTextoColor"};
inline constexpr QLatin1String programFolder{"Path"}; // rewritten at every start
inline constexpr QLatin1String notebookPicture{"FotoFono"};

} // namespace varen::core::setting

#include "core/settingstable.h"

#include <array>

namespace varen::core {

namespace {

constexpr std::array<SettingDefinition, 28> table{{
    {"Idioma", "0"},
    {"SolapaNota", "0"},
    {"Dias", "0"},
    {"AgendaMantener", "1"},
    {"InicioWindows", "0"},
    {"RelojInicio", "0"},
    {"ConexionInicio", "0"},
    {"MostrarCita", "1"},
    {"SiempreVisible", "0"},
    {"Musica", "0"},
    {"MusicaHora", "0"},
    {"ColorFondo", "13160660"},
    {"ColorFondoOriginal", "13160660"},
    {"FotoFondo", "0"},
    {"TextoFondo", "0"},
    {"FuenteCalenName", "Courier"},
    {"FuenteCalenSize", "10"},
    {"FuenteDiaHabil", "0"},
    {"FuenteWeekEnd", "255"},
    {"FuenteTextoTipo", "Courier"},
    {"FuenteTextoSize", "12"},
    {"FuenteTextoBold", "0"},
    {"FuenteTextoItalic", "0"},
    {"FuenteTextoSubrayada", "0"},
    {"FuenteTextoTachada", "0"},
    {"FuenteTextoColor", "16776960"},
    {"Path", nullptr}, // rewritten at every start with the program's folder
    {"FotoFono", nullptr},
}};

} // namespace

std::span<const SettingDefinition> settingsTable() { return table; }

std::optional<QString> settingDefault(const QString& name)
{
    for (const auto& entry : table)
        if (name == QLatin1String(entry.name))
            return entry.defaultText ? std::optional(QString::fromLatin1(entry.defaultText)) : std::nullopt;
    return std::nullopt;
}

QString readOrStoreDefault(SettingsStore& settings, const QString& name)
{
    const QString stored = settings.read(name);
    if (!stored.isEmpty())
        return stored;
    const auto fallback = settingDefault(name);
    if (!fallback)
        return stored;
    settings.write(name, *fallback);
    return *fallback;
}

std::optional<bool> booleanFromText(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    return isNumber ? std::optional(number != 0) : std::nullopt;
}

} // namespace varen::core

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settingstable.h"

#include "core/settingnames.h"

#include <array>

namespace varen::core {

namespace {

// The 28 entries hold every name of settingnames.h; an entry with nullptr has no default.
constexpr std::array<SettingDefinition, 28> table{{
    {setting::language, "0"},
    {setting::frontTab, "0"},
    {setting::weekStart, "0"},
    {setting::agendaMaintenance, "1"},
    {setting::startAtLogin, "0"},
    {setting::clockAtStart, "0"},
    {setting::connectionTimerAtStart, "0"},
    {setting::showAnniversaries, "1"},
    {setting::alwaysOnTop, "0"},
    {setting::alarmMelody, "0"},
    {setting::halfHourChime, "0"},
    {setting::backgroundColor, "13160660"},
    {setting::originalBackgroundColor, "13160660"},
    {setting::backgroundPicture, "0"},
    {setting::noteBackgroundColor, "0"},
    {setting::dayFontName, "Courier"},
    {setting::dayFontSize, "10"},
    {setting::weekdayColor, "0"},
    {setting::weekendColor, "255"},
    {setting::noteFontName, "Courier"},
    {setting::noteFontSize, "12"},
    {setting::noteFontBold, "0"},
    {setting::noteFontItalic, "0"},
    {setting::noteFontUnderline, "0"},
    {setting::noteFontStrikeOut, "0"},
    {setting::noteTextColor, "16776960"},
    {setting::programFolder, nullptr}, // rewritten at every start with the program's folder
    {setting::notebookPicture, nullptr},
}};

} // namespace

std::span<const SettingDefinition> settingsTable() { return table; }

// A plain linear search. An unknown name and a name with no default both give nothing.
std::optional<QString> settingDefault(const QString& name)
{
    for (const auto& entry : table)
        if (name == entry.name)
            return entry.defaultText ? std::optional(QString::fromLatin1(entry.defaultText)) : std::nullopt;
    return std::nullopt;
}

QString readOrStoreDefault(SettingsStore& settings, const QString& name)
{
    const QString stored = settings.read(name);
    // A stored empty text counts as missing, so the default takes its place on the next read.
    if (!stored.isEmpty())
        return stored;
    const auto fallback = settingDefault(name);
    if (!fallback)
        return stored;
    // The write reports no failure, so the default is returned even if it could not be stored.
    settings.write(name, *fallback);
    return *fallback;
}

std::optional<bool> booleanFromText(const QString& text)
{
    const QString word = text.trimmed();
    // " true " and "FALSE" are accepted, because the text is trimmed and the compare ignores case.
    if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    // "0.0" gives false and "-1" gives true; "yes" and empty text are no number and give nothing.
    const double number = word.toDouble(&isNumber);
    return isNumber ? std::optional(number != 0) : std::nullopt;
}

} // namespace varen::core

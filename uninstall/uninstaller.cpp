// SPDX-License-Identifier: GPL-3.0-or-later
#include "uninstall/uninstaller.h"

#include "core/filehelpers.h"
#include "core/settingnames.h"
#include "core/settingstable.h"
#include "i18n/language.h"
#include "i18n/translations.h"
#include "platform/autostart.h"
#include "platform/privatefolder.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace varen::uninstall {

namespace {

using core::RootKey;

const QString dorvanelKey = QStringLiteral("Software\\Dorvanel\\");
const QString companyKey = QStringLiteral("Software\\Dorvanel\\4720581936604172853019264\\");
const QStringList subfolders{QStringLiteral("dorvnota"), QStringLiteral("dorvcita"), QStringLiteral("dorvagen"),
                             QStringLiteral("dorvtask"), QStringLiteral("dorvalar"), QStringLiteral("dorvfono")};
const QString languageValue = core::setting::language;

// How many names of notes left behind the final box lists before it cuts the list short.
constexpr qsizetype namesShown = 20;

// Ordinary, visible files of a folder (hidden files are not listed, as on the original platform).
QStringList filesOf(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot); }

// A folder that is there but cannot be listed: whatever it holds can be neither moved nor deleted.
bool unlistableFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    std::error_code error;
    std::filesystem::directory_iterator listing(QFile::encodeName(folder).toStdString(), error);
    return static_cast<bool>(error);
}

// A file that is there but cannot be read (no permission, or a folder in its place).
bool unreadableFile(const QString& path)
{
    QFile file;
    return QFileInfo::exists(path) && !platform::openRegularFile(file, path).isEmpty();
}

// A settings hive is far smaller; more is no hive of ours.
constexpr qint64 largestHiveBytes = 16 * 1024 * 1024;

QByteArray contentsOf(const QString& path)
{
    QFile file;
    return platform::openRegularFile(file, path).isEmpty() ? file.read(largestHiveBytes) : QByteArray();
}

// Deletes every file not named in keep; returns nothing, failures are seen in what stays.
void deleteAllFiles(const QString& folder, const QSet<QString>& keep = {})
{
    for (const QString& name : filesOf(folder))
        if (!keep.contains(name))
            QFile::remove(folder + name);
}

// Moves every file under the same name, never over a file of the target; returns the names that
// could not be moved.
QSet<QString> moveAllFiles(const QString& source, const QString& target)
{
    QSet<QString> stayed;
    const bool targetIsFolder = QFileInfo(target).isDir();
    for (const QString& name : filesOf(source))
        if (!targetIsFolder || QFileInfo::exists(target + name) || !QFile::rename(source + name, target + name))
            stayed.insert(name);
    return stayed;
}

bool holdsDataFile(const QString& folder) { return core::fileExists(folder + QStringLiteral("*.dat")); }

// A folder of the data that is a link to somewhere else is never entered: the link itself goes,
// and whatever it points to stays whole.
void removeLinkedFolders(const QStringList& folders)
{
    for (QString folder : folders) {
        while (folder.endsWith(u'/'))
            folder.chop(1);
        if (QFileInfo(folder).isSymLink())
            QFile::remove(folder);
    }
}

void removeFolderWithoutDataFiles(const QString& folder)
{
    if (QFileInfo(folder).isDir() && !holdsDataFile(folder))
        QDir().rmdir(folder);
}

// Removes the settings keys and the start-at-login values. While data of the user's is left
// behind, the settings key keeps the language (and only that), so that the organiser, or this
// program run again, still speaks to the user in it.
void cleanRegistry(core::SettingsStore& settings, const QString& keptLanguage)
{
    if (keptLanguage.isEmpty()) {
        settings.deleteSettingsKey(RootKey::CurrentUser, core::settingsKeyForWriting);
    } else {
        for (const core::SettingDefinition& setting : core::settingsTable())
            if (languageValue.compare(QString(setting.name), Qt::CaseInsensitive) != 0)
                settings.deleteSettingValue(RootKey::CurrentUser, core::settingsKey, QString(setting.name));
        if (settings.read(languageValue) != keptLanguage)
            settings.write(languageValue, keptLanguage);
    }
    for (const QString& key : {core::netOpenKey + u'\\', companyKey, dorvanelKey})
        settings.deleteSettingsKey(RootKey::CurrentUser, key);
    settings.deleteSettingValue(RootKey::CurrentUser, core::runKey, QStringLiteral("Varen Calendar"));
    settings.deleteSettingValue(RootKey::LocalMachine, core::runKey, QStringLiteral("Varen Calendar"));
}

// The language the user is spoken to in, read before anything is deleted. A hive set aside as
// damaged may still show it; a hive that cannot be read at all hides it.
StoredLanguage storedLanguage(core::SettingsStore& settings, const QStringList& damageNotices)
{
    const QString idioma = settings.read(languageValue);
    if (!idioma.isEmpty())
        return {idioma, questionLanguage(idioma)};

    const QString hive = settings.registry().hiveFile(RootKey::CurrentUser);
    const QString hiveName = QDir::toNativeSeparators(hive);
    for (const QString& notice : damageNotices) {
        // A notice names the damaged hive on its first line and its copy on its last.
        if (notice.section(u'\n', 0, 0) != hiveName)
            continue;
        const auto found = languageInDamagedHive(contentsOf(notice.section(u'\n', -1)));
        return found ? StoredLanguage{*found, questionLanguage(*found)} : StoredLanguage{};
    }
    if (unreadableFile(hive))
        return {};
    return {QString(), questionLanguage(QString())};
}

bool speaks(std::optional<int> language) { return language && *language >= 0 && *language < i18n::languageCount; }

// A text in the language, or in all five, one line each, when the language is none of them.
QString inLanguage(std::optional<int> language, const char* spanish)
{
    if (speaks(language))
        return i18n::translated(static_cast<i18n::Language>(*language), "Uninstall", spanish);
    QStringList lines;
    for (int each = 0; each < i18n::languageCount; ++each)
        lines << i18n::translated(static_cast<i18n::Language>(each), "Uninstall", spanish);
    return lines.join(u'\n');
}

QString namesList(QStringList names)
{
    names.sort();
    if (names.size() > namesShown)
        return names.first(namesShown).join(QStringLiteral(", ")) + QStringLiteral(", …");
    return names.join(QStringLiteral(", "));
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

const char* const yesParagraph = QT_TRANSLATE_NOOP("Uninstall", "Si desea eliminar todas la notas haga clic en SI");
const char* const noParagraph = QT_TRANSLATE_NOOP("Uninstall", "Si desea conservar las notas ya guardadas haga clic en NO");

} // namespace

int questionLanguage(const QString& idioma)
{
    if (idioma.isEmpty())
        return 1;
    bool isNumber = false;
    const int number = idioma.trimmed().toInt(&isNumber);
    return isNumber ? number : 0;
}

QString notesQuestion(int language)
{
    const auto l = static_cast<i18n::Language>(language);
    return i18n::translated(l, "Uninstall", yesParagraph) + QStringLiteral("\r\n\r\n")
        + i18n::translated(l, "Uninstall", noParagraph);
}

QString notesQuestionInEveryLanguage()
{
    QStringList yes;
    QStringList no;
    for (int each = 0; each < i18n::languageCount; ++each) {
        yes << i18n::translated(static_cast<i18n::Language>(each), "Uninstall", yesParagraph);
        no << i18n::translated(static_cast<i18n::Language>(each), "Uninstall", noParagraph);
    }
    return yes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n") + no.join(QStringLiteral("\r\n"));
}

std::optional<QString> languageInDamagedHive(const QByteArray& hiveText)
{
    const QString settingsSection = QStringLiteral("HKEY_CURRENT_USER\\") + core::settingsKey;
    bool inSettings = false;
    std::optional<QString> found;
    for (QByteArray line : hiveText.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            const QString section = QString::fromLatin1(line.mid(1, line.endsWith(']') ? line.size() - 2 : -1));
            inSettings = platform::Hive::normalizedPath(section).compare(settingsSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inSettings || equals < 0)
            continue;
        if (QString::fromLatin1(line.left(equals).trimmed()).compare(QStringLiteral("\"Idioma\""), Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray data = line.mid(equals + 1).trimmed();
        const auto language = i18n::languageFromSetting(QString::fromLatin1(data.mid(1, data.size() - 2)));
        found = data.size() == 3 && data.startsWith('"') && data.endsWith('"') && language
            ? std::optional(i18n::settingFromLanguage(*language))
            : std::nullopt;
    }
    return found;
}

bool Leftovers::nothingLeft() const
{
    return damagedSettings.isEmpty() && unreadableSettings.isEmpty() && !notesFolderUnreadable && notesNotMoved.isEmpty()
        && notesNotDeleted.isEmpty() && foldersLeft.isEmpty();
}

QString finalMessage(const Leftovers& left, const core::DataPaths& paths, std::optional<int> language)
{
    if (left.nothingLeft())
        return QStringLiteral("Ok");

    QStringList parts{
        inLanguage(language, QT_TRANSLATE_NOOP("Uninstall", "No se pudo quitar todo; lo que queda no se ha borrado:"))};
    const auto add = [&](const char* spanish, const QStringList& details) {
        parts << (QStringList{inLanguage(language, spanish)} + details).join(u'\n');
    };
    if (left.notesFolderUnreadable)
        add(QT_TRANSLATE_NOOP("Uninstall", "No se pudo leer la carpeta de notas; se ha dejado como estaba:"),
            {native(paths.notesFolder)});
    if (!left.notesNotMoved.isEmpty())
        add(QT_TRANSLATE_NOOP(
                "Uninstall",
                "Estas notas no se pudieron mover a la carpeta de notas conservadas y siguen en la carpeta de notas:"),
            {native(paths.notesFolder), namesList(left.notesNotMoved)});
    if (!left.notesNotDeleted.isEmpty())
        add(QT_TRANSLATE_NOOP("Uninstall", "Estas notas no se pudieron borrar y siguen en la carpeta de notas:"),
            {native(paths.notesFolder), namesList(left.notesNotDeleted)});
    if (left.notesMoved)
        add(QT_TRANSLATE_NOOP("Uninstall", "Las notas conservadas están en:"), {native(paths.keepFolder)});
    if (!left.foldersLeft.isEmpty()) {
        QStringList folders;
        for (const QString& folder : left.foldersLeft)
            folders << native(folder);
        add(QT_TRANSLATE_NOOP("Uninstall", "Estas carpetas no se pudieron quitar:"), folders);
    }
    if (!left.unreadableSettings.isEmpty()) {
        QStringList hives;
        for (const QString& hive : left.unreadableSettings)
            hives << native(hive);
        add(QT_TRANSLATE_NOOP("Uninstall", "No se pudieron leer los ajustes; se han dejado en:"), hives);
    }
    if (!left.damagedSettings.isEmpty()) {
        QStringList copies;
        for (const QString& notice : left.damagedSettings)
            copies << notice.section(u'\n', -1);
        add(QT_TRANSLATE_NOOP("Uninstall", "Los ajustes dañados se conservan aparte en:"), copies);
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString damagedSettingsMessage(const QStringList& notices, std::optional<int> language)
{
    return (QStringList{
                inLanguage(
                    language,
                    QT_TRANSLATE_NOOP("Uninstall", "Los ajustes guardados estaban dañados; se conservan aparte, sin borrarlos.")),
                QString()}
            + notices)
        .join(u'\n');
}

void runUninstall(core::SettingsStore& settings, const platform::WindowsFolders& windows, core::Dialogs& dialogs)
{
    platform::Registry& registry = settings.registry();
    // The language is read before anything is deleted; reading both hives that the uninstaller
    // cleans sets a damaged one aside now, so that the user hears of it before the question.
    for (const auto root : {RootKey::CurrentUser, RootKey::LocalMachine})
        registry.keyExists(root, QString());
    Leftovers left;
    left.damagedSettings = registry.takeDamageNotices();
    const StoredLanguage language = storedLanguage(settings, left.damagedSettings);
    if (speaks(language.number))
        i18n::installLanguage(static_cast<i18n::Language>(*language.number)); // the boxes' buttons too
    if (!left.damagedSettings.isEmpty())
        dialogs.message(nullptr, damagedSettingsMessage(left.damagedSettings, language.number), QString(),
                        core::MessageButtons::Ok, core::MessageIcon::Exclamation);

    // The files go first: what is left of them decides whether the settings keep the language.
    bool dataLeft = false;
    if (!windows.windowsDir.isEmpty()) {
        const core::DataPaths paths = core::dataPathsFor(windows);
        QStringList dataFolders{paths.dataRoot, windows.drive + QStringLiteral("backups")};
        for (const QString& folder : subfolders)
            dataFolders << paths.dataRoot + folder;
        removeLinkedFolders(dataFolders);
        for (const QString& file : {paths.anniversaryListFile(), paths.contactsPrintoutFile(), paths.connectionLogFile()})
            if (core::fileExists(file))
                QFile::remove(file);

        left.notesFolderUnreadable = unlistableFolder(paths.notesFolder);
        QSet<QString> notMoved;
        if (holdsDataFile(paths.notesFolder)) {
            core::MessageAnswer answer = core::MessageAnswer::No;
            if (!language.number)
                answer = dialogs.message(nullptr, notesQuestionInEveryLanguage(), QStringLiteral("Uninstall"),
                                         core::MessageButtons::YesNo, core::MessageIcon::Information);
            else if (speaks(language.number))
                answer = dialogs.message(nullptr, notesQuestion(*language.number), QStringLiteral("Uninstall"),
                                         core::MessageButtons::YesNo, core::MessageIcon::Information);
            // The snapshots of the data hold notes too: they go when the notes go, and stay when they stay.
            if (answer == core::MessageAnswer::Yes)
                QDir(windows.drive + QStringLiteral("backups")).removeRecursively();
            if (answer != core::MessageAnswer::Yes) {
                const qsizetype notes = filesOf(paths.notesFolder).size();
                platform::ensurePrivateFolder(paths.keepFolder);
                notMoved = moveAllFiles(paths.notesFolder, paths.keepFolder);
                left.notesMoved = notMoved.size() < notes;
            }
        }

        deleteAllFiles(paths.notesFolder, notMoved);
        for (const QString& name : filesOf(paths.notesFolder))
            (notMoved.contains(name) ? left.notesNotMoved : left.notesNotDeleted) << name;
        for (const QString& folder : subfolders.mid(1))
            deleteAllFiles(paths.dataRoot + folder + u'/');
        for (const QString& folder : subfolders)
            removeFolderWithoutDataFiles(paths.dataRoot + folder + u'/');
        deleteAllFiles(paths.dataRoot);
        removeFolderWithoutDataFiles(paths.dataRoot);

        for (const QString& folder : subfolders)
            if (QFileInfo::exists(paths.dataRoot + folder))
                left.foldersLeft << paths.dataRoot + folder + u'/';
        if (QFileInfo::exists(paths.dataRoot))
            left.foldersLeft << paths.dataRoot;
        dataLeft = !left.foldersLeft.isEmpty();
    }

    cleanRegistry(settings, dataLeft ? language.text : QString());
    platform::removeAutostartEntry(platform::varenRoot());
    left.damagedSettings += registry.takeDamageNotices();
    for (const auto root : {RootKey::CurrentUser, RootKey::LocalMachine})
        if (unreadableFile(registry.hiveFile(root)))
            left.unreadableSettings << registry.hiveFile(root);

    const QString text = finalMessage(left, core::dataPathsFor(windows), language.number);
    dialogs.message(nullptr, text, QStringLiteral("Varen's Calendar"), core::MessageButtons::Ok,
                    text == QStringLiteral("Ok") ? core::MessageIcon::Information : core::MessageIcon::Exclamation);
}

} // namespace varen::uninstall

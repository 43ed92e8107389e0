#include "uninstall/uninstaller.h"

#include "core/datafolders.h"
#include "core/filehelpers.h"
#include "i18n/translations.h"
#include "platform/autostart.h"
#include "platform/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace varen::uninstall {

namespace {

using core::RootKey;

const QString dorvanelKey = QStringLiteral("Software\\Dorvanel\\");
const QString companyKey = QStringLiteral("Software\\Dorvanel\\4720581936604172853019264\\");
const QStringList subfolders{QStringLiteral("dorvnota"), QStringLiteral("dorvcita"), QStringLiteral("dorvagen"),
                             QStringLiteral("dorvtask"), QStringLiteral("dorvalar"), QStringLiteral("dorvfono")};

// Ordinary, visible files of a folder (hidden files are not listed, as on the original platform).
QStringList filesOf(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot); }

void deleteAllFiles(const QString& folder, const QSet<QString>& keep = {})
{
    for (const QString& name : filesOf(folder))
        if (!keep.contains(name))
            QFile::remove(folder + name);
}

// Moves every file under the same name; returns the names that could not be moved.
QSet<QString> moveAllFiles(const QString& source, const QString& target)
{
    QSet<QString> stayed;
    for (const QString& name : filesOf(source))
        if (QFileInfo::exists(target + name) || !QFile::rename(source + name, target + name))
            stayed.insert(name);
    return stayed;
}

bool holdsDataFile(const QString& folder) { return core::fileExists(folder + QStringLiteral("*.dat")); }

void removeFolderWithoutDataFiles(const QString& folder)
{
    if (QFileInfo(folder).isDir() && !holdsDataFile(folder))
        QDir().rmdir(folder);
}

void cleanRegistry(core::SettingsStore& settings)
{
    for (const QString& key : {core::settingsKeyForWriting, core::netOpenKey + u'\\', companyKey, dorvanelKey})
        settings.deleteSettingsKey(RootKey::CurrentUser, key);
    settings.deleteSettingValue(RootKey::CurrentUser, core::runKey, QStringLiteral("Varen Calendar"));
    settings.deleteSettingValue(RootKey::LocalMachine, core::runKey, QStringLiteral("Varen Calendar"));
}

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
    return i18n::translated(l, "Uninstall", QT_TRANSLATE_NOOP("Uninstall", "Si desea eliminar todas la notas haga clic en SI"))
           + QStringLiteral("\r\n\r\n")
           + i18n::translated(l, "Uninstall", QT_TRANSLATE_NOOP("Uninstall", "Si desea conservar las notas ya guardadas haga clic en NO"));
}

void runUninstall(core::SettingsStore& settings, const platform::WindowsFolders& windows, core::Dialogs& dialogs)
{
    const int language = questionLanguage(settings.read(QStringLiteral("Idioma")));
    const bool known = language >= 0 && language < i18n::languageCount;
    if (known)
        i18n::installLanguage(static_cast<i18n::Language>(language)); // the boxes' buttons too
    cleanRegistry(settings);
    platform::removeAutostartEntry(platform::varenRoot());

    if (!windows.windowsDir.isEmpty()) {
        const core::DataPaths paths = core::dataPathsFor(windows);
        for (const QString& file : {paths.anniversaryListFile(), paths.contactsPrintoutFile(), paths.connectionLogFile()})
            if (core::fileExists(file))
                QFile::remove(file);

        QSet<QString> notesKeptInPlace;
        if (holdsDataFile(paths.notesFolder)) {
            core::MessageAnswer answer = core::MessageAnswer::No;
            if (known)
                answer = dialogs.message(nullptr, notesQuestion(language), QStringLiteral("Uninstall"), core::MessageButtons::YesNo,
                                         core::MessageIcon::Information);
            if (answer != core::MessageAnswer::Yes) {
                platform::ensurePrivateFolder(paths.keepFolder);
                notesKeptInPlace = moveAllFiles(paths.notesFolder, paths.keepFolder);
            }
        }

        deleteAllFiles(paths.notesFolder, notesKeptInPlace);
        for (const QString& folder : subfolders.mid(1))
            deleteAllFiles(paths.dataRoot + folder + u'/');
        for (const QString& folder : subfolders)
            removeFolderWithoutDataFiles(paths.dataRoot + folder + u'/');
        deleteAllFiles(paths.dataRoot);
        removeFolderWithoutDataFiles(paths.dataRoot);
    }

    dialogs.message(nullptr, QStringLiteral("Ok"), QStringLiteral("Varen's Calendar"), core::MessageButtons::Ok, core::MessageIcon::Information);
}

} // namespace varen::uninstall

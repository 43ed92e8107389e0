// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/snapshotarchive.h"

#include "platform/programmodule.h"

namespace varen::exchange {

namespace {

// The archives are written and read by the archive module (archivemodule.cpp), loaded the first
// time a snapshot is taken or read.
constexpr const char* archiveModuleFile = "varen-archive.so";

using Pack = void (*)(const QString& rootFolder, const QStringList& topFolders, PackedSnapshot* packed);
using Unpack
    = void (*)(const QByteArray& archive, const QStringList& topFolders, qint64 largestTotal, UnpackedSnapshot* unpacked);

// The two entry points of the archive module, looked up by name; either may be null, and then
// `error` holds the reason.
struct ArchiveModule {
    Pack pack = nullptr;
    Unpack unpack = nullptr;
    QString error; // why it could not be loaded
};

// The module is looked up on the first call alone: the function-local static is built once, and a
// failed lookup is kept too, so later calls get the same error without trying again.
const ArchiveModule& archiveModule()
{
    static const ArchiveModule loaded = [] {
        ArchiveModule module;
        const platform::ModuleEntry pack = platform::programModuleEntry(archiveModuleFile, "varenPackSnapshot");
        const platform::ModuleEntry unpack = platform::programModuleEntry(archiveModuleFile, "varenUnpackSnapshot");
        module.pack = reinterpret_cast<Pack>(pack.entry);
        module.unpack = reinterpret_cast<Unpack>(unpack.entry);
        // With either entry missing, the error names the module file and the reason of the first
        // lookup that failed: the pack lookup's when it found nothing, otherwise the unpack
        // lookup's.
        if (!module.pack || !module.unpack)
            module.error
                = QString::fromLatin1(archiveModuleFile) + QStringLiteral(": ") + (pack.entry ? unpack.error : pack.error);
        return module;
    }();
    return loaded;
}

} // namespace

// Without the module, `ok` keeps its default false and the error says why the module could not be
// loaded.
PackedSnapshot packSnapshot(const QString& rootFolder, const QStringList& topFolders)
{
    PackedSnapshot packed;
    if (const ArchiveModule& module = archiveModule(); module.pack)
        module.pack(rootFolder, topFolders, &packed);
    else
        packed.error = module.error;
    return packed;
}

// The same as packSnapshot for reading: `largestTotal` goes to the module unchanged.
UnpackedSnapshot unpackSnapshot(const QByteArray& archive, const QStringList& topFolders, qint64 largestTotal)
{
    UnpackedSnapshot unpacked;
    if (const ArchiveModule& module = archiveModule(); module.unpack)
        module.unpack(archive, topFolders, largestTotal, &unpacked);
    else
        unpacked.error = module.error;
    return unpacked;
}

} // namespace varen::exchange

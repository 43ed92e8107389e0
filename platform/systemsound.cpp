#include "platform/systemsound.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

namespace varen::platform {

namespace {

using PlayWave = void (*)(const QString& wavePath, QObject* owner);

// The WAVE player module: beside the program in a build folder, in the program's own library
// folder once installed.
PlayWave loadWavePlayer()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {programFolder.filePath(QString::fromLatin1(wavePlayerModule)),
                                     programFolder.filePath(QStringLiteral("../libexec/varen/") + QString::fromLatin1(wavePlayerModule))}) {
        QLibrary module(QDir::cleanPath(candidate));
        if (auto* play = reinterpret_cast<PlayWave>(module.resolve("varenPlayWave")))
            return play; // the module stays loaded for the rest of the run
    }
    return nullptr;
}

} // namespace

void SystemSound::beep() { QApplication::beep(); }

bool SystemSound::play(const QString& wavePath)
{
    if (!looksLikeWave(wavePath))
        return false;
    static const PlayWave player = loadWavePlayer();
    if (player)
        player(wavePath, this);
    else
        QApplication::beep(); // installed without its player: a sound all the same
    return true;
}

} // namespace varen::platform

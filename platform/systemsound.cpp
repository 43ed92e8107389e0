#include "platform/systemsound.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

namespace varen::platform {

void SystemSound::beep() { QApplication::beep(); }

bool SystemSound::play(const QString& wavePath)
{
    if (!looksLikeWave(wavePath))
        return false;
    auto* effect = new QSoundEffect(this);
    // Each sound lives until it has played, or until it fails to load on a machine without audio.
    connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error) {
            QApplication::beep(); // no audio output, or a file it cannot play: a sound all the same
            effect->deleteLater();
        } else if (effect->status() == QSoundEffect::Ready && !effect->isPlaying())
            effect->play();
    });
    effect->setSource(QUrl::fromLocalFile(wavePath));
    if (effect->status() == QSoundEffect::Ready)
        effect->play();
    return true;
}

} // namespace varen::platform

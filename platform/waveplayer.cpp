// SPDX-License-Identifier: GPL-3.0-or-later
// The WAVE player of the sound stand-in, built as a module of its own: Qt Multimedia and the
// audio libraries it brings are loaded the first time a sound plays, not at every start.

#include <QApplication>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

// Plays the file through a sound effect owned by `owner`, which lives until it has played, or
// until it fails to load on a machine without audio (the desktop's beep is heard instead).
extern "C" Q_DECL_EXPORT void varenPlayWave(const QString& wavePath, QObject* owner)
{
    auto* effect = new QSoundEffect(owner);
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error) {
            QApplication::beep(); // no audio output, or a file it cannot play: a sound all the same
            effect->deleteLater();
        } else if (effect->status() == QSoundEffect::Ready && !effect->isPlaying())
            effect->play();
    });
    effect->setSource(QUrl::fromLocalFile(wavePath));
    if (effect->status() == QSoundEffect::Ready)
        effect->play();
}

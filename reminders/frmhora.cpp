// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/frmhora.h"

#include "core/colors.h"
#include "core/fixedbackground.h"
#include "core/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace varen::reminders {

using core::px;

namespace {
// The strip's size and place are given in twips and turned into pixels by px(). The place is
// measured back from the primary screen's right and bottom edges: 3020 twips in from the right for
// a 3000-twip strip leaves a 20-twip margin, and 680 up from the bottom for a 240-twip strip
// leaves 440 twips below it.
constexpr int widthTwips = 3000;
constexpr int heightTwips = 240;
constexpr int fromRightTwips = 3020;
constexpr int fromBottomTwips = 680;
// Five steps of one second each, so every chime flashes for about five seconds.
constexpr int flashSteps = 5;
constexpr int flashStepMilliseconds = 1000;
} // namespace

// The key list handed to FloatingStrip gives Return and Enter as the keys of the strip.
frmHora::frmHora(core::Environment& environment, core::MainWindowAccess& mainWindow, std::function<QString()> chimeSound)
    : FloatingStrip(QStringLiteral("frmHora"), widthTwips, heightTwips, {Qt::Key_Return, Qt::Key_Enter}),
      environment_(environment),
      mainWindow_(mainWindow),
      chimeSound_(std::move(chimeSound))
{
    // The window is black. The label only paints its own background while it flashes, so this
    // black is what shows behind the cyan text at rest.
    core::setFixedBackground(this, Qt::black);
    setAutoFillBackground(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rect());
    Label1->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    Label1->setFont(font);
    closeOnDoubleClick(Label1);
    // This is the resting look that chime() returns to after its last step: cyan text with no
    // background of the label's own.
    showColours(core::colorFromNumber(core::cyanNumber), nullptr);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmHora::tick);

    applyLanguage();
    // With no primary screen the strip keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + area.width() - px(fromRightTwips), area.top() + area.height() - px(fromBottomTwips));
    }
    showTime(environment_.clock.now()); // the time shows at once; the first tick may chime
    Timer1->start();
}

void frmHora::tick()
{
    // The chime's waits keep events running: a tick that comes meanwhile does nothing.
    if (flashing_)
        return;
    // rule_ decides whether this second is a chime moment. Each tick shows the time before it
    // chimes.
    const QDateTime now = environment_.clock.now();
    showTime(now);
    if (rule_.chimesAt(now))
        chime();
}

void frmHora::showTime(const QDateTime& now)
{
    // The main window's status date, two spaces, then the time in 24-hour form.
    Label1->setText(mainWindow_.statusDate() + QStringLiteral("  ") + now.time().toString(QStringLiteral("hh:mm:ss")));
}

void frmHora::chime()
{
    // The sound is asked for at each chime, so a melody chosen since the strip opened is used. An
    // empty function gives the beep.
    const QString sound = chimeSound_ ? chimeSound_() : QString();
    // A chosen file that is gone or is no WAVE file sounds as the beep.
    if (sound.isEmpty() || !environment_.sound.play(sound))
        environment_.sound.beep();

    const QColor yellow(Qt::yellow);
    const QColor cyan = core::colorFromNumber(core::cyanNumber);
    const QColor black(Qt::black);
    const QColor red(Qt::red);
    // clock.wait() keeps events running, so the strip can be destroyed during a step. The guard
    // becomes null then, and the loop stops before it touches any member.
    QPointer<frmHora> self(this);
    // This is set before the first wait, so the ticks that arrive during the flash return at once.
    flashing_ = true;
    for (int step = 0; step < flashSteps; ++step) {
        // Steps 0, 2 and 4 show yellow on black, and steps 1 and 3 show cyan on red. After step 4
        // the strip goes back to cyan on the window's black.
        const bool even = step % 2 == 0;
        showColours(even ? yellow : cyan, even ? &black : &red);
        environment_.clock.wait(flashStepMilliseconds);
        if (!self)
            return; // closed while it flashed
    }
    showColours(cyan, nullptr);
    flashing_ = false;
}

void frmHora::showColours(const QColor& text, const QColor* background)
{
    QPalette colours = Label1->palette();
    colours.setColor(QPalette::WindowText, text);
    if (background)
        colours.setColor(QPalette::Window, *background);
    Label1->setPalette(colours);
    // A null background turns off the label's own painting so the window shows through. A colour
    // makes the label fill itself with it.
    Label1->setAutoFillBackground(background != nullptr);
}

// Stopping the timer here means no tick runs while the strip closes.
void frmHora::aboutToClose() { Timer1->stop(); }

void frmHora::applyLanguage() { Label1->setToolTip(tr("Doble clic para Salir")); }

} // namespace varen::reminders

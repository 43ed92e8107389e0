// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/onlinetimer.h"

#include "core/colors.h"
#include "core/twips.h"
#include "reminders/connectionlog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace varen::reminders {

using core::px;

namespace {
// topTwips is negative, so the strip sits 30 twips above the screen's top edge, at its left
// corner.
constexpr int widthTwips = 1500;
constexpr int heightTwips = 330;
constexpr int topTwips = -30;
} // namespace

// The count starts from the clock's tick count at the timer's opening.
onLineTimer::onLineTimer(core::Environment& environment)
    : FloatingStrip(QStringLiteral("onLineTimer"), widthTwips, heightTwips, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}),
      environment_(environment),
      count_(environment.clock.tickCount())
{

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(rect());
    Text1->setReadOnly(true);
    // The display is disabled, so it takes neither focus nor clicks. Label1 covers it to take the
    // double click.
    Text1->setEnabled(false);
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    Text1->setFont(font);
    QPalette dark = Text1->palette();
    // The colours come from the window's Dark and Light roles. The ink is replaced when its
    // contrast on the paper falls below legibleContrast.
    const QColor paper = palette().color(QPalette::Dark);
    QColor ink = palette().color(QPalette::Light);
    if (core::contrastRatio(ink, paper) < core::legibleContrast) // white on mid grey does not read
        ink = core::legibleTextOn(paper);
    // The colours are set in all three groups, because a disabled field draws with the Disabled
    // group.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Base, paper);
        dark.setColor(group, QPalette::Text, ink);
    }
    Text1->setPalette(dark);
    Text1->setToolTip(QStringLiteral("Esc para Salir"));

    // Over the whole window, so that it takes the double click the disabled display would not.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rect());
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    closeOnDoubleClick(Label1);
    applyLanguage();

    move(0, px(topTwips));
    // The strip itself takes the key focus, since its only field is disabled.
    setFocusPolicy(Qt::StrongFocus);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &onLineTimer::tick);
    Timer1->start();
}

QString onLineTimer::logPath() const { return environment_.paths.dataRoot + QStringLiteral("logTime.txt"); }

void onLineTimer::tick()
{
    // log() can show a message. A tick that arrives while that message is open returns here
    // instead of counting twice.
    if (ticking_)
        return;
    ticking_ = true;
    const bool connected = environment_.connectivity.connected();
    // The count gets the connection state, the tick count, the time and the system locale. It
    // returns the lines to append to the log, if any.
    log(count_.tick(connected, environment_.clock.tickCount(), environment_.clock.now(), QLocale::system()));
    Text1->setText(count_.display());
    ticking_ = false;
}

void onLineTimer::log(const QStringList& lines)
{
    // An empty list writes nothing.
    if (lines.isEmpty())
        return;
    const core::WriteOutcome written = appendToConnectionLog(logPath(), lines);
    // Told once while the timer is open, not at every connection.
    if (written.ok || logFailureTold_)
        return;
    // The flag is set before the message, so a failure during the message is not told again.
    logFailureTold_ = true;
    environment_.dialogs.message(this, tr("No se pudo escribir el registro de conexiones:\n%1").arg(written.error), {},
                                 core::MessageButtons::Ok, core::MessageIcon::Exclamation);
}

void onLineTimer::applyLanguage() { Label1->setToolTip(tr("Doble clic para Salir")); }

void onLineTimer::aboutToClose()
{
    // The stopped timer marks a strip that is already closed, so the closing lines are logged only
    // once.
    if (!Timer1->isActive())
        return;
    Timer1->stop();
    log(count_.close());
}

} // namespace varen::reminders

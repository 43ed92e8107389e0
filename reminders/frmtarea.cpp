// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/frmtarea.h"

#include "core/accessiblerole.h"
#include "core/captionfit.h"
#include "core/twips.h"
#include "reminders/momentboxes.h"
#include "reminders/remindertime.h"
#include "reminders/taskscheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace varen::reminders {

using core::px;

namespace {
// The window's size in twips. MomentWindow turns it into a fixed size in pixels.
constexpr int windowWidth = 4620;
constexpr int windowHeight = 1650;
} // namespace

frmTarea::frmTarea(core::Environment& environment, core::MainWindowAccess& mainWindow, TaskScheduler& scheduler)
    : MomentWindow(environment, mainWindow, QStringLiteral("frmTarea"), QStringLiteral("Varen's Task Execute"),
                   QSize(windowWidth, windowHeight)),
      scheduler_(scheduler)
{
    // These are the first texts of the heading and the prompt. activate() replaces them with
    // translated ones.
    Label8->setText(QStringLiteral("Ingrese Fecha y Hora"));

    Label3 = new QLabel(QStringLiteral("Ingrese la Tarea a Realizar =>"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(px(120), px(1020), px(3660), px(360));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Image3 = new QToolButton(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(px(3840), px(900), px(600), px(600));
    Image3->setAutoRaise(true);
    Image3->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Image3->setIconSize(QSize(32, 32));
    // A click goes straight to chooseAndStore(). Its bool result is not used on this path.
    connect(Image3, &QToolButton::clicked, this, &frmTarea::chooseAndStore);
    core::nameAfterTip(Image3);
    // Any edit in the boxes enables the browse button again after activate() disabled it.
    connect(boxes_, &MomentBoxes::changed, Image3, [this] { Image3->setEnabled(true); });
}

void frmTarea::offerMissedTasks(core::Environment& environment, core::MainWindowAccess& mainWindow, TaskScheduler& scheduler)
{
    scheduler.switchOff();                      // no task opens twice while the questions are open
    mainWindow.suspendAnniversaryDisplay(true); // no anniversary pops up among the questions
    for (const QString& name : scheduler.dueTasks()) {
        // The main window is restored and its events are run before each question, because the
        // question opens over the main window.
        mainWindow.restoreWindow();
        QCoreApplication::processEvents();
        // The first twelve characters of the task's name are shown as its minute. The question's
        // lines are joined with CRLF and end with the task's native path.
        const QString question = QStringList{tr("La tarea:"), readableMinute(name.left(12)), tr("No se ha cumplido !!!"),
                                             tr("Desea ejecutar ?"), QDir::toNativeSeparators(scheduler.taskPath(name))}
                                     .join(QStringLiteral("\r\n"));
        // Every due task leaves the list: Yes runs it, and any other answer discards it.
        if (environment.dialogs.message(mainWindow.mainWindow(), question, {}, core::MessageButtons::YesNo)
            == core::MessageAnswer::Yes)
            scheduler.run(name);
        else
            scheduler.discard(name);
    }
    mainWindow.suspendAnniversaryDisplay(false);
    // The scheduler starts again only if stored tasks remain.
    scheduler.switchOnIfTasksWait();
}

void frmTarea::activate()
{
    proposeMoment();
    Image3->setEnabled(false); // a box must be changed before the file is chosen
    Label3->setText(tr("LUEGO SELECCIONE LA TAREA A EJECUTAR"));
    core::fitCaption(Label3); // longer than its place in French and Portuguese
    Label8->setText(tr("INGRESE 1º FECHA Y HORA"));
    Image3->setToolTip(tr("EXAMINAR"));
}

bool frmTarea::chooseAndStore()
{
    const std::optional<QString> chosen = environment_.dialogs.openFile(this, {}, {});
    // A cancelled or empty choice proposes the boxes again and disables the browse button until a
    // box changes.
    if (!chosen || chosen->isEmpty()) {
        activate();
        return false;
    }
    Image3->setEnabled(true);
    const TypedMoment due = boxes_->typed();
    // The typed moment is checked only after a file is chosen. A refused moment gives the message,
    // then the boxes are proposed again.
    if (!acceptsMoment(due, environment_.clock.now())) {
        refuseInvalid();
        return false;
    }
    // The task is keyed by the typed minute. On a failed write the window stays open with its
    // boxes as typed.
    const core::WriteOutcome stored = scheduler_.store(due.minuteKey(), *chosen);
    if (!stored.ok) {
        environment_.dialogs.message(this, tr("No se pudo guardar la tarea:\n%1").arg(stored.error), {}, core::MessageButtons::Ok,
                                     core::MessageIcon::Exclamation);
        return false;
    }
    QCoreApplication::processEvents();
    scheduler_.switchOn();
    // The confirmation shows the file's native path, with the readable moment as its title. The
    // window is then hidden and kept for its next opening.
    environment_.dialogs.message(this, QDir::toNativeSeparators(*chosen) + QStringLiteral("\r\n\r\nOk !!!"), due.readable(),
                                 core::MessageButtons::Ok, core::MessageIcon::Information);
    hide();
    return true;
}

} // namespace varen::reminders

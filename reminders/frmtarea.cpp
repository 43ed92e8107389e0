#include "reminders/frmtarea.h"

#include "core/twips.h"
#include "reminders/momentboxes.h"
#include "reminders/remindertime.h"
#include "reminders/taskscheduler.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace varen::reminders {

using core::px;

namespace {
constexpr int windowWidth = 4620;
constexpr int windowHeight = 1650;
constexpr int dateLineTop = 420;
} // namespace

frmTarea::frmTarea(core::Environment& environment, core::MainWindowAccess& mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      environment_(environment), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmTarea"));
    setWindowTitle(QStringLiteral("Varen's Task Execute"));
    setFixedSize(px(windowWidth), px(windowHeight));

    Label8 = new QLabel(QStringLiteral("Ingrese Fecha y Hora"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(px(120), px(90), px(windowWidth - 240), px(300));
    Label8->setAlignment(Qt::AlignCenter);

    boxes_ = new MomentBoxes(this, dateLineTop);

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
    connect(Image3, &QToolButton::clicked, this, &frmTarea::chooseAndStore);
    connect(boxes_, &MomentBoxes::changed, Image3, [this] { Image3->setEnabled(true); });

    Command2 = new QPushButton(QStringLiteral("Esc"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(-px(2000), -px(2000), px(600), px(300));
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);

    scheduler_ = new TaskScheduler(environment_, this, this);
    activation_ = new ProgramActivation(this, [this] { activate(); });
}

void frmTarea::offerMissedTasks()
{
    scheduler_->switchOff(); // no task opens twice while the questions are open
    mainWindow_.suspendAnniversaryDisplay(true); // no anniversary pops up among the questions
    for (const QString& name : scheduler_->dueTasks()) {
        mainWindow_.restoreWindow();
        QCoreApplication::processEvents();
        const QString question = QStringList{tr("La tarea:"), readableMinute(name.left(12)), tr("No se ha cumplido !!!"),
                                             tr("Desea ejecutar ?"), QDir::toNativeSeparators(scheduler_->taskPath(name))}
                                     .join(QStringLiteral("\r\n"));
        if (environment_.dialogs.message(mainWindow_.mainWindow(), question, {}, core::MessageButtons::YesNo)
            == core::MessageAnswer::Yes)
            scheduler_->run(name);
        else
            scheduler_->discard(name);
    }
    mainWindow_.suspendAnniversaryDisplay(false);
    scheduler_->switchOnIfTasksWait();
}

void frmTarea::activate()
{
    boxes_->propose(mainWindow_.dayOpenInNoteEditor(), environment_.clock.now());
    Image3->setEnabled(false); // a box must be changed before the file is chosen
    Label3->setText(tr("LUEGO SELECCIONE LA TAREA A EJECUTAR"));
    Label8->setText(tr("INGRESE 1º FECHA Y HORA"));
    Image3->setToolTip(tr("EXAMINAR"));
}

bool frmTarea::chooseAndStore()
{
    const std::optional<QString> chosen = environment_.dialogs.openFile(this, {}, {});
    if (!chosen || chosen->isEmpty()) {
        activate();
        return false;
    }
    Image3->setEnabled(true);
    const TypedMoment due = boxes_->typed();
    if (!acceptsMoment(due, environment_.clock.now())) {
        refuseInvalid();
        return false;
    }
    QString error;
    if (!scheduler_->store(due.minuteKey(), *chosen, &error)) {
        environment_.dialogs.message(this, tr("No se pudo guardar la tarea:\n%1").arg(error), {}, core::MessageButtons::Ok,
                                     core::MessageIcon::Exclamation);
        return false;
    }
    QCoreApplication::processEvents();
    scheduler_->switchOn();
    environment_.dialogs.message(this, QDir::toNativeSeparators(*chosen) + QStringLiteral("\r\n\r\nOk !!!"), due.readable(),
                                 core::MessageButtons::Ok, core::MessageIcon::Information);
    hide();
    return true;
}

void frmTarea::refuseInvalid()
{
    tellInvalidMoment(environment_.dialogs, this);
    activate();
}

void frmTarea::keyPressEvent(QKeyEvent* event)
{
    // Esc reaches the window from every box, which pass it on.
    if (event->key() == Qt::Key_Escape)
        Command2->click();
    else
        QWidget::keyPressEvent(event);
}

void frmTarea::closeEvent(QCloseEvent* event)
{
    // The close box hides the window like Esc: the scheduler it carries must go on opening tasks.
    event->ignore();
    hide();
}

} // namespace varen::reminders

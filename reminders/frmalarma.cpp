// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/frmalarma.h"

#include "core/atomicfile.h"
#include "core/boxtext.h"
#include "core/fixedbackground.h"
#include "core/notebox.h"
#include "core/staysontop.h"
#include "core/textcodec.h"
#include "core/twips.h"
#include "core/windowkeys.h"
#include "reminders/alarmfile.h"
#include "reminders/alarmmonitor.h"
#include "reminders/momentboxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace varen::reminders {

using core::px;

namespace {

constexpr int windowWidth = 4635;
constexpr int windowHeight = 2715;
// The greeting and the notices list at most this many missed alarms; the rest are counted.
constexpr int missedAlarmsShown = 20;

} // namespace

frmAlarma::frmAlarma(core::Environment& environment, core::MainWindowAccess& mainWindow, AlarmMonitor& monitor)
    : MomentWindow(environment, mainWindow, QStringLiteral("frmAlarma"), QStringLiteral("Varen's Alarm"),
                   QSize(windowWidth, windowHeight)),
      monitor_(monitor)
{
    core::setFixedBackground(this, Qt::white);
    setAutoFillBackground(true);

    Text5 = boxes_->minuteBox();

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(px(120), px(900), px(windowWidth - 240), px(300));
    Label3->setAlignment(Qt::AlignCenter);

    Text6 = new core::NoteBox(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setGeometry(px(240), px(1230), px(3480), px(1260));
    Text6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont messageFont(QStringLiteral("MS Sans Serif"));
    messageFont.setPointSizeF(9.75);
    Text6->setFont(messageFont);

    Image2 = new QToolButton(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(px(3840), px(1530), px(600), px(600));
    Image2->setAutoRaise(true);
    Image2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Image2->setIconSize(QSize(32, 32));
    connect(Image2, &QToolButton::clicked, this, &frmAlarma::store);

    Command1 = core::keyOnlyButton(this, QStringLiteral("Command1"), QStringLiteral("Grabar"));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmAlarma::store);
    // "Grabar" is the default button: Enter stores from every box, the message included, where
    // Ctrl+Enter starts a new line.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::returnPressed, this, &frmAlarma::store);
    Text6->installEventFilter(this);
    Label3->setBuddy(Text6); // the message box is named by the line above it
}

void frmAlarma::cleanUpPastAlarms(core::Environment& environment, core::MainWindowAccess& mainWindow)
{
    const QString folder = environment.paths.alarmsFolder;
    const QList<MissedAlarm> missed = readMissedAlarms(folder, dayKey(environment.clock.now()));
    if (missed.isEmpty())
        return;
    // They are seen once before they go: an alarm of a day gone by never rings.
    const QString heading = tr("Estas alarmas vencieron mientras el programa estaba cerrado:");
    const QString summary = missedAlarmsSummary(missed, missedAlarmsShown);
    environment.notifications.notify(heading, summary, {}, nullptr, platform::Notifications::Urgency::Normal);
    environment.dialogs.message(mainWindow.mainWindow(), heading + QStringLiteral("\r\n\r\n") + summary, tr("ALARMA"),
                                core::MessageButtons::Ok, core::MessageIcon::Information);
    for (const MissedAlarm& alarm : missed)
        QFile::remove(folder + alarm.name); // one that stays is tried again at the next start
}

bool frmAlarma::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Text6 || event->type() != QEvent::KeyPress)
        return MomentWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers().testFlag(Qt::ControlModifier))
        Text6->insertPlainText(QStringLiteral("\n"));
    else
        store();
    return true;
}

void frmAlarma::activate()
{
    proposeMoment();
    Text6->setPlainText(tr("HOLA"));
    Label3->setText(tr("INGRESE EL TEXTO A RECORDAR"));
    Label8->setText(tr("INGRESAR FECHA Y HORA"));
    Image2->setAccessibleName(tr("Grabar")); // the picture stores, as "Grabar" does
}

bool frmAlarma::store()
{
    const TypedMoment due = boxes_->typed();
    if (!acceptsMoment(due, environment_.clock.now())) {
        refuseInvalid();
        return false;
    }
    const QString path = environment_.paths.alarmsFolder + due.minuteKey() + QStringLiteral(".dat");
    if (QFileInfo::exists(path)) {
        const QString question = tr("YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA") + QStringLiteral("\r\n\r\n")
            + tr("DESEA BORRARLA Y ALMACENAR LA NUEVA ?              ");
        // The editor steps down for the question and, on No, stays open so with what was typed
        // (the user may want to look up the alarm already set); coming back to it puts it on top.
        core::setStaysOnTop(*this, false);
        if (environment_.dialogs.message(this, question, tr("ALARMA"), core::MessageButtons::YesNo,
                                         core::MessageIcon::Information)
            != core::MessageAnswer::Yes)
            return false;
    }
    const QString content = editorAlarmContent(due, core::toFileText(core::boxText(*Text6)));
    const core::WriteOutcome written = core::writeFileAtomically(path, core::encodeText(content));
    if (!written.ok) {
        // Nothing was set: the editor stays open with what was typed, so that it can be stored again.
        environment_.dialogs.message(
            this, tr("No se pudo guardar la alarma %1:\n%2").arg(QDir::toNativeSeparators(path), written.error), {},
            core::MessageButtons::Ok, core::MessageIcon::Exclamation);
        return false;
    }
    environment_.dialogs.message(this, due.readable() + QStringLiteral("\r\n\r\nOk !!!"), {}, core::MessageButtons::Ok,
                                 core::MessageIcon::Information);
    QCoreApplication::processEvents();
    monitor_.switchOn();
    hide();
    core::setStaysOnTop(*this, true);
    Q_EMIT stored();
    return true;
}

} // namespace varen::reminders

// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/frmmata.h"

#include "core/fixedbackground.h"
#include "core/formregistry.h"
#include "core/staysontop.h"
#include "core/twips.h"
#include "core/windowkeys.h"
#include "utilities/processending.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace varen::utilities {

using core::px;

namespace {
constexpr int widthTwips = 6360;
constexpr int heightTwips = 3975;
constexpr int refreshMilliseconds = 10000;
} // namespace

// Created with no parent; closeEvent deletes it.
frmMata::frmMata(core::Environment& environment)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      environment_(environment)
{
    setObjectName(QStringLiteral("frmMata"));
    setWindowTitle(QStringLiteral("Varen's Process Viewer"));
    setFixedSize(px(widthTwips), px(heightTwips));
    core::setFixedBackground(this, Qt::black);
    setAutoFillBackground(true);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // Leaves a margin of 120 twips on every side.
    List1->setGeometry(px(120), px(120), width() - px(240), height() - px(240));
    List1->setToolTip(tr("Haz doble clic para eliminar un proceso !!!"));
    List1->setAccessibleName(tr("Procesos")); // the tip stays its description
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmMata::entryDoubleClicked);

    Command1 = core::keyOnlyButton(this, QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &frmMata::hideAndStop);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(refreshMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &frmMata::refresh);
    Timer1->start();
    // The first list comes at once rather than after the first ten seconds.
    refresh();
}

void frmMata::refresh()
{
    const QStringList entries = processListEntries(environment_.processes.processes());
    // Rebuilding deletes every old item and drops any selection, so an item pointer held across a
    // refresh no longer points at a live item.
    List1->clear();
    List1->addItems(entries);
}

bool frmMata::KillApp(const QString& name)
{
    // The processes are ended before the refresh so that the new list no longer shows the ones
    // that ended.
    const EndingReport report = ProcessEnder(environment_.processes, environment_.clock).end(name);
    refresh();
    QStringList untold;
    if (!report.notAllowed.isEmpty())
        untold << tr("No se permite terminar estos procesos:") + u'\n' + report.notAllowed.join(u'\n');
    if (report.nothingRan())
        untold << tr("El programa %1 ya no está en ejecución.").arg(name);
    // Both notes, when there are two, share one dialog and are parted by a blank line.
    if (!untold.isEmpty()) {
        // A window that stays on top would cover the message.
        core::withStaysOnTopOff(*this, [&] {
            environment_.dialogs.message(this, untold.join(QStringLiteral("\n\n")), {}, core::MessageButtons::Ok,
                                         core::MessageIcon::Exclamation);
        });
    }
    if (report.organiser)
        Q_EMIT organiserEndRequested();
    // True when at least one process ended, even if others were refused.
    return report.ended > 0;
}

void frmMata::showAgain()
{
    refresh();
    Timer1->start();
    core::showAbove(this);
}

void frmMata::entryDoubleClicked(QListWidgetItem* item)
{
    if (!item || ending_)
        return;
    // Set for the whole ending, so a second double click while it runs returns at once.
    ending_ = true;
    const QString name = item->text(); // the list is built again meanwhile
    KillApp(name);
    ending_ = false;
}

void frmMata::hideAndStop()
{
    // With the timer stopped, a hidden window no longer lists processes every ten seconds;
    // showAgain starts it again.
    Timer1->stop();
    hide();
}

void frmMata::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Command1->click();
    else
        QWidget::keyPressEvent(event);
}

void frmMata::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    QWidget::closeEvent(event);
    // The window deletes itself once closed, so any pointer held to it must be dropped.
    deleteLater();
}

} // namespace varen::utilities

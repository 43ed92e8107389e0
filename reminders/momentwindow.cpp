// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/momentwindow.h"

#include "core/staysontop.h"
#include "core/twips.h"
#include "core/windowkeys.h"
#include "reminders/momentboxes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace varen::reminders {

using core::px;

namespace {
constexpr int dateLineTop = 420;
}

MomentWindow::MomentWindow(core::Environment& environment, core::MainWindowAccess& mainWindow, const QString& name,
                           const QString& title, QSize sizeTwips)
    : QWidget(nullptr,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      environment_(environment),
      mainWindow_(mainWindow)
{
    setObjectName(name);
    setWindowTitle(title);
    setFixedSize(px(sizeTwips.width()), px(sizeTwips.height()));

    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(px(120), px(90), width() - px(240), px(300));
    Label8->setAlignment(Qt::AlignCenter);

    boxes_ = new MomentBoxes(this, dateLineTop);

    // The cancel button stands outside the window: only its key works.
    Command2 = core::keyOnlyButton(this, QStringLiteral("Command2"), QStringLiteral("Esc"));
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);

    activation_ = new ProgramActivation(this, [this] {
        activate();
        core::setStaysOnTop(*this, true); // again, after a store that stepped down
    });
}

void MomentWindow::proposeMoment() { boxes_->propose(mainWindow_.dayOpenInNoteEditor(), environment_.clock.now()); }

void MomentWindow::refuseInvalid()
{
    tellInvalidMoment(environment_.dialogs, this);
    activate();
}

void MomentWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc reaches the window from every box, which pass it on.
    if (event->key() == Qt::Key_Escape)
        Command2->click();
    else
        QWidget::keyPressEvent(event);
}

void MomentWindow::closeEvent(QCloseEvent* event)
{
    // The close box hides the window like Esc: it is kept for its next opening.
    event->ignore();
    hide();
}

} // namespace varen::reminders

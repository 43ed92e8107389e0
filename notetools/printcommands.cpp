// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/printcommands.h"

#include "calendar/agendapage.h"
#include "calendar/daykeeper.h"
#include "core/boxtext.h"
#include "core/notebox.h"
#include "core/textcodec.h"
#include "notetools/frmimprimir.h"
#include "notetools/printengine.h"

namespace varen::notetools {

PrintCommands::PrintCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, calendar::DayKeeper& day,
                             calendar::AgendaPage& agenda, QObject* parent)
    : QObject(parent), environment_(environment), mainWindow_(mainWindow), day_(day), agenda_(agenda)
{
}

// The text comes from the box as it stands and is turned into file text before it is laid out in
// the main window's print box.
void PrintCommands::printNote() { print(core::toFileText(core::boxText(*day_.noteBox())), mainPrintBoxTwips); }

void PrintCommands::printAgenda()
{
    // The agenda text is built from the open day's date caption and the agenda page's slot texts.
    print(agendaPrintText(day_.openDay().noteDateCaption, agenda_.slotTexts()), mainPrintBoxTwips);
}

PrintCommands::~PrintCommands() = default;

bool PrintCommands::print(const QString& text, int boxWidthTwips, QWidget* parent)
{
    // Without a parent, the paper window and any message sit on the main window.
    if (!parent)
        parent = mainWindow_.mainWindow();
    // The paper window is held in a member while it asks, so closePaperWindow can reach it
    // meanwhile; it is released right after.
    paperWindow_.reset(new frmImprimir(parent));
    const std::optional<Paper> paper = paperWindow_->choosePaper();
    paperWindow_.reset();
    if (!paper)
        return false;
    // The last paper changes only when one was chosen.
    paper_ = paper;
    // The two line breaks put in front give the two empty lines that layOutPages skips.
    return printText(environment_, parent, QStringLiteral("\r\n\r\n") + text, boxWidthTwips, *paper);
}

void PrintCommands::closePaperWindow()
{
    // Rejecting closes the window as if the user had cancelled.
    if (paperWindow_)
        paperWindow_->reject();
}

} // namespace varen::notetools

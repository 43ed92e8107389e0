// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/notebookcommand.h"

#include "contacts/frmtab.h"
#include "core/formregistry.h"
#include "notetools/printcommands.h"
#include "notetools/printengine.h"

namespace varen::contacts {

// The notebook starts unbuilt; nothing here creates it until openNotebook is called.
NotebookCommand::NotebookCommand(core::Environment& environment, core::MainWindowAccess& mainWindow,
                                 notetools::PrintCommands& printing, QObject* parent)
    : QObject(parent), environment_(environment), mainWindow_(mainWindow), printing_(printing)
{
}

NotebookCommand::~NotebookCommand() = default;

frmTab* NotebookCommand::notebook() const { return notebook_; }

void NotebookCommand::openNotebook()
{
    // A notebook is built only when none is held, so a second call brings the existing window
    // forward instead of opening another.
    if (!notebook_) {
        // The print callback captures this and reads notebook_ when it prints, so the printout
        // uses the contacts print box and the notebook that is current then.
        notebook_.reset(new frmTab(environment_, mainWindow_, [this](const QString& text) {
            printing_.print(text, notetools::contactsPrintBoxTwips, notebook_);
        }));
    }
    core::bringToFront(notebook_);
}

} // namespace varen::contacts

// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/utilitycommands.h"

#include "core/formregistry.h"
#include "utilities/frmmata.h"
#include "utilities/frmmemoria.h"
#include "utilities/frmpost.h"

namespace varen::utilities {

UtilityCommands::UtilityCommands(core::Environment& environment, QObject* parent) : QObject(parent), environment_(environment) {}

UtilityCommands::~UtilityCommands() = default; // deletes the tool windows, which have no parent

FrmPost* UtilityCommands::newPostIt()
{
    // Entries that no longer hold a note are dropped before a new one is added, so the list does
    // not grow with closed notes.
    std::erase_if(postIts_, [](const core::OwnedWindow<FrmPost>& note) { return !note; });
    auto* note = new FrmPost(environment_);
    // A note's request for another note comes back here, so notes opened from a note are kept and
    // listed like the others.
    connect(note, &FrmPost::newPostItRequested, this, &UtilityCommands::newPostIt);
    postIts_.emplace_back(note);
    core::bringToFront(note);
    return note;
}

QList<FrmPost*> UtilityCommands::postIts() const
{
    QList<FrmPost*> open;
    for (const core::OwnedWindow<FrmPost>& note : postIts_)
        if (note)
            open << note.get();
    return open;
}

frmMemoria* UtilityCommands::memoryWindow() const { return memory_; }

frmMata* UtilityCommands::processViewer() const { return processes_; }

void UtilityCommands::openMemoryWindow()
{
    // Only one memory window exists at a time; opening it again shows the same window.
    if (!memory_)
        memory_.reset(new frmMemoria(environment_));
    core::showAbove(memory_);
}

void UtilityCommands::openProcessViewer()
{
    // The first open connects the organiser-end request and shows the viewer. Later opens call
    // showAgain on the existing viewer instead.
    if (!processes_) {
        processes_.reset(new frmMata(environment_));
        connect(processes_, &frmMata::organiserEndRequested, this, &UtilityCommands::organiserEndRequested);
        core::showAbove(processes_);
        return;
    }
    processes_->showAgain();
}

} // namespace varen::utilities

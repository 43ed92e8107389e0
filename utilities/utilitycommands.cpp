#include "utilities/utilitycommands.h"

#include "core/formregistry.h"
#include "utilities/frmmata.h"
#include "utilities/frmmemoria.h"
#include "utilities/frmpost.h"

namespace varen::utilities {

UtilityCommands::UtilityCommands(core::Environment& environment, QObject* parent) : QObject(parent), environment_(environment) {}

UtilityCommands::~UtilityCommands()
{
    // The tool windows have no parent, so that they stay while the main window sits in the tray.
    for (const QPointer<FrmPost>& note : postIts_)
        delete note.data();
    delete memory_.data();
    delete processes_.data();
}

FrmPost* UtilityCommands::newPostIt()
{
    postIts_.removeIf([](const QPointer<FrmPost>& note) { return note.isNull(); });
    auto* note = new FrmPost(environment_);
    connect(note, &FrmPost::newPostItRequested, this, &UtilityCommands::newPostIt);
    postIts_ << note;
    core::bringToFront(note);
    return note;
}

QList<FrmPost*> UtilityCommands::postIts() const
{
    QList<FrmPost*> open;
    for (const QPointer<FrmPost>& note : postIts_)
        if (note)
            open << note.data();
    return open;
}

frmMemoria* UtilityCommands::memoryWindow() const { return memory_; }

frmMata* UtilityCommands::processViewer() const { return processes_; }

void UtilityCommands::openMemoryWindow()
{
    if (!memory_)
        memory_ = new frmMemoria(environment_);
    memory_->show();
    memory_->raise();
}

void UtilityCommands::openProcessViewer()
{
    if (!processes_) {
        processes_ = new frmMata(environment_);
        connect(processes_, &frmMata::organiserEndRequested, this, &UtilityCommands::organiserEndRequested);
        processes_->show();
        processes_->raise();
        return;
    }
    processes_->showAgain();
}

} // namespace varen::utilities

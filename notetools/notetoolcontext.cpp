// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/notetoolcontext.h"

#include "calendar/daykeeper.h"
#include "core/notebox.h"

#include <QProgressBar>

namespace varen::notetools {

// Relies on the day keeper having a note box; the pointer is dereferenced as it comes.
core::NoteBox& NoteToolContext::box() const { return *day.noteBox(); }

// A note counts as shown whenever its box is not hidden.
bool NoteToolContext::noteShown() const { return !box().isHidden(); }

void NoteToolContext::message(const QString& text, const QString& title, core::MessageIcon icon) const
{
    environment.dialogs.message(parentWidget(), text, title, core::MessageButtons::Ok, icon);
}

// The minimum and value are always 1, but the maximum changes only for a count above 1, so a count
// of 0 or 1 leaves the previous maximum in place.
void NoteToolContext::showProgress(int count) const
{
    QProgressBar* bar = window.progressBar();
    bar->setMinimum(1);
    if (count > 1)
        bar->setMaximum(count);
    bar->setValue(1);
    bar->show();
}

void NoteToolContext::hideProgress() const { window.progressBar()->hide(); }

} // namespace varen::notetools

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QProgressBar;
class QWidget;

namespace varen::core {

// What a subsystem's commands may ask of the main window, and nothing more: they are built with
// the Environment and this, never with the main window's own header. It grows by what a command
// needs (the open day, going to a day, the note box, the progress bar ...), named for what it offers.
class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;

    virtual QWidget* mainWindow() = 0; // parent of dialogs, root of the window's captions
    virtual bool alwaysOnTop() const = 0;
    virtual void redrawMonth() = 0; // draws the displayed month again and marks its days

    // The always-visible command: its check mark, setting and captions.
    virtual void setAlwaysOnTop(bool onTop) = 0;
    // Only the window's stacking, for a window that must come above it for a while; the
    // always-visible choice stays as it is.
    virtual void keepAbove(bool above) = 0;
    // The open day as YYYYMMDD while it is open in the note editor; empty otherwise.
    virtual QString dayOpenInNoteEditor() const = 0;
    virtual void focusNoteBox() = 0;  // as a click in the note box does
    virtual void restoreWindow() = 0; // out of the tray or the task bar, in its normal state
    // While suspended (a long command moves between days), no anniversary pops up; one that was
    // due meanwhile shows afterwards. The display's choice itself is not touched.
    virtual void suspendAnniversaryDisplay(bool suspended) = 0;
    virtual QProgressBar* progressBar() = 0; // hidden except while a long command runs
    virtual QString statusDate() const = 0;  // today as the status bar shows it
    // The open day's note and agenda stored now, as leaving the day stores them; false when some
    // of it could not be stored (the user was told).
    virtual bool keepOpenDay() = 0;
    // The data changed under the window (a snapshot was restored): the month's marks and the open
    // day are read again from the files, without storing what the window held.
    virtual void readDataAgain() = 0;
    // While the data is changed from elsewhere (a sync on a thread of its own), the open day is
    // stored and the window takes no input (month, open day, toolbar, menus and their shortcuts),
    // and its status bar says `why`. False, and nothing held, when the open day could not be
    // stored: the user was told and keeps their text. Held until released.
    virtual bool holdEditing(const QString& why) = 0;
    virtual void releaseEditing() = 0; // input again, to the control that had the focus
    // A line across the status bar, its panels making way while it is shown; empty: none.
    virtual void showStatusMessage(const QString& text) = 0;
};

} // namespace varen::core

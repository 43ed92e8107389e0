#pragma once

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
    // Switches always-on-top as the user's command does (dialogs are shown with it off).
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual QProgressBar* progressBar() = 0; // hidden except while a long command runs
    // The anniversary display check, which long commands suspend while they move between days.
    virtual bool anniversaryDisplay() const = 0;
    virtual void setAnniversaryDisplay(bool on) = 0;
};

} // namespace varen::core

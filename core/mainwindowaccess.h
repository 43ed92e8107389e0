#pragma once

#include <QDate>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace varen::core {

// What a subsystem's commands may ask of the main window, and nothing more: they are built with
// the Environment and this, never with the main window's own header.
class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;

    virtual QWidget* mainWindow() = 0; // parent of dialogs, root of the window's captions
    virtual bool alwaysOnTop() const = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual QString selectedDate() const = 0; // the open day, YYYYMMDD; empty before any
    virtual QPlainTextEdit* noteBox() = 0;    // the open day's note
    virtual void goToDay(QDate date) = 0;     // shows the date's month and opens the day
    virtual void redrawMonth() = 0;           // draws the displayed month again and marks its days
};

} // namespace varen::core

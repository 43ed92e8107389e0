// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/ownedwindow.h"

#include <QObject>

class QAction;

namespace varen::reminders {

class frmHora;
class onLineTimer;

// The main window's commands of the clock bar with its hourly chime and of the connection timer,
// with their choices of the Configuration menu: open each at start, and the chime's sound.
class ClockCommands final : public QObject {
    Q_OBJECT
public:
    struct Items {
        QAction* clockAtStart;      // mnuInicioReloj
        QAction* connectionAtStart; // mnuConexionInicio
        QAction* chimeSound;        // mnuAlarmaHora
    };
    ClockCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, Items items, QObject* parent = nullptr);
    ~ClockCommands() override;

    // Loading: the stored start choices (opening the windows they ask for), then the chime's sound.
    void applyStartChoices();
    void applyStoredChime();

    void openClockBar();           // mnuHoraFecha
    void openConnectionTimer();    // mnuOnLineTimer
    void storeClockAtStart();      // mnuInicioReloj, its check mark already flipped
    void storeConnectionAtStart(); // mnuConexionInicio, likewise
    void chooseChimeSound();       // mnuAlarmaHora

    frmHora* clockBar() const;
    onLineTimer* connectionTimer() const;
    const QString& chime() const { return chime_; }

private:
    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    Items items_;
    QString chime_;
    core::OwnedWindow<frmHora> bar_;
    core::OwnedWindow<onLineTimer> timer_;
};

} // namespace varen::reminders

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "reminders/connectioncount.h"
#include "reminders/floatingstrip.h"

class QLabel;
class QLineEdit;
class QTimer;

namespace varen::reminders {

// The connection timer: a small borderless strip in the top left corner, always on top, that
// shows for how long the computer has been connected and logs each connection's start and
// duration in "logTime.txt" in the data root. A double click, Enter or Esc closes it.
class onLineTimer final : public FloatingStrip {
    Q_OBJECT
public:
    explicit onLineTimer(core::Environment& environment);

    void tick();
    QString logPath() const;

    QLineEdit* Text1 = nullptr; // read-only display of the connection's running time
    QLabel* Label1 = nullptr;   // transparent cover: takes the double click that closes the strip
    QTimer* Timer1 = nullptr;   // every half second: checks the connection, shows and logs it

private:
    void aboutToClose() override;
    void applyLanguage() override;
    void log(const QStringList& lines);

    core::Environment& environment_;
    ConnectionCount count_;
    bool logFailureTold_ = false;
    bool ticking_ = false;
};

} // namespace varen::reminders

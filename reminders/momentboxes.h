// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/dialogs.h"
#include "reminders/remindertime.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace varen::reminders {

// The date and time line of the alarm and task windows: year "-" month "-" day, hour ":" minute
// "Hs.", in the boxes Text1 to Text5. A box selects its whole text when it takes the focus or is
// clicked, so that typing replaces it.
class MomentBoxes final : public QObject {
    Q_OBJECT
public:
    MomentBoxes(QWidget* window, int topTwips);

    void fill(const QDate& date, const QTime& time);
    // The day open in the note editor (YYYYMMDD) or else today, and the current time.
    void propose(const QString& openDayKey, const QDateTime& now);
    TypedMoment typed() const;
    QLineEdit* minuteBox() const { return boxes_[4]; }

Q_SIGNALS:
    void changed(); // any box's text changed

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameBoxes();

    std::array<QLineEdit*, 5> boxes_{};
};

// The message that refuses a date or time; the window's boxes are proposed again after it.
void tellInvalidMoment(core::Dialogs& dialogs, QWidget* window);

// Calls back each time the window becomes the program's active window: when it is shown, and when
// the user comes to it from another window of the program. Coming back from another program, or
// from a message box of this one, does not count.
class ProgramActivation final : public QObject {
    Q_OBJECT
public:
    ProgramActivation(QWidget* window, std::function<void()> activated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> activated_;
    QPointer<QWindow> previousFocus_;
};

} // namespace varen::reminders

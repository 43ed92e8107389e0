// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace varen::calendar {

// Makes a list change only by choosing with the mouse: every key typed into it is discarded with
// a beep (Tab and Escape still move the focus and close an open list), and the mouse wheel over
// the closed list does nothing.
class SelectionOnlyFilter final : public QObject {
public:
    SelectionOnlyFilter(std::function<void()> beep, QObject* parent) : QObject(parent), beep_(std::move(beep)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> beep_;
};

} // namespace varen::calendar

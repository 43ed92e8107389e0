// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

namespace varen::reminders {

// A small borderless strip that stays above every window, made topmost again whenever it becomes
// the active window. It closes on a double click on its closing control, on its closing keys and
// on its hidden button `Command1`; it is destroyed when it closes.
class FloatingStrip : public QWidget {
    Q_OBJECT
public:
    QPushButton* Command1 = nullptr; // hidden off-window button: closes the strip; closing keys click it

protected:
    FloatingStrip(const QString& name, int widthTwips, int heightTwips, QList<int> closingKeys);
    void closeOnDoubleClick(QWidget* control);
    virtual void aboutToClose() = 0; // its timer stops, what it owes is done
    // Its texts in the current language; again when the language changes, since a strip opened
    // at start comes before the stored language is applied.
    virtual void applyLanguage() = 0;
    void changeEvent(QEvent* event) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QList<int> closingKeys_;
    QWidget* doubleClickControl_ = nullptr;
};

} // namespace varen::reminders

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace varen::contacts {

// The oval anniversary window: the day's anniversary text, to read or to edit. OK or Enter keeps
// what was typed, Esc leaves the day's anniversary as it was.
class frmCita final : public QWidget {
    Q_OBJECT
public:
    explicit frmCita(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    bool changed() const { return changed_; }
    void markChanged() { changed_ = true; }
    void confirm(); // OK, Enter
    void cancel();  // Esc

Q_SIGNALS:
    // The window is going; with the text when it was changed and is to be kept.
    void closing(bool keep, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* Text1 = nullptr; // the day's anniversary text, to read or edit
    QToolButton* Picture1 = nullptr; // OK button: keeps what was typed and closes
    bool changed_ = false;
    bool closed_ = false;
};

} // namespace varen::contacts

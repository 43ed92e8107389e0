// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace varen::i18n {

// The About window: the program's name and version in the language given, and links to the
// maker's web page and mail (a link whose address is empty is hidden). OK, Enter or Esc closes it.
class frmAbout final : public QWidget {
    Q_OBJECT
public:
    frmAbout(int language, const QString& webPage, const QString& mailAddress, QWidget* parent = nullptr);

Q_SIGNALS:
    void webPageClicked();
    void mailClicked();
    void closed(); // the main window comes forward

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Image1 = nullptr;   // the program's picture: a calendar leaf
    QLabel* Picture1 = nullptr; // the program's emblem
    QLabel* lblWWW = nullptr;
    QLabel* lblMailto = nullptr;
    std::array<QFrame*, 2> Line1{};
    QPushButton* cmdOK = nullptr;
};

} // namespace varen::i18n

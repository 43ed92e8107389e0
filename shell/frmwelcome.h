// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace varen::shell {

// The first-start window: five languages to choose from, English preselected, Enter confirms.
class frmWelcome final : public QDialog {
    Q_OBJECT
public:
    explicit frmWelcome(QWidget* parent = nullptr);

    // The chosen language number "0" to "4", or empty when no option is selected.
    QString chosenLanguage() const;
    void selectEnglish();
    void placeCentred();

    QRadioButton* optEspanol = nullptr;
    QRadioButton* optIngles = nullptr;
    QRadioButton* optFrances = nullptr;
    QRadioButton* optItaliano = nullptr;
    QRadioButton* optPortugues = nullptr;
    QPushButton* Command1 = nullptr; // "OK": confirms the chosen language

Q_SIGNALS:
    void languageConfirmed();

public Q_SLOTS:
    void reject() override; // Esc does not close the choice

private:
    QLabel* addLabel(const char* name, const QString& text, const QRect& geometry);
};

} // namespace varen::shell

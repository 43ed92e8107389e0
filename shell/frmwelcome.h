// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languagetable.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace varen::shell {

// The first-start window: five languages to choose from, English preselected, Enter confirms.
class frmWelcome final : public QDialog {
    Q_OBJECT
public:
    explicit frmWelcome(QWidget* parent = nullptr);

    // The chosen language's stored number ("0" for the first), or empty when no option is selected.
    QString chosenLanguage() const;
    void selectEnglish();
    void placeCentred();

    // The options by their names (the table's welcomeOption).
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

    std::array<QRadioButton*, core::languageCount> options_{}; // in the order of the language table
};

} // namespace varen::shell

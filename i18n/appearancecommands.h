// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"
#include "core/dialogs.h"
#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/monthlook.h"
#include "core/picturereader.h"

#include <QObject>

#include <functional>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace varen::i18n {

// The Skin menu's commands (background picture or colour, the day numbers' font and colours, the
// note box's font and background), restoring the stored values, and starting at login; and how
// the stored appearance is applied when the main window loads. Each choice is stored at once and
// shown at once.
class AppearanceCommands final : public QObject {
    Q_OBJECT
public:
    // What the commands dress: the window's client area (its background, and the picture area
    // `Image1` they place behind the grid), the month grid, the note box and the hint box shown
    // in its place while no day is open; and the two items whose check marks they keep.
    struct Parts {
        QWidget* client;
        core::MonthLook* grid;
        QPlainTextEdit* noteBox;
        QPlainTextEdit* hintBox;
        QAction* mnuPielFoto;
        QAction* mnuInicio;
    };
    AppearanceCommands(core::Environment& environment, core::MainWindowAccess& window, const Parts& parts, QObject* parent);

    // The loading steps, each where the main window's loading order puts it.
    void applyStartAtLogin();      // "InicioWindows": the check mark only
    void applyDayFont();           // "FuenteCalenName", "FuenteCalenSize"
    void applyNoteFont();          // "FuenteTexto..." onto the note box
    void applyDayColors();         // "FuenteDiaHabil", "FuenteWeekEnd"
    void applyNoteBackground();    // "TextoFondo" behind the note box and the hint box
    void applyWindowBackground();  // "ColorFondo"
    void applyBackgroundPicture(); // "FotoFondo" into Image1

    // The menu commands.
    void choosePicture();         // mnuPielFoto
    void chooseBackgroundColor(); // mnuPielColor
    void chooseDayFont();         // mnuDiasFuente
    void chooseWeekdayColor();    // mnuFuenteHabil
    void chooseWeekendColor();    // mnuFuenteWeek
    void chooseNoteFont();        // mnuTipo
    void chooseNoteBackground();  // mnuFondo
    void restoreValues();         // mnuColorOriginal
    void toggleStartAtLogin();    // mnuInicio (its check mark already turned by the click)

    QLabel* pictureArea() const { return Image1; }

private:
    // The colour and font dialogs, with always-on-top switched off for their time.
    std::optional<quint32> askColor();
    std::optional<core::FontChoice> askFont();
    void dialogDone(); // OK: the focus goes back to the main window

    core::PictureReading showPicture(const QString& path); // shown in the area when read
    void setDayColors();
    void redrawWithToday();
    void applyNoteColors(quint32 background);
    void setWindowBackground(quint32 colour);
    void tell(const QString& text);
    bool mayTakeOverStartEntry(); // asks when the entry starts another data root
    core::WriteOutcome writeStartEntry();
    core::WriteOutcome removeStartEntry(); // ok when no entry of this root is left
    void setStartAtLogin(bool on);

    core::Environment& environment_;
    core::MainWindowAccess& window_;
    Parts parts_;
    QLabel* Image1 = nullptr; // picture area behind the grid: the "FotoFondo" picture

    // What the common dialog holds from its last use: each dialog opens with it.
    quint32 dialogColor_ = 0;
    core::FontChoice dialogFont_;

    quint32 weekdayColor_ = 0;
    quint32 weekendColor_ = 255;
};

} // namespace varen::i18n

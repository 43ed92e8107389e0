// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/frmpost.h"

#include "core/colors.h"
#include "core/fixedbackground.h"
#include "core/notebox.h"
#include "core/staysontop.h"
#include "core/twips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace varen::utilities {

using core::px;

namespace {
// The window's fixed size in twips, turned into pixels by px in the constructor; the note inside
// follows it through the layout below.
constexpr int widthTwips = 3225;
constexpr int heightTwips = 1185;
} // namespace

// dialogColour_ starts from cyanNumber, the same number that colours the note further down, so the
// first colour dialog opens on the note's own colour.
FrmPost::FrmPost(core::Environment& environment)
    : QMainWindow(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      environment_(environment),
      dialogColour_(core::cyanNumber)
{
    setObjectName(QStringLiteral("FrmPost"));
    // Closing deletes the window and the text with it, so nothing of a note is kept after its
    // close box.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Varen's Post-It"));
    setFixedSize(px(widthTwips), px(heightTwips));
    core::setFixedBackground(this, QColor(0xC0, 0xC0, 0xC0));

    mnuvisible = menuBar()->addMenu(QStringLiteral("Menu"));
    mnuvisible->setObjectName(QStringLiteral("mnuvisible"));
    mnuFijar = mnuvisible->addAction(tr("Siempre Visible"));
    mnuFijar->setObjectName(QStringLiteral("mnuFijar"));
    mnuFijar->setCheckable(true);
    mnuNueva = mnuvisible->addAction(tr("Nuevo"));
    mnuNueva->setObjectName(QStringLiteral("mnuNueva"));
    mnuColor1 = mnuvisible->addAction(tr("Color"));
    mnuColor1->setObjectName(QStringLiteral("mnuColor1"));
    connect(mnuFijar, &QAction::triggered, this, &FrmPost::HacerFlotante);
    // The Nuevo item only emits newPostItRequested; whatever listens makes the new note, as this
    // window holds no list of the others.
    connect(mnuNueva, &QAction::triggered, this, &FrmPost::newPostItRequested);
    connect(mnuColor1, &QAction::triggered, this, &FrmPost::chooseColour);

    auto* client = new QWidget(this);
    setCentralWidget(client);
    // The note fills the window below its menu, as it follows the window's size.
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    txtPost = new core::NoteBox(client);
    layout->addWidget(txtPost);
    txtPost->setObjectName(QStringLiteral("txtPost"));
    txtPost->setAccessibleName(tr("Texto de la nota adhesiva"));
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSize(12);
    txtPost->setFont(courier);
    core::setFixedBackground(txtPost, core::colorFromNumber(core::cyanNumber), QPalette::Base);
    // Past the limit a key only beeps, as the box of a post-it always did.
    txtPost->onLimitReached([this] { environment_.sound.beep(); });
    txtPost->clear();

    // The mark is set before HacerFlotante is called by hand, because setChecked does not emit
    // triggered; a new note thus starts on top with its menu mark matching.
    mnuFijar->setChecked(true);
    HacerFlotante();
}

void FrmPost::HacerFlotante() { core::setStaysOnTop(*this, mnuFijar->isChecked()); }

// The colour is read back from the Base role, the role that both the constructor and chooseColour
// pass to setFixedBackground.
QColor FrmPost::noteColour() const { return txtPost->palette().color(QPalette::Base); }

void FrmPost::chooseColour()
{
    // A dialog must come above a note that stays on top.
    const std::optional<quint32> chosen
        = core::withStaysOnTopOff(*this, [this] { return environment_.dialogs.color(this, dialogColour_); });
    // A cancelled dialog yields no value: the note's colour and the remembered choice both stay as
    // they were.
    if (!chosen)
        return;
    // Stored before the note is painted, so the next dialog opens on this choice.
    dialogColour_ = *chosen;
    core::setFixedBackground(txtPost, core::colorFromNumber(*chosen), QPalette::Base);
}

} // namespace varen::utilities

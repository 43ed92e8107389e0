// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmwelcome.h"

#include "core/twips.h"
#include "core/windowplacement.h"
#include "shell/appicon.h"
#include "utilities/makerlinks.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace varen::shell {

using namespace core;

namespace {
// The dialog's size in twips, turned into pixels by px in the constructor; every child below has a
// fixed pixel geometry inside that area.
constexpr int widthTwips = 4260;
constexpr int heightTwips = 3315;
} // namespace

// Tool, frameless and stays-on-top: with no title bar and reject emptied, the dialog offers no
// close button and Esc does nothing. The OK button's languageConfirmed signal is then the only way
// out it offers.
frmWelcome::frmWelcome(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(QStringLiteral("Varen's Calendar"));
    setFixedSize(px(widthTwips), px(heightTwips));
    // This palette is copied onto each option below, so the radio buttons show the same
    // white-on-black text as the labels.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black); // the system's menu-text colour
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    // Needed for the black Window colour to be painted behind the children at all.
    setAutoFillBackground(true);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(applicationIcon().pixmap(32, 32));
    image->setGeometry(12, 10, 32, 32);

    QLabel* title = addLabel("Label1", QStringLiteral("Varen's Calendar"), QRect(54, 6, 220, 24));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(13.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    addLabel("Label4", QStringLiteral("VERSION 2.02"), QRect(56, 30, 200, 16));
    addLabel("lblDescription", QStringLiteral("Calendario · Calendar · Calendrier"), QRect(12, 50, 262, 16));

    // Each language by its own name, in the order of their stored numbers.
    for (int i = 0; i < core::languageCount; ++i) {
        const core::LanguageTraits& language = core::languageTraits(i);
        auto* option = new QRadioButton(QString::fromUtf8(language.nativeName), this);
        option->setObjectName(QString::fromLatin1(language.welcomeOption));
        option->setGeometry(24, 72 + 19 * i, 120, 18);
        option->setPalette(colours);
        options_[i] = option;
    }
    // The named pointers take entries 0 to 4, so each name stands for the table's entry at that
    // index.
    optEspanol = options_[0];
    optIngles = options_[1];
    optFrances = options_[2];
    optItaliano = options_[3];
    optPortugues = options_[4];

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(180, 120, 80, 28);
    Command1->setDefault(true);
    // Clicking emits languageConfirmed straight away; the dialog neither accepts nor closes
    // itself, so the receiver decides what follows. setDefault makes Enter press this button.
    connect(Command1, &QPushButton::clicked, this, &frmWelcome::languageConfirmed);

    addLabel("Label2", QStringLiteral("© Dorvanel"), QRect(12, 172, 130, 14));
    addLabel("Label3", QStringLiteral("Freeware"), QRect(150, 172, 120, 14));
    addLabel("Label5", QString(), QRect(12, 186, 10, 14));
    QPalette link = colours;
    link.setColor(QPalette::WindowText, QColor(80, 160, 255));
    const utilities::MakerLinks maker = utilities::builtMakerLinks();
    // A link whose text is empty is hidden, so no invisible pointing-hand area is left at its
    // place.
    for (auto [name, text, top] : {std::tuple{"lblWWW", maker.webPage, 188}, std::tuple{"lblMailto", maker.mailAddress, 203}}) {
        QLabel* label = addLabel(name, text, QRect(12, top, 260, 15));
        label->setPalette(link);
        label->setCursor(Qt::PointingHandCursor);
        label->setVisible(!text.isEmpty());
    }
}

// The label is parented to the dialog, which owns and deletes it; the name becomes its objectName.
QLabel* frmWelcome::addLabel(const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

// The options share one parent, so Qt's auto-exclusive radio buttons let at most one be checked.
// The first checked index is turned into its setting text; before selectEnglish or any click,
// nothing is checked and the result is empty.
QString frmWelcome::chosenLanguage() const
{
    for (int i = 0; i < core::languageCount; ++i)
        if (options_[i]->isChecked())
            return core::settingFromLanguage(i);
    return {};
}

// optIngles is options_[1], the table's second language.
void frmWelcome::selectEnglish()
{
    optIngles->setChecked(true);
    optIngles->setFocus(); // the keys and a screen reader start at the checked choice
}

void frmWelcome::placeCentred() { core::centreOnScreen(this); }

// Overridden empty so that Esc, or any call to reject, leaves the choice on screen.
void frmWelcome::reject() {}

} // namespace varen::shell

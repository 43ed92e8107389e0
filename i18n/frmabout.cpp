// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/frmabout.h"

#include "core/captionfit.h"
#include "core/colors.h"
#include "core/twips.h"
#include "core/windowkeys.h"
#include "core/windowplacement.h"
#include "i18n/abouttexts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace varen::i18n {

using core::px;

namespace {

// The pixmap starts transparent, so the corners outside the rounded leaf and the strip above it
// show the window behind.
constexpr int windowWidth = 5955;
constexpr int windowHeight = 2760; // the separator at 2400 and a margin below it

// The program's picture: a tall calendar leaf with its rings and the day's number.
QPixmap programPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The leaf is inset 4 at the sides and bottom but 10 at the top, so the rings, centred on its
    // top edge with a vertical radius of 6, stay inside: a 60 by 150 picture gets a 52 by 136 leaf
    // at (4, 10).
    const QRectF leaf(4, 10, size.width() - 8, size.height() - 14);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(leaf, 4, 4);
    painter.setBrush(QColor(170, 20, 30));
    painter.drawRect(QRectF(leaf.left(), leaf.top(), leaf.width(), leaf.height() / 6));
    painter.setBrush(QColor(200, 200, 200));
    // Two rings, at one third and two thirds of the leaf's width.
    for (int ring = 0; ring < 2; ++ring)
        painter.drawEllipse(QPointF(leaf.left() + leaf.width() * (ring + 1) / 3, leaf.top()), 4, 6);
    QFont digits = painter.font();
    digits.setBold(true);
    digits.setPixelSize(size.width() / 2);
    painter.setFont(digits);
    painter.setPen(QColor(30, 30, 30));
    painter.drawText(leaf.adjusted(0, leaf.height() / 6, 0, 0), Qt::AlignCenter, QStringLiteral("2"));
    return picture;
}

// The emblem: a "V" in a gold ring.
QPixmap programEmblem(QSize size)
{
    QPixmap emblem(size);
    emblem.fill(Qt::transparent);
    QPainter painter(&emblem);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ring's side is the smaller dimension less 4, leaving room for the 3-wide pen, and the
    // square is centred: a 60 by 65 emblem gets a 56-wide ring at (2, 4.5).
    const int side = qMin(size.width(), size.height()) - 4;
    const QRectF ring((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);
    painter.setPen(QPen(QColor(180, 140, 20), 3));
    painter.setBrush(QColor(0, 60, 120));
    painter.drawEllipse(ring);
    QFont letter = painter.font();
    letter.setBold(true);
    letter.setPixelSize(side / 2);
    painter.setFont(letter);
    painter.setPen(QColor(240, 200, 60));
    painter.drawText(ring, Qt::AlignCenter, QStringLiteral("V"));
    return emblem;
}

QLabel* linkLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    // Blue as a link, unless it would not read on the desktop's window (a dark theme): then the
    // desktop's own link colour, or failing that black or white.
    QPalette link = label->palette();
    const QColor window = link.color(QPalette::Window);
    QColor ink = Qt::blue;
    // Each fallback is tried only when the colour before it fails the contrast test against the
    // window colour, so the last step takes whatever core gives as legible on that background.
    if (core::contrastRatio(ink, window) < core::legibleContrast)
        ink = link.color(QPalette::Link);
    if (core::contrastRatio(ink, window) < core::legibleContrast)
        ink = core::legibleTextOn(window);
    link.setColor(QPalette::WindowText, ink);
    label->setPalette(link);
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
    label->setCursor(Qt::PointingHandCursor);
    // An empty address gives a hidden label, which then takes no clicks.
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

frmAbout::frmAbout(int language, const QString& webPage, const QString& mailAddress, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Qt deletes the window once it has closed, so the closed signal is the last moment a holder
    // of the pointer may use it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(windowWidth), px(windowHeight));
    setWindowTitle(aboutCaption(language));

    lblTitle = new QLabel(QStringLiteral("Varen's Calendar"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(px(1590), px(180), px(2475), px(300));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblTitle->setFont(bold);

    lblVersion = new QLabel(aboutVersion(language), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(px(1590), px(660), px(1575), px(225));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(px(390), px(60), px(915), px(2205));
    Image1->setScaledContents(true);
    // The pixmap is drawn for the size just set, so the geometry must come first; scaled contents
    // stretch it if the label is resized.
    Image1->setPixmap(programPicture(Image1->size()));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(px(4560), px(780), px(900), px(975));
    Picture1->setPixmap(programEmblem(Picture1->size()));

    // Up to the mail address: the page's address is a little longer than the place first given it.
    lblWWW = linkLabel(this, "lblWWW", webPage, QRect(px(1410), px(2070), px(2460), px(210)));
    lblMailto = linkLabel(this, "lblMailto", mailAddress, QRect(px(3900), px(2070), px(1905), px(210)));
    // The filter routes left-button releases on either link label to eventFilter, which turns them
    // into signals.
    lblWWW->installEventFilter(this);
    lblMailto->installEventFilter(this);
    // Their places are fixed: a desktop with a larger type size would cut them.
    for (QLabel* label : {lblVersion, lblWWW, lblMailto})
        core::fitCaption(label);

    // The etched separator: a grey line with a white one just below it.
    const std::array<QColor, 2> lineColours{QColor(128, 128, 128), QColor(255, 255, 255)};
    const std::array<int, 2> lineLeft{390, 420};
    for (int k = 0; k < 2; ++k) {
        Line1[k] = new QFrame(this);
        Line1[k]->setObjectName(QStringLiteral("Line1(%1)").arg(k));
        // The grey line is 1 high at px(2400); the white one is 2 high, one pixel lower, and
        // starts 30 further right; both end at 5670, so k 0 gives left px(390) and width px(5280).
        Line1[k]->setGeometry(px(lineLeft[k]), px(2400) + k, px(5670 - lineLeft[k]), k + 1);
        Line1[k]->setAutoFillBackground(true);
        QPalette colour = Line1[k]->palette();
        colour.setColor(QPalette::Window, lineColours[k]);
        Line1[k]->setPalette(colour);
    }

    cmdOK = new QPushButton(QStringLiteral("OK !"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(4380), px(150), px(1245), px(345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    // Esc, Return and Enter close the window just as the default OK button does.
    core::onKeys(this, {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}, [this] { close(); });

    // Centring comes last, after the fixed size is set, so it places the window at its final size.
    core::centreOnScreen(this, px(200));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts; a press alone or another button emits nothing.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblWWW)
            Q_EMIT webPageClicked();
        else if (watched == lblMailto)
            Q_EMIT mailClicked();
    }
    // The base filter's result is returned, so the label itself still receives the event.
    return QWidget::eventFilter(watched, event);
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    // The signal is emitted before the base handler runs, while every child still exists.
    Q_EMIT closed();
    QWidget::closeEvent(event);
}

} // namespace varen::i18n

// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/frmnetopen.h"

#include "core/staysontop.h"
#include "core/twips.h"
#include "core/windowkeys.h"
#include "core/windowplacement.h"
#include "utilities/siteaddress.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>

namespace varen::utilities {

using core::px;

namespace {

constexpr int windowWidth = 8235;
constexpr int windowHeight = 4110;
constexpr int headingHeight = 780;
constexpr int rowTop = 900;
constexpr int rowStep = 390;
constexpr int boxWidth = 3300;
constexpr int boxHeight = 315;
// Each column is 4020 twips wide: a 3300-twip box, a 90-twip gap and a 300-twip check box, with
// room to spare.
constexpr int columnStep = 4020;

// Draws the button's 40-pixel icon: a blue circle with a white outline, a horizontal line across
// it and a narrow ellipse inside, on a transparent ground.
QIcon openSign()
{
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255), 2));
    painter.setBrush(QColor(0, 96, 160));
    painter.drawEllipse(2, 2, 36, 36);
    painter.drawLine(4, 20, 36, 20);
    painter.drawEllipse(QRectF(12, 2, 16, 36));
    return QIcon(picture);
}

} // namespace

frmNetOpen::frmNetOpen(core::Environment& environment, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      environment_(environment)
{
    setObjectName(QStringLiteral("frmNetOpen"));
    // Closing, whether by openChecked or cancel, deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Varen's Net Open"));
    setFixedSize(px(windowWidth), px(windowHeight));

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    for (int n = 0; n < netRowCount; ++n) {
        // Rows fill columns of eight: row n sits in column n / 8 at line n % 8, so n = 10 gets
        // left 120 + 4020 = 4140 and top 900 + 2 * 390 = 1680 twips.
        const int left = 120 + (n / 8) * columnStep;
        const int top = rowTop + (n % 8) * rowStep;
        Text2[n] = new QLineEdit(this);
        Text2[n]->setObjectName(QStringLiteral("Text2(%1)").arg(n));
        Text2[n]->setFont(font);
        Text2[n]->setGeometry(px(left), px(top), px(boxWidth), px(boxHeight));
        Check2[n] = new QCheckBox(this);
        Check2[n]->setObjectName(QStringLiteral("Check2(%1)").arg(n));
        Check2[n]->setGeometry(px(left + boxWidth + 90), px(top), px(300), px(boxHeight));
        Check2[n]->setEnabled(false);
        // A check box can be ticked only while its row holds more than spaces; disabling it does
        // not clear a tick it already has.
        connect(Text2[n], &QLineEdit::textChanged, this,
                [this, n](const QString& text) { Check2[n]->setEnabled(!text.trimmed().isEmpty()); });
        // The window shows no words beside its rows: a screen reader names them by number.
        Text2[n]->setAccessibleName(tr("Sitio %1").arg(n + 1));
        Check2[n]->setAccessibleName(tr("Abrir el sitio %1").arg(n + 1));
    }

    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoRaise(true);
    Image1->setIcon(openSign());
    Image1->setIconSize(QSize(40, 40));
    // A 48-pixel button with its right edge 12 pixels inside the window, centred on the heading
    // band.
    Image1->setGeometry(px(windowWidth) - 60, px(headingHeight) / 2 - 24, 48, 48);
    connect(Image1, &QToolButton::clicked, this, &frmNetOpen::openChecked);
    Image1->setAccessibleName(tr("Abrir los sitios marcados"));

    // Command1 (default) and Command2 (cancel) stand outside the window: Enter and Esc.
    core::onKeys(this, {Qt::Key_Return, Qt::Key_Enter}, [this] { openChecked(); });
    core::onKeys(this, {Qt::Key_Escape}, [this] { cancel(); });

    core::centreOnScreen(this);
}

void frmNetOpen::showEvent(QShowEvent* event)
{
    // loadRows acts only the first time, so showing the window again keeps what has been typed
    // since.
    loadRows();
    QWidget::showEvent(event);
}

void frmNetOpen::paintEvent(QPaintEvent*)
{
    // The heading and background pictures: a dark band with the title over a light gradient.
    QPainter painter(this);
    // The background runs from top to bottom over the whole window; the heading band is then
    // painted over its top headingHeight twips.
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(200, 220, 240));
    background.setColorAt(1, QColor(90, 120, 170));
    painter.fillRect(rect(), background);
    QLinearGradient heading(0, 0, width(), 0);
    heading.setColorAt(0, QColor(0, 40, 100));
    heading.setColorAt(1, QColor(0, 110, 170));
    painter.fillRect(QRect(0, 0, width(), px(headingHeight)), heading);
    QFont title = font();
    title.setPixelSize(22);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(16, 0, width(), px(headingHeight)), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Varen's Net Open"));
}

void frmNetOpen::loadRows()
{
    // Without this guard a later show would overwrite the boxes with the stored rows.
    if (loaded_)
        return;
    loaded_ = true;
    const NetRows stored = readNetRows(environment_.settings);
    for (int n = 0; n < netRowCount; ++n) {
        // A stored row with an empty address leaves its box and its check box as they are.
        if (!stored[n].address.isEmpty()) {
            Text2[n]->setText(stored[n].address);
            Check2[n]->setChecked(stored[n].checked);
        }
        // Covers every row, those with no stored address included, so each check box starts
        // enabled only when its box has text.
        Check2[n]->setEnabled(!Text2[n]->text().trimmed().isEmpty());
    }
}

NetRows frmNetOpen::rows() const
{
    NetRows rows;
    for (int n = 0; n < netRowCount; ++n)
        rows[n] = {Text2[n]->text(), Check2[n]->isChecked()};
    return rows;
}

void frmNetOpen::openChecked()
{
    // Loading first means that an openChecked before any show saves the stored rows back instead
    // of empty boxes.
    loadRows();
    QStringList failed;
    for (int n = 0; n < netRowCount; ++n) {
        if (!Check2[n]->isChecked() || Text2[n]->text().trimmed().isEmpty())
            continue;
        // The completed address replaces the box's text, so it is the completed form that is
        // opened and saved.
        const QString address = completeAddress(Text2[n]->text());
        Text2[n]->setText(address);
        const auto url = addressUrl(address);
        if (!url || !environment_.shell.openAddress(*url))
            failed << address.simplified();
    }
    // Every row is saved, checked or not, and also when some addresses failed to open.
    writeNetRows(environment_.settings, rows());
    if (!failed.isEmpty()) {
        // The message comes above the launcher, which closes (and is deleted) right after it:
        // nothing to turn back on.
        core::setStaysOnTop(*this, false);
        environment_.dialogs.message(this, tr("No se pudieron abrir estas direcciones:") + u'\n' + failed.join(u'\n'),
                                     QStringLiteral("Varen's Net Open"), core::MessageButtons::Ok,
                                     core::MessageIcon::Exclamation);
    }
    // The window closes whether or not an address failed, after any message has been answered.
    close();
}

// Closing without writing the rows loses every edit made since loadRows.
void frmNetOpen::cancel() { close(); }

} // namespace varen::utilities

// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/frmimagen.h"

#include "core/fixedbackground.h"
#include "core/picturereader.h"
#include "core/twips.h"
#include "core/windowkeys.h"
#include "utilities/picturefiles.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace varen::utilities {

using core::px;

frmImagen::frmImagen(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmImagen"));
    setWindowTitle(QStringLiteral("Varen's Image Viewer"));
    core::setFixedBackground(this, Qt::black);
    setAutoFillBackground(true);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    core::onKeys(this, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}, [this] {
        hide();
        Q_EMIT backToBrowser();
    });
    setFixedSize(px(5000), px(600));
}

bool frmImagen::showPicture(const QString& path)
{
    core::PictureReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    // Only the part the window can show is decoded: a huge picture costs no more than a small one.
    const QSize shown(std::min(size.width(), px(12000)), std::min(size.height(), px(9000)));
    if (shown != size)
        reader.setClipRect(QRect(QPoint(0, 0), shown));
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    const FullView view = fullView(size, QFileInfo(path).fileName());
    Picture1->setPixmap(QPixmap::fromImage(image));
    Picture1->setGeometry(px(view.boxLeft), 0, px(view.boxWidth), px(view.boxHeight));
    Picture1->setToolTip(view.tooltip);
    // The 400 twips above the box are the title bar, which Qt leaves out of the window's size.
    setFixedSize(px(view.windowWidth), px(view.windowHeight - 400));
    return true;
}

void frmImagen::placeOnScreen()
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return;
    const QRect area = shown->availableGeometry();
    // A screen smaller than the view shows the picture's top left part, as a larger picture does.
    const QSize decoration = frameGeometry().size() - size();
    const QSize room = area.size() - decoration;
    if (width() > room.width() || height() > room.height())
        setFixedSize(size().boundedTo(room));
    const QRect frame = frameGeometry();
    // Moved in by the least that shows it whole.
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    move(pos() + QPoint(left - frame.left(), top - frame.top()));
}

} // namespace varen::utilities

// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/frmvisualiza.h"

#include "core/formregistry.h"
#include "core/picturereader.h"
#include "core/twips.h"
#include "core/windowkeys.h"
#include "i18n/language.h"
#include "utilities/frmimagen.h"
#include "utilities/picturefiles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace varen::utilities {

using core::px;

namespace {

// Shared by the window's title and the caption of every message from tell.
const QString title = QStringLiteral("Varen's Image Viewer");
// The first row of Dir1 in any folder but a root; activating it goes up to the containing folder
// instead of into a sub-folder.
const QString parentEntry = QStringLiteral("..");

} // namespace

frmVisualiza::frmVisualiza(core::Environment& environment, std::function<QStringList()> drives, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      environment_(environment),
      drives_(std::move(drives))
{
    setObjectName(QStringLiteral("frmVisualiza"));
    setAttribute(Qt::WA_DeleteOnClose); // the close box ends both windows; Esc only hides them
    setWindowTitle(title);
    setFixedSize(px(5520), px(4440) - 26);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(px(60), px(60), px(2580), px(315));
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(px(60), px(420), px(2580), px(1980));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(px(2760), px(60), px(2640), px(3840));
    // Uniform sizes let the list skip measuring every row, which is the reason a large folder
    // lists at once.
    File1->setUniformItemSizes(true); // a folder of thousands of pictures lists at once
    Drive1->setAccessibleName(tr("Unidad"));
    Dir1->setAccessibleName(tr("Carpetas"));
    File1->setAccessibleName(tr("Archivos"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(px(60), px(2520), px(1455), px(1335));
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Image1->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // After a failed preview the drives and folder are listed again once, a tenth of a second
    // later; another failure in that time restarts the wait rather than adding a second run.
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        refreshDrives();
        showFolder(folder_);
        clearPreview();
    });

    // The full view has no parent, so it is a window of its own; the destructor deletes it, and a
    // null QPointer left by an earlier deletion makes that delete do nothing.
    full_ = new frmImagen;
    // Back from the full view, the browser has the focus again: keys go on to its list.
    connect(full_, &frmImagen::backToBrowser, this, [this] { core::bringToFront(this); });

    connect(Drive1, &QComboBox::activated, this, &frmVisualiza::chooseDrive);
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // For ".." the new folder is the one holding folder_, e.g. "/home/a/pics" gives "/home/a";
        // any other name is joined onto folder_.
        showFolder(item->text() == parentEntry ? QFileInfo(folder_).absolutePath() : joinPicturePath(folder_, item->text()));
    });
    // A single click only previews; activation (double click or Enter) opens the full view.
    connect(File1, &QListWidget::itemClicked, this, &frmVisualiza::preview);
    connect(File1, &QListWidget::itemActivated, this, &frmVisualiza::openFullView);
    // Esc on the open drive list closes the list only: the list may close itself on the key before
    // the window's Esc runs, so a list closed in this same turn of the event loop counts as open.
    Drive1->view()->window()->installEventFilter(this);
    core::onKeys(this, {Qt::Key_Escape}, [this] {
        if (Drive1->view()->isVisible() || driveListJustClosed_) {
            Drive1->hidePopup();
            return;
        }
        // Esc only hides the two windows, so folder, lists and full view are still there when the
        // browser is shown again.
        hide();
        full_->hide();
    });

    move(0, 0);
    // The combo is filled with its signals blocked, so the first drive is opened by hand here.
    refreshDrives();
    chooseDrive(0);
}

frmVisualiza::~frmVisualiza() { delete full_; }

void frmVisualiza::tell(const QString& text)
{
    environment_.dialogs.message(this, text, title, core::MessageButtons::Ok, core::MessageIcon::Critical);
}

void frmVisualiza::refreshDrives()
{
    // No signal of the combo fires while it is emptied and refilled, so no drive is opened halfway
    // through.
    const QSignalBlocker quiet(Drive1);
    const QString current = Drive1->currentText();
    Drive1->clear();
    Drive1->addItems(drives_());
    // Keeps the drive shown before if it is still listed; findText gives -1 once it is gone, and
    // max then falls back to the first entry.
    Drive1->setCurrentIndex(std::max(0, Drive1->findText(current)));
}

void frmVisualiza::chooseDrive(int index)
{
    const QString drive = Drive1->itemText(index);
    const QFileInfo root(drive);
    // An empty, missing or unreadable drive re-lists the drives and asks for a disk in the current
    // language; folder_ and the lists keep the last readable folder.
    if (drive.isEmpty() || !root.isDir() || !root.isReadable() || !QDir(drive).exists()) {
        refreshDrives();
        tell(diskRequest(static_cast<int>(i18n::currentLanguage())));
    } else {
        showFolder(drive);
    }
    clearPreview();
}

void frmVisualiza::showFolder(const QString& folder)
{
    const QDir dir(folder);
    // An unreadable folder only brings a message: folder_ and both lists stay as they were.
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isReadable() || !dir.isReadable()) {
        tell(tr("No se puede leer la carpeta: %1").arg(folder));
        return;
    }
    // Stored as an absolute path, as ".." and every joined name are worked out from it.
    folder_ = dir.absolutePath();
    Dir1->clear();
    if (!dir.isRoot())
        Dir1->addItem(parentEntry);
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    File1->clear();
    // Only files matching picturePatterns are listed, sorted by name without regard to case, like
    // the folders above.
    File1->addItems(dir.entryList(picturePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase));
    clearPreview();
}

QString frmVisualiza::picturePath() const
{
    const QListWidgetItem* item = File1->currentItem();
    // With no current file the path is empty, and openFullView stops on it.
    return item ? joinPicturePath(folder_, item->text()) : QString();
}

void frmVisualiza::clearPreview() { Image1->clear(); }

void frmVisualiza::preview()
{
    core::PictureReader reader(picturePath());
    // The preview is small: a large picture is decoded at the preview's size only.
    const QSize size = reader.size();
    // The decode size fits the preview keeping the picture's proportions, at least 1×1: a
    // 4000×3000 picture into a 100×100 preview is read at 100×75.
    if (size.isValid())
        reader.setScaledSize(size.scaled(Image1->size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = size.isValid() ? reader.read() : QImage();
    // An unknown size or a failed decode clears the preview and starts Timer1, so drives and
    // folder are listed again from the disk.
    if (image.isNull()) {
        clearPreview();
        Timer1->start();
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(image));
}

void frmVisualiza::openFullView()
{
    const QString path = picturePath();
    if (path.isEmpty())
        return;
    full_->show();
    // A picture that fails to show still leaves the full view open, with a message naming its
    // path.
    if (!full_->showPicture(path))
        tell(tr("No se puede mostrar la imagen: %1").arg(path));
    full_->placeOnScreen();
    core::bringToFront(full_); // Enter and Esc go to the picture at once
}

bool frmVisualiza::eventFilter(QObject* watched, QEvent* event)
{
    // The drive list's Hide sets the flag, and a zero-time single shot clears it on the next turn
    // of the event loop, the span in which the Esc handler treats the list as open.
    if (watched == Drive1->view()->window() && event->type() == QEvent::Hide) {
        driveListJustClosed_ = true;
        QTimer::singleShot(0, this, [this] { driveListJustClosed_ = false; });
    }
    // A click on the preview opens the full view on release, the same as activating the file.
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease)
        openFullView();
    // The base result is returned, so no event watched here is held back from its widget.
    return QWidget::eventFilter(watched, event);
}

} // namespace varen::utilities

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/picturereader.h"
#include "core/twips.h"
#include "utilities/frmcache.h"
#include "utilities/frmimagen.h"
#include "utilities/frmvisualiza.h"
#include "utilities/viewercommands.h"

#include "../support/cacheentries.h"
#include "../support/mainwindow.h"
#include "../support/metafilebuilder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace varen;
using Fixture = test::MainWindowFixture;
using core::px;

namespace {

// Writes a solid picture of the given size, in the format that QImage::save picks from the file's
// suffix, and returns the path.
QString writePicture(const QString& path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(path);
    return path;
}

// Builds a picture folder holding two readable pictures whose suffixes differ in case, a file with
// a picture's suffix but broken content, a text file and an empty subfolder, then opens the image
// viewer on it. The drives offered are that folder and a path that does not exist.
struct Viewer {
    Fixture f;
    QTemporaryDir pictures;
    QStringList drives;
    std::unique_ptr<utilities::ViewerCommands> commands;
    utilities::frmVisualiza* window = nullptr;

    Viewer()
    {
        writePicture(pictures.filePath(QStringLiteral("small.png")), {200, 100});
        writePicture(pictures.filePath(QStringLiteral("LARGE.PNG")), {1000, 700});
        test::writeBytes(pictures.filePath(QStringLiteral("damaged.jpg")), "\xFF\xD8\xFF not a picture");
        test::writeBytes(pictures.filePath(QStringLiteral("notes.txt")), "text");
        QDir(pictures.path()).mkdir(QStringLiteral("sub"));
        // The second drive names a folder that is never created, so reading it fails.
        drives = {pictures.path(), pictures.filePath(QStringLiteral("no-disk"))};
        f.load();
        // ViewerCommands is built here, not taken from the fixture, so that the drive list can be
        // passed in. The lambda reads drives through this each time it is called.
        commands = std::make_unique<utilities::ViewerCommands>(f.environment, *f.window, [this] { return drives; });
        commands->openImageViewer();
        window = commands->imageViewer();
    }
    // The children are found by object name, so these helpers fail if the form's object names
    // change.
    QListWidget* files() const { return window->findChild<QListWidget*>(QStringLiteral("File1")); }
    QListWidget* folders() const { return window->findChild<QListWidget*>(QStringLiteral("Dir1")); }
    QLabel* preview() const { return window->findChild<QLabel*>(QStringLiteral("Image1")); }
    QStringList fileNames() const
    {
        QStringList names;
        for (int k = 0; k < files()->count(); ++k)
            names << files()->item(k)->text();
        return names;
    }
    // Sets the current item first, as a real click would, then emits itemClicked directly, so the
    // item need not be visible on screen.
    void click(const QString& name) const
    {
        auto* item = files()->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY(item);
        files()->setCurrentItem(item);
        Q_EMIT files()->itemClicked(item);
    }
    // A double click is a click followed by itemActivated on the same item.
    void doubleClick(const QString& name) const
    {
        click(name);
        Q_EMIT files()->itemActivated(files()->currentItem());
    }
};

// Record functions of the metafile format that the drawings below use.
enum : quint16 {
    setWindowOrg = 0x020B,
    setWindowExt = 0x020C,
    setTextColor = 0x0209,
    setBkMode = 0x0102,
    createPen = 0x02FA,
    createBrush = 0x02FC,
    createFont = 0x02FB,
    selectObject = 0x012D,
    rectangle = 0x041B,
    ellipse = 0x0418,
    textOut = 0x0521,
    // A StretchDIB record carries a bitmap after its words, so it is written with rawRecord
    // further down.
    stretchDib = 0x0F43,
};

using test::MetafileBuilder;

// A red brush and no pen: shapes are filled red without an outline.
MetafileBuilder& redFillNoOutline(MetafileBuilder& file)
{
    // Objects are numbered from 0 in creation order: the brush becomes object 0 and is selected,
    // then the pen becomes object 1 and is selected. The caller must have reserved two object
    // slots, as objects(2) does at each use.
    return file.record(createBrush, {0, MetafileBuilder::colourLow(255, 0), MetafileBuilder::colourHigh(0), 0})
        .record(selectObject, {0})
        .record(createPen, {5, 0, 0, 0, 0})
        .record(selectObject, {1});
}

// The thresholds allow for colour rounding, and full alpha rules out a pixel blended at an edge.
bool isRed(QRgb pixel) { return qAlpha(pixel) == 255 && qRed(pixel) > 200 && qGreen(pixel) < 50 && qBlue(pixel) < 50; }

// A bitmap of 2 x 2 yellow pixels as a metafile embeds it: a 40-byte header, rows of 24-bit pixels.
QByteArray yellowBitmap()
{
    // A standard 40-byte bitmap info header: its own size, width 2, height 2, one plane and 24
    // bits per pixel, with every other field left at zero.
    QByteArray dib(40, '\0');
    qToLittleEndian<quint32>(40, dib.data());
    qToLittleEndian<qint32>(2, dib.data() + 4);
    qToLittleEndian<qint32>(2, dib.data() + 8);
    qToLittleEndian<quint16>(1, dib.data() + 12);
    qToLittleEndian<quint16>(24, dib.data() + 14);
    // Each row is two 3-byte pixels, 6 bytes, padded with 2 to the 4-byte boundary: 8 bytes per
    // row and 56 bytes in all.
    for (int row = 0; row < 2; ++row)
        dib += QByteArray("\x00\xFF\xFF\x00\xFF\xFF\x00\x00", 8); // blue, green, red; padded to 4 bytes
    return dib;
}

} // namespace

// init and cleanup run around each test slot, pointing XDG_CACHE_HOME at a fresh temporary folder
// so that the cache viewer sees only what a test writes there.
class ViewersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cacheHome; // the user's cache folder of each test, never a developer's

private Q_SLOTS:
    void theMenuOpensTheBrowserAtTheTopLeft()
    {
        Fixture f;
        f.load();
        f.action("mnuViewer")->trigger();
        auto* viewer = f.commands<utilities::ViewerCommands>().imageViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Varen's Image Viewer"));
        QCOMPARE(viewer->pos(), QPoint(0, 0));
    }

    void theFirstDriveShowsItsFoldersAndOnlyItsPictures()
    {
        Viewer v;
        // The viewer opens on the first drive. Only files with picture suffixes are listed, sorted
        // without regard to case, so notes.txt is left out while damaged.jpg is listed on its
        // suffix alone.
        QCOMPARE(v.window->currentFolder(), QDir(v.pictures.path()).absolutePath());
        QCOMPARE(v.fileNames(),
                 (QStringList{QStringLiteral("damaged.jpg"), QStringLiteral("LARGE.PNG"), QStringLiteral("small.png")}));
        QVERIFY(!v.folders()->findItems(QStringLiteral("sub"), Qt::MatchExactly).isEmpty());
        // Activating sub enters the empty subfolder, and ".." goes back up to the three pictures.
        Q_EMIT v.folders()->itemActivated(v.folders()->findItems(QStringLiteral("sub"), Qt::MatchExactly).value(0));
        QCOMPARE(v.window->currentFolder(), QDir(v.pictures.filePath(QStringLiteral("sub"))).absolutePath());
        QVERIFY(v.fileNames().isEmpty());
        Q_EMIT v.folders()->itemActivated(v.folders()->findItems(QStringLiteral(".."), Qt::MatchExactly).value(0));
        QCOMPARE(v.fileNames().size(), 3);
    }

    void aClickPreviewsADamagedPictureClearsThePreviewAndRefreshes()
    {
        Viewer v;
        v.click(QStringLiteral("small.png"));
        QVERIFY(!v.preview()->pixmap().isNull());
        // The file is added after the viewer opened. Clicking the damaged picture clears the
        // preview and rereads the lists, which is why added.gif then appears.
        test::writeBytes(v.pictures.filePath(QStringLiteral("added.gif")), "GIF89a");
        v.click(QStringLiteral("damaged.jpg"));
        QVERIFY(v.preview()->pixmap().isNull());
        QTRY_VERIFY(v.fileNames().contains(QStringLiteral("added.gif"))); // the lists were read again
        // A preview that fails shows no message.
        QVERIFY(v.f.dialogs.shown.isEmpty());
    }

    void aMetafileIsDrawnWithItsShapesAndItsWindowsAxes()
    {
        QTemporaryDir folder;
        // A placeable metafile of 100 x 100 pixels: the left half filled red.
        MetafileBuilder upright(QRect(0, 0, 100, 100), 96);
        // Rectangle parameters come in the reverse order the format stores them, bottom, right,
        // top, left: 100, 50, 0, 0 fills x 0 to 50 over the full height, the left half.
        redFillNoOutline(upright.objects(2)).record(rectangle, {100, 50, 0, 0});
        // The same rectangle in a window whose y axis runs upwards: it is the bottom half.
        MetafileBuilder flipped;
        // The origin is y 100, x 0 and the extent y -100, x 100, so logical y 0 to 50 maps to
        // pixels 100 down to 50, the bottom half.
        redFillNoOutline(flipped.record(setWindowOrg, {100, 0}).record(setWindowExt, {-100, 100}).objects(2))
            .record(rectangle, {50, 100, 0, 0});
        // Each case names one pixel that must be red and one that must stay transparent.
        const struct {
            const char* name;
            QByteArray bytes;
            QPoint red, empty;
        } cases[] = {
            {"upright.wmf", upright.bytes(), {25, 50}, {75, 50}},
            {"FLIPPED.WMF", flipped.bytes(), {50, 75}, {50, 25}},
        };
        for (const auto& c : cases) {
            const QString path = folder.filePath(QString::fromLatin1(c.name));
            test::writeBytes(path, c.bytes);
            core::PictureReader reader(path);
            // The reader reports the placeable bounds as the picture's size before reading it.
            QCOMPARE(reader.size(), QSize(100, 100));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QVERIFY2(isRed(image.pixel(c.red)), c.name);
            QVERIFY2(qAlpha(image.pixel(c.empty)) == 0, c.name); // the rest stays transparent
        }
    }

    void aMetafileDrawsItsTextAndItsBitmapsAtTheAskedSize()
    {
        QTemporaryDir folder;
        MetafileBuilder file(QRect(0, 0, 200, 100), 96);
        QByteArray stretch;
        // Words are stored low byte first. The 2 × 2 source is stretched over 100 × 100 at the
        // origin, the left half of the 200 × 100 picture.
        for (qint16 word : {0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, 100, 0, 0}) { // copy a 2 x 2 bitmap to the left half
            stretch.append(char(word & 0xFF));
            stretch.append(char(word >> 8));
        }
        file.rawRecord(stretchDib, stretch + yellowBitmap());
        QByteArray font;
        // The face name follows these words, together with its terminating zero byte.
        for (qint16 word : {-60, 0, 0, 0, 700, 0, 0, 0, 0})
            font.append(char(word & 0xFF)).append(char(word >> 8));
        file.objects(1)
            .rawRecord(createFont, font + QByteArray("DejaVu Sans\0", 12))
            .record(selectObject, {0})
            .record(setBkMode, {1})
            .record(setTextColor, {MetafileBuilder::colourLow(0, 0), MetafileBuilder::colourHigh(255)})
            .record(textOut, {3, 0x4D4D, 0x004D, 20, 110}); // "MMM" at x 110, y 20
        const QString path = folder.filePath(QStringLiteral("both.wmf"));
        test::writeBytes(path, file.bytes());
        core::PictureReader reader(path);
        // At 400 × 200, the yellow area covers x 0 to 200, so pixel 100, 100 lies inside it. The
        // text starts at x 220, in the right half, where the blue pixels are counted.
        reader.setScaledSize({400, 200}); // drawn at twice its size, not enlarged afterwards
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(400, 200));
        QCOMPARE(QColor(image.pixel(100, 100)), QColor(Qt::yellow));
        int blue = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 200; x < 400; ++x)
                blue += qBlue(image.pixel(x, y)) > 200 && qAlpha(image.pixel(x, y)) == 255;
        // More than 200 opaque blue pixels show that the text was drawn; the count is printed on
        // failure.
        QVERIFY2(blue > 200, qPrintable(QString::number(blue)));
    }

    void picturesThatCannotBeReadSayWhyAndDrawNothing()
    {
        QTemporaryDir folder;
        const QByteArray good = MetafileBuilder(QRect(0, 0, 50, 50), 96).bytes();
        QByteArray runaway = MetafileBuilder(QRect(0, 0, 50, 50), 96).record(rectangle, {1, 1, 0, 0}).bytes();
        // Offset 40 lies just past the 22-byte placeable header and the 18-byte metafile header:
        // it is the size field of the first record.
        qToLittleEndian<quint32>(0x10000000, runaway.data() + 40); // a record claims far more than the file holds
        const struct {
            const char* name;
            QByteArray bytes;
        } cases[] = {
            {"runaway.wmf", runaway},
            {"cut.wmf", good.left(30)},
            {"huge.wmf", MetafileBuilder(QRect(0, 0, 30000, 30000), 1).bytes()}, // 2.9 million pixels a side
        };
        for (const auto& c : cases) {
            const QString path = folder.filePath(QString::fromLatin1(c.name));
            test::writeBytes(path, c.bytes);
            core::PictureReader reader(path);
            const QImage image = reader.read();
            if (QByteArray(c.name) == "huge.wmf") {
                QVERIFY(!image.isNull()); // drawn, but into a bounded picture
                QVERIFY(qint64(image.width()) * image.height() <= 8192LL * 8192LL);
                continue;
            }
            // The other two cases fail outright: no image, no valid size, and a reason in
            // errorString.
            QVERIFY2(image.isNull(), c.name);
            QVERIFY2(!reader.size().isValid(), c.name);
            QVERIFY2(!reader.errorString().isEmpty(), c.name);
        }
        // A folder named like a picture is no picture.
        QDir(folder.path()).mkdir(QStringLiteral("folder.wmf"));
        core::PictureReader folderReader(folder.filePath(QStringLiteral("folder.wmf")));
        QVERIFY(folderReader.read().isNull());
    }

    void theViewerPreviewsAndShowsAMetafile()
    {
        Viewer v;
        MetafileBuilder file(QRect(0, 0, 300, 150), 96);
        redFillNoOutline(file.objects(2)).record(ellipse, {150, 300, 0, 0});
        test::writeBytes(v.pictures.filePath(QStringLiteral("drawing.wmf")), file.bytes());
        // Entering and leaving sub rereads the folder, so drawing.wmf, written after the viewer
        // opened, gets listed.
        Q_EMIT v.folders()->itemActivated(v.folders()->findItems(QStringLiteral("sub"), Qt::MatchExactly).value(0));
        Q_EMIT v.folders()->itemActivated(v.folders()->findItems(QStringLiteral(".."), Qt::MatchExactly).value(0));
        v.click(QStringLiteral("drawing.wmf"));
        QVERIFY(!v.preview()->pixmap().isNull());
        v.doubleClick(QStringLiteral("drawing.wmf"));
        utilities::frmImagen* full = v.window->fullView();
        QVERIFY(full);
        // The full view shows the metafile at its placeable size, 300 × 150 pixels at 96 units per
        // inch.
        QCOMPARE(full->findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().size(), QSize(300, 150));
        QVERIFY(v.f.dialogs.shown.isEmpty());
    }

    void hugeFoldersAreListedAndAPictureTooLargeToDecodeIsNamed()
    {
        Viewer v;
        // 100 megapixels in one bit each: small on disk, 400 MB if it were decoded in colour.
        QImage huge(10000, 10000, QImage::Format_Mono);
        huge.fill(1);
        QVERIFY(huge.save(v.pictures.filePath(QStringLiteral("sub/huge.png"))));
        // 10000 tiny files, p00000 to p09999, next to the picture make a folder of 10001 entries.
        for (int k = 0; k < 10000; ++k)
            test::writeBytes(v.pictures.filePath(QStringLiteral("sub/p%1.gif").arg(k, 5, 10, QLatin1Char('0'))), "GIF89a");
        Q_EMIT v.folders()->itemActivated(v.folders()->findItems(QStringLiteral("sub"), Qt::MatchExactly).value(0));
        QCOMPARE(v.files()->count(), 10001);

        // Qt decodes it only whole and in colour, past its memory limit: nothing is shown, and the
        // user is told by the full view.
        v.click(QStringLiteral("huge.png"));
        QVERIFY(v.preview()->pixmap().isNull());
        v.doubleClick(QStringLiteral("huge.png"));
        QCOMPARE(v.f.dialogs.shown.size(), 1);
        QVERIFY(v.f.dialogs.shown[0].text.contains(QStringLiteral("huge.png")));
        // A later click still works, and the list keeps all its entries.
        v.click(QStringLiteral("p00000.gif"));
        QCOMPARE(v.files()->count(), 10001); // the list stays whole
    }

    void theProgramsEndMayUnloadTheFullViewBeforeTheViewer()
    {
        Viewer v;
        v.doubleClick(QStringLiteral("small.png"));
        QPointer<utilities::frmImagen> full = v.window->fullView();
        QVERIFY(full);
        delete full.data(); // unloading every window meets them in no set order
        QPointer<utilities::frmVisualiza> viewer = v.window;
        // Deleting the viewer after its full view must not crash; the QPointer confirms that it is
        // gone.
        delete viewer.data();
        QVERIFY(!viewer);
    }

    void theFullViewSizesAndNamesThePicture()
    {
        Viewer v;
        v.doubleClick(QStringLiteral("small.png"));
        utilities::frmImagen* full = v.window->fullView();
        QVERIFY(full->isVisible());
        auto* picture = full->findChild<QLabel*>(QStringLiteral("Picture1"));
        // For a small picture, the full view keeps the width px(5000), and the picture sits at x
        // px(1000) at its natural 200 × 100.
        QCOMPARE(full->width(), px(5000));
        QCOMPARE(picture->geometry(), QRect(px(1000), 0, 200, 100));
        QCOMPARE(picture->toolTip(), QStringLiteral("Imagen : small.png - ancho 200 alto 100"));

        v.doubleClick(QStringLiteral("LARGE.PNG"));
        // The large picture gets an 800 × 600 area at the origin, while the tooltip still gives
        // its full 1000 × 700.
        QCOMPARE(picture->geometry(), QRect(0, 0, 800, 600));
        // 800 pixels wide, or as wide as the screen leaves room for, showing the picture's left part.
        const int room = full->screen()->availableGeometry().width() - (full->frameGeometry().width() - full->width());
        QCOMPARE(full->width(), std::min(800, room));
        QCOMPARE(picture->toolTip(), QStringLiteral("Imagen : LARGE.PNG - ancho 1000 alto 700"));

        // A picture that cannot be read leaves the previous one, and the user is told.
        v.doubleClick(QStringLiteral("damaged.jpg"));
        QCOMPARE(picture->toolTip(), QStringLiteral("Imagen : LARGE.PNG - ancho 1000 alto 700"));
        QCOMPARE(v.f.dialogs.shown.size(), 1);
        QVERIFY(v.f.dialogs.shown[0].text.contains(QStringLiteral("damaged.jpg")));

        // The full view opened active, and whole on the screen.
        QVERIFY(QTest::qWaitForWindowActive(full));
        // On failure, prints the frame's geometry next to the screen's available size.
        QVERIFY2(full->screen()->availableGeometry().contains(full->frameGeometry()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4 in %5 %6")
                                .arg(full->frameGeometry().x())
                                .arg(full->frameGeometry().y())
                                .arg(full->frameGeometry().width())
                                .arg(full->frameGeometry().height())
                                .arg(full->screen()->availableGeometry().width())
                                .arg(full->screen()->availableGeometry().height())));
        // Escape hides only the full view; the browser stays shown.
        QTest::keyClick(full, Qt::Key_Escape);
        QVERIFY(!full->isVisible());
        QVERIFY(v.window->isVisible());
    }

    void aDriveThatCannotBeReadAsksForADisk()
    {
        Viewer v;
        auto* drives = v.window->findChild<QComboBox*>(QStringLiteral("Drive1"));
        QCOMPARE(drives->count(), 2);
        // Index 1 is the missing folder: a critical message carries the viewer's title, and the
        // previous listing stays.
        Q_EMIT drives->activated(1);
        QCOMPARE(v.f.dialogs.shown.size(), 1);
        QCOMPARE(v.f.dialogs.shown[0].text, QStringLiteral("Inserte Diskette"));
        QCOMPARE(v.f.dialogs.shown[0].title, QStringLiteral("Varen's Image Viewer"));
        QCOMPARE(v.f.dialogs.shown[0].icon, core::MessageIcon::Critical);
        QCOMPARE(v.fileNames().size(), 3); // the folder shown before stays
    }

    void anUnreadableFolderIsNamedAndTheListStays()
    {
        Viewer v;
        const QString locked = v.pictures.filePath(QStringLiteral("sub"));
        // Write-only rights make the folder unreadable, unless the test runs with rights that
        // ignore them, in which case it is skipped.
        QFile::setPermissions(locked, QFile::WriteOwner);
        if (QFileInfo(locked).isReadable())
            QSKIP("running with rights that read any folder");
        v.window->showFolder(locked);
        // Rights are restored right after the attempt, so that the temporary folder can be
        // removed.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(v.f.dialogs.shown.size(), 1);
        QVERIFY(v.f.dialogs.shown[0].text.contains(locked));
        QCOMPARE(v.fileNames().size(), 3);
    }

    void escHidesBothWindowsAndTheCloseBoxEndsThem()
    {
        Viewer v;
        // Esc on the open drive list closes the list, not the viewer.
        auto* drives = v.window->findChild<QComboBox*>(QStringLiteral("Drive1"));
        v.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v.window));
        drives->showPopup();
        QTRY_VERIFY(drives->view()->isVisible());
        // Escape goes to the popup's view and closes the popup. The short wait lets any event
        // still pending be processed before the viewer is checked.
        QTest::keyClick(drives->view(), Qt::Key_Escape);
        QTRY_VERIFY(!drives->view()->isVisible());
        QTest::qWait(20); // the next key comes in a later turn of the event loop
        QVERIFY(v.window->isVisible());

        v.doubleClick(QStringLiteral("small.png"));
        QVERIFY(QTest::qWaitForWindowActive(v.window->fullView())); // the full view takes the focus
        v.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v.window));
        // Escape on the browser hides both the browser and its full view.
        QTest::keyClick(v.window, Qt::Key_Escape);
        QVERIFY(!v.window->isVisible());
        QVERIFY(!v.window->fullView()->isVisible());
        // Reopening and then closing with the close box deletes the viewer, so imageViewer returns
        // null once the deletion has run.
        v.commands->openImageViewer();
        v.window->close();
        QTRY_VERIFY(!v.commands->imageViewer());
    }

    void init()
    {
        cacheHome = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CACHE_HOME", cacheHome->path().toLocal8Bit());
    }
    // Unset after each test, so no later test inherits it; init replaces cacheHome, which removes
    // the previous folder.
    void cleanup() { qunsetenv("XDG_CACHE_HOME"); }

    void theCacheViewerListsTheCachedPagesAndOpensOne()
    {
        Fixture f;
        const QString cache = cacheHome->path();
        // An address of more than 300 characters checks that the tooltip holds it whole.
        const QString longAddress = QStringLiteral("https://long.example/") + QString(300, u'x');
        // One readable Firefox entry, one garbage entry that must be skipped, and one Chromium
        // entry, so two addresses are listed.
        test::writeBytes(cache + QStringLiteral("/mozilla/firefox/p.default/cache2/entries/AA"),
                         test::firefoxEntry("a,:" + longAddress.toUtf8()));
        test::writeBytes(cache + QStringLiteral("/mozilla/firefox/p.default/cache2/entries/BB"), "garbage");
        test::writeBytes(cache + QStringLiteral("/chromium/Default/Cache/Cache_Data/01_0"),
                         test::chromiumEntry("http://b.example/"));
        f.load();
        QVERIFY(f.action("mnuOffline")->isVisible());
        f.action("mnuOffline")->trigger();
        utilities::frmCache* viewer = f.commands<utilities::ViewerCommands>().cacheViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Varen's CacheIE"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr); // never an hourglass: the window stays live
        QTRY_VERIFY(viewer->filled());
        QVERIFY(viewer->findChild<QProgressBar*>(QStringLiteral("Bar1"))->isHidden());
        auto* list = viewer->findChild<QListWidget*>(QStringLiteral("List1"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("http://b.example/"));
        QCOMPARE(list->item(1)->toolTip(), longAddress);
        // A click on an entry hands its address to the shell.
        Q_EMIT list->itemClicked(list->item(0));
        QCOMPARE(f.shell.addresses, QList<QUrl>{QUrl(QStringLiteral("http://b.example/"))});
    }

    void withoutABrowserCacheTheMenuItemIsHiddenAndTheListEmpty()
    {
        Fixture f;
        f.load();
        // With no cache folder at all, the menu item is hidden, yet the window still opens and
        // fills with an empty list.
        QVERIFY(!f.action("mnuOffline")->isVisible());
        f.commands<utilities::ViewerCommands>().openCacheViewer();
        QTRY_VERIFY(f.commands<utilities::ViewerCommands>().cacheViewer()->filled());
        QCOMPARE(f.commands<utilities::ViewerCommands>().cacheViewer()->findChild<QListWidget*>(QStringLiteral("List1"))->count(),
                 0);
    }

    void aLargeCacheFillsWhileTheWindowAnswersAndScrollsAcross()
    {
        Fixture f;
        f.load();
        // The reader's state is shared by pointer so that a reader still blocked after the test
        // ends cannot touch freed memory.
        struct Reading {
            QStringList addresses;
            std::atomic<bool> release = false;
        };
        auto reading = std::make_shared<Reading>(); // shared with the reader, whatever the test's outcome
        // The addresses are given in descending order, yet item 0 ends up as site00000, so the
        // viewer sorts what it reads.
        for (int k = 0; k < 30000; ++k)
            reading->addresses << QStringLiteral("http://site%1.example/").arg(29999 - k, 5, 10, QLatin1Char('0'));
        // The guard releases the reader on every exit path, including a failed check, so that the
        // reading ends.
        const auto releaseAtTheEnd = qScopeGuard([reading] { reading->release = true; });
        // The reader is made to block until released, which shows whether the window's events
        // still run meanwhile.
        auto* viewer = new utilities::frmCache(f.environment, [reading] {
            while (!reading->release) // the reading takes as long as the test wants
                QThread::msleep(5);
            return reading->addresses;
        });
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        auto* bar = viewer->findChild<QProgressBar*>(QStringLiteral("Bar1"));
        QVERIFY(bar->isVisible()); // busy while the addresses are read
        bool answered = false;
        // A zero-delay timer that fires proves the event loop turns while the reader blocks.
        QTimer::singleShot(0, viewer, [&] { answered = true; });
        QTRY_VERIFY(answered); // the window's thread runs events meanwhile
        reading->release = true;
        // Filling 30000 items may take a while, so the wait is raised to 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(viewer->filled(), 30000);
        auto* list = viewer->findChild<QListWidget*>(QStringLiteral("List1"));
        QCOMPARE(list->count(), 30000);
        QCOMPARE(list->item(0)->text(), QStringLiteral("http://site00000.example/"));
        QVERIFY(!bar->isVisible());
        QScrollBar* across = list->horizontalScrollBar();
        // The long addresses give the list a horizontal range, and it can be scrolled to its end.
        QVERIFY(across->maximum() > 0);
        across->setValue(across->maximum());
        QCOMPARE(across->value(), across->maximum());
        // The viewer was made without a parent, so the test deletes it.
        delete viewer;
    }

    void closingTheCacheViewerPutsTheMainWindowBackOnTop()
    {
        // Both starting states of the main window's always-on-top setting are tried.
        for (bool onTop : {true, false}) {
            Fixture f;
            f.load();
            f.window->setAlwaysOnTop(onTop);
            f.commands<utilities::ViewerCommands>().openCacheViewer();
            // Opening the cache viewer clears the main window's on-top setting, and closing it
            // restores the earlier value once the viewer is gone.
            QVERIFY(!f.window->alwaysOnTop());
            f.commands<utilities::ViewerCommands>().cacheViewer()->close();
            QTRY_VERIFY(!f.commands<utilities::ViewerCommands>().cacheViewer());
            QCOMPARE(f.window->alwaysOnTop(), onTop);
        }
    }
};

QTEST_MAIN(ViewersTest)
#include "tst_viewers.moc"

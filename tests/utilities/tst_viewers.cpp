#include "core/twips.h"
#include "utilities/frmcache.h"
#include "utilities/frmimagen.h"
#include "utilities/frmvisualiza.h"
#include "utilities/viewercommands.h"

#include "../support/cacheentries.h"
#include "../support/mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;
using core::px;

namespace {

QString writePicture(const QString& path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(path);
    return path;
}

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
        drives = {pictures.path(), pictures.filePath(QStringLiteral("no-disk"))};
        f.load();
        commands = std::make_unique<utilities::ViewerCommands>(f.environment, *f.window, [this] { return drives; });
        commands->openImageViewer();
        window = commands->imageViewer();
    }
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
    void click(const QString& name) const
    {
        auto* item = files()->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY(item);
        files()->setCurrentItem(item);
        Q_EMIT files()->itemClicked(item);
    }
    void doubleClick(const QString& name) const
    {
        click(name);
        Q_EMIT files()->itemActivated(files()->currentItem());
    }
};

} // namespace

class ViewersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cacheHome; // the user's cache folder of each test, never a developer's

private Q_SLOTS:
    void theMenuOpensTheBrowserAtTheTopLeft()
    {
        Fixture f;
        f.load();
        f.action("mnuViewer")->trigger();
        auto* viewer = f.window->viewers().imageViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Varen's Image Viewer"));
        QCOMPARE(viewer->pos(), QPoint(0, 0));
    }

    void theFirstDriveShowsItsFoldersAndOnlyItsPictures()
    {
        Viewer v;
        QCOMPARE(v.window->currentFolder(), QDir(v.pictures.path()).absolutePath());
        QCOMPARE(v.fileNames(),
                 (QStringList{QStringLiteral("damaged.jpg"), QStringLiteral("LARGE.PNG"), QStringLiteral("small.png")}));
        QVERIFY(!v.folders()->findItems(QStringLiteral("sub"), Qt::MatchExactly).isEmpty());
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
        test::writeBytes(v.pictures.filePath(QStringLiteral("added.gif")), "GIF89a");
        v.click(QStringLiteral("damaged.jpg"));
        QVERIFY(v.preview()->pixmap().isNull());
        QTRY_VERIFY(v.fileNames().contains(QStringLiteral("added.gif"))); // the lists were read again
        QVERIFY(v.f.dialogs.shown.isEmpty());
    }

    void theFullViewSizesAndNamesThePicture()
    {
        Viewer v;
        v.doubleClick(QStringLiteral("small.png"));
        utilities::frmImagen* full = v.window->fullView();
        QVERIFY(full->isVisible());
        auto* picture = full->findChild<QLabel*>(QStringLiteral("Picture1"));
        QCOMPARE(full->width(), px(5000));
        QCOMPARE(picture->geometry(), QRect(px(1000), 0, 200, 100));
        QCOMPARE(picture->toolTip(), QStringLiteral("Imagen : small.png - ancho 199 alto 99"));

        v.doubleClick(QStringLiteral("LARGE.PNG"));
        QCOMPARE(picture->geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(full->width(), 800);
        QCOMPARE(picture->toolTip(), QStringLiteral("Imagen : LARGE.PNG - ancho 996 alto 697"));

        // A picture that cannot be read leaves the previous one, and the user is told.
        v.doubleClick(QStringLiteral("damaged.jpg"));
        QCOMPARE(picture->toolTip(), QStringLiteral("Imagen : LARGE.PNG - ancho 996 alto 697"));
        QCOMPARE(v.f.dialogs.shown.size(), 1);
        QVERIFY(v.f.dialogs.shown[0].text.contains(QStringLiteral("damaged.jpg")));

        full->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(full));
        QTest::keyClick(full, Qt::Key_Escape);
        QVERIFY(!full->isVisible());
        QVERIFY(v.window->isVisible());
    }

    void aDriveThatCannotBeReadAsksForADisk()
    {
        Viewer v;
        auto* drives = v.window->findChild<QComboBox*>(QStringLiteral("Drive1"));
        QCOMPARE(drives->count(), 2);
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
        QFile::setPermissions(locked, QFile::WriteOwner);
        if (QFileInfo(locked).isReadable())
            QSKIP("running with rights that read any folder");
        v.window->showFolder(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(v.f.dialogs.shown.size(), 1);
        QVERIFY(v.f.dialogs.shown[0].text.contains(locked));
        QCOMPARE(v.fileNames().size(), 3);
    }

    void escHidesBothWindowsAndTheCloseBoxEndsThem()
    {
        Viewer v;
        v.doubleClick(QStringLiteral("small.png"));
        v.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v.window));
        QTest::keyClick(v.window, Qt::Key_Escape);
        QVERIFY(!v.window->isVisible());
        QVERIFY(!v.window->fullView()->isVisible());
        v.commands->openImageViewer();
        v.window->close();
        QTRY_VERIFY(!v.commands->imageViewer());
    }

    void init()
    {
        cacheHome = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CACHE_HOME", cacheHome->path().toLocal8Bit());
    }
    void cleanup() { qunsetenv("XDG_CACHE_HOME"); }

    void theCacheViewerListsTheCachedPagesAndOpensOne()
    {
        Fixture f;
        const QString cache = cacheHome->path();
        const QString longAddress = QStringLiteral("https://long.example/") + QString(300, u'x');
        test::writeBytes(cache + QStringLiteral("/mozilla/firefox/p.default/cache2/entries/AA"),
                         test::firefoxEntry("a,:" + longAddress.toUtf8()));
        test::writeBytes(cache + QStringLiteral("/mozilla/firefox/p.default/cache2/entries/BB"), "garbage");
        test::writeBytes(cache + QStringLiteral("/chromium/Default/Cache/Cache_Data/01_0"),
                         test::chromiumEntry("http://b.example/"));
        f.load();
        QVERIFY(f.action("mnuOffline")->isVisible());
        f.action("mnuOffline")->trigger();
        utilities::frmCache* viewer = f.window->viewers().cacheViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Varen's CacheIE"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr); // the pointer is normal again
        auto* list = viewer->findChild<QListWidget*>(QStringLiteral("List1"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("http://b.example/"));
        QCOMPARE(list->item(1)->toolTip(), longAddress);
        Q_EMIT list->itemClicked(list->item(0));
        QCOMPARE(f.shell.addresses, QList<QUrl>{QUrl(QStringLiteral("http://b.example/"))});
    }

    void withoutABrowserCacheTheMenuItemIsHiddenAndTheListEmpty()
    {
        Fixture f;
        f.load();
        QVERIFY(!f.action("mnuOffline")->isVisible());
        f.window->viewers().openCacheViewer();
        QCOMPARE(f.window->viewers().cacheViewer()->findChild<QListWidget*>(QStringLiteral("List1"))->count(), 0);
    }

    void closingTheCacheViewerPutsTheMainWindowBackOnTop()
    {
        for (bool onTop : {true, false}) {
            Fixture f;
            f.load();
            f.window->setAlwaysOnTop(onTop);
            f.window->viewers().openCacheViewer();
            QVERIFY(!f.window->alwaysOnTop());
            f.window->viewers().cacheViewer()->close();
            QTRY_VERIFY(!f.window->viewers().cacheViewer());
            QCOMPARE(f.window->alwaysOnTop(), onTop);
        }
    }
};

QTEST_MAIN(ViewersTest)
#include "tst_viewers.moc"

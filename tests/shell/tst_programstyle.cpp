// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programstyle.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>

namespace {

// Whether a library of a picture format (Qt's image format plugins) is loaded in this process.
bool pictureFormatLibraryLoaded()
{
    // Reads this process's memory map, which exists only on Linux; if the file cannot be opened
    // the result is false, so the check then passes without proving anything.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// A pixel counts as dark only if it is mostly opaque and its gray level is below mid-scale, so
// transparent background never counts.
bool dark(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 128; }

} // namespace

class ProgramStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The Windows style is installed first, so the check below expects ProgramStyle's base
        // style to be named "windows".
        QApplication::setStyle(QStringLiteral("Windows")); // as `-style Windows` would choose it
        QApplication::setStyle(new varen::shell::ProgramStyle);
    }

    // Runs first: nothing else in this process has read a picture file yet.
    void aMenuBarIsMadeWithoutLoadingAnyPictureFormat()
    {
        // QtTest runs slots in declaration order, so this must stay the first test; any earlier
        // image load would make it fail.
        QVERIFY(!pictureFormatLibraryLoaded());
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("Archivo"));
        auto* arrow = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(arrow);
        // Asking for a pixmap forces the arrow icon to be drawn; only after that can the
        // loaded-libraries check show that drawing needed no image plugin.
        QVERIFY(!arrow->icon().pixmap(16, 16).isNull());
        QVERIFY(!pictureFormatLibraryLoaded());
    }

    void theArrowsPointWhereTheItemsContinue()
    {
        const QStyle* style = QApplication::style();
        const QImage right = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16).toImage();
        // On a 16x16 icon, column 12 is right of centre and column 3 is left of it, both on middle
        // row 8.
        QVERIFY(dark(right, 12, 8) && !dark(right, 3, 8));
        QStyleOption rightToLeft;
        rightToLeft.direction = Qt::RightToLeft;
        rightToLeft.palette = QApplication::palette();
        const QImage left
            = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft).pixmap(16, 16).toImage();
        QVERIFY(dark(left, 3, 8) && !dark(left, 12, 8));
        const QImage down = style->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton).pixmap(16, 16).toImage();
        QVERIFY(dark(down, 8, 12) && !dark(down, 8, 3));
    }

    void everyOtherPictureIsTheChosenStyles()
    {
        // The cast yields null unless the installed style is a QProxyStyle.
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), QStringLiteral("windows"));
        const QImage shown = style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage();
        QVERIFY(!shown.isNull());
        // The warning icon must match the base style's icon pixel for pixel.
        QCOMPARE(shown, style->baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "tst_programstyle.moc"

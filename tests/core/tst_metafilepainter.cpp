// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a Windows metafile: its drawing state, graphics objects, shapes and text, record by
// record, as the picture readers show them.
#include "core/metafile.h"
#include "core/metafilepainter.h"

#include "../support/metafilebuilder.h"

#include <QImage>
#include <QtTest>

using varen::core::Metafile;
using varen::test::MetafileBuilder;

namespace {

// The records drawn below, by their numbers in the file.
constexpr quint16 saveDc = 0x001E, restoreDc = 0x0127, selectObject = 0x012D, deleteObject = 0x01F0;
constexpr quint16 setWindowOrg = 0x020B, setWindowExt = 0x020C, setBkMode = 0x0102, setTextColor = 0x0209;
constexpr quint16 createPen = 0x02FA, createBrush = 0x02FC, createFont = 0x02FB;
constexpr quint16 rectangle = 0x041B, ellipse = 0x0418, polygon = 0x0324, polyPolygon = 0x0538;
constexpr quint16 moveTo = 0x0214, lineTo = 0x0213, pie = 0x081A, textOut = 0x0521;

qint16 low(QColor c) { return MetafileBuilder::colourLow(c.red(), c.green()); }
qint16 high(QColor c) { return MetafileBuilder::colourHigh(c.blue()); }

} // namespace

class MetafilePainterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shapesAreFilledWithTheSelectedBrushAndTheSavedStateComesBack()
    {
        const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0);
        MetafileBuilder file;
        file.objects(4)
            .record(setWindowOrg, {0, 0})
            .record(setWindowExt, {100, 100})
            .record(createBrush, {0, low(red), high(red), 0}) // object 0: solid red
            .record(selectObject, {0})
            .record(createPen, {5, 0, 0, 0, 0}) // object 1: no pen, so the fills are exact
            .record(selectObject, {1})
            .record(rectangle, {40, 40, 0, 0}) // bottom, right, top, left
            .record(saveDc, {})
            .record(createBrush, {0, low(blue), high(blue), 0}) // object 2
            .record(selectObject, {2})
            .record(ellipse, {100, 100, 60, 60})
            .record(restoreDc, {-1})                    // the red brush again
            .record(polygon, {3, 50, 0, 95, 0, 95, 45}) // a triangle, upper right
            .record(deleteObject, {2})
            .record(polyPolygon, {1, 4, 0, 60, 40, 60, 40, 100, 0, 100})
            .record(createPen, {0, 3, 0, low(green), high(green)}) // object 2 again: a green line
            .record(selectObject, {2})
            .record(moveTo, {50, 45}) // y, x
            .record(lineTo, {50, 55})
            .record(pie, {}); // too short to draw: passed over
        const auto metafile = Metafile::parse(file.bytes()).metafile;
        QVERIFY(metafile.has_value());
        const QImage image = varen::core::paintMetafile(*metafile, QSize(100, 100));
        QCOMPARE(image.size(), QSize(100, 100));
        QCOMPARE(image.pixelColor(20, 20), red);       // the rectangle
        QCOMPARE(image.pixelColor(80, 80), blue);      // the ellipse, with the saved brush
        QCOMPARE(image.pixelColor(90, 10), red);       // the polygon, with the brush given back
        QCOMPARE(image.pixelColor(20, 80), red);       // the polygon of the set
        QCOMPARE(image.pixelColor(50, 50), green);     // the line
        QCOMPARE(image.pixelColor(50, 20).alpha(), 0); // nothing drawn there
    }

    void textIsWrittenInTheTextColour()
    {
        MetafileBuilder file;
        QByteArray face("Sans");
        face.resize(32, '\0');
        file.objects(1)
            .record(setWindowOrg, {0, 0})
            .record(setWindowExt, {200, 50})
            .record(setBkMode, {1}) // transparent
            .record(setTextColor, {low(Qt::black), high(Qt::black)})
            .record(createFont, {-40, 0, 0, 0, 700, 0, 0, 0, 0})
            .record(selectObject, {0})
            .record(textOut, {4, qint16('W' | ('W' << 8)), qint16('W' | ('W' << 8)), 5, 5}); // "WWWW" at 5, 5
        const auto metafile = Metafile::parse(file.bytes()).metafile;
        QVERIFY(metafile.has_value());
        const QImage image = varen::core::paintMetafile(*metafile, QSize(200, 50));
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += image.pixelColor(x, y).alpha() > 128 && image.pixelColor(x, y).lightness() < 64;
        QVERIFY2(dark > 100, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    }
};

QTEST_MAIN(MetafilePainterTest)
#include "tst_metafilepainter.moc"

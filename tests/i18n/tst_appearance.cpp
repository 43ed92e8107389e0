// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/qtdialogs.h"
#include "i18n/appearancecommands.h"
#include "platform/autostart.h"

#include "../support/mainwindow.h"
#include "../support/undeletable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

using namespace varen;

namespace {

// The main window with the desktop's configuration folder of its own, so that the start entry
// written is this test's.
struct Fixture : test::MainWindowFixture {
    // This folder is destroyed only after the destructor body has unset the variable, so no later
    // test is left pointing at a deleted path.
    QTemporaryDir config;
    Fixture() { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    ~Fixture() { qunsetenv("XDG_CONFIG_HOME"); }

    // Controls are found by object name. If the window renames a control, these lookups return
    // null.
    QLabel* picture() const { return window->findChild<QLabel*>(QStringLiteral("Image1")); }
    QColor background() const { return window->centralWidget()->palette().color(QPalette::Window); }
    QPlainTextEdit* hint() const { return window->findChild<QPlainTextEdit*>(QStringLiteral("Text2")); }
    // Returns the stored text as written, with no parsing, so tests compare the exact decimal or
    // word.
    QString stored(const char* name) const { return settings.read(QString::fromLatin1(name)); }
    QString runValue() const
    {
        // The run value is read from the machine-wide root key under the name "Varen Calendar".
        // Tests treat an empty result as no value.
        return settings.readSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Varen Calendar"));
    }
    // The centre of the picture area, as it shows.
    QColor pictureCentre() const
    {
        const QImage shown = picture()->pixmap().toImage();
        // With no pixmap the result is an invalid colour whose components read as zero. Checks for
        // a strong channel then fail instead of crashing on a null image.
        return shown.isNull() ? QColor() : QColor(shown.pixel(shown.width() / 2, shown.height() / 2));
    }
};

// 7 December 2026 is a Monday, the 12th a Saturday; neither is today (the 13th).
constexpr int aWeekday = 7;
constexpr int aWeekendDay = 12;

QString writePicture(const QString& path, const QColor& colour, QSize size = {40, 30})
{
    // A 32-bit RGB image of one colour, so the sampled centre should show that colour. The checks
    // allow a margin because JPEG may shift it.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // The parent folders are created first, since QImage::save does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // For a .jpeg name the format is given as JPG. Otherwise a null format lets Qt choose from the
    // file's suffix.
    image.save(path, QFileInfo(path).suffix().toUpper() == QStringLiteral("JPEG") ? "JPG" : nullptr);
    return path;
}

// A GIF of one colour (Qt writes no GIF): every two pixels follow a clear code, so that the
// codes stay three bits wide and no table entry is ever used.
QString writeGif(const QString& path, const QColor& colour, int width = 40, int height = 30)
{
    // Width and height follow the signature as little-endian 16-bit words, low byte first.
    QByteArray gif("GIF89a");
    auto word = [&gif](int value) { gif.append(char(value & 0xFF)).append(char(value >> 8)); };
    word(width), word(height);
    gif.append(char(0x80)).append(char(0)).append(char(0)); // a table of two colours
    // The first table colour is the requested one and the second is all zero. Every pixel code
    // written below is 0, so every pixel takes the first colour.
    gif.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue())).append(3, char(0));
    // The image is placed at 0,0 with the full width and height.
    gif.append(char(0x2C)), word(0), word(0), word(width), word(height), gif.append(char(0));
    gif.append(char(2)); // the smallest code size
    QByteArray codes;
    // `bits` holds the pending bits, lowest first, and `count` says how many are pending.
    quint32 bits = 0;
    int count = 0;
    // Each call places a 3-bit code above the pending bits and writes out every full byte, lowest
    // bits first, so fewer than 8 bits stay pending.
    auto code = [&](int value) {
        bits |= quint32(value) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            codes.append(char(bits & 0xFF));
    };
    // For 40 x 30 this gives 600 clear codes and 1200 pixel codes. Adding the closing code makes
    // 1801 codes of 3 bits, or 5403 bits.
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 2 == 0)
            code(4);
        code(0);
    }
    code(5);
    // The 5403 bits fill 675 whole bytes with 3 bits over, so a 676th byte is written.
    if (count > 0)
        codes.append(char(bits & 0xFF));
    // The data goes out in blocks of at most 255 bytes, each led by its length. The 676 bytes
    // become blocks of 255, 255 and 166.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    // A zero-length block ends the image data, then the closing byte ends the file.
    gif.append(char(0)).append(char(0x3B));
    test::writeBytes(path, gif);
    return path;
}

// A placeable metafile of 100 x 100 units filled by one rectangle of a solid brush.
QString writeMetafile(const QString& path, const QColor& colour)
{
    QByteArray bytes;
    // Each value is written little-endian, whatever the host's byte order.
    auto word = [&bytes](int value) {
        const quint16 le = qToLittleEndian(quint16(value));
        bytes.append(reinterpret_cast<const char*>(&le), 2);
    };
    auto dword = [&](quint32 value) {
        word(int(value & 0xffff));
        word(int(value >> 16));
    };
    dword(0x9AC6CDD7);
    // The header's remaining fields, among them the 100 x 100 extent.
    for (const int value : {0, 0, 0, 100, 100, 96, 0, 0})
        word(value);
    quint16 checksum = 0;
    // The checksum is the XOR of the ten 16-bit words written so far: the two halves of the
    // leading dword and the eight words above, 20 bytes in all.
    for (int i = 0; i < 20; i += 2)
        checksum ^= quint16(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8));
    word(checksum);
    // These are the sizes in words of the four records below, each of which opens with its own
    // count: 7 + 4 + 7 + 3 = 21.
    const int recordWords = 7 + 4 + 7 + 3;
    // The header itself takes 9 words, so the file size in words is 9 + 21 = 30. The 7 matches the
    // longest record.
    word(1), word(9), word(0x0300), dword(9 + recordWords), word(1), dword(7), word(0);
    // The brush colour is packed with red in the low byte, then green, then blue.
    dword(7), word(0x02FC), word(0), dword(quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16),
        word(0);
    dword(4), word(0x012D), word(0);
    dword(7), word(0x041B), word(100), word(100), word(0), word(0);
    // The last record, of three words, closes the file.
    dword(3), word(0);
    test::writeBytes(path, bytes);
    return path;
}

// A grey JPEG of 10000 x 10000 pixels (100 megapixels) in a few hundred kilobytes: every 8 x 8
// block is flat, coded with one-symbol Huffman tables in two bits.
QString writeHugeJpeg(const QString& path)
{
    // The image is 10000 by 10000 pixels with one component.
    const int side = 10000;
    QByteArray jpeg;
    auto bytes = [&jpeg](std::initializer_list<int> values) {
        for (const int v : values)
            jpeg.append(char(v));
    };
    bytes({0xFF, 0xD8});
    // A single quantisation table of 64 entries, all 1.
    bytes({0xFF, 0xDB, 0x00, 0x43, 0x00});
    jpeg.append(QByteArray(64, char(1)));
    // The side is written high byte then low byte, for both height and width.
    bytes({0xFF, 0xC0, 0x00, 0x0B, 0x08, side >> 8, side & 0xFF, side >> 8, side & 0xFF, 0x01, 0x01, 0x11, 0x00});
    for (const int tableClass : {0x00, 0x10}) { // one code of one bit: DC difference 0, AC end of block
        // The segment length 0x14 = 20 counts its two length bytes, the class byte, sixteen
        // code-length counts and one symbol. Only the count for length 1 is nonzero.
        bytes({0xFF, 0xC4, 0x00, 0x14, tableClass, 0x01});
        jpeg.append(QByteArray(15, char(0)));
        bytes({0x00});
    }
    bytes({0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00});
    // A side of 10000 gives 1250 x 1250 = 1,562,500 blocks. The rounding up covers a side that is
    // not a multiple of 8.
    const qint64 blocks = qint64((side + 7) / 8) * ((side + 7) / 8);
    // Each block takes two bits, both 0, one for the DC code and one for the AC end of block. That
    // is 3,125,000 bits, or 390,625 zero bytes.
    jpeg.append(QByteArray(int((blocks * 2 + 7) / 8), char(0)));
    bytes({0xFF, 0xD9});
    test::writeBytes(path, jpeg);
    return path;
}

} // namespace

// Every test builds its own Fixture, so each case has its own configuration folder.
class AppearanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void colourCommandsStoreTheNumberAndShowIt()
    {
        // Each case names a menu action, the setting it writes and how to read the colour back
        // from the window.
        struct Case {
            const char* item;
            const char* setting;
            std::function<QColor(const Fixture&)> shown;
        };
        const Case cases[] = {
            {"mnuPielColor", "ColorFondo", [](const Fixture& f) { return f.background(); }},
            {"mnuFuenteHabil", "FuenteDiaHabil",
             [](const Fixture& f) { return f.cellOfDay(aWeekday)->palette().color(QPalette::WindowText); }},
            {"mnuFuenteWeek", "FuenteWeekEnd",
             [](const Fixture& f) { return f.cellOfDay(aWeekendDay)->palette().color(QPalette::WindowText); }},
            {"mnuFondo", "TextoFondo", [](const Fixture& f) { return f.note()->palette().color(QPalette::Base); }},
        };
        for (const Case& c : cases) {
            Fixture f;
            f.load();
            // Dialog answers are queued ahead, and each triggered action takes the next one.
            // 0x336699 written in decimal is 3368601, the same number, with blue in its highest
            // byte.
            f.dialogs.colors << 0x336699u; // red 0x99, green 0x66, blue 0x33
            f.action(c.item)->trigger();
            QCOMPARE(f.stored(c.setting), QStringLiteral("3368601"));
            QCOMPARE(c.shown(f), QColor(0x99, 0x66, 0x33));
            // A chosen colour is applied quietly, with no message box.
            QVERIFY2(f.dialogs.shown.isEmpty(), c.item);
        }
    }

    void theDayColoursKeepToTheirDays()
    {
        Fixture f;
        f.load();
        // 65280 is 0xFF00, which is green.
        f.dialogs.colors << 65280u;
        f.action("mnuFuenteWeek")->trigger();
        QCOMPARE(f.cellOfDay(aWeekendDay)->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(f.cellOfDay(aWeekday)->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Both weekend days take the weekend colour, Saturday and Sunday alike.
        QCOMPARE(f.cellOfDay(aWeekendDay + 1)->palette().color(QPalette::WindowText), QColor(Qt::green)); // Sunday
        // After switching the week layout, the cells move but each day keeps its own colour.
        f.action("mnuDomSab")->trigger(); // the other week layout keeps the colours to the days
        QCOMPARE(f.cellOfDay(aWeekendDay)->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(f.cellOfDay(aWeekday)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void theNoteBackgroundIsTheHintBoxsToo()
    {
        Fixture f;
        f.load();
        // 255 gives red, since red sits in the lowest byte.
        f.dialogs.colors << 255u;
        f.action("mnuFondo")->trigger();
        QCOMPARE(f.hint()->palette().color(QPalette::Base), QColor(Qt::red));
        // The disabled state is set too, so the hint box keeps the colour while it is not enabled.
        QCOMPARE(f.hint()->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::red));
    }

    void theDayFontTakesFaceAndSizeOnlyCappedAtTwelve()
    {
        // Sizes above 12 are stored and shown as 12, while smaller ones and 10.5 are kept as
        // chosen.
        const std::pair<double, const char*> sizes[] = {{14, "12"}, {8, "8"}, {12, "12"}, {10.5, "10.5"}};
        for (const auto& [size, stored] : sizes) {
            Fixture f;
            f.load();
            // The chosen font carries all styles and a colour, but the day font takes only face
            // and size from it.
            f.dialogs.fonts << core::FontChoice{QStringLiteral("Liberation Serif"), size, true, true, true, true, 255};
            f.action("mnuDiasFuente")->trigger();
            QCOMPARE(f.stored("FuenteCalenName"), QStringLiteral("Liberation Serif"));
            QCOMPARE(f.stored("FuenteCalenSize"), QString::fromLatin1(stored));
            const QFont font = f.cellOfDay(aWeekday)->font();
            QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
            QCOMPARE(font.pointSizeF(), QString::fromLatin1(stored).toDouble());
            QVERIFY(!font.italic() && !font.strikeOut()); // the dialog's styles and colour are not the days'
            QCOMPARE(f.cellOfDay(aWeekday)->palette().color(QPalette::WindowText), QColor(Qt::black));
            // Choosing the day font also moves the selection back to today's cell.
            QCOMPARE(f.grid()->selectedCell(), f.grid()->todayCell()); // back to today
        }
    }

    void theNoteFontTakesEverythingAndStoresItsTexts()
    {
        Fixture f;
        f.load();
        // The five values after the size map, in order, to bold, italic, underline, strike-out and
        // colour, as the stored texts below show. 16711680 is 0xFF0000, which is blue.
        f.dialogs.fonts << core::FontChoice{QStringLiteral("Liberation Sans"), 16, true, false, true, false, 16711680};
        f.action("mnuTipo")->trigger();
        const std::pair<const char*, const char*> expected[] = {
            {"FuenteTextoTipo", "Liberation Sans"}, {"FuenteTextoSize", "16"},        {"FuenteTextoBold", "True"},
            {"FuenteTextoItalic", "False"},         {"FuenteTextoSubrayada", "True"}, {"FuenteTextoTachada", "False"},
            {"FuenteTextoColor", "16711680"},
        };
        // Styles are stored as the words True and False, and sizes and colours as plain decimals.
        for (const auto& [name, text] : expected)
            QCOMPARE(f.stored(name), QString::fromLatin1(text));
        const QFont font = f.note()->font();
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pointSizeF(), 16.0);
        QVERIFY(font.bold() && !font.italic() && font.underline() && !font.strikeOut());
        QCOMPARE(f.note()->palette().color(QPalette::Text), QColor(Qt::blue));
    }

    void eachDialogOpensWithWhatTheLastOneLeft()
    {
        Fixture f;
        f.load();
        // A null answer stands for a cancelled dialog.
        f.dialogs.colors << 255u << std::nullopt << 65280u;
        f.action("mnuFuenteHabil")->trigger();
        f.action("mnuFondo")->trigger(); // cancelled
        f.action("mnuPielColor")->trigger();
        // The first opening starts from 0. The second starts from the 255 the first left, even
        // though it is another command. The cancelled one leaves nothing, so the third also starts
        // from 255.
        QCOMPARE(f.dialogs.initialColors, (QList<quint32>{0, 255, 255}));
        const core::FontChoice chosen{QStringLiteral("Liberation Mono"), 9, false, true, false, false, 0};
        f.dialogs.fonts << chosen;
        f.action("mnuDiasFuente")->trigger();
        f.action("mnuTipo")->trigger();
        // Only one font answer is queued, so the note font dialog is cancelled, yet it still opens
        // with the day font just chosen.
        QCOMPARE(f.dialogs.initialFonts.size(), 2);
        QCOMPARE(f.dialogs.initialFonts[1], chosen);
    }

    void aPictureIsStoredShownAndChecked()
    {
        Fixture f;
        f.load();
        // A background colour is set first, to show that it survives the picture.
        f.dialogs.colors << 255u;
        f.action("mnuPielColor")->trigger();
        const QString photo = writePicture(f.root.file(QStringLiteral("fotos/photo.jpeg")), Qt::blue);
        f.dialogs.files << photo;
        f.action("mnuPielFoto")->trigger();
        // The filter offered is this Spanish list of label and pattern pairs separated by bars.
        QCOMPARE(f.dialogs.fileFilters.last(),
                 QStringLiteral("Imagenes Mapa de Bits|*.BMP|Imagenes JPG|*.JPG|Imagenes JPEG|*.JPEG|Imagenes Windows "
                                "Metafiles|*.WMF|Imagenes GIF|*.GIF|Iconos de Imagenes|*.ICO|PNG|*.PNG"));
        QCOMPARE(f.stored("FotoFondo"), photo);
        QCOMPARE(f.stored("ColorFondo"), QStringLiteral("255")); // the colour stays around the picture
        QVERIFY(f.action("mnuPielFoto")->isChecked());
        QCOMPARE(f.picture()->pixmap().size(), f.picture()->size()); // stretched over the area
        // 4395/15 by 3600/15 is 293 by 240 pixels, placed at 60/15 = 4 and 450/15 = 30.
        QCOMPARE(f.picture()->size(), QSize(4395 / 15, 3600 / 15));
        QCOMPARE(f.picture()->pos(), QPoint(60 / 15, 450 / 15));
        const QColor centre = f.pictureCentre();
        // Blue is sampled at the centre. A margin is allowed because the file is a JPEG.
        QVERIFY2(centre.blue() > 200 && centre.red() < 50, qPrintable(centre.name()));

        // A colour takes the picture away.
        f.dialogs.colors << 65280u;
        // Choosing a colour stores "0" as the picture, clears the pixmap and unchecks the picture
        // item.
        f.action("mnuPielColor")->trigger();
        QCOMPARE(f.stored("FotoFondo"), QStringLiteral("0"));
        QVERIFY(f.picture()->pixmap().isNull());
        QVERIFY(!f.action("mnuPielFoto")->isChecked());
        QCOMPARE(f.background(), QColor(Qt::green));
    }

    void everyPictureKindIsShown()
    {
        Fixture f;
        f.load();
        // The trailing slash lets names be appended directly.
        const QString folder = f.root.file(QStringLiteral("fotos/"));
        // One file of each accepted kind, with mixed-case endings. The GIF and the metafile come
        // from the writers above, and the icon is 32 x 32.
        const QString pictures[] = {
            writePicture(folder + QStringLiteral("a.BMP"), Qt::red),
            writeGif(folder + QStringLiteral("b.gif"), Qt::red),
            writePicture(folder + QStringLiteral("c.Jpg"), Qt::red),
            writePicture(folder + QStringLiteral("d.ico"), Qt::red, {32, 32}),
            writeMetafile(folder + QStringLiteral("e.wmf"), Qt::red),
            writePicture(folder + QStringLiteral("f.png"), Qt::red),
        };
        for (const QString& path : pictures) {
            QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
            // Clearing first means a picture that failed to load cannot pass by leaving the
            // previous red one in place.
            f.picture()->clear();
            f.dialogs.files << path;
            f.action("mnuPielFoto")->trigger();
            QCOMPARE(f.stored("FotoFondo"), path);
            const QColor centre = f.pictureCentre();
            QVERIFY2(centre.red() > 200 && centre.green() < 50 && centre.blue() < 50, qPrintable(path + u' ' + centre.name()));
            QVERIFY(f.dialogs.shown.isEmpty());
        }
    }

    void otherPictureNamesChangeNothingAndAreTold()
    {
        Fixture f;
        f.load();
        // Both names are refused by their ending, though each is a real image on disk.
        for (const char* name : {"photo.tif", "photo.jpe"}) {
            f.dialogs.shown.clear();
            f.dialogs.files << writePicture(f.root.file(QString::fromLatin1(name)), Qt::red);
            f.action("mnuPielFoto")->trigger();
            QCOMPARE(f.stored("FotoFondo"), QStringLiteral("0"));
            QVERIFY(f.picture()->pixmap().isNull());
            QVERIFY(!f.action("mnuPielFoto")->isChecked());
            // Exactly one message is shown, and it names the file.
            QCOMPARE(f.dialogs.shown.size(), 1);
            QVERIFY(f.dialogs.shown[0].text.contains(QString::fromLatin1(name)));
        }
    }

    void aPictureThatCannotBeShownIsStoredAndSaidSo()
    {
        Fixture f;
        f.load();
        const QString shown = writePicture(f.root.file(QStringLiteral("shown.bmp")), Qt::blue);
        f.dialogs.files << shown;
        f.action("mnuPielFoto")->trigger();
        const QString damaged = f.root.file(QStringLiteral("damaged.jpg"));
        // These bytes start like a JPEG but hold no image. A folder with a picture name is the
        // second bad case.
        test::writeBytes(damaged, "\xFF\xD8\xFF not a picture");
        const QString folder = f.root.file(QStringLiteral("folder.gif"));
        QDir().mkpath(folder);
        for (const QString& bad : {damaged, folder}) {
            f.dialogs.shown.clear();
            f.dialogs.files << bad;
            f.action("mnuPielFoto")->trigger();
            // The path is stored even though it cannot be shown, and the message gives it with
            // native separators.
            QCOMPARE(f.stored("FotoFondo"), bad);
            QCOMPARE(f.dialogs.shown.size(), 1);
            QVERIFY(f.dialogs.shown[0].text.contains(QDir::toNativeSeparators(bad)));
            QVERIFY(f.action("mnuPielFoto")->isChecked()); // the picture shown before stays
            QVERIFY(f.pictureCentre().blue() > 200);
        }
    }

    void cancelStoresNothingAndChangesNothing()
    {
        Fixture f;
        f.load();
        const QStringList values{
            QStringLiteral("FotoFondo"),        QStringLiteral("ColorFondo"),      QStringLiteral("FuenteCalenName"),
            QStringLiteral("FuenteCalenSize"),  QStringLiteral("FuenteDiaHabil"),  QStringLiteral("FuenteWeekEnd"),
            QStringLiteral("FuenteTextoTipo"),  QStringLiteral("FuenteTextoSize"), QStringLiteral("FuenteTextoBold"),
            QStringLiteral("FuenteTextoColor"), QStringLiteral("TextoFondo")};
        // This is a snapshot of the stored texts. No answers are queued for the commands below, so
        // every dialog is cancelled.
        QStringList before;
        for (const QString& value : values)
            before << f.settings.read(value);
        const QFont noteFont = f.note()->font();
        const QColor background = f.background();
        for (const char* item :
             {"mnuPielFoto", "mnuPielColor", "mnuDiasFuente", "mnuFuenteHabil", "mnuFuenteWeek", "mnuTipo", "mnuFondo"})
            f.action(item)->trigger();
        // Seven openings in all: one file dialog, four colour dialogs and two font dialogs.
        QCOMPARE(f.dialogs.fileFilters.size() + f.dialogs.initialColors.size() + f.dialogs.initialFonts.size(), 7);
        QStringList after;
        for (const QString& value : values)
            after << f.settings.read(value);
        QCOMPARE(after, before);
        QCOMPARE(f.note()->font(), noteFont);
        QCOMPARE(f.background(), background);
        QVERIFY(!f.action("mnuPielFoto")->isChecked());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void alwaysOnTopIsOffWhileADialogIsOpenAndBackAfter()
    {
        // Each command runs once cancelled and once answered, on a fresh fixture each time.
        for (const bool answered : {false, true}) {
            for (const char* item :
                 {"mnuPielFoto", "mnuPielColor", "mnuDiasFuente", "mnuFuenteHabil", "mnuFuenteWeek", "mnuTipo", "mnuFondo"}) {
                Fixture f;
                f.load();
                f.window->setAlwaysOnTop(true);
                if (answered) {
                    f.dialogs.files << writePicture(f.root.file(QStringLiteral("p.bmp")), Qt::red);
                    f.dialogs.colors << 255u;
                    // Each command draws only on the queue for its own kind of dialog.
                    f.dialogs.fonts << core::FontChoice{QStringLiteral("Liberation Mono"), 10};
                }
                int openings = 0;
                // This runs while the dialog is open. Stay-on-top must be off there, both as the
                // window's state and as its window flag.
                f.dialogs.whileOpen = [&] {
                    ++openings;
                    QVERIFY(!f.window->alwaysOnTop());
                    QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                };
                f.action(item)->trigger();
                // Exactly one dialog opens per command.
                QCOMPARE(openings, 1);
                QVERIFY2(f.window->alwaysOnTop(), item);
                QVERIFY2(f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), item);
                // The setting ends as "1", so the dialog's pause leaves the stored value as it
                // was.
                QCOMPARE(f.stored("SiempreVisible"), QStringLiteral("1"));
            }
        }
    }

    // Qt's own font dialog, with the colour it lacks added among its effects; it starts from the
    // style it is given also where Qt's words are translated.
    void theRealFontDialogStartsFromWhatItIsGivenAndKeepsTheColour()
    {
        // Qt's own words are translated into Spanish, and the dialog must still start from the
        // given style.
        i18n::installLanguage(i18n::Language::Spanish);
        core::QtDialogs dialogs(QStringLiteral("Varen's Calendar"));
        const std::pair<bool, bool> styles[] = {{true, false}, {false, true}, {true, true}, {false, false}};
        for (const auto& [bold, italic] : styles) {
            const core::FontChoice initial{QStringLiteral("Liberation Serif"), 14, bold, italic, true, false, 255};
            for (const bool accept : {true, false}) {
                bool colourButton = false;
                // A zero-delay timer fires once the modal dialog's event loop is running. It finds
                // the dialog as the active modal widget and closes it.
                QTimer::singleShot(0, [&] {
                    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
                    QVERIFY(dialog);
                    colourButton = dialog->findChild<QPushButton*>(QStringLiteral("fontColour")) != nullptr;
                    // Accepting with no change must return the initial choice unchanged, colour
                    // included, while rejecting returns nothing.
                    accept ? dialog->accept() : dialog->reject();
                });
                const auto chosen = dialogs.font(nullptr, initial);
                QVERIFY(colourButton);
                QCOMPARE(chosen.has_value(), accept);
                if (chosen)
                    QCOMPARE(*chosen, initial);
            }
        }
    }

    void restoreValuesDeletesTheKeyTheRunValueAndTheStartEntry()
    {
        // Each language item is paired with the restart notice it shows in that language, and with
        // that notice's title.
        const std::pair<const char*, std::pair<const char*, const char*>> languages[] = {
            {"mnuEspaniol", {"Los cambios surtirán efecto la próxima vez que inicie la Aplicación", "Atención !!!"}},
            {"mnuIngles", {"The changes will provide effect next time that begins the Application", "Attention !!!"}},
            {"mnuFrances", {"Les changements fourniront l'effet la prochaine fois cela commence le programme", "Attention !!!"}},
            {"mnuItaliano", {"I cambi provvedranno la prossima volta effetto che comincia il programma", "Attenzione !!!"}},
            {"mnuPortugues", {"As mudanças proverão efetue da próxima vez isso começa a Aplicação", "Atenção !!!"}},
        };
        for (const auto& [item, message] : languages) {
            Fixture f;
            f.load();
            // The language is chosen first, so the notice appears in it.
            f.action(item)->trigger();
            f.dialogs.colors << 255u;
            f.action("mnuPielColor")->trigger();
            // Turning on run at start creates both the run value and the start entry.
            f.action("mnuInicio")->trigger();
            QVERIFY(QFileInfo::exists(platform::autostartEntryPath()));
            QVERIFY(!f.runValue().isEmpty());
            f.action("mnuColorOriginal")->trigger();
            // The whole settings key is deleted, not just reset.
            QVERIFY(!f.registry.keyExists(core::RootKey::CurrentUser, core::settingsKey));
            QCOMPARE(f.runValue(), QString());
            QVERIFY2(!QFileInfo::exists(platform::autostartEntryPath()), item);
            QCOMPARE(f.dialogs.shown.size(), 1);
            QCOMPARE(f.dialogs.shown[0].text, QString::fromUtf8(message.first));
            QCOMPARE(f.dialogs.shown[0].title, QString::fromUtf8(message.second));
            QCOMPARE(f.dialogs.shown[0].icon, core::MessageIcon::Information);
            // Deleting the stored values leaves the running window's colours as they are.
            QCOMPARE(f.background(), QColor(Qt::red)); // the running program keeps its look
        }
    }

    void restoreValuesLeavesAnotherRootsStartEntry()
    {
        Fixture f;
        f.load();
        // An entry naming another root must come through byte for byte.
        const QByteArray other = "[Desktop Entry]\nExec=varen\nX-Varen-Root=/somewhere/else\n";
        test::writeBytes(platform::autostartEntryPath(), other);
        f.action("mnuColorOriginal")->trigger();
        QCOMPARE(test::readBytes(platform::autostartEntryPath()), other);
        // Only the restart notice is shown; nothing is said about the entry left alone.
        QCOMPARE(f.dialogs.shown.size(), 1); // only the notice
    }

    void runAtStartWritesAndRemovesTheRunValueAndTheStartEntry()
    {
        Fixture f;
        f.load();
        f.action("mnuInicio")->trigger();
        QVERIFY(f.action("mnuInicio")->isChecked());
        QCOMPARE(f.stored("InicioWindows"), QStringLiteral("1"));
        const QString program = QCoreApplication::applicationFilePath();
        // The run value is the program path with native separators. The entry names the cleaned
        // root path.
        QCOMPARE(f.runValue(), QDir::toNativeSeparators(program));
        const QString entry = QString::fromUtf8(test::readBytes(platform::autostartEntryPath()));
        const QString root = QDir::cleanPath(f.root.path());
        QVERIFY2(entry.contains(QStringLiteral("\nExec=env \"VAREN_ROOT=%1\" \"%2\"\n").arg(root, program)), qPrintable(entry));
        QVERIFY2(entry.contains(QStringLiteral("\nX-Varen-Root=%1\n").arg(root)), qPrintable(entry));
        // autostartEntryIsFor confirms that the entry belongs to the current root.
        QVERIFY(platform::autostartEntryIsFor(platform::varenRoot()));

        f.action("mnuInicio")->trigger();
        QVERIFY(!f.action("mnuInicio")->isChecked());
        QCOMPARE(f.stored("InicioWindows"), QStringLiteral("0"));
        QCOMPARE(f.runValue(), QString());
        QVERIFY(!QFileInfo::exists(platform::autostartEntryPath()));
        // Off again, with nothing written: nothing to remove, nothing said.
        f.action("mnuInicio")->trigger();
        f.action("mnuInicio")->trigger();
        QVERIFY(!f.action("mnuInicio")->isChecked());
        // None of the four switches showed a message.
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void anotherRootsStartEntryIsTakenOverOnlyWhenTheUserSaysSo()
    {
        Fixture f;
        const QByteArray other = "[Desktop Entry]\nExec=varen\nX-Varen-Root=/somewhere/else\n";
        test::writeBytes(platform::autostartEntryPath(), other);
        // The setting is stored as on, but the entry on disk is another root's, so the item loads
        // unchecked.
        f.settings.write(QStringLiteral("InicioWindows"), QStringLiteral("1"));
        f.load();
        QVERIFY(!f.action("mnuInicio")->isChecked()); // the entry is another root's

        // Answering No leaves the other entry and the unchecked item as they were. The question
        // names the other root.
        f.dialogs.answers << core::MessageAnswer::No;
        f.action("mnuInicio")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].buttons, core::MessageButtons::YesNo);
        QVERIFY(f.dialogs.shown[0].text.contains(QStringLiteral("/somewhere/else")));
        QVERIFY(!f.action("mnuInicio")->isChecked());
        QCOMPARE(test::readBytes(platform::autostartEntryPath()), other);

        // Answering Yes replaces it with this root's entry.
        f.dialogs.answers << core::MessageAnswer::Yes;
        f.action("mnuInicio")->trigger();
        QVERIFY(f.action("mnuInicio")->isChecked());
        QVERIFY(platform::autostartEntryIsFor(platform::varenRoot()));
    }

    void theDefaultRootIsNotNamedInTheCommand()
    {
        Fixture f;
        f.load();
        const QString dataHome = QDir::cleanPath(f.root.path());
        // XDG_DATA_HOME becomes the root's parent, and VAREN_ROOT becomes that parent plus /varen.
        // The root then counts as the default, so the command names only the program.
        qputenv("XDG_DATA_HOME", QFileInfo(dataHome).absolutePath().toLocal8Bit());
        qputenv("VAREN_ROOT", (QFileInfo(dataHome).absolutePath() + QStringLiteral("/varen")).toLocal8Bit());
        f.action("mnuInicio")->trigger();
        // XDG_DATA_HOME is unset once the entry is written.
        qunsetenv("XDG_DATA_HOME");
        const QString entry = QString::fromUtf8(test::readBytes(platform::autostartEntryPath()));
        QVERIFY2(entry.contains(QStringLiteral("\nExec=\"%1\"\n").arg(QCoreApplication::applicationFilePath())),
                 qPrintable(entry));
    }

    void anUnwritableStartFolderIsToldAndLeftUnchecked()
    {
        Fixture f;
        f.load();
        // A plain file where the autostart folder belongs makes writing the entry fail.
        test::writeBytes(f.config.filePath(QStringLiteral("autostart")), "a file where the folder should be");
        f.action("mnuInicio")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown[0].text.contains(QStringLiteral("autostart")));
        QVERIFY(!f.action("mnuInicio")->isChecked());
        // The failure also leaves the setting at "0" and writes no run value.
        QCOMPARE(f.stored("InicioWindows"), QStringLiteral("0"));
        QCOMPARE(f.runValue(), QString());
    }

    void anEntryThatCannotBeRemovedIsToldAndStaysChecked()
    {
        Fixture f;
        f.load();
        f.action("mnuInicio")->trigger();
        // The guard keeps the entry from being deleted while it lives. The test is skipped where
        // that cannot be done.
        test::Undeletable guard(platform::autostartEntryPath());
        if (!guard.made())
            QSKIP("this file system cannot keep a file from being deleted");
        f.action("mnuInicio")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 1);
        // A failed removal keeps everything on: the item stays checked, the setting stays "1" and
        // the run value remains.
        QVERIFY(f.action("mnuInicio")->isChecked());
        QCOMPARE(f.stored("InicioWindows"), QStringLiteral("1"));
        QVERIFY(!f.runValue().isEmpty());
    }

    void storedValuesApplyAtStartAndNonsenseGivesTheDefaults()
    {
        struct Case {
            const char* setting;
            const char* stored;
            std::function<bool(const Fixture&)> shown;
        };
        // Each case stores one value before load and checks how the window shows it. Rejected
        // values take the defaults: background (212, 208, 200), Courier, and size 12 for notes or
        // 10 for days. 16777216 is 0x1000000, one past the largest colour, so it is refused like
        // -1.
        const Case cases[] = {
            {"ColorFondo", "65280", [](const Fixture& f) { return f.background() == QColor(Qt::green); }},
            {"ColorFondo", "rojo", [](const Fixture& f) { return f.background() == QColor(212, 208, 200); }},
            {"ColorFondo", "-1", [](const Fixture& f) { return f.background() == QColor(212, 208, 200); }},
            {"ColorFondo", "16777216", [](const Fixture& f) { return f.background() == QColor(212, 208, 200); }},
            {"TextoFondo", "255", [](const Fixture& f) { return f.hint()->palette().color(QPalette::Base) == QColor(Qt::red); }},
            {"TextoFondo", "blanco",
             [](const Fixture& f) { return f.hint()->palette().color(QPalette::Base) == QColor(Qt::black); }},
            {"FuenteTextoColor", "255",
             [](const Fixture& f) { return f.note()->palette().color(QPalette::Text) == QColor(Qt::red); }},
            {"FuenteTextoColor", "16777217",
             [](const Fixture& f) { return f.note()->palette().color(QPalette::Text) == QColor(Qt::cyan); }},
            {"FuenteDiaHabil", "x",
             [](const Fixture& f) { return f.cellOfDay(aWeekday)->palette().color(QPalette::WindowText) == QColor(Qt::black); }},
            {"FuenteWeekEnd", "16711680",
             [](const Fixture& f) {
                 // 16711680 is 0xFF0000, which is blue.
                 return f.cellOfDay(aWeekendDay)->palette().color(QPalette::WindowText) == QColor(Qt::blue);
             }},
            {"FuenteTextoTipo", "Liberation Serif",
             [](const Fixture& f) { return f.note()->font().family() == QStringLiteral("Liberation Serif"); }},
            {"FuenteTextoTipo", "No Such Font Anywhere 123",
             [](const Fixture& f) { return f.note()->font().family() == QStringLiteral("Courier"); }},
            {"FuenteTextoTipo", "DejaVu Sans", // the desktop's default font, named: its own
             [](const Fixture& f) { return f.note()->font().family() == QStringLiteral("DejaVu Sans"); }},
            {"FuenteTextoSize", "18", [](const Fixture& f) { return f.note()->font().pointSizeF() == 18; }},
            {"FuenteTextoSize", "0", [](const Fixture& f) { return f.note()->font().pointSizeF() == 12; }},
            {"FuenteTextoSize", "999", [](const Fixture& f) { return f.note()->font().pointSizeF() == 12; }},
            {"FuenteTextoSize", "doce", [](const Fixture& f) { return f.note()->font().pointSizeF() == 12; }},
            {"FuenteTextoBold", "True", [](const Fixture& f) { return f.note()->font().bold(); }},
            {"FuenteTextoBold", "-1", [](const Fixture& f) { return f.note()->font().bold(); }},
            {"FuenteTextoBold", "False", [](const Fixture& f) { return !f.note()->font().bold(); }},
            {"FuenteTextoItalic", "True", [](const Fixture& f) { return f.note()->font().italic(); }},
            {"FuenteTextoSubrayada", "True", [](const Fixture& f) { return f.note()->font().underline(); }},
            {"FuenteTextoTachada", "True", [](const Fixture& f) { return f.note()->font().strikeOut(); }},
            {"FuenteTextoTachada", "quizá", [](const Fixture& f) { return !f.note()->font().strikeOut(); }},
            {"FuenteCalenName", "Liberation Sans",
             [](const Fixture& f) { return f.cellOfDay(aWeekday)->font().family() == QStringLiteral("Liberation Sans"); }},
            {"FuenteCalenName", "No Such Font Anywhere 123",
             [](const Fixture& f) { return f.cellOfDay(aWeekday)->font().family() == QStringLiteral("Courier"); }},
            {"FuenteCalenName", "monospace", // shown through the desktop's substitute
             [](const Fixture& f) { return f.cellOfDay(aWeekday)->font().family() == QStringLiteral("monospace"); }},
            {"FuenteCalenSize", "8", [](const Fixture& f) { return f.cellOfDay(aWeekday)->font().pointSizeF() == 8; }},
            {"FuenteCalenSize", "14", [](const Fixture& f) { return f.cellOfDay(aWeekday)->font().pointSizeF() == 12; }},
            {"FuenteCalenSize", "0", [](const Fixture& f) { return f.cellOfDay(aWeekday)->font().pointSizeF() == 10; }},
            {"FuenteCalenSize", "999", [](const Fixture& f) { return f.cellOfDay(aWeekday)->font().pointSizeF() == 10; }},
            {"FuenteCalenSize", "grande", [](const Fixture& f) { return f.cellOfDay(aWeekday)->font().pointSizeF() == 10; }},
        };
        for (const Case& c : cases) {
            Fixture f;
            const QString which = QString::fromLatin1(c.setting) + u'=' + QString::fromUtf8(c.stored);
            // The value is written before load so that it is read at start.
            f.settings.write(QString::fromLatin1(c.setting), QString::fromUtf8(c.stored));
            f.load();
            QVERIFY2(c.shown(f), qPrintable(which));
            // Even rejected values stay stored exactly as written.
            QCOMPARE(f.stored(c.setting), QString::fromUtf8(c.stored)); // never overwritten
            QVERIFY2(f.dialogs.shown.isEmpty(), qPrintable(which));
        }
    }

    void aStoredPictureShowsAtStartAndAnUnusableOneLeavesTheAreaEmpty()
    {
        struct Case {
            const char* name;
            bool shown;
        };
        // The last three cases are a missing file, a truncated GIF and a folder. The huge JPEG
        // must still show.
        const Case cases[] = {
            {"fondo.bmp", true}, {"fondo.wmf", true},    {"huge.jpg", true},
            {"gone.jpg", false}, {"damaged.gif", false}, {"folder.jpg", false},
        };
        for (const Case& c : cases) {
            Fixture f;
            const QString path = f.root.file(QStringLiteral("fotos/") + QString::fromLatin1(c.name));
            const QString name = QString::fromLatin1(c.name);
            if (name == QStringLiteral("fondo.bmp"))
                writePicture(path, Qt::blue);
            else if (name == QStringLiteral("fondo.wmf"))
                writeMetafile(path, Qt::blue);
            else if (name == QStringLiteral("huge.jpg"))
                writeHugeJpeg(path);
            else if (name == QStringLiteral("damaged.gif"))
                test::writeBytes(path, "GIF89a\x10\x27\x10\x27 and nothing more");
            else if (name == QStringLiteral("folder.jpg"))
                QDir().mkpath(path);
            f.settings.write(QStringLiteral("FotoFondo"), path);
            f.load();
            QCOMPARE(f.stored("FotoFondo"), path); // kept whatever came of it
            QVERIFY2(f.action("mnuPielFoto")->isChecked() == c.shown, c.name);
            // Where nothing can be shown, the area stays empty and the item unchecked, and no
            // message appears at start.
            QVERIFY2(f.picture()->pixmap().isNull() == !c.shown, c.name);
            if (c.shown)
                QCOMPARE(f.picture()->pixmap().size(), f.picture()->size());
            // Only the two blue pictures have their colour checked, since the grey JPEG has no
            // channel to test.
            if (name.startsWith(QStringLiteral("fondo")))
                QVERIFY2(f.pictureCentre().blue() > 200 && f.pictureCentre().red() < 50, c.name);
            QVERIFY(f.dialogs.shown.isEmpty());
        }
    }
};

// QTEST_MAIN builds the application and runs each private slot above. The moc output is included
// because the class is declared in this source file.
QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"

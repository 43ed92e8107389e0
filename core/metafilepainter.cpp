// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/metafilepainter.h"

#include "core/metafile.h"
#include "core/textcodec.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtEndian>

#include <cmath>
#include <vector>

namespace varen::core {

namespace {

// Record functions, as the metafile format numbers them.
enum Function : quint16 {
    SaveDc = 0x001E,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetPolyFillMode = 0x0106,
    SetTextAlign = 0x012E,
    RestoreDc = 0x0127,
    SelectObject = 0x012D,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    StretchDib = 0x0F43,
};

// A colour takes two words: red in the low byte of the first, green in its high byte, blue in the
// low byte of the second; 0x3412, 0x0056 give red 0x12, green 0x34, blue 0x56.
QColor colorAt(const RecordWords& words, int index)
{
    const quint16 low = words.word(index);
    return QColor(low & 0xFF, low >> 8, words.word(index + 1) & 0xFF);
}

// The state a metafile's records change: the selected objects, colours, modes, the window.
struct DrawingState {
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever the window's scale.
    QPen pen{Qt::black, 0};
    QBrush brush{Qt::white};
    QFont font;
    int fontEscapement = 0; // tenths of a degree
    QColor textColor{Qt::black};
    QColor backgroundColor{Qt::white};
    bool opaqueBackground = true;
    quint16 textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    // The current point: MoveTo sets it and LineTo draws from it and then moves it.
    QPointF position;
    QPoint windowOrigin;
    QSize windowExtent;
};

// A created object: a pen, a brush, a font, or one that is not drawn but keeps its slot.
struct GraphicsObject {
    // Empty marks a slot addObject may fill again; Unused holds a slot for an object that is never
    // drawn, so the objects after it keep their numbers.
    enum class Kind { Empty, Unused, Pen, Brush, Font } kind = Kind::Empty;
    QPen pen;
    QBrush brush;
    QFont font;
    int escapement = 0;
};

// Puts a 14-byte file header before the bitmap's header, palette and pixels so that QImage can
// decode it; the header must give where the pixels start, which needs the palette's size.
QImage bitmapOf(const QByteArray& dib)
{
    if (dib.size() < 12)
        return {};
    const quint32 headerSize = qFromLittleEndian<quint32>(dib.constData());
    int paletteBytes = 0;
    // A 12-byte header keeps the bit count at byte 10 and 3-byte palette entries: 4 bits give 3 *
    // 16 = 48 bytes.
    if (headerSize == 12) {
        const int bits = qFromLittleEndian<quint16>(dib.constData() + 10);
        paletteBytes = bits <= 8 ? 3 * (1 << bits) : 0;
    } else if (headerSize >= 40 && dib.size() >= 36) {
        const int bits = qFromLittleEndian<quint16>(dib.constData() + 14);
        const quint32 compression = qFromLittleEndian<quint32>(dib.constData() + 16);
        const quint32 used = qFromLittleEndian<quint32>(dib.constData() + 32);
        // A palette of more than 256 entries gives no image at all.
        if (used > 256)
            return {};
        paletteBytes = 4 * int(used ? used : (bits <= 8 ? 1u << bits : 0u));
        if (compression == 3 && headerSize == 40)
            paletteBytes += 12; // the three colour masks
    } else {
        return {};
    }
    // A bitmap file is the same bytes behind a 14-byte file header.
    QByteArray file("BM");
    const auto appendLong = [&file](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        file.append(bytes, 4);
    };
    // Total size, two reserved zero words, then the pixels' offset: a 40-byte header with 1024
    // palette bytes puts them at 14 + 40 + 1024 = 1078.
    appendLong(quint32(14 + dib.size()));
    appendLong(0);
    appendLong(quint32(14 + qint64(headerSize) + paletteBytes));
    file.append(dib);
    return QImage::fromData(file, "BMP");
}

class MetafilePainter {
public:
    // The table starts with the file's object count in empty slots, at most 65535; the first
    // window is the frame, so the frame fills the picture.
    MetafilePainter(const Metafile& metafile, QImage& image)
        : painter_(&image), size_(image.size()), objects_(std::size_t(std::min(metafile.objectCount(), 65535)))
    {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
        state_.windowOrigin = metafile.frame().topLeft();
        state_.windowExtent = metafile.frame().size();
        applyWindow();
    }

    void draw(const Metafile::Record& record);

private:
    // Each reads the records of its group and says whether the record was one of them.
    bool setState(quint16 function, const RecordWords& words);
    bool handleObject(quint16 function, const RecordWords& words);
    bool drawShape(quint16 function, const RecordWords& words);
    bool drawTextOrPicture(quint16 function, const RecordWords& words);
    void drawArc(quint16 function, const RecordWords& words); // an arc, a pie or a chord
    void drawPolyPolygon(const RecordWords& words);
    void applyWindow();
    void applyTools();
    void addObject(GraphicsObject object);
    void select(int index);
    QPolygonF points(const RecordWords& words, int first, int count) const;
    QRectF boxAt(const RecordWords& words, int first) const; // bottom, right, top, left
    void drawText(QPointF at, const QByteArray& bytes);
    void drawBitmap(const RecordWords& words, QRectF target, QRectF source, int dibWord);

    QPainter painter_;
    QSize size_;
    DrawingState state_;
    std::vector<DrawingState> saved_;
    std::vector<GraphicsObject> objects_;
};

// A point p goes to (p - origin) * size / extent: origin (100,100), extent 200×100 and a 400×200
// picture send (150,150) to (100,100). A negative extent mirrors that axis; a zero one leaves the
// transform as it was.
void MetafilePainter::applyWindow()
{
    const QSize extent = state_.windowExtent;
    if (extent.width() == 0 || extent.height() == 0)
        return;
    QTransform transform;
    transform.scale(double(size_.width()) / extent.width(), double(size_.height()) / extent.height());
    transform.translate(-state_.windowOrigin.x(), -state_.windowOrigin.y());
    painter_.setTransform(transform);
}

// Filled shapes set both tools just before drawing, so the objects selected by the records before
// them take effect.
void MetafilePainter::applyTools()
{
    painter_.setPen(state_.pen);
    painter_.setBrush(state_.brush);
}

void MetafilePainter::addObject(GraphicsObject object)
{
    // A new object takes the lowest free slot, as the format numbers them.
    for (auto& slot : objects_)
        if (slot.kind == GraphicsObject::Kind::Empty) {
            slot = std::move(object);
            return;
        }
    // With no free slot and a full table of 65535, the object is not kept.
    if (objects_.size() < 65535)
        objects_.push_back(std::move(object));
}

// An index out of range, or a slot that is empty or unused, leaves the state as it is; a font
// brings its escapement with it.
void MetafilePainter::select(int index)
{
    if (index < 0 || std::size_t(index) >= objects_.size())
        return;
    const GraphicsObject& object = objects_[std::size_t(index)];
    switch (object.kind) {
    case GraphicsObject::Kind::Pen: state_.pen = object.pen; break;
    case GraphicsObject::Kind::Brush: state_.brush = object.brush; break;
    case GraphicsObject::Kind::Font:
        state_.font = object.font;
        state_.fontEscapement = object.escapement;
        break;
    default: break;
    }
}

// Reads count pairs of x, y from word first: first 1 and count 3 need words up to 7, or nothing is
// returned.
QPolygonF MetafilePainter::points(const RecordWords& words, int first, int count) const
{
    QPolygonF polygon;
    if (count <= 0 || !words.has(first + 2 * count))
        return polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << QPointF(words.signedWord(first + 2 * i), words.signedWord(first + 2 * i + 1));
    return polygon;
}

QRectF MetafilePainter::boxAt(const RecordWords& words, int first) const
{
    const QPointF topLeft(words.signedWord(first + 3), words.signedWord(first + 2));
    const QPointF bottomRight(words.signedWord(first + 1), words.signedWord(first));
    // Normalizing lets the corners come in either order, so a box with its left past its right
    // still draws.
    return QRectF(topLeft, bottomRight).normalized();
}

void MetafilePainter::drawText(QPointF at, const QByteArray& bytes)
{
    const QString text = core::fromWindows1252(bytes);
    if (text.isEmpty())
        return;
    // Text stands upright whatever way the window's axes run: it is drawn at its device point
    // with the window's scale but not its mirroring.
    const QTransform window = painter_.transform();
    const QPointF device = window.map(at);
    painter_.save();
    QTransform upright;
    upright.translate(device.x(), device.y());
    upright.scale(std::abs(window.m11()), std::abs(window.m22()));
    // Escapement runs counter-clockwise and Qt's rotate runs clockwise on a y-down device, hence
    // the minus: 900 turns the text 90 degrees upward.
    upright.rotate(-state_.fontEscapement / 10.0);
    painter_.setTransform(upright);
    painter_.setFont(state_.font);
    const QFontMetricsF metrics(state_.font);
    const double width = metrics.horizontalAdvance(text);
    double x = 0;
    // Bits 0x06 together centre the text on the point, 0x02 alone ends it there, and neither
    // starts it there; vertically, 0x18 together keep the baseline on the point, 0x08 its bottom,
    // neither its top.
    if ((state_.textAlign & 0x06) == 0x06)
        x = -width / 2; // centred
    else if (state_.textAlign & 0x02)
        x = -width;                     // right
    double baseline = metrics.ascent(); // top
    if ((state_.textAlign & 0x18) == 0x18)
        baseline = 0; // on the baseline
    else if (state_.textAlign & 0x08)
        baseline = -metrics.descent(); // bottom
    // The background box runs from the text's top, baseline - ascent, for the font's full height.
    if (state_.opaqueBackground)
        painter_.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()), state_.backgroundColor);
    painter_.setPen(state_.textColor);
    painter_.drawText(QPointF(x, baseline), text);
    painter_.restore();
}

void MetafilePainter::drawBitmap(const RecordWords& words, QRectF target, QRectF source, int dibWord)
{
    // The bitmap is every byte from dibWord to the record's end; an empty source box stands for
    // the whole bitmap.
    const QByteArray dib = words.bytesFrom(dibWord, (words.count() - dibWord) * 2);
    const QImage bitmap = bitmapOf(dib);
    if (bitmap.isNull())
        return;
    if (source.isEmpty())
        source = bitmap.rect();
    painter_.drawImage(target.normalized(), bitmap, source);
}

// A record of each kind is read by the group it belongs to: the drawing state, the graphics
// objects, the shapes, the text and pictures. A record no group knows is not drawn.
void MetafilePainter::draw(const Metafile::Record& record)
{
    // Each group returns false for functions not its own, so the first that knows the record
    // handles it and the rest are not asked.
    const RecordWords words(record.parameters);
    if (!setState(record.function, words) && !handleObject(record.function, words) && !drawShape(record.function, words))
        drawTextOrPicture(record.function, words);
}

bool MetafilePainter::setState(quint16 function, const RecordWords& words)
{
    switch (function) {
    case SaveDc:
        // Past 1000 saves a save is dropped, but the record still counts as handled.
        if (saved_.size() < 1000)
            saved_.push_back(state_);
        return true;
    case RestoreDc: {
        // A negative value counts back from the newest save; a positive one names a level from the
        // oldest. With 3 saved, -1 pops 1; 2 pops 3 - 2 + 1 = 2 and restores the second save.
        // Other values change nothing.
        const int back = words.signedWord(0);
        const int pops = back < 0 ? -back : int(saved_.size()) - back + 1;
        if (pops <= 0 || std::size_t(pops) > saved_.size())
            return true;
        state_ = saved_[saved_.size() - std::size_t(pops)];
        saved_.resize(saved_.size() - std::size_t(pops));
        // The window is part of the restored state, so the transform must follow it.
        applyWindow();
        return true;
    }
    case SetWindowOrg:
        // The record stores y before x, as does SetWindowExt's height before width.
        state_.windowOrigin = QPoint(words.signedWord(1), words.signedWord(0));
        applyWindow();
        return true;
    case SetWindowExt:
        state_.windowExtent = QSize(words.signedWord(1), words.signedWord(0));
        applyWindow();
        return true;
    // Mode 2 is opaque; any other value leaves text with no background.
    case SetBkMode: state_.opaqueBackground = words.word(0) == 2; return true;
    case SetBkColor: state_.backgroundColor = colorAt(words, 0); return true;
    case SetTextColor: state_.textColor = colorAt(words, 0); return true;
    case SetTextAlign: state_.textAlign = words.word(0); return true;
    // Mode 2 fills by winding; any other value by odd-even.
    case SetPolyFillMode: state_.fillRule = words.word(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; return true;
    case MoveTo: state_.position = QPointF(words.signedWord(1), words.signedWord(0)); return true;
    default: return false;
    }
}

namespace {

// The style's low 4 bits pick from the table, 5 being no pen and 7 or more solid; the width is
// word 1 and the colour words 3 and 4.
GraphicsObject penOf(const RecordWords& words)
{
    GraphicsObject object{GraphicsObject::Kind::Pen, {}, {}, {}, 0};
    static const Qt::PenStyle styles[]
        = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
    const int style = words.word(0) & 0x0F;
    object.pen = QPen(colorAt(words, 3), words.signedWord(1), style < 7 ? styles[style] : Qt::SolidLine);
    return object;
}

// Style 1 is no brush, style 2 hatched with word 3 picking the hatch (past 5 it is solid); any
// other is a solid brush of the colour in words 1 and 2.
GraphicsObject brushOf(const RecordWords& words)
{
    GraphicsObject object{GraphicsObject::Kind::Brush, {}, {}, {}, 0};
    static const Qt::BrushStyle hatches[]
        = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const quint16 style = words.word(0);
    const quint16 hatch = words.word(3);
    if (style == 1)
        object.brush = Qt::NoBrush;
    else if (style == 2)
        object.brush = QBrush(colorAt(words, 1), hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
    else
        object.brush = QBrush(colorAt(words, 1));
    return object;
}

// Word 0 gives the height as a pixel size, word 2 the escapement, word 4 the weight, word 5 italic
// (low byte) and underline (high byte), word 6 strike-out; the face name starts at word 9 and ends
// at its first zero byte, with at most 32 bytes kept.
GraphicsObject fontOf(const RecordWords& words)
{
    GraphicsObject object{GraphicsObject::Kind::Font, {}, {}, {}, words.signedWord(2)};
    QByteArray face = words.bytesFrom(9, std::max(0, words.count() * 2 - 18));
    face.truncate(std::min<qsizetype>(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0'), 32));
    object.font = QFont(core::fromWindows1252(face));
    object.font.setPixelSize(std::clamp(std::abs(int(words.signedWord(0))), 1, 10000));
    object.font.setWeight(QFont::Weight(std::clamp(int(words.word(4)), 1, 1000)));
    const quint16 italicUnderline = words.word(5);
    object.font.setItalic(italicUnderline & 0xFF);
    object.font.setUnderline(italicUnderline >> 8);
    object.font.setStrikeOut(words.word(6) & 0xFF);
    return object;
}

} // namespace

bool MetafilePainter::handleObject(quint16 function, const RecordWords& words)
{
    switch (function) {
    case CreatePenIndirect: addObject(penOf(words)); return true;
    case CreateBrushIndirect: addObject(brushOf(words)); return true;
    case CreateFontIndirect: addObject(fontOf(words)); return true;
    case CreatePalette:
    case CreateRegion:
    // These are not drawn, but they take a slot, so that later objects keep the numbers the
    // records use.
    case DibCreatePatternBrush: addObject({GraphicsObject::Kind::Unused, {}, {}, {}, 0}); return true;
    case SelectObject: select(words.word(0)); return true;
    // Emptying the slot lets the next created object take it; tools already selected stay in the
    // state, since select copied them.
    case DeleteObject:
        if (words.word(0) < objects_.size())
            objects_[words.word(0)] = {};
        return true;
    default: return false;
    }
}

bool MetafilePainter::drawShape(quint16 function, const RecordWords& words)
{
    switch (function) {
    case LineTo: {
        // A line uses only the pen, never the brush, and leaves the current point at its end.
        const QPointF to(words.signedWord(1), words.signedWord(0));
        painter_.setPen(state_.pen);
        painter_.drawLine(state_.position, to);
        state_.position = to;
        return true;
    }
    case Rectangle:
        applyTools();
        painter_.drawRect(boxAt(words, 0));
        return true;
    case RoundRect:
        applyTools();
        // The corner's width and height come in words 1 and 0 before the box; halving them gives
        // Qt's radii.
        painter_.drawRoundedRect(boxAt(words, 2), std::abs(words.signedWord(1)) / 2.0, std::abs(words.signedWord(0)) / 2.0,
                                 Qt::AbsoluteSize);
        return true;
    case Ellipse:
        applyTools();
        painter_.drawEllipse(boxAt(words, 0));
        return true;
    case Arc:
    case Pie:
    case Chord: drawArc(function, words); return true;
    case Polygon:
    case Polyline: {
        const QPolygonF polygon = points(words, 1, words.word(0));
        applyTools();
        if (function == Polygon)
            painter_.drawPolygon(polygon, state_.fillRule);
        else
            painter_.drawPolyline(polygon);
        return true;
    }
    case PolyPolygon: drawPolyPolygon(words); return true;
    default: return false;
    }
}

void MetafilePainter::drawArc(quint16 function, const RecordWords& words)
{
    // The end point is in words 0 and 1 and the start in words 2 and 3, both y before x; an empty
    // box draws nothing.
    const QRectF box = boxAt(words, 4);
    if (box.isEmpty())
        return;
    const QPointF centre = box.center();
    // Angles are taken in the box's scaled space, y negated to run upward; in a box from (0,0) to
    // (200,100), centre (100,50), the point (200,50) gives 0 and (100,0) gives atan2(50 * 200, 0)
    // = 90 degrees.
    const auto angleOf = [&](QPointF point) {
        return std::atan2(-(point.y() - centre.y()) * box.width(), (point.x() - centre.x()) * box.height()) * 180.0 / M_PI;
    };
    const double start = angleOf(QPointF(words.signedWord(3), words.signedWord(2)));
    double span = angleOf(QPointF(words.signedWord(1), words.signedWord(0))) - start;
    // A start of 90 and an end of 0 give -90, so 270; equal points give a full 360.
    if (span <= 0)
        span += 360; // counter-clockwise from start to end
    applyTools();
    // Qt's arcs take angles in sixteenths of a degree: 90 becomes 1440.
    const int start16 = int(std::lround(start * 16));
    const int span16 = int(std::lround(span * 16));
    if (function == Arc)
        painter_.drawArc(box, start16, span16);
    else if (function == Pie)
        painter_.drawPie(box, start16, span16);
    else
        painter_.drawChord(box, start16, span16);
}

// Word 0 counts the polygons, one point count per polygon follows, then all their points; one path
// holds them all, so the fill rule can leave holes.
void MetafilePainter::drawPolyPolygon(const RecordWords& words)
{
    const int polygons = words.word(0);
    if (!words.has(1 + polygons))
        return;
    QPainterPath path;
    path.setFillRule(state_.fillRule);
    int first = 1 + polygons;
    for (int i = 0; i < polygons; ++i) {
        const int count = words.word(1 + i);
        const QPolygonF polygon = points(words, first, count);
        // Drawing stops at the first polygon whose points are not all there; those before it are
        // still drawn.
        if (polygon.isEmpty())
            break;
        path.addPolygon(polygon);
        path.closeSubpath();
        first += 2 * count;
    }
    applyTools();
    painter_.drawPath(path);
}

bool MetafilePainter::drawTextOrPicture(quint16 function, const RecordWords& words)
{
    switch (function) {
    case TextOut: {
        const int length = words.word(0);
        // The string is padded to whole words, then y and x follow: length 5 takes 3 words, so y
        // is word 4, x word 5, and words up to 6 must be there.
        const int afterText = 1 + (length + 1) / 2;
        if (!words.has(afterText + 2))
            return true;
        drawText(QPointF(words.signedWord(afterText + 1), words.signedWord(afterText)), words.bytesFrom(1, length));
        return true;
    }
    case ExtTextOut: {
        const QPointF at(words.signedWord(1), words.signedWord(0));
        const int length = words.word(2);
        const quint16 options = words.word(3);
        // When bit 0x02 or 0x04 is set, a 4-word box lies between the options and the string; a
        // string shorter than its length draws nothing.
        const int textWord = (options & 0x0006) ? 8 : 4; // a clipping or opaque box comes first
        drawText(at, words.bytesFrom(textWord, length));
        return true;
    }
    case StretchDib:
        // The destination's x, y, width and height run from word 10 down to 7, the source's from 6
        // down to 3, and the bitmap starts at word 11.
        drawBitmap(words, QRectF(words.signedWord(10), words.signedWord(9), words.signedWord(8), words.signedWord(7)),
                   QRectF(words.signedWord(6), words.signedWord(5), words.signedWord(4), words.signedWord(3)), 11);
        return true;
    case DibStretchBlt:
        drawBitmap(words, QRectF(words.signedWord(9), words.signedWord(8), words.signedWord(7), words.signedWord(6)),
                   QRectF(words.signedWord(5), words.signedWord(4), words.signedWord(3), words.signedWord(2)), 10);
        return true;
    case DibBitBlt:
        // Here the source takes the destination's width and height, so the bitmap's part is drawn
        // at the same size.
        drawBitmap(words, QRectF(words.signedWord(7), words.signedWord(6), words.signedWord(5), words.signedWord(4)),
                   QRectF(words.signedWord(3), words.signedWord(2), words.signedWord(5), words.signedWord(4)), 8);
        return true;
    default: return false;
    }
}

} // namespace

QImage paintMetafile(const Metafile& metafile, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A size Qt cannot allocate, such as an empty one, gives a null image, handed back undrawn.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    {
        MetafilePainter painter(metafile, image);
        for (const auto& record : metafile.records())
            painter.draw(record);
    } // the painting ends before the picture is handed on
    return image;
}

} // namespace varen::core

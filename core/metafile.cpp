// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/metafile.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstdlib>

namespace varen::core {

namespace {

constexpr quint32 placeableKey = 0x9AC6CDD7;
constexpr int placeableHeaderBytes = 22;
constexpr int metaHeaderBytes = 18;
constexpr quint16 metaEof = 0x0000;
constexpr quint16 metaSetWindowOrg = 0x020B;
constexpr quint16 metaSetWindowExt = 0x020C;

// Reads without a bounds check, so each caller here first makes sure the bytes reach offset + 2.
quint16 wordAt(const QByteArray& bytes, qsizetype offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); }

quint32 longAt(const QByteArray& bytes, qsizetype offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); }

// A standard header is 18 bytes: a type of 1 or 2, then its own length in words, which must be 9
// (18 / 2).
bool isMetaHeader(const QByteArray& bytes, qsizetype offset)
{
    if (bytes.size() < offset + metaHeaderBytes)
        return false;
    const quint16 type = wordAt(bytes, offset);
    const quint16 headerWords = wordAt(bytes, offset + 2);
    return (type == 1 || type == 2) && headerWords == 9;
}

// Messages are looked up under the class's name, so they are translated together with the rest of
// Metafile's.
QString tr(const char* text) { return QCoreApplication::translate("varen::core::Metafile", text); }

} // namespace

// Indexes count words, so word 3 is bytes 6 and 7; with 5 bytes count() is 2, and word(2) gives 0
// instead of reading the odd last byte.
quint16 RecordWords::word(int index) const { return index >= 0 && index < count() ? wordAt(bytes_, qsizetype(index) * 2) : 0; }

QByteArray RecordWords::bytesFrom(int wordIndex, int length) const
{
    const qsizetype start = qsizetype(wordIndex) * 2;
    // The span must lie wholly inside the bytes: with 10 bytes, wordIndex 4 and length 3 start at
    // byte 8, and 8 + 3 > 10 gives nothing.
    if (wordIndex < 0 || length < 0 || start + length > bytes_.size())
        return {};
    return bytes_.mid(start, length);
}

bool Metafile::looksLikeMetafile(const QByteArray& head)
{
    return (head.size() >= 4 && longAt(head, 0) == placeableKey) || isMetaHeader(head, 0);
}

MetafileReading Metafile::parse(const QByteArray& bytes)
{
    const auto fail = [](const QString& why) { return MetafileReading{std::nullopt, why}; };
    Metafile file;
    qsizetype offset = 0;
    // The placeable header gives the frame as four signed words at bytes 6 to 13 and the units per
    // inch at byte 14; the standard header follows 22 bytes in.
    if (bytes.size() >= 4 && longAt(bytes, 0) == placeableKey) {
        if (bytes.size() < placeableHeaderBytes)
            return fail(tr("El archivo está cortado."));
        const auto left = qint16(wordAt(bytes, 6));
        const auto top = qint16(wordAt(bytes, 8));
        const auto right = qint16(wordAt(bytes, 10));
        const auto bottom = qint16(wordAt(bytes, 12));
        // Normalizing keeps a box written right to left or bottom up positive: left 100 and right
        // 0 give x 0 and width 100.
        file.frame_ = QRect(QPoint(left, top), QSize(right - left, bottom - top)).normalized();
        file.unitsPerInch_ = wordAt(bytes, 14);
        offset = placeableHeaderBytes;
    }
    if (!isMetaHeader(bytes, offset))
        return fail(tr("No es un metarchivo de Windows."));
    // The object count is 10 bytes into the standard header; the painter sizes its table of object
    // slots from it.
    file.objectCount_ = wordAt(bytes, offset + 10);
    offset += metaHeaderBytes;

    std::optional<QPoint> windowOrigin;
    std::optional<QSize> windowExtent;
    // Each record holds its size in words (32 bits), its function (16 bits), then its parameters;
    // fewer than 6 bytes left ends the reading.
    while (offset + 6 <= bytes.size()) {
        const quint32 words = longAt(bytes, offset);
        const quint16 function = wordAt(bytes, offset + 4);
        if (function == metaEof)
            break;
        // A record must cover its own 3-word head and fit in the bytes left: with 20 bytes left,
        // its size may be at most 10 words.
        if (words < 3 || qsizetype(words) > (bytes.size() - offset) / 2)
            return fail(tr("El archivo está dañado: un registro pasa de su final."));
        Record record{function, bytes.mid(offset + 6, qsizetype(words) * 2 - 6)};
        const RecordWords parameters(record.parameters);
        // Only the first window origin and extent are kept, as the frame's fallback; records store
        // y before x, so word 1 is x.
        if (function == metaSetWindowOrg && !windowOrigin && parameters.has(2))
            windowOrigin = QPoint(parameters.signedWord(1), parameters.signedWord(0));
        if (function == metaSetWindowExt && !windowExtent && parameters.has(2))
            windowExtent = QSize(parameters.signedWord(1), parameters.signedWord(0));
        file.records_.push_back(std::move(record));
        offset += qsizetype(words) * 2;
    }
    // A valid placeable box wins; the first window set is used only without one.
    if (!file.frame_.isValid() && windowExtent)
        file.frame_ = QRect(windowOrigin.value_or(QPoint()), *windowExtent).normalized();
    if (file.frame_.isEmpty())
        return fail(tr("El metarchivo no dice su tamaño."));
    return {std::move(file), {}};
}

QSize Metafile::pixelSize() const
{
    // At 1440 units per inch, a frame 2880 units wide gives 2880 * 96 / 1440 = 192 pixels; the
    // 64-bit product cannot overflow, and the result is never below 1.
    const auto toPixels = [this](int units) {
        const int magnitude = std::abs(units);
        return unitsPerInch_ > 0 ? std::max(1, int(qint64(magnitude) * 96 / unitsPerInch_)) : magnitude;
    };
    return {toPixels(frame_.width()), toPixels(frame_.height())};
}

} // namespace varen::core

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <optional>

namespace varen::core {

struct MetafileReading;

// A Windows metafile (WMF), read into its records; drawing them is metafilepainter's job. Every
// length and count inside the file is checked against the bytes that are there: a damaged file
// gives an error, never a read outside them.
class Metafile {
public:
    struct Record {
        quint16 function = 0;
        QByteArray parameters; // the record's bytes after its size and function
    };

    // The file's records, or the reason its bytes are no metafile that can be drawn.
    static MetafileReading parse(const QByteArray& bytes);
    // Whether the bytes begin like a metafile (with or without the placeable header).
    static bool looksLikeMetafile(const QByteArray& head);

    // The picture's frame in logical units: the placeable header's box, or else the window the
    // records set first; and its size in pixels at 96 dots per inch (logical units count as
    // pixels when the file says nothing of inches).
    QRect frame() const { return frame_; }
    QSize pixelSize() const;
    const QVector<Record>& records() const { return records_; }
    int objectCount() const { return objectCount_; }

private:
    QRect frame_;
    int unitsPerInch_ = 0; // 0: not known
    int objectCount_ = 0;
    QVector<Record> records_;
};

struct MetafileReading {
    std::optional<Metafile> metafile;
    QString error; // why there is none
};

// Little-endian reads from a record's parameters that give 0 past their end, so that a short
// record draws nothing sensible but never reads outside its bytes.
class RecordWords {
public:
    explicit RecordWords(const QByteArray& bytes) : bytes_(bytes) {}
    int count() const { return int(bytes_.size() / 2); }
    bool has(int words) const { return words >= 0 && words <= count(); }
    quint16 word(int index) const;
    qint16 signedWord(int index) const { return qint16(word(index)); }
    QByteArray bytesFrom(int wordIndex, int length) const; // empty when they are not all there

private:
    const QByteArray& bytes_;
};

} // namespace varen::core

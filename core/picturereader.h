// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace varen::core {

class Metafile;

// A picture as read from a file, or why it could not be.
struct PictureReading {
    QImage picture; // null when it could not be read
    QString error;
};

// Reads a picture file for the viewers and the calendar's background: the formats of Qt's image
// readers (BMP, GIF, JPEG, ICO, CUR, PNG ...) and Windows metafiles (WMF), which Qt cannot read,
// through a reader of our own. The calls are those of QImageReader, so that a large picture is
// decoded only at the size, or in the part, that is shown.
class PictureReader {
public:
    explicit PictureReader(const QString& path);
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    // The picture's size in pixels; invalid when the file is no picture that can be read.
    QSize size() const;
    void setScaledSize(QSize size);
    void setClipRect(QRect rect);
    // The picture, or a null image; errorString() then says why.
    QImage read();
    QString errorString() const;

private:
    QImageReader reader_;
    std::unique_ptr<Metafile> metafile_; // set when the file is a metafile
    QString metafileError_;
    QSize scaledSize_;
    QRect clipRect_;
};

} // namespace varen::core

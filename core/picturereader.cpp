// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/picturereader.h"

#include "core/metafile.h"
#include "core/metafilepainter.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace varen::core {

namespace {

// A metafile is drawn, not decoded: this bounds the picture it is drawn into (about 64
// megapixels), whatever size its header claims.
constexpr qint64 largestDrawnMetafile = 8192LL * 8192LL;

// Metafiles are small; a larger file is not read whole into memory as one.
constexpr qint64 largestMetafileBytes = 64LL * 1024 * 1024;

QString tr(const char* text) { return QCoreApplication::translate("varen::core::PictureReader", text); }

} // namespace

// reader_ is always made on the path, so any file that is no metafile falls through to Qt. The
// file is opened a second time only to look at its first 32 bytes. If that open fails (a non-empty
// error) or the header is no metafile, everything else goes to reader_.
PictureReader::PictureReader(const QString& path) : reader_(path)
{
    // Qt then applies the picture's stored orientation, such as EXIF rotation.
    reader_.setAutoTransform(true);
    QFile file;
    if (!platform::openRegularFile(file, path).isEmpty())
        return;
    if (!Metafile::looksLikeMetafile(file.peek(32)))
        return;
    if (file.size() > largestMetafileBytes) {
        metafileError_ = tr("El metarchivo es demasiado grande.");
        return;
    }
    MetafileReading parsed = Metafile::parse(file.readAll());
    if (parsed.metafile)
        metafile_ = std::make_unique<Metafile>(std::move(*parsed.metafile));
    else
        metafileError_ = parsed.error;
}

PictureReader::~PictureReader() = default;

// A metafile that failed to parse gives an invalid size instead of asking reader_, which cannot
// read it.
QSize PictureReader::size() const
{
    if (metafile_)
        return metafile_->pixelSize();
    if (!metafileError_.isEmpty())
        return {};
    return reader_.size();
}

void PictureReader::setScaledSize(QSize size)
{
    scaledSize_ = size;
    reader_.setScaledSize(size);
}

void PictureReader::setClipRect(QRect rect)
{
    clipRect_ = rect;
    reader_.setClipRect(rect);
}

QImage PictureReader::read()
{
    if (!metafileError_.isEmpty())
        return {};
    if (!metafile_)
        return reader_.read();
    QSize drawn = scaledSize_.isValid() ? scaledSize_ : metafile_->pixelSize();
    // A scaled size of 16000×12000 (192 million pixels) is over the bound and is scaled to
    // 8192×6144.
    if (qint64(drawn.width()) * drawn.height() > largestDrawnMetafile)
        drawn.scale(8192, 8192, Qt::KeepAspectRatio);
    // expandedTo keeps each side at one pixel or more.
    QImage image = paintMetafile(*metafile_, drawn.expandedTo(QSize(1, 1)));
    // A null image from the painter is taken as lack of memory. The clip rectangle is applied
    // afterwards, in the pixels of the drawn image.
    if (image.isNull())
        metafileError_ = tr("No hay memoria para dibujar el metarchivo.");
    else if (clipRect_.isValid())
        image = image.copy(clipRect_);
    return image;
}

QString PictureReader::errorString() const
{
    // Once the file is known as a metafile, reader_'s error does not apply; an empty text means no
    // error.
    return metafile_ || !metafileError_.isEmpty() ? metafileError_ : reader_.errorString();
}

} // namespace varen::core

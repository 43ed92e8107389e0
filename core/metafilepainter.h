// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace varen::core {

class Metafile;

// Draws a metafile's records into a transparent picture of `size` pixels, its frame filling the
// picture. Lines, shapes, text and embedded bitmaps are drawn; records that pictures rarely use
// (regions, palettes, clipping) are passed over.
QImage paintMetafile(const Metafile& metafile, QSize size);

} // namespace varen::core

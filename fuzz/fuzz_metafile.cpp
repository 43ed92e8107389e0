// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows metafile handed to the image viewer: any file is read or refused with a reason, and
// one that was read is drawn into a small picture.

#include "core/metafile.h"
#include "core/metafilepainter.h"
#include "fuzz/fuzzsupport.h"

#include <QGuiApplication>
#include <QImage>

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name0[] = "fuzz_metafile";
    static char* argv[] = {name0, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    (void)offscreen;

    const core::MetafileReading reading = core::Metafile::parse(fuzz::bytesOf(data, size));
    if (!reading.metafile) {
        FUZZ_REQUIRE(!reading.error.isEmpty());
        return 0;
    }
    const QImage picture = core::paintMetafile(*reading.metafile, QSize(64, 48));
    FUZZ_REQUIRE(picture.size() == QSize(64, 48));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The text codec of every data file: any bytes decode, text decoded from a file and text typed by
// the user are both encoded so that decoding gives them back, and line-break conversion keeps
// positions.

#include "core/textcodec.h"
#include "fuzz/fuzzsupport.h"

using namespace varen;

namespace {

void requireRoundTrip(const QString& text)
{
    FUZZ_REQUIRE(core::decodeText(core::encodeText(text)) == text);
    FUZZ_REQUIRE(core::decodesExactly(core::encodeText(text)));
}

void requirePositionsKept(const QString& anyText)
{
    const QString widget = core::toWidgetText(anyText);
    FUZZ_REQUIRE(!widget.contains(u'\r'));
    FUZZ_REQUIRE(core::toWidgetText(core::toFileText(widget)) == widget);
    const qsizetype firstBreak = widget.indexOf(u'\n');
    for (const qsizetype position : {qsizetype(0), widget.size() / 2, firstBreak + 1, widget.size()}) {
        const int file = core::toFilePosition(widget, int(position));
        FUZZ_REQUIRE(core::toWidgetPosition(widget, file) == position);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString decoded = core::decodeText(bytes);
    requireRoundTrip(decoded);
    if (!bytes.startsWith("\xEF\xBB\xBF")) {
        FUZZ_REQUIRE(core::decodesExactly(bytes));
        FUZZ_REQUIRE(core::fitsWindows1252(decoded));
        FUZZ_REQUIRE(core::toWindows1252(decoded) == bytes);
    }
    requirePositionsKept(decoded);

    // The same bytes as text typed in a window (UTF-16 code units).
    const QString typed(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    if (typed.isValidUtf16())
        requireRoundTrip(typed);
    return 0;
}

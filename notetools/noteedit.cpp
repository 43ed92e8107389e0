// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/noteedit.h"

#include "core/textcodec.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QStringDecoder>

namespace varen::notetools {

QString noteDateStamp(const QString& selectedDate, bool monthFirst)
{
    const QString year = selectedDate.left(4), month = selectedDate.mid(4, 2), day = selectedDate.mid(6, 2);
    return monthFirst ? month + u'-' + day + u'-' + year : day + u'-' + month + u'-' + year;
}

InsertedFile readFileToInsert(const QString& path)
{
    InsertedFile result;
    QFile file;
    if (const QString refused = platform::openRegularFile(file, path); !refused.isEmpty()) {
        result.error = refused;
        return result;
    }
    // Four bytes a character at most, and a little more to see that the file goes on.
    constexpr qint64 enough = 4 * 28000 + 16;
    const qint64 size = file.size();
    QByteArray bytes = file.read(enough);
    if (bytes.size() < std::min(size, enough)) {
        result.error = file.errorString();
        return result;
    }
    if (bytes.contains('\0')) {
        result.status = InsertedFile::Status::NotText;
        return result;
    }
    const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        bytes.remove(0, bom.size());
    // A file read only in part may end in the middle of a character: that one is left out.
    const bool whole = size <= enough;
    QStringDecoder utf8(QStringDecoder::Utf8, whole ? QStringDecoder::Flag::Stateless : QStringDecoder::Flag::Default);
    QString text = utf8.decode(bytes);
    const bool isUtf8 = !utf8.hasError();
    if (!isUtf8)
        text = core::fromWindows1252(bytes);
    text = core::toFileText(core::toWidgetText(text));
    result.status = InsertedFile::Status::Read;
    result.text = text;
    result.length = size > enough ? std::max<qint64>(size, text.size()) : text.size();
    return result;
}

InsertChoice insertChoice(int noteLength, qint64 fileLength, int limit)
{
    if (noteLength >= limit)
        return InsertChoice::NoteFull;
    // The line break after the file counts too, so the note never passes the limit.
    if (noteLength + fileLength + 2 <= limit)
        return InsertChoice::Whole;
    return noteLength > 0 ? InsertChoice::AskPart : InsertChoice::AskFirstPart;
}

QString leadingPart(const QString& storedText, int characters)
{
    if (characters <= 0)
        return {};
    if (characters >= storedText.size())
        return storedText;
    int keep = characters;
    if (storedText[keep - 1] == u'\r' && storedText[keep] == u'\n')
        --keep;
    return storedText.left(keep);
}

} // namespace varen::notetools

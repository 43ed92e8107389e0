// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Builds small Windows metafiles for tests, record by record, in the file's little-endian layout.
#include <QByteArray>
#include <QRect>
#include <QtEndian>

#include <initializer_list>

namespace varen::test {

class MetafileBuilder {
public:
    // With `inch` > 0 the file begins with the placeable header and its box.
    explicit MetafileBuilder(QRect box = {}, int inch = 0) : box_(box), inch_(inch) {}

    MetafileBuilder& record(quint16 function, std::initializer_list<qint16> words)
    {
        QByteArray parameters;
        for (qint16 word : words)
            appendWord(parameters, quint16(word));
        return rawRecord(function, parameters);
    }
    MetafileBuilder& rawRecord(quint16 function, const QByteArray& parameters)
    {
        appendLong(records_, quint32(3 + parameters.size() / 2));
        appendWord(records_, function);
        records_.append(parameters);
        return *this;
    }
    MetafileBuilder& objects(int count)
    {
        objects_ = count;
        return *this;
    }

    // A colour as the file stores it: two words, red in the low byte.
    static qint16 colourLow(int red, int green) { return qint16(red | (green << 8)); }
    static qint16 colourHigh(int blue) { return qint16(blue); }

    QByteArray bytes(bool withEnd = true) const
    {
        QByteArray file;
        if (inch_ > 0) {
            appendLong(file, 0x9AC6CDD7);
            appendWord(file, 0);
            for (int value : {box_.left(), box_.top(), box_.left() + box_.width(), box_.top() + box_.height()})
                appendWord(file, quint16(qint16(value)));
            appendWord(file, quint16(inch_));
            appendLong(file, 0);
            appendWord(file, 0); // checksum: not checked by readers
        }
        QByteArray body = records_;
        if (withEnd) {
            appendLong(body, 3);
            appendWord(body, 0);
        }
        appendWord(file, 1); // in memory
        appendWord(file, 9); // header words
        appendWord(file, 0x0300);
        appendLong(file, quint32((18 + body.size()) / 2));
        appendWord(file, quint16(objects_));
        appendLong(file, 0);
        appendWord(file, 0);
        file.append(body);
        return file;
    }

private:
    static void appendWord(QByteArray& bytes, quint16 value)
    {
        char raw[2];
        qToLittleEndian(value, raw);
        bytes.append(raw, 2);
    }
    static void appendLong(QByteArray& bytes, quint32 value)
    {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
    }

    QRect box_;
    int inch_ = 0;
    int objects_ = 0;
    QByteArray records_;
};

} // namespace varen::test

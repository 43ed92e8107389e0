// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "contacts/contactfield.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace varen::exchange {

// The content lines of vCard and iCalendar text (RFC 6350, RFC 5545, and the soft line breaks of
// vCard 2.1's quoted-printable values), as the vCard reader and the patching of another program's
// card or event see them.

struct CardLine {
    QString text; // unfolded, without its line end
    QString raw;  // as it stands in the text, folds and line end included
};
QList<CardLine> unfoldCard(const QString& text);

struct Property {
    QString head;       // the name and its parameters as written, group included
    QString name;       // in capitals, without its group
    QStringList types;  // TYPE values and bare parameters, in lower case
    QString value;      // still escaped
    int preference = 0; // PREF, 0 when not given
};
std::optional<Property> parseLine(const QString& line);

QString escapeText(const QString& value);
QString unescapeText(QStringView value);
// Splits a structured value at the semicolons that are not escaped; each part stays escaped.
QList<QStringView> splitStructured(QStringView value);
// How this program writes a field of one line: its name and parameters ("TEL;TYPE=cell").
QString fieldHead(contacts::ContactField field);
// The name as typed, as the given name: no family name is made up by splitting it.
QString structuredNameLine(const QString& name);
// A birthday typed as a date (1985-04-12) goes as a date, in vCard's basic form; anything else as text.
QString birthdayLine(const QString& birthday);
// The value of an address line: `keptLeading` (post office box and extended address, escaped),
// then the street, city, region, postal code and country of `fields`.
QString addressValue(const QStringList& keptLeading, const QStringList& fields);

// Folds a content line into lines of at most 75 octets, never inside a character, each ended by CR LF.
void appendFolded(QByteArray& out, const QString& line);

} // namespace varen::exchange

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "contacts/contactfield.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace varen::contacts {

// A page of the contacts notebook, "itemL.dat": its contacts in the order they were added, each a
// header line "[NAME]" and a field line "a=…b=…" to "n=…", lines ending in CR LF (the last field
// line of a page may have none). The page is worked on as text, so a page in UTF-8 keeps every
// character where it was.

// A page is a list of names and short fields; a file far larger is read as no page of ours.
inline constexpr qint64 largestContactPageBytes = 16 * 1024 * 1024;

struct ContactRecord {
    QString name;          // the header without its brackets
    qsizetype headerStart; // where the header line starts
    qsizetype fieldStart;  // where the line after the header starts
};

QList<ContactRecord> parseContactPage(const QString& content);

// The fourteen values of a record's field line, spaces at their ends dropped unless asked for as
// stored. A record without a field line has fourteen empty values.
QStringList contactFields(const QString& content, const ContactRecord& record, bool asStored = false);
QString fieldLine(const QStringList& values);

// The page's new content after each change. Saving replaces the record's field line; adding puts
// a new empty record at the end; deleting takes the record's two lines out, and a page left
// without contacts becomes empty.
QString withFieldsSaved(const QString& content, const QList<ContactRecord>& records, int index, const QStringList& values);
QString withContactAdded(const QString& content, const QString& name);
QString withContactDeleted(const QString& content, const QList<ContactRecord>& records, int index);

// The page a name is filed under: its first letter with accented capitals folded ("Á" is "A",
// "Ç" is "C", "Ñ" is "N" ...); anything else as it is.
QChar pageLetterOf(const QString& upperName);

// A field value may hold none of these: they would break the page's lines and markers.
bool fitsInField(const QString& value);

// The notebook as "phones.txt" holds it and it is printed: for each page that holds contacts, a
// heading "[ *** L *** ]", then each contact's "[NAME]" and its fourteen labelled values.
QString phonesText(const QStringList& pageContents);

} // namespace varen::contacts

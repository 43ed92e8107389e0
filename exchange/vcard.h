// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/exchangereport.h"
#include "exchange/importfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace varen::exchange {

// A contact of the notebook as a vCard sees it: the name and the fourteen fields (three phones,
// two e-mail addresses, messenger, web site, street, city, province or state, postal code,
// country, birthday, notes).
struct CardContact {
    QString name;
    QStringList fields;
};

// vCard 4.0: CR LF line ends, text escaped and lines folded at 75 octets as RFC 6350 says.
// Empty fields are left out; values keep their spaces.
QByteArray writeVCards(const QList<CardContact>& contacts);

// The contacts of vCard text, version 4.0 or 3.0 (2.1 is read as 3.0). Properties that have no
// field, or whose field is taken, are listed in `skipped`; values a field could not hold as they
// are (a line break, "=", "[" or "]") are changed so that it can, and listed in `changed`.
struct CardSources {
    int fullName = -1;       // the line of FN, -1 when none
    int structuredName = -1; // the line of N
    QList<int> fields;       // for each field, the line its value came from, -1 when none
};
struct CardReading {
    QList<CardContact> contacts;
    QList<CardSources> sources; // where each contact's values stand, as lines of unfoldCard()
    QStringList skipped;
    QStringList changed;
};
CardReading readVCards(const QString& text);

// Another program's card (or one this program sent that others added to) with the notebook's
// edit of its contact applied: only the lines of what changed are written again; everything the
// notebook has no field for (a company, a nickname, a third e-mail address, photos, the types and
// groups of the lines kept) stays as it is, byte for byte. None when `card` is not one contact.
std::optional<QByteArray> patchedVCard(const QByteArray& card, const CardContact& edited);

// The whole notebook, page A to Z, in the order of each page.
ExchangeReport exportContacts(const QString& contactsFolder, const ExportWriter& write, const ExchangeProgress& progress = {});
inline ExchangeReport exportContacts(const QString& contactsFolder, const QString& file)
{
    return exportContacts(contactsFolder, fileWriter(file));
}
// Adds each contact of the file at the end of the page of its name's first letter; a contact of
// the same name stays, the new one is a second record. Pages that cannot be read exactly are
// left as they are and their contacts listed.
ExchangeReport importContacts(const QString& contactsFolder, const ImportText& input, const BeforeImportWrites& before = {},
                              const ExchangeProgress& progress = {});
inline ExchangeReport importContacts(const QString& contactsFolder, const QString& file)
{
    return importContacts(contactsFolder, readImportFile(file));
}

// A contacts page with contacts added after those it has, each with its fields, as the notebook
// adds and saves them one by one; the time it takes grows with the page, not with its square.
QString withContactsAdded(const QString& page, const QList<CardContact>& added);

} // namespace varen::exchange

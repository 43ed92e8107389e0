// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/contactfield.h"

#include <QtGlobal>

namespace varen::contacts {

namespace {

// The window's captions are translated in the notebook window's context.
#define NOTEBOOK_TEXT(text) QT_TRANSLATE_NOOP("varen::contacts::frmTab", text)

// Rows must follow the ContactField order, because traitsOf indexes this array by the field's
// value. The window label is not always that value: Birthday uses label 13 and Notes uses 12. A
// null caption keeps the designed text in every language. A null card head marks a field that the
// vCard writer handles its own way.
constexpr std::array<ContactFieldTraits, contactFieldCount> traits{{
    {"Tel-1: ", 0, "Phone:", NOTEBOOK_TEXT("Teléfono"), 0, 0, "TEL;TYPE=home,voice"},
    // "fax" alone: peers read work,fax as a work phone.
    {"Tel-2: ", 1, ":Phone / Fax", NOTEBOOK_TEXT("Teléfono / Fax"), 1, 0, "TEL;TYPE=fax"},
    {"Tel-3: ", 2, "Mobil / Beeper :", NOTEBOOK_TEXT("Celular / Beeper"), 0, 1, "TEL;TYPE=cell"},
    {"@Mail-1: ", 3, "@-Mail", nullptr, 0, 2, "EMAIL;PREF=1"},
    {"@Mail-2: ", 4, "@-Mail :", nullptr, 1, 2, "EMAIL;PREF=2"},
    {"Messenger: ", 5, "Messenger", nullptr, 1, 1, "IMPP"},
    {"Web Site: ", 6, "Web Site", nullptr, 0, 3, "URL"},
    {"Address: ", 7, "Dirección", NOTEBOOK_TEXT("Dirección"), 1, 3, nullptr},
    {"City: ", 8, "Ciudad :", NOTEBOOK_TEXT("Ciudad"), 0, 4, nullptr},
    {"Prov / State: ", 9, "Provincia Estado", NOTEBOOK_TEXT("Provincia / Estado"), 1, 4, nullptr},
    {"Zip Code: ", 10, "Código Postal :", NOTEBOOK_TEXT("Código Postal"), 0, 5, nullptr},
    {"Country: ", 11, ": Pais", NOTEBOOK_TEXT("Pais"), 1, 5, nullptr},
    {"Birthday: ", 13, "Cumpleaños :", NOTEBOOK_TEXT("Cumpleaños"), 0, 6, nullptr},
    {"Notes: ", 12, "Apuntes", NOTEBOOK_TEXT("Apuntes"), 1, 6, "NOTE"},
}};

#undef NOTEBOOK_TEXT

} // namespace

// The enumerator's value is the array index, so only the fourteen enumerators name a row.
const ContactFieldTraits& traitsOf(ContactField field) { return traits[static_cast<std::size_t>(field)]; }

} // namespace varen::contacts

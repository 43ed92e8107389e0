// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace varen::contacts {

// The fourteen fields of a contact, in the order of a page's markers "a=" to "n=". Unscoped, so
// that a field indexes a contact's list of values as it stands.
enum ContactField : int {
    Phone,
    PhoneFax,
    Mobile,
    Mail1,
    Mail2,
    Messenger,
    Web,
    Street,
    City,
    Region,
    PostalCode,
    Country,
    Birthday,
    Notes,
};

inline constexpr int contactFieldCount = 14;

// What each field is wherever it shows: adding a field is a row here (and its marker's letter).
struct ContactFieldTraits {
    const char* printoutLabel; // before the value in "phones.txt" and the printout
    int windowLabel;           // the notebook window's label beside the field's box, Label1(k)
    const char* designCaption; // that label's text as the window was designed
    // That label's text in the organiser's language (a source text of the notebook window's
    // translations), or none: the designed text stays in every language.
    const char* caption;
    int column; // the box's place in the window's two columns
    int row;
    // How a vCard line of it starts ("TEL;TYPE=cell"); none for the address's parts and the
    // birthday, which are written their own way.
    const char* cardHead;
};

const ContactFieldTraits& traitsOf(ContactField field);

// The fields in their order, to go through them all.
inline constexpr std::array<ContactField, contactFieldCount> allContactFields{
    Phone, PhoneFax, Mobile, Mail1, Mail2, Messenger, Web, Street, City, Region, PostalCode, Country, Birthday, Notes,
};

// The parts of the address, in their order: street, city, region, postal code, country.
inline constexpr std::array<ContactField, 5> addressFields{Street, City, Region, PostalCode, Country};

inline constexpr bool isMailField(ContactField field) { return field == Mail1 || field == Mail2; }

} // namespace varen::contacts

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace varen::utilities {

// The project's web page and mail address, chosen when the program is built (VAREN_MAKER_WEB,
// VAREN_MAKER_MAIL, with the project's own as defaults); an empty one hides its menu item and link.
struct MakerLinks {
    QString webPage;
    QString mailAddress;
};
MakerLinks builtMakerLinks();

// The new mail to the maker: "mailto:" and the address, with the subject "Varen's Calendar" when
// the registered mail command names the MSIMN program.
QUrl makerMailUrl(const QString& mailAddress, const QString& mailCommand);

} // namespace varen::utilities

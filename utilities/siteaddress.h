// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace varen::utilities {

// The address the web-site launcher opens for what was typed in a row: the text without the
// spaces around it; an address that already names its scheme ("https://...", "HTTP://...",
// "mailto:...") is kept as it is, a bare host ("example.org", "localhost:8080/x") gets "http://".
QString completeAddress(const QString& typed);

// A completed address as one address for the desktop's handler; nothing when it cannot be one
// (empty, a control character such as a line break, or not an address at all).
std::optional<QUrl> addressUrl(const QString& completed);

} // namespace varen::utilities

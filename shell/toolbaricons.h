// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace varen::shell {

enum class ToolbarPicture { Today, StayOnTop, DeleteNote, Alarm, Phone, Help, About, Exit };

// The toolbar's pictures, drawn for the program so that they stay clear at small sizes.
QIcon toolbarIcon(ToolbarPicture picture);

} // namespace varen::shell

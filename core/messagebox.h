// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace varen::core {

// The kinds of message box the program shows. The first button is the default (Enter), but in
// YesNoDefaultNo, where Enter answers No.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No };

} // namespace varen::core

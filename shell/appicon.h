// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace varen::shell {

// The organiser's icon: a calendar page with a red binding, drawn at every size it is asked for.
QIcon applicationIcon();

} // namespace varen::shell

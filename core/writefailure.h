// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/dialogs.h"

#include <QString>

class QWidget;

namespace varen::core {

// Tells the user that a file could not be stored, and why; what was to be stored stays on screen.
void tellWriteFailure(Dialogs& dialogs, QWidget* parent, const QString& file, const QString& error);

} // namespace varen::core

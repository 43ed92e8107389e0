// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell.h"

namespace varen::platform {

// The desktop's handlers: a program is started with an argument list, everything else goes to the
// desktop's default application through its URL handler.
class DesktopShell final : public Shell {
public:
    bool open(const QString& path) override;
    bool openAddress(const QUrl& address) override;
    bool start(const QString& program, const QStringList& arguments) override;
};

} // namespace varen::platform

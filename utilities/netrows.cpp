// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/netrows.h"

#include "platform/registry.h"

namespace varen::utilities {

using platform::RootKey;

NetRows readNetRows(const core::SettingsStore& settings)
{
    NetRows rows;
    for (int n = 0; n < netRowCount; ++n) {
        const QString address = settings.readSetting(RootKey::CurrentUser, core::netOpenKey, QStringLiteral("Net%1").arg(n));
        if (address.isEmpty())
            continue;
        rows[n].address = address;
        rows[n].checked = settings.readSetting(RootKey::CurrentUser, core::netOpenKey, QStringLiteral("Check%1").arg(n)).trimmed()
            == QStringLiteral("1");
    }
    return rows;
}

void writeNetRows(core::SettingsStore& settings, const NetRows& rows)
{
    // The 32 values go to the settings file in one write: a program killed meanwhile leaves the
    // rows all as they were or all as they are now, never some of each.
    const platform::Registry::DeferredWrites oneWrite(settings.registry());
    for (int n = 0; n < netRowCount; ++n) {
        settings.writeSetting(RootKey::CurrentUser, core::netOpenKey, QStringLiteral("Net%1").arg(n), rows[n].address);
        settings.writeSetting(RootKey::CurrentUser, core::netOpenKey, QStringLiteral("Check%1").arg(n),
                              rows[n].checked ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

} // namespace varen::utilities

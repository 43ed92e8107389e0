// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace varen::platform {

// Whether the computer is connected to a network that leads out: tests script it.
class Connectivity {
public:
    virtual ~Connectivity() = default;
    virtual bool connected() = 0;
};

// Connected when a default route (IPv4 or IPv6) leads through an interface other than the
// loopback that is up. The route tables are the texts of /proc/net/route and /proc/net/ipv6_route;
// `interfaceUp` answers for an interface's name.
bool connectedByRoutes(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes,
                       const std::function<bool(const QString&)>& interfaceUp);

// This machine's routes (/proc/net) and interfaces (/sys/class/net/<name>/flags and operstate).
class SystemConnectivity final : public Connectivity {
public:
    explicit SystemConnectivity(QString procNet = QStringLiteral("/proc/net"), QString sysNet = QStringLiteral("/sys/class/net"))
        : procNet_(std::move(procNet)), sysNet_(std::move(sysNet))
    {
    }
    bool connected() override;

private:
    QString procNet_;
    QString sysNet_;
};

// The one instance for this machine.
Connectivity& systemConnectivity();

} // namespace varen::platform

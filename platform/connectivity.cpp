// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/connectivity.h"

#include <QFile>
#include <QList>

namespace varen::platform {

namespace {

// Flag bits of the kernel route tables, whose flags column is written in hexadecimal.
constexpr unsigned routeUp = 0x0001;      // RTF_UP
constexpr unsigned routeReject = 0x0200;  // RTF_REJECT: an unreachable route leads nowhere
constexpr unsigned interfaceUpFlag = 0x1; // IFF_UP

// simplified() turns runs of spaces and tabs into single spaces, so a split on ' ' gives the
// columns; empty and one-field lines are dropped.
QList<QByteArrayList> rowsOf(const QByteArray& table)
{
    QList<QByteArrayList> rows;
    for (const QByteArray& line : table.split('\n')) {
        const QByteArrayList fields = line.simplified().split(' ');
        if (fields.size() > 1)
            rows << fields;
    }
    return rows;
}

// A route leads out only if it is up, not a reject route, and goes through a named interface other
// than the loopback that interfaceUp reports as up.
bool leadsOut(const QByteArray& interfaceName, unsigned flags, const std::function<bool(const QString&)>& interfaceUp)
{
    return (flags & routeUp) && !(flags & routeReject) && interfaceName != "lo" && !interfaceName.isEmpty()
        && interfaceUp(QString::fromLocal8Bit(interfaceName));
}

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

} // namespace

// The heading rows fail the hexadecimal parse and are skipped. Example IPv4 row: "eth0 00000000
// 00000000 0001 0 0 0 00000000" has destination 0, mask 0 and the up bit, so it is a default route
// if eth0 is up.
bool connectedByRoutes(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes,
                       const std::function<bool(const QString&)>& interfaceUp)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the heading row is no route.
    for (const QByteArrayList& row : rowsOf(ipv4Routes)) {
        if (row.size() < 8)
            continue;
        bool flagsOk = false, destinationOk = false, maskOk = false;
        const unsigned flags = row[3].toUInt(&flagsOk, 16);
        const unsigned destination = row[1].toUInt(&destinationOk, 16);
        const unsigned mask = row[7].toUInt(&maskOk, 16);
        if (flagsOk && destinationOk && maskOk && destination == 0 && mask == 0 && leadsOut(row[0], flags, interfaceUp))
            return true;
    }
    // Destination, prefix length, source, source prefix, next hop, metric, uses, refs, flags, device.
    for (const QByteArrayList& row : rowsOf(ipv6Routes)) {
        // A default IPv6 route has a destination of 32 hexadecimal zeros and a prefix length of
        // "00"; the flags are in column 8 and the device in column 9.
        if (row.size() < 10)
            continue;
        bool flagsOk = false;
        const unsigned flags = row[8].toUInt(&flagsOk, 16);
        if (flagsOk && row[0] == QByteArray(32, '0') && row[1] == "00" && leadsOut(row[9], flags, interfaceUp))
            return true;
    }
    return false;
}

bool SystemConnectivity::connected()
{
    // Names with '/' or a leading '.' are refused, so the path built below stays a direct child of
    // sysNet_.
    const auto interfaceUp = [this](const QString& name) {
        if (name.contains(u'/') || name.startsWith(u'.'))
            return false;
        bool ok = false;
        const unsigned flags = readSmallFile(sysNet_ + u'/' + name + QStringLiteral("/flags")).trimmed().toUInt(&ok, 16);
        if (!ok || !(flags & interfaceUpFlag))
            return false;
        // "unknown" is what many tunnels and point-to-point links report while they carry traffic.
        const QByteArray state = readSmallFile(sysNet_ + u'/' + name + QStringLiteral("/operstate")).trimmed();
        // An unreadable or empty operstate does not count against the interface; its flags already
        // showed it up.
        return state == "up" || state == "unknown" || state.isEmpty();
    };
    // A missing route file reads as empty, gives no rows, and so counts as not connected.
    return connectedByRoutes(readSmallFile(procNet_ + QStringLiteral("/route")),
                             readSmallFile(procNet_ + QStringLiteral("/ipv6_route")), interfaceUp);
}

Connectivity& systemConnectivity()
{
    // Built on first call, with the default /proc/net and /sys/class/net folders.
    static SystemConnectivity machine;
    return machine;
}

} // namespace varen::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace varen::platform {

// The machine's memory in bytes: physical memory, the page file (swap) and the virtual memory
// the system has promised (the commit limit and what is committed).
struct MemoryFigures {
    quint64 totalPhysical = 0;
    quint64 availablePhysical = 0;
    quint64 totalPageFile = 0;
    quint64 availablePageFile = 0;
    quint64 totalVirtual = 0;
    quint64 availableVirtual = 0; // 0 when more is committed than the limit
    quint64 committedVirtual = 0; // what is committed, which may pass the limit
};

class MemoryStatus {
public:
    virtual ~MemoryStatus() = default;
    // Nothing when the figures cannot be read.
    virtual std::optional<MemoryFigures> read() = 0;
};

// From the text of /proc/meminfo: physical MemTotal and MemAvailable (MemFree, Buffers and Cached
// on systems without it), page file SwapTotal and SwapFree, virtual CommitLimit and Committed_AS.
// Nothing when the physical total is missing or a figure is no number.
std::optional<MemoryFigures> parseMeminfo(const QByteArray& text);

class SystemMemoryStatus final : public MemoryStatus {
public:
    explicit SystemMemoryStatus(QString meminfoPath = QStringLiteral("/proc/meminfo")) : path_(std::move(meminfoPath)) {}
    std::optional<MemoryFigures> read() override;

private:
    QString path_;
};

// The one instance for this machine.
MemoryStatus& systemMemoryStatus();

} // namespace varen::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/dialogs.h"
#include "platform/clock.h"
#include "platform/connectivity.h"
#include "platform/memorystatus.h"
#include "platform/notifications.h"
#include "platform/printers.h"
#include "platform/processtable.h"
#include "platform/shell.h"
#include "platform/sound.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>

namespace varen::test {

class FixedClock final : public platform::Clock {
public:
    explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime now() const override { return now_; }
    qint64 tickCount() const override { return now_.toMSecsSinceEpoch(); }
    void set(QDateTime now) { now_ = std::move(now); }
    // Waiting moves the time on at once and lets pending events run, so that no test sleeps.
    void wait(int milliseconds) override;
    int waits = 0;
    std::function<void()> duringWait; // runs inside each wait, after the time moved on

private:
    QDateTime now_;
};

struct ShownMessage {
    QString text;
    QString title;
    core::MessageButtons buttons;
    core::MessageIcon icon;
};

// Records every message box and answers from a queue (Ok, or No for a yes/no question, when empty).
class ScriptedDialogs final : public core::Dialogs {
public:
    core::MessageAnswer message(QWidget* parent, const QString& text, const QString& title, core::MessageButtons buttons,
                                core::MessageIcon icon) override;
    std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    QList<core::MessageAnswer> answers;
    QList<ShownMessage> shown;
    QList<std::optional<QString>> inputs; // answers of input boxes; nothing (cancel) when empty
    QStringList prompts;
    QStringList defaults; // the default answer offered by each input box

    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& suggestedPath) override;
    QList<std::optional<QString>> files; // answers of file dialogs; nothing (cancel) when empty
    QStringList fileFilters;             // the filter of each file dialog shown

    std::optional<quint32> color(QWidget* parent, quint32 initial) override;
    QList<std::optional<quint32>> colors; // answers of colour dialogs; nothing (cancel) when empty
    QList<quint32> initialColors;         // the colour each colour dialog started from

    std::optional<core::FontChoice> font(QWidget* parent, const core::FontChoice& initial) override;
    QList<std::optional<core::FontChoice>> fonts; // answers of font dialogs; nothing (cancel) when empty
    QList<core::FontChoice> initialFonts;         // what each font dialog started from
    std::function<void()> whileOpen;              // runs inside each file, colour and font dialog
};

// Records the desktop notices sent; a test runs a notice's `open` as the desktop would.
class RecordingNotifications final : public platform::Notifications {
public:
    struct Notice {
        QString summary;
        QString body;
        QString openLabel;
        std::function<void()> open;
        Urgency urgency = Urgency::Normal;
    };
    void notify(const QString& summary, const QString& body, const QString& openLabel, std::function<void()> open,
                Urgency urgency) override
    {
        sent << Notice{summary, body, openLabel, std::move(open), urgency};
    }
    QList<Notice> sent;
};

// Counts beeps and records what was played; a file plays when it looks like a WAVE file.
class CountingSound final : public platform::Sound {
public:
    void beep() override { ++beeps; }
    bool play(const QString& wavePath) override;
    int beeps = 0;
    QStringList played;
};

// Records what would open; `opens` says whether opening succeeds.
class RecordingShell final : public platform::Shell {
public:
    bool open(const QString& path) override;
    bool openAddress(const QUrl& address) override;
    bool start(const QString& program, const QStringList& arguments) override;
    QStringList opened;
    QList<QStringList> started; // each program started: its path, then its arguments
    QList<QUrl> addresses;
    bool opens = true;
};

// A "default printer" that writes PDF files: each printout to `pdfPath`, or no printer at all.
class PdfPrinters final : public platform::Printers {
public:
    explicit PdfPrinters(QString pdfPath = {}) : pdfPath(std::move(pdfPath)) {}
    std::unique_ptr<QPrinter> defaultPrinter() override;
    QString pdfPath;
    bool installed = true;
    int printouts = 0; // printers handed out
};

// A process table of made-up processes. A process ends when asked, unless its id is among those
// that may not be ended or those that ignore the polite request (they end when forced).
class ScriptedProcessTable final : public platform::ProcessTable {
public:
    QList<platform::ProcessEntry> processes() const override { return running; }
    qint64 ownId() const override { return own; }
    bool isRunning(const platform::ProcessEntry& process) const override;
    platform::EndRequest askToEnd(const platform::ProcessEntry& process) override;
    platform::EndRequest forceEnd(const platform::ProcessEntry& process) override;
    void add(qint64 id, const QString& name) { running.append({id, name, id * 10}); }

    QList<platform::ProcessEntry> running;
    qint64 own = 1;
    QSet<qint64> notAllowed;
    QSet<qint64> ignoresRequest;
    QList<qint64> asked, forced; // in order
};

// Memory figures as set; nothing (an unreadable reading) when unset.
class ScriptedMemory final : public platform::MemoryStatus {
public:
    std::optional<platform::MemoryFigures> read() override
    {
        ++reads;
        return figures;
    }
    std::optional<platform::MemoryFigures> figures;
    int reads = 0;
};

class ScriptedConnectivity final : public platform::Connectivity {
public:
    bool connected() override
    {
        ++asked;
        return online;
    }
    bool online = false;
    int asked = 0;
};

} // namespace varen::test

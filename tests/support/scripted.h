#pragma once

#include "core/dialogs.h"
#include "platform/clock.h"
#include "platform/sound.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace varen::test {

class FixedClock final : public platform::Clock {
public:
    explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime now() const override { return now_; }
    qint64 tickCount() const override { return now_.toMSecsSinceEpoch(); }
    void set(QDateTime now) { now_ = std::move(now); }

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
    std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) override;
    QList<core::MessageAnswer> answers;
    QList<ShownMessage> shown;
    QList<std::optional<QString>> inputs; // answers of input boxes; nothing (cancel) when empty
    QStringList prompts;
};

class CountingSound final : public platform::Sound {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

} // namespace varen::test

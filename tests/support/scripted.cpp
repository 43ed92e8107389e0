#include "scripted.h"

namespace varen::test {

core::MessageAnswer ScriptedDialogs::message(QWidget*, const QString& text, const QString& title,
                                             core::MessageButtons buttons, core::MessageIcon icon)
{
    shown.append({text, title, buttons, icon});
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == core::MessageButtons::Ok || buttons == core::MessageButtons::OkCancel ? core::MessageAnswer::Ok
                                                                                            : core::MessageAnswer::No;
}

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& prompt, const QString& title, const QString&)
{
    prompts << title + QStringLiteral(": ") + prompt;
    return inputs.isEmpty() ? std::nullopt : inputs.takeFirst();
}

} // namespace varen::test

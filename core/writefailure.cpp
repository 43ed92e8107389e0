// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writefailure.h"

#include <QCoreApplication>
#include <QDir>

namespace varen::core {

void tellWriteFailure(Dialogs& dialogs, QWidget* parent, const QString& file, const QString& error)
{
    const QString text = QCoreApplication::translate("varen::core::WriteFailure", "No se pudo guardar %1:\n%2");
    // The file path gets native separators. The error goes unchanged on the second line, in a box
    // with an OK button and an exclamation icon.
    dialogs.message(parent, text.arg(QDir::toNativeSeparators(file), error), {}, MessageButtons::Ok, MessageIcon::Exclamation);
}

} // namespace varen::core

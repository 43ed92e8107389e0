// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace varen::test {

// The data folders of a data root at `root`, made on the disk.
core::DataPaths dataFoldersUnder(const QString& root);

// The 36 slots of a day's agenda, empty but for the ones given (slot number, text).
QStringList slotsWith(std::initializer_list<std::pair<int, const char*>> filled);

// Every file of the calendar's folders (notes, agenda, alarms, tasks, anniversaries), by folder
// and name, with its bytes: two roots hold the same calendar when these are equal.
QMap<QString, QByteArray> calendarFiles(const core::DataPaths& paths);

} // namespace varen::test

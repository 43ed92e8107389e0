// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace varen::platform {

// One entry of a folder, as the folder's listing tells it.
struct FolderEntry {
    enum class Kind { File, Directory, Other }; // Other: a device, a pipe, a link to nothing ...
    std::string_view rawName;                   // valid during the visit only
    Kind kind = Kind::Other;                    // of what a link leads to
    bool symLink = false;
    QString name() const;
};

// Visits the entries of a folder ("." and ".." left out) whose raw name `wanted` accepts, in the
// file system's order. Nothing is decoded or looked at further (links only) before the visitor
// asks, so a folder of many thousand entries is listed at the cost of reading its names. False
// when the folder cannot be read.
bool visitFolder(const QString& folder, const std::function<bool(std::string_view rawName)>& wanted,
                 const std::function<void(const FolderEntry& entry)>& visit);

// True when the raw name ends in the text, letter case of ASCII letters ignored.
bool endsWithIgnoringCase(std::string_view name, std::string_view tail);

} // namespace varen::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace varen::sync {

// The password of a sync account kept in the desktop's secret store (the Secret Service, or
// KWallet, through QtKeychain), under the account's user and address: never in the settings, a
// file of the organiser or a log. Each call waits for the store, at most a quarter of a minute; a
// store that answers later (a question of the desktop answered late) or never is told as not
// answering, and its late answer is dropped.

struct StoredPassword {
    std::optional<QString> password; // none: nothing stored, or no store answered
    QString unavailable;             // why no store answered, for the user; empty when one did
};

StoredPassword readStoredPassword(const QString& user, const QString& server);
// Empty when the password is stored; else why it is not.
QString storePassword(const QString& user, const QString& server, const QString& password);

// The same for a window, without waiting: `done` runs later on the caller's thread, once the store
// answered or the longest wait passed, and never after `context` is gone. The store's jobs are
// run by one executor of QtKeychain's, on the thread that first used it: the window's thread.
void readStoredPasswordLater(const QString& user, const QString& server, QObject* context,
                             std::function<void(const StoredPassword&)> done);
void storePasswordLater(const QString& user, const QString& server, const QString& password, QObject* context,
                        std::function<void(const QString& notStored)> done);

} // namespace varen::sync

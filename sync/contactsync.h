// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "sync/calendarsync.h"
#include "sync/davclient.h"

#include <QString>
#include <QUrl>

namespace varen::sync {

// Two-way sync of the contacts notebook with one address book of the server, from the state the
// last sync left in `statePath`. Each contact is one vCard, named by its name (and, for a second
// contact of the same name on its page, its place among them). What changed on one side goes to
// the other: another program's cards become contacts here and their edits here go back to the
// same cards; a contact changed on both sides keeps the server's version as a second record of
// that name. A page of the notebook that cannot be read exactly stops the sync before anything
// is done, as the notebook shows it read-only.
SyncOutcome syncContacts(DavClient& client, const QUrl& collection, const core::DataPaths& paths, const QString& statePath,
                         const SyncHooks& hooks = {});

} // namespace varen::sync

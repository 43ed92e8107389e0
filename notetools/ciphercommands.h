// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notetools/notetoolcontext.h"

#include <QObject>

namespace varen::notetools {

// The cipher of the open day's note (mnuCifrar, mnuDescifrar): the note file is written in its
// ciphered form and read back into the box, and deciphered the same way.
class CipherCommands final : public QObject {
    Q_OBJECT
public:
    explicit CipherCommands(const NoteToolContext& tools);

    void cipher();   // mnuCifrar
    void decipher(); // mnuDescifrar

private:
    NoteToolContext tools_;
};

} // namespace varen::notetools
